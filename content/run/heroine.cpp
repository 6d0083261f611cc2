// The heroine rig: her root with the runner, the steering and both colliders;
// child 0 is the model container holding every stage's models (authored hidden;
// each level shows its own); the camera pivots.
#include <string>

#include "content/run/run_parts.h"
#include "content/scene/scene_parts.h"
#include "content/templates/parts.h"
#include "gameplay/MovementController.h"
#include "platform/input/drag_steer.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"

namespace content::run {

using namespace content::parts;
using plat::Color;
using plat::Engine;
using plat::Object;
using plat::Ref;
using plat::Vec3;

namespace {

Ref<Object> pivot(Engine& e, Object& parent, const char* name, Vec3 local) {
    return node(e, parent, name, local).ref();
}

}  // namespace

Object& add_heroine(Engine& e) {
    // Only the trash collider meets the track's triggers.
    auto& physics = e.service<plat::Physics>();
    physics.ignore_layer_collision(kHeroineBodyLayer, kTrackLayer);
    physics.ignore_layer_collision(kHeroineBodyLayer, kDecorLayer);

    Object& root = e.create_object("Player");
    root.set_tag("Player");
    root.set_layer(kHeroineBodyLayer);
    root.set_position({0, 0.5f, 0});

    // Child 0: the model container with every stage's models. The runner turns it
    // to the final spot's facing.
    Object& models = node(e, root, "Models");
    AnimationHandler& stages = scene::add_stage_models(e, models);
    add_wardrobe(e, stages);

    // Steering: a drag across the whole screen carries her 6.4 units.
    auto& steer = root.add<plat::DragSteer>();
    steer.sensitivity = 6.4f / 1080.0f;
    steer.min_x = -5.0f;
    steer.max_x = 5.0f;

    auto& controller = root.add<plat::CharacterController>(0.4f, 1.8f);
    controller.set_center({0, 0.9f, 0});
    Object& trash = node(e, root, "TrashCollider");
    trash.set_layer(kHeroineTriggerLayer);
    auto& capsule = trash.add<plat::CapsuleCollider>(0.6f, 1.8f);
    capsule.set_center({0, 0.9f, 0});

    auto& runner = root.add<MovementController>();
    runner.moveSpeed = 5;
    runner.endingSpeed = 5;
    runner.honeymoonSpeed = 5;
    runner.maxClamp = 3.2f;
    runner.honeymoonTimer = 3.0f;
    runner.maternityTimer = 2.5f;
    runner.trashCollider = Ref<plat::CapsuleCollider>(&capsule);
    // Camera pivots: the run camera's, the career bands' (wider for a larger crowd) and the endings'.
    runner.levelPivot = pivot(e, root, "levelPivot", {0, 1.5f, 2.0f});
    runner.levelPivotBad = pivot(e, root, "levelPivotBad", {0, 1.5f, 1.0f});
    runner.levelPivotAvg = pivot(e, root, "levelPivotAvg", {0, 1.8f, 0.0f});
    runner.levlePivotGood = pivot(e, root, "levlePivotGood", {0, 2.2f, -1.0f});
    runner.level01EndingZoomInPivot = pivot(e, root, "level01EndingZoomInPivot", {0, 1.4f, 0});
    runner.level02EndingZoomInPivot = pivot(e, root, "level02EndingZoomInPivot", {-0.55f, 1.4f, 0});
    runner.level03EndingZoomInPivot = pivot(e, root, "level03EndingZoomInPivot", {0, 1.4f, 0});
    runner.level04EndingZoomInPivot = pivot(e, root, "level04EndingZoomInPivot", {0, 1.2f, 0});
    runner.level05ZoomInEndingPoint = pivot(e, root, "level05ZoomInEndingPoint", {0, 1.0f, 0});
    runner.level08ZoomInEndingPoint = pivot(e, root, "level08ZoomInEndingPoint", {0, 1.4f, 0});

    add_makeover(e, root, stages);
    add_angel_reward(e, root, stages);
    return root;
}

}  // namespace content::run
