#pragma once
// A perspective camera on a scene object: it looks along the object's forward
// (+z) with +y up. Projects world points into its viewport (x, y in 0..1 from
// the bottom-left corner, z = depth in world units in front of the camera) and
// onto the screen (pixels from the bottom-left). Per-layer cull distances let a
// renderer drop far objects of chosen layers early.
//
// "The main camera" is the first live, active and enabled camera whose object is
// tagged "MainCamera".
#include <array>
#include <optional>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace plat {

class Engine;

class Camera : public Component {
public:
    static constexpr int kLayerCount = 32;
    static constexpr const char* kMainCameraTag = "MainCamera";

    float field_of_view = 60.0f;  // vertical, degrees
    float near_clip = 0.3f;
    float far_clip = 1000.0f;
    // Per layer; 0 means the far clip distance.
    std::array<float, kLayerCount> layer_cull_distances{};

    // The distance beyond which objects on `layer` are culled. Throws ArgumentOutOfRange outside 0..31.
    float cull_distance(int layer) const;
    bool within_cull_distance(int layer, float distance) const { return distance <= cull_distance(layer); }

    // Screen size in pixels: the device's screen, unless a size is set here
    // (a render target of its own, or a test).
    void set_screen_size(int width, int height);
    void use_device_screen() { screen_.reset(); }
    int screen_width() const;
    int screen_height() const;
    float aspect() const { return static_cast<float>(screen_width()) / static_cast<float>(screen_height()); }

    Vec3 world_to_viewport(Vec3 world) const;
    Vec3 world_to_screen(Vec3 world) const;
    Vec3 viewport_to_world(Vec3 viewport) const;
    Vec3 screen_to_world(Vec3 screen) const;

    static Camera* main(const Engine& engine);
    static Camera* main();  // of the running engine

private:
    struct Size {
        int width, height;
    };
    Size screen_size() const;
    std::optional<Size> screen_;
};

}  // namespace plat
