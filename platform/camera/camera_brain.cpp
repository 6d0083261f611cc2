#include "platform/camera/camera_brain.h"

#include <algorithm>

#include "platform/camera/camera.h"
#include "platform/scene/engine.h"

namespace plat {
namespace {
CameraPose mix(const CameraPose& a, const CameraPose& b, float w) {
    return {lerp(a.position, b.position, w), slerp(a.rotation, b.rotation, w),
            lerp(a.field_of_view, b.field_of_view, w)};
}
}  // namespace

// ---------------------------------------------------------------- registry
VirtualCameras::VirtualCameras(Engine& engine) : engine_(engine) {
    engine_.add_phase_hook<&VirtualCameras::update>(Phase::Cameras, *this);
}

std::uint64_t VirtualCameras::shown(VirtualCamera& camera) {
    auto before = [](const VirtualCamera* a, const VirtualCamera* b) {
        int oa = a->execution_order(), ob = b->execution_order();
        return oa != ob ? oa < ob : a->creation_index() < b->creation_index();
    };
    if (std::find(shown_.begin(), shown_.end(), &camera) == shown_.end())
        shown_.insert(std::upper_bound(shown_.begin(), shown_.end(), &camera, before), &camera);
    return ++activation_seq_;
}

void VirtualCameras::hidden(VirtualCamera& camera) { std::erase(shown_, &camera); }

Ref<VirtualCamera> VirtualCameras::pick_live() const {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* cam : shown_) {
        if (!cam->alive() || !cam->shown()) continue;
        if (!best || cam->priority > best->priority ||
            (cam->priority == best->priority && cam->activation() > best->activation()))
            best = cam;
    }
    return Ref<VirtualCamera>(best);
}

void VirtualCameras::add_brain(CameraBrain& brain) {
    if (std::find(brains_.begin(), brains_.end(), Ref<CameraBrain>(brain)) == brains_.end())
        brains_.emplace_back(brain);
}

void VirtualCameras::update() {
    std::erase_if(brains_, [](const Ref<CameraBrain>& b) { return !b; });
    // Cameras with targets carry their own objects along, as their bodies would.
    // A camera's pose may show or hide another: walk a copy (memory is freed only
    // at the end of the frame), and only those still shown.
    auto cameras = shown_;
    for (VirtualCamera* cam : cameras)
        if (cam->alive() && cam->shown()) engine_.guarded("virtual camera", [cam] { cam->apply_pose(); });
    auto dt = static_cast<float>(engine_.time().delta());
    auto brains = brains_;
    for (auto& b : brains)
        if (CameraBrain* brain = b.get(); brain && brain->is_active_and_enabled())
            engine_.guarded("camera brain", [brain, dt] { brain->update(dt); });
}

// ---------------------------------------------------------------- brain
void CameraBrain::on_enable() { engine().service<VirtualCameras>().add_brain(*this); }

float CameraBrain::blend_progress() const {
    if (!blending_) return 1.0f;
    return blend_.time > 0 ? clamp01(elapsed_ / blend_.time) : 1.0f;
}

void CameraBrain::update(float dt) {
    Ref<VirtualCamera> want = engine().service<VirtualCameras>().pick_live();
    if (!(want == live_)) {
        if (want && has_pose_ && live_.ever_set() && !default_blend.instant()) {
            // Blend from the view as it is now; an outgoing camera that is still
            // alive (and not itself mid-blend) keeps moving during the blend.
            from_camera_ = (blending_ || !live_) ? Ref<VirtualCamera>() : live_;
            from_pose_ = pose_;
            blend_ = default_blend;
            elapsed_ = 0.0f;
            blending_ = true;
        } else {
            blending_ = false;
        }
        live_ = want;
    } else if (blending_) {
        elapsed_ += dt;
    }
    if (!want) {
        blending_ = false;
        return;  // nothing shown: the main camera stays where it is
    }
    CameraPose target = want->pose();
    if (blending_ && elapsed_ >= blend_.time) blending_ = false;
    if (!blending_) {
        write_pose(target);
        return;
    }
    if (VirtualCamera* from = from_camera_.get()) from_pose_ = from->pose();
    write_pose(mix(from_pose_, target, blend_.weight(elapsed_ / blend_.time)));
}

void CameraBrain::write_pose(const CameraPose& p) {
    pose_ = p;
    has_pose_ = true;
    object().set_position(p.position);
    object().set_rotation(p.rotation);
    if (auto* lens = object().get<Camera>()) lens->field_of_view = p.field_of_view;
}

}  // namespace plat
