// The interface manager's start-up, the level start and the cash counters.
#include "interface/UIManager.h"

#include "framework/Data/DataConstants.h"
#include "interface/GameplayPanel.h"
#include "interface/TapFeedback.h"
#include "levelgen/LevelManagement.h"
#include "monetisation/EventsTracker.h"
#include "platform/core/saturating.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_tweens.h"
#include "platform/ui/widget_group.h"

using KZ::Hypercasual::Data::DataConstants;
using KZ::Hypercasual::LevelGenerator::LevelManagement;
using VeldrinMonetization::EventsTracking::EventsTracker;
using VeldrinMonetization::EventsTracking::GameEarningSource;
using VeldrinMonetization::EventsTracking::GameItemPurchaseSources;

LevelCash& LevelCash::Live() { return UIManager::Instance().checked(); }

void UIManager::AwakeBehaviour() {
    hapticsAllowed.bind();
    soundAllowed.bind();
}

void UIManager::on_enable() { subscription_ = onLevelStart.connect(this, &UIManager::StartLevel); }
void UIManager::on_disable() { subscription_.disconnect(); }

// Without an interface there is no setting to honour.
void UIManager::on_destroy() {
    hapticsAllowed.release();
    soundAllowed.release();
}

void UIManager::describe(plat::Methods& m) {
    m.method("PlayFadeInOut", &UIManager::PlayFadeInOut);
    m.method("PlayGame", &UIManager::PlayGame);
    m.method("OpenSettingPanel", &UIManager::OpenSettingPanel);
    m.method("CloseSettingPanel", &UIManager::CloseSettingPanel);
    m.method("SoundToggle", &UIManager::SoundToggle);
    m.method("MusicToggle", &UIManager::MusicToggle);
    m.method("HapticsToggle", &UIManager::HapticsToggle);
    m.method("Feedback", &UIManager::Feedback);
    m.method("RestorePurchases", &UIManager::RestorePurchases);
    m.method("OpenMainMenu", &UIManager::OpenMainMenu);
    m.method("CloseMainPanel", &UIManager::CloseMainPanel);
    m.method("CloseWinPanel", &UIManager::CloseWinPanel);
    m.method("CloseFailPanel", &UIManager::CloseFailPanel);
    m.method("NoAdCash", &UIManager::NoAdCash);
    m.method("AdCash", &UIManager::AdCash);
    m.method("ResumeLevel", &UIManager::ResumeLevel);
    m.method("ReplayLevel", &UIManager::ReplayLevel);
    m.method("StopInternetPanelCheck", &UIManager::StopInternetPanelCheck);
    m.method("PlayInterstitialOnEnd", &UIManager::PlayInterstitialOnEnd);
    m.method("PlayInterstitialOnFail", &UIManager::PlayInterstitialOnFail);
    m.routine("CheckInternet", &UIManager::CheckInternet);
}

void UIManager::on_first_frame() {
    noAdCashCollectBtnPressed = false;
    adCashCollectBtnPressed = false;
    UpdateCashOnUI(std::to_string(DataConstants::UserCash()));
    versionText->set_text("VER: " + engine().service<plat::Device>().app_version());
    // Each setting is flipped here and flipped back by its toggle's replayed press,
    // which also sets the toggle's face, the gate or the music to match it. This
    // relies on exactly one toggle per setting.
    DataConstants::SoundToggle(!DataConstants::SoundToggle());
    DataConstants::MusicToggle(!DataConstants::MusicToggle());
    DataConstants::HapticsToggle(!DataConstants::HapticsToggle());
    tutorialArrow->object().set_active(DataConstants::TutorialMove() == 0);
    for (auto& toggle : toggleButtons) toggle->click();
    start_routine("CheckInternet");
}

void UIManager::PlayFadeInOut() {
    const double fade = fadeTimer * 0.25;
    plat::Ref<plat::WidgetGroup> hud(gameplayPanel->get<plat::WidgetGroup>());
    plat::tween_alpha(plat::Ref<plat::WidgetGroup>(mainMeun->get<plat::WidgetGroup>()).checked(), 0.0f, fade)
        .on_complete([hud, fade] {
            if (hud) plat::tween_alpha(*hud, 1.0f, fade);
        });
    // At once, not after the fade: the level start hides the main menu in this call.
    PlayGame();
}

void UIManager::PlayGame() {
    SoundManager::EnableMusic(DataConstants::MusicToggle());
    ui_detail::TapFeedback();
    ui_detail::ReportProgression(LevelProgStatusType::Start);
    onLevelStart();
}

void UIManager::HideTutorialArrow() { plat::tween_alpha(*tutorialArrow, 0.0f, 0.2); }

void UIManager::HideTutorialText() {
    plat::Ref<GameplayPanel>(gameplayPanel->get<GameplayPanel>())->HideTutorialText();
}

void UIManager::FadeOutGameplayPanel() {
    plat::tween_alpha(plat::Ref<plat::WidgetGroup>(gameplayPanel->get<plat::WidgetGroup>()).checked(), 0.0f, fadeTimer);
}

void UIManager::StartLevel() {
    mainMeun->set_active(false);
    // A press before the level record has arrived finds no name to show.
    const auto& level = LevelManagement::Instance()->levelCurrent;
    if (!level) throw plat::MissingReference("the current level record");
    levelName->set_text(level->LevelName);
    gameplayPanel->set_active(true);
}

void UIManager::UpdateCashOnUI(const std::string& cash) {
    for (auto* text : {&mainCash, &levelCash, &winCash, &loseCash}) (*text)->set_text(cash);
}

void UIManager::UpdateCashOnCards(int cashValue) {
    DataConstants::UserCash(plat::saturating_add(DataConstants::UserCash(), cashValue));
    UpdateCashOnUI(std::to_string(DataConstants::UserCash()));
}

void UIManager::AddCashForLevel() {
    UserInLevelCash = plat::saturating_add(UserInLevelCash, cashWithInLevel);
    UpdateCashOnUI(std::to_string(plat::saturating_add(DataConstants::UserCash(), UserInLevelCash)));
}

// UserInLevelCash keeps its value: the reload that follows every banking resets it.
void UIManager::AddCashWithInLevel() {
    DataConstants::UserCash(plat::saturating_add(DataConstants::UserCash(), UserInLevelCash));
    if (auto tracker = EventsTracker::Instance())
        tracker->TrackEarningTransaction(GameItemPurchaseSources::Cash, UserInLevelCash, DataConstants::UserCash(),
                                         GameEarningSource::LevelCash, LevelManagement::StageId());
    UpdateCashOnUI(std::to_string(DataConstants::UserCash()));
}

// The win is reported and the counter advanced here, before the ending and its panel.
void UIManager::UpdateLevelNo() {
    AddCashWithInLevel();
    ui_detail::ReportProgression(LevelProgStatusType::Win);
    DataConstants::LevelCalculation(plat::saturating_add(DataConstants::LevelCalculation(), 1));
}
