#pragma once
// The run as the camera direction and the stages' endings see it: the points on
// the heroine that the cameras follow. The runner, MovementController, is the
// one run; the cameras read this part of it without including the runner, which
// calls them.
#include "framework/System/AbstractSingleton.h"
#include "platform/core/ref.h"
#include "platform/scene/object.h"

class HeroineRun : public KZ::Hypercasual::System::AbstractSingleton<HeroineRun> {
public:
    // Camera follow targets on the heroine: the run's, the career bands' and the
    // ending zooms' (the Wedding floor step moves level02EndingZoomInPivot).
    plat::Ref<plat::Object> levelPivot, levelPivotBad, levelPivotAvg, levlePivotGood;
    plat::Ref<plat::Object> level01EndingZoomInPivot, level02EndingZoomInPivot, level03EndingZoomInPivot,
        level04EndingZoomInPivot, level05ZoomInEndingPoint, level08ZoomInEndingPoint;
};
