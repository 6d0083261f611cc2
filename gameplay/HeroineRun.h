#pragma once
// The run as the camera direction and the stages' endings see it: the points on
// the heroine that the cameras follow, and the steps of the ending walk that an
// ending takes part in. The runner, MovementController, is the one run; this
// part of it lets the cameras and the endings act on the run without including
// the runner, which asks them.
#include <functional>

#include "framework/System/AbstractSingleton.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

class StageModels;

class HeroineRun : public KZ::Hypercasual::System::AbstractSingleton<HeroineRun> {
public:
    // Camera follow targets on the heroine: the run's, the career bands' and the
    // ending zooms' (the Wedding floor step moves level02EndingZoomInPivot).
    plat::Ref<plat::Object> levelPivot, levelPivotBad, levelPivotAvg, levlePivotGood;
    plat::Ref<plat::Object> level01EndingZoomInPivot, level02EndingZoomInPivot, level03EndingZoomInPivot,
        level04EndingZoomInPivot, level05ZoomInEndingPoint, level08ZoomInEndingPoint;

    // ---- what an ending may ask of the run that plays it ----
    // The spot the ending walk went to (the runner's endPoint02).
    virtual plat::Object& FinalSpot() = 0;
    // The stage's character models, under the heroine.
    virtual StageModels& Models() = 0;
    // The camera direction's ending zoom for the stage.
    virtual void ShowEndingZoomInCamera() = 0;
    // The runner's stage events, heard by the animation.
    virtual void RaiseFinalEndAnimation() = 0;
    virtual void RaiseTurnOffPregnantWomen() = 0;
    // The win or the fail panel, by the health rule: now, or 0.2 s from now.
    virtual void OpenEndPanel() = 0;
    virtual void OpenEndPanelLater() = 0;
    // The closing wait of the Maternity and Baby levels begins.
    virtual void StartClosingWait() = 0;
    // For a tween's completion: the end event follows 0.2 s later, while the run lives.
    virtual std::function<void()> ThenEndEvent() = 0;
};
