#include "interface/UIManager.h"

#include "framework/Data/DataConstants.h"
#include "framework/Haptics/HapticsManager.h"
#include "framework/Sound/SoundManager.h"
#include "levelgen/LevelManagement.h"
#include "monetisation/AB_TestValues.h"
#include "monetisation/AdsManager.h"
#include "monetisation/EventsTracker.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

using KZ::Hypercasual::Data::DataConstants;
using KZ::Hypercasual::LevelGenerator::LevelManagement;
using KZ::Hypercasual::LevelGenerator::LevelType;
using VeldrinMonetization::AdsManagement::AdsManager;
using VeldrinMonetization::EventsTracking::AdCallLocation;
using VeldrinMonetization::EventsTracking::EventsTracker;
using VeldrinMonetization::EventsTracking::GameEarningSource;
using VeldrinMonetization::EventsTracking::GameItemPurchaseSources;

namespace {
void TapFeedback() {
    SoundManager::PlaySound(SoundType::TapSound);
    HapticsManager::PlayHaptics(HapticsType::Short, 35);
}
// The tracker survives reloads and is always in the game; reports are skipped
// without it so that banking never stops halfway.
void ReportProgression(LevelProgStatusType status) {
    if (auto tracker = EventsTracker::Instance())
        tracker->TrackLevelProgressionStatus(status, LevelManagement::StageId(), "none", "none", "main");
}
}  // namespace

void UIManager::on_enable() { onLevelStart.add(this, &UIManager::StartLevel); }
void UIManager::on_disable() { onLevelStart.remove(this, &UIManager::StartLevel); }

void UIManager::AwakeBehaviour() {
    hapticsAllowed.bind();
    soundAllowed.bind();
}

// Without an interface there is no setting to honour.
void UIManager::on_destroy() {
    hapticsAllowed.release();
    soundAllowed.release();
}

void UIManager::describe(plat::Methods& m) {
    m.method("PlayGame", &UIManager::PlayGame);
    m.method("PlayInterstitialOnEnd", &UIManager::PlayInterstitialOnEnd);
    m.method("PlayInterstitialOnFail", &UIManager::PlayInterstitialOnFail);
}

void UIManager::PlayGame() {
    SoundManager::EnableMusic(DataConstants::MusicToggle());
    TapFeedback();
    ReportProgression(LevelProgStatusType::Start);
    onLevelStart();
}

void UIManager::StartLevel() {
    mainMeun->set_active(false);
    levelName->set_text(LevelManagement::Instance()->levelCurrent->LevelName);
    gameplayPanel->set_active(true);
}

void UIManager::UpdateCashOnUI(const std::string& cash) {
    for (auto* text : {&mainCash, &levelCash, &winCash, &loseCash}) (*text)->set_text(cash);
}

void UIManager::AddCashForLevel() {
    UserInLevelCash += cashWithInLevel;
    UpdateCashOnUI(std::to_string(DataConstants::UserCash() + UserInLevelCash));
}

void UIManager::AddCashWithInLevel() {
    DataConstants::UserCash(DataConstants::UserCash() + UserInLevelCash);
    if (auto tracker = EventsTracker::Instance())
        tracker->TrackEarningTransaction(GameItemPurchaseSources::Cash, UserInLevelCash, DataConstants::UserCash(),
                                         GameEarningSource::LevelCash, LevelManagement::StageId());
    UpdateCashOnUI(std::to_string(DataConstants::UserCash()));
}

void UIManager::UpdateLevelNo() {
    AddCashWithInLevel();
    ReportProgression(LevelProgStatusType::Win);
    DataConstants::LevelCalculation(DataConstants::LevelCalculation() + 1);
}

void UIManager::OpenWinPanel(float health) {
    SoundManager::EnableMusic(false);
    SoundManager::PlaySound(SoundType::Pass);
    HapticsManager::PlayHaptics(HapticsType::Short, 35);
    call_later("PlayInterstitialOnEnd", 1.0);  // + the win panel's opening delay, which comes with the panels
    bool dating = LevelManagement::Instance()->levelCurrent->levelType == LevelType::Dating;
    const std::string& badge = health >= 66 ? good : (health >= 33 || !dating ? avg : bad);
    status->sprite = badge;
}

void UIManager::OpenFailPanel() {
    if (AB_TestValues::InterstitialCallLocation() == InterstitialCallLocations::WinPanelContinue &&
        DataConstants::LevelCalculation() >= AB_TestValues::InterstitialStartingLevel())
        call_later("PlayInterstitialOnFail", 1.0);
    SoundManager::EnableMusic(false);
    SoundManager::PlaySound(SoundType::Fail);
    HapticsManager::PlayHaptics(HapticsType::Short, 35);
    ReportProgression(LevelProgStatusType::Failed);
}

void UIManager::PlayInterstitialOnEnd() {
    if (AB_TestValues::InterstitialCallLocation() == InterstitialCallLocations::WinPanelContinue &&
        DataConstants::LevelCalculation() >= AB_TestValues::InterstitialStartingLevel())
        AdsManager::Instance()->PlayInterstitialAd(AdCallLocation::LevelEnd);
}

void UIManager::PlayInterstitialOnFail() { AdsManager::Instance()->PlayInterstitialAd(AdCallLocation::LevelEnd); }
