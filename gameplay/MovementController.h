#pragma once
// The heroine's runner. This header holds what the character animation and the
// camera direction reach: the stage events, the camera pivots and the collider
// set-up of the later stages; the run and the ending walk come with the run.
#include "framework/System/AbstractSingleton.h"
#include "platform/core/ref.h"
#include "platform/core/signal.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/scene/object.h"

class MovementController : public KZ::Hypercasual::System::AbstractSingleton<MovementController> {
public:
    using FinalEndAnimation = plat::Signal<>;
    using TunrOffNormalWomen = plat::Signal<>;
    using SwitchToPregnant = plat::Signal<>;
    using TurnOffPregnantWomen = plat::Signal<>;

    FinalEndAnimation finalEndAnimation;
    plat::Ref<plat::Object> levelPivot, levelPivotBad, levelPivotAvg, levlePivotGood;
    plat::Ref<plat::Object> level01EndingZoomInPivot, level02EndingZoomInPivot, level03EndingZoomInPivot,
        level04EndingZoomInPivot, level05ZoomInEndingPoint, level08ZoomInEndingPoint;
    TunrOffNormalWomen tunrOffNormalWomen;
    SwitchToPregnant switchToPregnat;
    TurnOffPregnantWomen turnOffPregnantWomen;
    plat::Ref<plat::CharacterController> CharacterController;
    plat::Ref<plat::CapsuleCollider> trashCollider;

    void AwakeBehaviour() override { CharacterController = object().get<plat::CharacterController>(); }

    // The mother walks with her child from the Toddler stage on: both colliders widen.
    void SetCollider() {
        CharacterController->set_radius(0.75f);
        trashCollider->set_radius(1.15f);
    }
};
