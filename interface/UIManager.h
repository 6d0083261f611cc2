#pragma once
// The interface's manager: the screens of a level's life, the level start, the
// cash counters, the banking at the finish line and the win and fail panels.
// What the run needs of it is here; the panels themselves, the reward buttons,
// the settings toggles and the internet watch come with the interface.
#include <string>

#include "framework/Data/Gates.h"
#include "framework/System/AbstractSingleton.h"
#include "platform/core/ref.h"
#include "platform/core/signal.h"
#include "platform/scene/object.h"

namespace plat {
class Image;
class Text;
class WidgetGroup;
}  // namespace plat
class CurrencyCollector;
class UpgradeCards;

class UIManager : public KZ::Hypercasual::System::AbstractSingleton<UIManager> {
public:
    using OnLevelStart = plat::Signal<>;

    plat::Ref<plat::Object> mainMeun;
    plat::Ref<plat::Object> gameplayPanel;
    plat::Ref<plat::Text> mainCash, levelCash, winCash, loseCash;
    plat::Ref<plat::Text> levelName;
    plat::Ref<CurrencyCollector> gamePlaycash;
    OnLevelStart onLevelStart;
    int cashWithInLevel = 0;
    float perLevelCash = 0;
    plat::Ref<UpgradeCards> upgradeCards;
    plat::Ref<plat::Image> status;
    std::string good, avg, bad;  // the rating badges' sprites
    plat::Ref<plat::WidgetGroup> tutorialArrow, tutorialArrow02;
    float fadeTimer = 0;
    plat::Ref<plat::Object> fillRT;
    plat::Ref<plat::Image> fillImage;
    plat::Ref<plat::Text> statusInfo;
    // Mirrors of the haptics and sound settings. The registered interface keeps them
    // in the framework's gates, which the haptics and sound managers obey: each new
    // interface starts with both off, and both close when it goes.
    KZ::Hypercasual::Data::GateView hapticsAllowed{KZ::Hypercasual::Data::Gates::hapticsAllowed, false};
    KZ::Hypercasual::Data::GateView soundAllowed{KZ::Hypercasual::Data::Gates::soundAllowed, false};
    int UserInLevelCash = 0;

    void AwakeBehaviour() override;
    void on_enable() override;
    void on_disable() override;
    void on_destroy() override;
    void describe(plat::Methods& m) override;

    void PlayGame();
    void StartLevel();
    void AddCashForLevel();
    void AddCashWithInLevel();
    void UpdateLevelNo();
    void UpdateCashOnUI(const std::string& cash);
    // `health` is the heroine's health the run ended with; it picks the rating badge.
    void OpenWinPanel(float health);
    void OpenFailPanel();
    void PlayInterstitialOnEnd();
    void PlayInterstitialOnFail();
};
