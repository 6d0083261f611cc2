// The interface manager's menus: the settings panel and its three toggles, the
// feedback and restore buttons, and the internet watch that pauses the game
// under the no-internet panel.
#include "framework/Data/DataConstants.h"
#include "interface/PanelManager.h"
#include "interface/TapFeedback.h"
#include "interface/UIManager.h"
#include "levelgen/LevelManagement.h"
#include "monetisation/AB_TestValues.h"
#include "monetisation/EventsTracker.h"
#include "monetisation/MrecLoadingScreen.h"
#include "monetisation/SplashScreenManager.h"
#include "monetisation/VD_Extensions.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_tweens.h"
#include "platform/ui/widget_group.h"

using KZ::Hypercasual::Data::DataConstants;
using KZ::Hypercasual::LevelGenerator::LevelManagement;
using VeldrinMonetization::VD_Extensions;
using VeldrinMonetization::EventsTracking::EventsTracker;

// Only the sprite changes here; the calling toggle stores the new value itself. A setting that was
// on (old is true) gets the off sprite.
void UIManager::FlipToggle(plat::Image* face, bool old) {
    plat::Ref<plat::Image>(face)->sprite = old ? toggleOffSprite : toggleOnSprite;
}

namespace {
// The presses replayed at start-up run through the same toggles, so they are reported as well.
void ReportSettings() {
    if (auto tracker = EventsTracker::Instance()) tracker->TrackSettingChanges(LevelManagement::StageId());
}
}  // namespace

// The gate changes before the tap feedback, so the tap already obeys the new setting: switching
// sound on is heard, switching it off is silent.
void UIManager::SoundToggle(plat::Image* face) {
    const bool old = DataConstants::SoundToggle();
    FlipToggle(face, old);
    DataConstants::SoundToggle(!old);
    soundAllowed = !old;
    ui_detail::TapFeedback();
    ReportSettings();
}

// Music has no gate to mirror, so the new value goes straight to the sound manager.
void UIManager::MusicToggle(plat::Image* face) {
    const bool old = DataConstants::MusicToggle();
    FlipToggle(face, old);
    DataConstants::MusicToggle(!old);
    ui_detail::TapFeedback();
    SoundManager::EnableMusic(!old);
    ReportSettings();
}

// As with sound, the gate moves first: switching haptics on gives a pulse, switching them off
// gives none.
void UIManager::HapticsToggle(plat::Image* face) {
    const bool old = DataConstants::HapticsToggle();
    FlipToggle(face, old);
    DataConstants::HapticsToggle(!old);
    hapticsAllowed = !old;
    ui_detail::TapFeedback();
    ReportSettings();
}

// Plays the tap sound alone, without the pulse that closing the panel adds.
void UIManager::OpenSettingPanel() {
    settings->OpenPanel();
    SoundManager::PlaySound(SoundType::TapSound);
}

void UIManager::CloseSettingPanel() {
    ui_detail::TapFeedback();
    SettingPanel->ClosePanel();
}

void UIManager::Feedback() {
    if (!feedbackLink.empty()) engine().service<plat::Device>().open_url(feedbackLink);
    ui_detail::TapFeedback();
}

void UIManager::RestorePurchases() {
    engine().log().info("Restore Purchases Pressed");
    ui_detail::TapFeedback();
}

void UIManager::OpenMainMenu() {
    plat::tween_alpha(plat::Ref<plat::WidgetGroup>(mainMeun->get<plat::WidgetGroup>()).checked(), 1.0f, 0.2);
}

void UIManager::CloseMainPanel() { gameplayPanel->set_active(false); }

// The wait counts real seconds because the no-internet panel sets the time scale to 0; a wait in
// game time would never end and the panel could not go away by itself. Each round starts the next
// by name, which is also how StopInternetPanelCheck ends the watch. With the panel switched off in
// the test values, the watch ends after its first wait.
plat::Routine UIManager::CheckInternet() {
    co_await plat::wait_real_seconds(internetCheckTime);
    if (!AB_TestValues::ShowNoInternetPanel()) co_return;
    InternetPanelCheck();
    start_routine("CheckInternet");
}

// Acts only when the connection and the panel disagree, so the time scale is written once per
// change and not on each check. During a loading screen the round is skipped, and the next one
// catches up.
void UIManager::InternetPanelCheck() {
    if (SplashScreenManager::isLoading || MrecLoadingScreen::isLoading) return;
    const bool online = VD_Extensions::InternetAvailable();
    const bool shown = noInternetPanel->active_in_hierarchy();
    if (!online && !shown) {
        noInternetPanel->set_active(true);
        engine().time().set_time_scale(0);
    } else if (online && shown) {
        noInternetPanel->set_active(false);
        engine().time().set_time_scale(1);
    }
}

// Ends the checks only; a panel already shown and the time scale stay as they are.
void UIManager::StopInternetPanelCheck() { stop_routine("CheckInternet"); }
