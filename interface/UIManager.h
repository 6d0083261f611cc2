#pragma once
// The interface's hub for one scene's level: the main menu, the heads-up display,
// the win, fail, settings and no-internet panels. It starts the level from the
// play button, keeps the cash counters, banks the level at the finish line, opens
// the win or fail panel when the ending is over, pays the win reward (plain or
// multiplied by a rewarded ad), offers revive by ad and replay after a fail, runs
// the settings toggles and watches the internet connection.
//
// Every way out of a level reloads the scene, which discards this manager's
// state; what lasts is the saved cash, the level counter and the three settings.
#include <string>
#include <vector>

#include "framework/Data/Gates.h"
#include "framework/System/AbstractSingleton.h"
#include "interface/LevelCash.h"
#include "platform/core/ref.h"
#include "platform/core/signal.h"
#include "platform/scene/object.h"

namespace plat {
class Button;
class Image;
class Text;
class WidgetGroup;
}  // namespace plat
class CurrencyCollector;
class HealthBar;
class PanelManager;
class UIScalerHandler;
class UpgradeCards;

class UIManager : public KZ::Hypercasual::System::AbstractSingleton<UIManager>, public LevelCash {
public:
    using OnLevelStart = plat::Signal<>;

    // ---- scene data ----
    plat::Ref<plat::Object> mainMeun;
    plat::Ref<plat::Object> gameplayPanel;
    plat::Ref<plat::Object> noInternetPanel;
    plat::Ref<PanelManager> WinPanel;
    plat::Ref<PanelManager> FailPanel;
    plat::Ref<PanelManager> SettingPanel;  // the settings panel as its close button closes it
    plat::Ref<UIScalerHandler> uiScalerHandler;
    plat::Ref<plat::Text> mainCash, levelCash, winCash, loseCash;
    plat::Ref<plat::Text> levelName;
    plat::Ref<CurrencyCollector> gamePlaycash;
    OnLevelStart onLevelStart;
    bool noAdCashCollectBtnPressed = false;
    bool adCashCollectBtnPressed = false;
    int cashWithInLevel = 0;  // replaced by the Cash card's value once it has a level
    float perLevelCash = 0;
    plat::Ref<UpgradeCards> upgradeCards;
    plat::Ref<plat::Image> status;
    std::string good, avg, bad;  // the rating badges' sprites
    // One entry per setting, in the order start-up replays them.
    std::vector<plat::Ref<plat::Button>> toggleButtons;
    std::string toggleOnSprite, toggleOffSprite;
    plat::Ref<plat::Text> versionText;
    plat::Ref<plat::WidgetGroup> tutorialArrow, tutorialArrow02;
    float fadeTimer = 0;
    plat::Ref<plat::Object> fillRT;
    plat::Ref<plat::Image> fillImage;
    plat::Ref<plat::Text> statusInfo;
    plat::Ref<HealthBar> healthBar;    // moves and colours the three above
    float internetCheckTime = 0;       // real seconds between internet checks
    plat::Ref<PanelManager> settings;  // the settings panel as its open button opens it
    // The feedback button's mailto link, from the game's settings; empty opens nothing.
    std::string feedbackLink;

    // ---- state ----
    bool resumeLevel = false;   // a revive ad runs
    bool restartLevel = false;  // a replay was accepted
    // Mirrors of the haptics and sound settings. The registered interface keeps them
    // in the framework's gates, which the haptics and sound managers obey: each new
    // interface starts with both off, and both close when it goes.
    KZ::Hypercasual::Data::GateView hapticsAllowed{KZ::Hypercasual::Data::Gates::hapticsAllowed, false};
    KZ::Hypercasual::Data::GateView soundAllowed{KZ::Hypercasual::Data::Gates::soundAllowed, false};
    int UserInLevelCash = 0;  // picked up in this run, not yet banked

    void AwakeBehaviour() override;
    void on_enable() override;
    void on_disable() override;
    void on_first_frame() override;
    void on_destroy() override;
    void describe(plat::Methods& m) override;

    // ---- the level ----
    void PlayFadeInOut();
    void PlayGame();
    void StartLevel();
    void AddCashForLevel() override;
    void AddCashWithInLevel();
    void UpdateLevelNo();
    void UpdateCashOnUI(const std::string& cash);
    void UpdateCashOnCards(int cashValue);
    // `health` is the heroine's health the run ended with; it picks the rating badge.
    void OpenWinPanel(float health);
    void OpenFailPanel();
    void PlayInterstitialOnEnd();
    // The run's hints and display as it goes: the steering arrow fades once she
    // has steered, the first-level hint goes when the tutorial ends, the
    // heads-up display fades out at the finish line.
    void HideTutorialArrow();
    void HideTutorialText();
    void FadeOutGameplayPanel();
    void PlayInterstitialOnFail();
    void NoAdCash();
    void AdCash();
    // The reward flight has landed: pays the reward it carries.
    void CashCollected(const std::optional<WinReward>& reward) override;
    float PerLevelCash() const override { return perLevelCash; }
    void ResumeLevel();
    void ReplayLevel();
    void CloseWinPanel();
    void CloseFailPanel();

    // ---- menus and settings ----
    void OpenSettingPanel();
    void CloseSettingPanel();
    void SoundToggle(plat::Image* face);
    void MusicToggle(plat::Image* face);
    void HapticsToggle(plat::Image* face);
    void Feedback();
    void RestorePurchases();
    void OpenMainMenu();
    void CloseMainPanel();

    // ---- the internet watch ----
    plat::Routine CheckInternet();
    void InternetPanelCheck();
    void StopInternetPanelCheck();

private:
    void PayReward(const WinReward& reward);
    // Shows the face of a toggle whose setting was `old` and flips the setting.
    void FlipToggle(plat::Image* face, bool old);

    plat::Connection subscription_;  // the level start, while enabled
};
