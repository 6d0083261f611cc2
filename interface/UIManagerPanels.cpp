// The interface manager's end of a level: the win panel with its rating and
// reward buttons, the payment when the reward's icons have landed, and the fail
// panel's revive by ad and replay.
#include "framework/Data/DataConstants.h"
#include "framework/Data/HealthRule.h"
#include "framework/GameManager.h"
#include "interface/PanelManager.h"
#include "interface/TapFeedback.h"
#include "interface/UIManager.h"
#include "interface/UIScalerHandler.h"
#include "levelgen/LevelManagement.h"
#include "monetisation/AB_TestValues.h"
#include "monetisation/AdsManager.h"
#include "monetisation/EventsTracker.h"
#include "platform/core/saturating.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"

using KZ::Hypercasual::Data::DataConstants;
using KZ::Hypercasual::LevelGenerator::LevelManagement;
using KZ::Hypercasual::LevelGenerator::LevelType;
using VeldrinMonetization::AdsManagement::AdsManager;
using VeldrinMonetization::EventsTracking::AdCallLocation;
using VeldrinMonetization::EventsTracking::EventsTracker;
using VeldrinMonetization::EventsTracking::GameEarningSource;
using VeldrinMonetization::EventsTracking::GameItemPurchaseSources;

namespace {
bool InterstitialAtLevelEnd() {
    return AB_TestValues::InterstitialCallLocation() == InterstitialCallLocations::WinPanelContinue &&
           DataConstants::LevelCalculation() >= AB_TestValues::InterstitialStartingLevel();
}
}  // namespace

void UIManager::OpenWinPanel(float health) {
    SoundManager::EnableMusic(false);
    SoundManager::PlaySound(SoundType::Pass);
    HapticsManager::PlayHaptics(HapticsType::Short, 35);
    call_later("PlayInterstitialOnEnd", WinPanel->openDelay + 1.0);
    // Only a Dating level reaches the win panel in the bad band; any other rates at least average.
    const bool dating = LevelManagement::CurrentLevelType() == LevelType::Dating;
    const int band = KZ::Hypercasual::Data::Health::Band(health);
    status->sprite = band == 2 ? good : (band == 1 || !dating ? avg : bad);
    WinPanel->OpenPanel();
}

// Tested when the call fires: on the win path the counter has already moved on.
void UIManager::PlayInterstitialOnEnd() {
    if (InterstitialAtLevelEnd()) AdsManager::Instance()->PlayInterstitialAd(AdCallLocation::LevelEnd);
}

void UIManager::OpenFailPanel() {
    if (InterstitialAtLevelEnd()) call_later("PlayInterstitialOnFail", FailPanel->openDelay + 1.0);
    SoundManager::EnableMusic(false);
    SoundManager::PlaySound(SoundType::Fail);
    HapticsManager::PlayHaptics(HapticsType::Short, 35);
    ui_detail::ReportProgression(LevelProgStatusType::Failed);
    FailPanel->OpenPanel();
}

void UIManager::PlayInterstitialOnFail() { AdsManager::Instance()->PlayInterstitialAd(AdCallLocation::LevelEnd); }

void UIManager::NoAdCash() {
    if (noAdCashCollectBtnPressed || adCashCollectBtnPressed) return;
    ui_detail::TapFeedback();
    noAdCashCollectBtnPressed = true;
    uiScalerHandler->StopScale(false);
}

void UIManager::AdCash() {
    if (noAdCashCollectBtnPressed || adCashCollectBtnPressed) return;
    ui_detail::TapFeedback();
    adCashCollectBtnPressed = true;
    plat::Ref<UIManager> self(this);
    AdsManager::Instance()->PlayRewardedAd(AdCallLocation::CashMultiplier, [self](bool earned) {
        if (!self) return;
        if (earned)
            self->uiScalerHandler->StopScale(true);
        else
            self->adCashCollectBtnPressed = false;  // both reward buttons work again
    });
}

void UIManager::CashCollected(const std::optional<WinReward>& reward) {
    if (reward) PayReward(*reward);
}

void UIManager::PayReward(const WinReward& reward) {
    DataConstants::UserCash(plat::saturating_add(DataConstants::UserCash(), reward.amount));
    if (auto tracker = EventsTracker::Instance())
        tracker->TrackEarningTransaction(GameItemPurchaseSources::Cash, reward.amount, DataConstants::UserCash(),
                                         reward.byAd ? GameEarningSource::RewardedAd : GameEarningSource::WinCash,
                                         LevelManagement::StageId());
    UpdateCashOnUI(std::to_string(DataConstants::UserCash()));
    WinPanel->ClosePanel();
    engine().load_scene(0);
}

// The skipped level counts as passed, but no win is reported for it.
void UIManager::ResumeLevel() {
    if (resumeLevel || restartLevel) return;
    ui_detail::TapFeedback();
    resumeLevel = true;
    plat::Ref<UIManager> self(this);
    AdsManager::Instance()->PlayRewardedAd(AdCallLocation::Revive, [self](bool earned) {
        if (!self) return;
        if (earned) {
            self->FailPanel->ClosePanel();
            self->AddCashWithInLevel();
            DataConstants::LevelCalculation(plat::saturating_add(DataConstants::LevelCalculation(), 1));
            self->engine().load_scene(0);
        }
        self->resumeLevel = false;
    });
}

// The counter stays and the level's cash is lost; restartLevel is never cleared,
// the reload discards it.
void UIManager::ReplayLevel() {
    if (resumeLevel || restartLevel) return;
    ui_detail::TapFeedback();
    restartLevel = true;
    FailPanel->ClosePanel();
    GameManager::Instance()->LoadLevel();
}

void UIManager::CloseWinPanel() { WinPanel->ClosePanel(); }
void UIManager::CloseFailPanel() { FailPanel->ClosePanel(); }
