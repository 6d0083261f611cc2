#pragma once
// The interface's manager: the screens of a level's life, the level start, the
// cash counters, the banking at the finish line and the win and fail panels.
// What the run needs of it is here; the panels themselves, the reward buttons,
// the settings toggles and the internet watch come with the interface.
#include <string>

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
    // Mirrors of the settings switches, set at start-up and by the settings toggles.
    bool hapticsAllowed = false;
    bool soundAllowed = false;
    int UserInLevelCash = 0;

    void AwakeBehaviour() override {}
    void on_enable() override;
    void on_disable() override;
    void describe(plat::Methods& m) override;

    void PlayGame();
    void StartLevel();
    void AddCashForLevel();
    void AddCashWithInLevel();
    void UpdateLevelNo();
    void UpdateCashOnUI(const std::string& cash);
    void OpenWinPanel();
    void OpenFailPanel();
    void PlayInterstitialOnEnd();
    void PlayInterstitialOnFail();
};
