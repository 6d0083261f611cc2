/*
 * Animates the scale of scene objects through the tween service, tests and places points through
 * the main camera, draws random values from the engine's generator and forwards item motion to
 * MovementHandler. The pop animations chain two tweens: the second starts in the completion
 * callback of the first, and the caller's own callback runs after the second. While the splash
 * screen loads, PopUp and PopUpY skip the tweens and call back at once.
 */
#include "framework/AddOns/Extensions.h"

#include "framework/AddOns/Debugger.h"
#include "framework/Data/Gates.h"
#include "framework/Motion/MovementHandler.h"
#include "platform/camera/camera.h"
#include "platform/core/build_flavour.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/tween/tweens.h"

namespace AddOns {
namespace {

plat::Tweens& tweens(plat::Object& o) { return o.engine().service<plat::Tweens>(); }

// Looks the camera up on each call and throws when there is none, so the callers can use the
// reference without a check.
plat::Camera& main_camera() {
    plat::Camera* cam = plat::Camera::main();
    if (!cam) throw plat::MissingReference("the main camera");
    return *cam;
}

// The engine's seeded generator, so a seed replays the same picks.
plat::Device& device() { return plat::Engine::current().service<plat::Device>(); }

// Completion callbacks are optional, and calling an empty std::function throws, so they are run
// through this check.
void call(const Extensions::Action& completed) {
    if (completed) completed();
}

}  // namespace

void Extensions::PopUp(plat::Ref<plat::Object> objTrans, float scalingFact, float time, float delay, bool keepOrigScale,
                       bool startFromZero, Action completed) {
    if (!objTrans) {
        Debugger::LogWarning("Popup Object is null");
        return;
    }
    plat::Object& o = *objTrans;
    if (!o.active_in_hierarchy()) o.set_active(true);
    // The snap to (1,1,1) applies even with keepOrigScale. The callback runs inside this call, so
    // whatever it relies on must be ready before PopUp is called.
    if (KZ::Hypercasual::Data::Gates::splashLoading) {
        o.set_local_scale(plat::Vec3::one());
        call(completed);
        return;
    }
    auto& tw = tweens(o);
    if (!keepOrigScale) tw.kill(o);
    // With keepOrigScale the current scale is taken as the resting one and running tweens are left
    // alone, so the object should be standing at its normal size. The scale is read before the
    // reset to zero below; read after it, both tweens would aim at zero.
    plat::Vec3 resting = keepOrigScale ? o.local_scale() : plat::Vec3::one();
    if (startFromZero) o.set_local_scale(plat::Vec3::zero());
    plat::Object* p = &o;
    // With scalingFact 1.2, time 0.5 and a resting scale of 1, the object grows to 1.2 in 0.5 s
    // and settles back to 1 in 0.1 s.
    tw.scale(o, resting * scalingFact, time).delay(delay).on_complete([&tw, p, resting, time, completed] {
        tw.scale(*p, resting, 0.2 * time).on_complete([completed] { call(completed); });
    });
}

void Extensions::PopUpY(plat::Ref<plat::Object> objTrans, float scalingFact, float time, float delay,
                        bool keepOrigScale, bool startFromZero, Action completed) {
    if (!objTrans) {
        // This one is meant to be seen on the device too.
        plat::log().warning("Popup Object is null");
        return;
    }
    plat::Object& o = *objTrans;
    // Only the height is set to 1; x and z keep their values. Unlike in PopUp, the callback runs
    // before the object is activated, so it may still find it inactive.
    if (KZ::Hypercasual::Data::Gates::splashLoading) {
        plat::Vec3 s = o.local_scale();
        o.set_local_scale({s.x, 1, s.z});
        call(completed);
        if (!o.active_self()) o.set_active(true);
        return;
    }
    auto& tw = tweens(o);
    float resting = 1;
    if (!keepOrigScale)
        tw.kill(o);
    else
        resting = o.local_scale().y;
    if (startFromZero) {
        plat::Vec3 s = o.local_scale();
        o.set_local_scale({s.x, 0, s.z});
    }
    plat::Object* p = &o;
    // Activation is left to the tween's start, whereas PopUp activates the object straight away,
    // before its delay.
    tw.scale_axis(o, plat::Axis::Y, resting * scalingFact, time)
        .delay(delay)
        .on_start([p] {
            if (!p->active_in_hierarchy()) p->set_active(true);
        })
        .on_complete([&tw, p, resting, time, completed] {
            tw.scale_axis(*p, plat::Axis::Y, resting, time).on_complete([completed] { call(completed); });
        });
}

void Extensions::PopDown(plat::Ref<plat::Object> objTrans, float upScalingFact, float time, float delay,
                         bool destroyOnDown, bool disableOnDown, Action completed) {
    plat::Object& o = *objTrans;
    auto& tw = tweens(o);
    tw.kill(o);
    // Read after the kill, so the swell starts from wherever a stopped animation left the object.
    plat::Vec3 s = o.local_scale();
    if (!o.active_self()) o.set_active(true);
    plat::Object* p = &o;
    // The swell takes a fifth of `time` on top of the full `time` for shrinking: with 0.5 that is
    // 0.1 s up and 0.5 s down, 0.6 s after the delay.
    tw.scale(o, s * upScalingFact, 0.2 * time)
        .delay(delay)
        .on_complete([&tw, p, time, destroyOnDown, disableOnDown, completed] {
            // The object ends at scale zero. To show it again, use PopUp without keepOrigScale or
            // restore the scale first, as zero would otherwise be taken for its resting scale.
            tw.scale(*p, plat::Vec3::zero(), time).on_complete([p, destroyOnDown, disableOnDown, completed] {
                // destroyOnDown only keeps the object active; it destroys nothing.
                if (disableOnDown && !destroyOnDown) p->set_active(false);
                call(completed);
            });
        });
}

// Splits scaleDuration three to one: 0.4 gives 0.3 s up and 0.1 s back. It neither activates the
// object nor stops running tweens, and it ends at (1,1,1) whatever the scale was before.
void Extensions::SimplePopUp(plat::Ref<plat::Object> t, float scaleAffect, float scaleDuration, float delay) {
    plat::Object& o = *t;
    auto& tw = tweens(o);
    plat::Object* p = &o;
    tw.scale(o, plat::Vec3::one() * scaleAffect, 0.75 * scaleDuration)
        .delay(delay)
        .on_complete([&tw, p, scaleDuration] { tw.scale(*p, plat::Vec3::one(), 0.25 * scaleDuration); });
}

void Extensions::SetWorldToCanvas(plat::Ref<plat::Object> rectToSet, plat::Vec3 locPos) {
    plat::Object& rect = *rectToSet;
    rect.set_position(main_camera().world_to_screen(locPos));
}

bool Extensions::InCameraView(plat::Ref<plat::Object> t) { return InCameraView(t->position()); }

bool Extensions::InCameraView(plat::Vec3 pos) {
    plat::Vec3 v = main_camera().world_to_viewport(pos);
    // The depth test is needed because a point behind the camera can also project to x and y
    // within 0..1.
    return v.z > 0 && v.x >= 0 && v.x < 1 && v.y >= 0 && v.y < 1;
}

float Extensions::RandomInVector2(plat::Vec2 vector2) { return device().random_range(vector2.x, vector2.y); }

// For example, (1.9, 3.9) becomes the call random_range(1, 4) and yields 1, 2 or 3.
int Extensions::RandomIntInVector2(plat::Vec2 vector2) {
    // Truncation towards zero, and the upper bound made inclusive.
    return device().random_range(static_cast<int>(vector2.x), static_cast<int>(vector2.y) + 1);
}

plat::Ref<plat::Object> Extensions::GetFirstChild(plat::Ref<plat::Object> parent) { return parent->child(0); }

plat::Ref<plat::Object> Extensions::GetLastChild(plat::Ref<plat::Object> parent) {
    plat::Object& p = *parent;
    // An empty parent is reported with the index that count - 1 would give; GetFirstChild leaves
    // that case to child(0).
    if (p.child_count() == 0) throw plat::ArgumentOutOfRange("index", -1);
    return p.child(p.child_count() - 1);
}

void Extensions::BeUnderGround(plat::Ref<plat::Object> T) { T->set_local_position({0, -3.5f, 0}); }

// Turns the forward vector about the up axis and scales it, so the result is an offset from the
// origin with no height; a caller wanting a ring around an object adds that object's position.
plat::Vec3 Extensions::GetRandomInDonut(float minRadius, float maxRadius) {
    float angle = device().random_range(1.0f, 360.0f);
    float distance = device().random_range(minRadius, maxRadius);
    return plat::Quat::axis_angle(plat::Vec3::up(), angle) * plat::Vec3::forward() * distance;
}

bool Extensions::InAuthoringEnvironment() { return plat::is_authoring_build(); }

void Extensions::BezierMove(plat::Ref<plat::Object> objectTrans, plat::Vec3 toPosition, plat::Ref<plat::Object> stack,
                            float time, float delay, Action onComplete, bool localMove, float height) {
    MovementHandler::Instance()->CallBezierMove(std::move(objectTrans), toPosition, std::move(stack), time, delay,
                                                std::move(onComplete), localMove, height, /*linearMove=*/false);
}

void Extensions::LinearMove(plat::Ref<plat::Object> objectTrans, plat::Vec3 toPosition, plat::Ref<plat::Object> stack,
                            float time, float delay, Action onComplete, bool localMove, float height) {
    MovementHandler::Instance()->CallBezierMove(std::move(objectTrans), toPosition, std::move(stack), time, delay,
                                                std::move(onComplete), localMove, height, /*linearMove=*/true);
}

// The callback comes last here but sixth in the service's call, ahead of localMove and scatter.
void Extensions::VerticalCurveMovement(plat::Ref<plat::Object> objectTrans, plat::Vec3 toPosition, float invertedPeak,
                                       float time, float delay, bool localMove, float scatter, Action onComplete) {
    MovementHandler::Instance()->VerticalCurveMovement(std::move(objectTrans), toPosition, invertedPeak, time, delay,
                                                       std::move(onComplete), localMove, scatter);
}

}  // namespace AddOns
