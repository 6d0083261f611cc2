/*
 * Opening and closing run as tweens that are all started in one call and spaced out by their
 * delays, so neither method waits for the other's animation. The isActive flag ties them together:
 * OpenPanel works only while it is false, ClosePanel and the delayed pause only while it is true.
 * Creation leaves the panel inactive at zero scale, ready for the first opening.
 */
#include "interface/PanelManager.h"

#include <algorithm>

#include "framework/AddOns/Extensions.h"
#include "platform/scene/engine.h"
#include "platform/tween/tweens.h"
#include "platform/ui/image.h"
#include "platform/ui/ui_rect.h"
#include "platform/ui/ui_tweens.h"

namespace {
void Pop(const plat::Ref<plat::UiRect>& rt, float scale, float time, float delay) {
    AddOns::Extensions::PopUp(plat::Ref<plat::Object>(&rt->object()), scale, time, delay, false, true);
}
}  // namespace

void PanelManager::on_create() {
    object().set_local_scale(plat::Vec3::zero());
    // Taken once at creation: a latePopObjRT assigned afterwards is not popped.
    _haveLatePopObject = static_cast<bool>(latePopObjRT);
    panelRT = plat::Ref<plat::UiRect>(object().get<plat::UiRect>());
    isActive = false;
    object().set_active(false);
}

void PanelManager::describe(plat::Methods& m) {
    m.method("OpenPanel", &PanelManager::OpenPanel);
    m.method("ClosePanel", &PanelManager::ClosePanel);
    m.method("PauseGameMethod", &PanelManager::PauseGameMethod);
}

void PanelManager::OpenPanel() {
    if (isActive) return;
    if (pauseGameDelay != 0) call_later("PauseGameMethod", pauseGameDelay);
    object().set_active(true);
    panelRT->set_local_scale(plat::Vec3::one());
    blackFadedBg->object().set_active(true);
    mainPanelParent->set_local_scale(plat::Vec3::zero());

    plat::tween_alpha(*blackFadedBg, bgFade, openTime).delay(openDelay + sequentialPopupDelay);
    Pop(mainPanelParent, popScaleFact, openTime, openDelay);
    // The cascade starts when the body's pop has run its openTime. With the default times the
    // third element (i = 2) starts at 0.5 + 0 + 0.1 * 2 = 0.7 s.
    for (std::size_t i = 0; i < sequentialPopupRTs.size(); ++i)
        Pop(sequentialPopupRTs[i], popScaleFact, sequentialPopupTime,
            openTime + openDelay + sequentialPopupDelay * static_cast<float>(i));
    // With latePopTime at 0 and four elements the late pop waits 0.15 * 4 * 3 = 1.8 s, plus
    // openDelay.
    if (_haveLatePopObject) {
        float d =
            latePopTime > 0 ? latePopTime : sequentialPopupTime * static_cast<float>(sequentialPopupRTs.size()) * 3.0f;
        Pop(latePopObjRT, popScaleFact, sequentialPopupTime, d + openDelay);
    }
    isActive = true;
    object().set_active(true);
}

void PanelManager::ClosePanel() {
    if (!isActive) return;
    // A pause still pending would stop the game after the panel has gone.
    cancel_call("PauseGameMethod");
    // _timeScaleAtPause is 0 until a pause has saved something, so the lower bound of 1 keeps a
    // panel that never paused from stopping the game. A saved 2 comes back as 2, a saved 0.5 as 1.
    engine().time().set_time_scale(std::max(1.0f, _timeScaleAtPause));
    isActive = false;
    plat::tween_alpha(*blackFadedBg, 0.0f, closeTime);
    // The tween can outlast the panel, as when a scene load follows the close at once, so its
    // callback holds a reference and tests it.
    plat::Ref<plat::Object> self(&object());
    engine().service<plat::Tweens>().scale(mainPanelParent->object(), 0.0f, closeTime).delay(0.2).on_complete([self] {
        if (self) self->set_local_scale(plat::Vec3::zero());
    });
}

void PanelManager::PauseGame(bool pause) {
    if (pause) {
        // Saved before the stop; read after it, the scale would be 0 and resuming would change
        // nothing.
        _timeScaleAtPause = static_cast<float>(engine().time().time_scale());
        engine().time().set_time_scale(0);
    } else {
        engine().time().set_time_scale(_timeScaleAtPause);
    }
}

void PanelManager::PauseGameMethod() {
    if (!isActive) return;
    PauseGame(true);
}
