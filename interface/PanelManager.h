#pragma once
// One pop-up panel (win, fail, settings): opens with a dimmed background, a pop of
// its body and a cascade of pops of its elements, may pause game time a moment
// after opening, and closes again. A closed panel keeps its object active and
// hides behind a zero scale; opening restores the scale.
#include <vector>

#include "interface/PanelType.h"
#include "platform/core/ref.h"
#include "platform/scene/component.h"

namespace plat {
class Image;
class UiRect;
}  // namespace plat

class PanelManager : public plat::Component {
public:
    PanelType panelType = PanelType::MainMenu;
    plat::Ref<plat::Image> blackFadedBg;
    plat::Ref<plat::UiRect> mainPanelParent;
    plat::Ref<plat::UiRect> latePopObjRT;  // optional: popped last
    plat::Ref<plat::UiRect> panelRT;       // the panel's own rectangle, taken on creation
    std::vector<plat::Ref<plat::UiRect>> sequentialPopupRTs;
    float openTime = 0.5f;
    float closeTime = 0.5f;
    float bgFade = 0.3f;
    float popScaleFact = 1.2f;
    float sequentialPopupTime = 0.15f;
    float sequentialPopupDelay = 0.1f;
    float latePopTime = 2.0f;  // 0 or less: three times the cascade's length
    float openDelay = 0.0f;
    float pauseGameDelay = 0.0f;  // 0: never pauses the game
    bool isActive = false;
    bool _haveLatePopObject = false;
    float timer = 0;
    float _timeScaleAtPause = 0;

    void OpenPanel();
    void ClosePanel();
    // True saves the time scale and stops game time; false puts the saved scale back.
    void PauseGame(bool pause);
    // The delayed pause after opening; a panel closed meanwhile does not pause.
    void PauseGameMethod();

    void on_create() override;
    void describe(plat::Methods& m) override;
};
