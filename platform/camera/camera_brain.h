#pragma once
// The camera brain sits on the main camera and moves it to the live virtual
// camera's pose, blending in game time whenever the live camera changes.
//
// Live camera: the highest priority among the shown virtual cameras; on a tie
// the one shown most recently. Showing a camera that is already shown is not a
// new showing. The brain's default blend is authored with the scene; code may
// overwrite it, and the change lasts until the scene is reloaded (the brain is
// rebuilt with the scene).
#include <cstdint>
#include <vector>

#include "platform/camera/blend.h"
#include "platform/camera/virtual_camera.h"
#include "platform/scene/service.h"

namespace plat {

class Engine;
class CameraBrain;

// Keeps track of the shown virtual cameras and the brains; updates the brains in
// the cameras phase of every frame. Cameras enter when shown and leave when
// hidden, so a frame never looks through the scene for them.
class VirtualCameras : public Service {
public:
    explicit VirtualCameras(Engine& engine);

    // Called by a virtual camera as it is shown: the order of its showing.
    std::uint64_t shown(VirtualCamera& camera);
    void hidden(VirtualCamera& camera);
    // The camera that should be live now (none when no camera is shown).
    Ref<VirtualCamera> pick_live() const;
    void add_brain(CameraBrain& brain);

private:
    void update();
    Engine& engine_;
    std::uint64_t activation_seq_ = 0;
    std::vector<VirtualCamera*> shown_;  // in pass order (execution order, then creation)
    std::vector<Ref<CameraBrain>> brains_;
};

class CameraBrain : public Component {
public:
    Blend default_blend = Blend::ease_in_out(2.0f);

    Ref<VirtualCamera> live_camera() const { return live_; }
    // The camera being blended away from (none once the blend is over or after a cut).
    Ref<VirtualCamera> outgoing_camera() const { return blending_ ? from_camera_ : Ref<VirtualCamera>(); }
    bool is_blending() const { return blending_; }
    // Progress of the running blend, 0..1; 1 when no blend runs.
    float blend_progress() const;
    // Lens the brain last gave the camera on its object.
    float field_of_view() const { return pose_.field_of_view; }

    void on_enable() override;

    // One brain step: choose the live camera, advance the blend by `dt` of game time, move the main camera.
    void update(float dt);

private:
    void write_pose(const CameraPose& p);

    Ref<VirtualCamera> live_;
    Ref<VirtualCamera> from_camera_;  // none: blend from from_pose_
    CameraPose from_pose_;
    CameraPose pose_;
    bool has_pose_ = false;
    bool blending_ = false;
    Blend blend_;
    float elapsed_ = 0.0f;
};

}  // namespace plat
