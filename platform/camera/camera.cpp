/*
 * Converts points between world, viewport and screen space and finds the main camera. The screen
 * methods only scale pixels to and from the viewport ones, which do the projection with the
 * vertical field of view and the aspect taken from screen_size. Depth is measured along the
 * camera's forward axis, not along the ray to the point, and both directions use it the same way,
 * so a projected point can be turned back.
 */
#include "platform/camera/camera.h"

#include <cmath>

#include "platform/core/errors.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"

namespace plat {

namespace {

// Points on the frustum's edges land a hair off 0 or 1 through rounding of the
// projection; put them back on the edge so edge tests are exact.
double snap_edge(double v) {
    // 0.9999995 becomes 1, while 0.99999 is left alone.
    constexpr double kEdge = 1e-6;
    if (std::fabs(v) < kEdge) return 0.0;
    if (std::fabs(v - 1.0) < kEdge) return 1.0;
    return v;
}

}  // namespace

float Camera::cull_distance(int layer) const {
    if (layer < 0 || layer >= kLayerCount) throw ArgumentOutOfRange("layer", layer);
    float d = layer_cull_distances[static_cast<std::size_t>(layer)];
    return d > 0 ? d : far_clip;
}

void Camera::set_screen_size(int width, int height) { screen_ = Size{width, height}; }

Camera::Size Camera::screen_size() const {
    Size s = screen_ ? *screen_ : Size{0, 0};
    // Read on each call, so without a size of its own the camera projects with what the device
    // reports now.
    if (!screen_) {
        const ScreenInfo& info = engine().service<Device>().screen();
        s = {info.width, info.height};
    }
    // A zero-sized screen would divide by zero in every projection.
    return {s.width > 0 ? s.width : 1, s.height > 0 ? s.height : 1};
}

int Camera::screen_width() const { return screen_size().width; }
int Camera::screen_height() const { return screen_size().height; }

Vec3 Camera::world_to_viewport(Vec3 world) const {
    const Object& o = object();
    Vec3 local = o.rotation().inverse() * (world - o.position());
    double depth = local.z;
    // A point in the camera's own plane has no projection; treat it as a hair in front.
    double z = std::fabs(depth) < 1e-9 ? 1e-9 : depth;
    double tan_half = std::tan(static_cast<double>(field_of_view) * 0.5 * (3.14159265358979323846 / 180.0));
    Size screen = screen_size();
    // With a 60 degree field of view, depth 10 gives a half height of about 5.77, so a point 2.89
    // above the axis lands at y = 0.75.
    double half_h = z * tan_half;
    double half_w = half_h * static_cast<double>(screen.width) / static_cast<double>(screen.height);
    double x = 0.5 + 0.5 * (local.x / half_w);
    double y = 0.5 + 0.5 * (local.y / half_h);
    // The true depth is returned, not the nudged one; it is negative behind the camera, where x
    // and y come out mirrored.
    return {static_cast<float>(snap_edge(x)), static_cast<float>(snap_edge(y)), static_cast<float>(depth)};
}

Vec3 Camera::world_to_screen(Vec3 world) const {
    Vec3 v = world_to_viewport(world);
    Size screen = screen_size();
    return {v.x * static_cast<float>(screen.width), v.y * static_cast<float>(screen.height), v.z};
}

Vec3 Camera::viewport_to_world(Vec3 viewport) const {
    const Object& o = object();
    double tan_half = std::tan(static_cast<double>(field_of_view) * 0.5 * (3.14159265358979323846 / 180.0));
    Size screen = screen_size();
    double half_h = viewport.z * tan_half;
    double half_w = half_h * static_cast<double>(screen.width) / static_cast<double>(screen.height);
    // Viewport 0.5 is the centre, so 0..1 becomes -1..1 times the half extents; z = 0 collapses
    // every point onto the camera's position.
    Vec3 local{static_cast<float>((viewport.x - 0.5) * 2.0 * half_w),
               static_cast<float>((viewport.y - 0.5) * 2.0 * half_h), viewport.z};
    return o.position() + o.rotation() * local;
}

Vec3 Camera::screen_to_world(Vec3 screen) const {
    return viewport_to_world(
        {screen.x / static_cast<float>(screen_width()), screen.y / static_cast<float>(screen_height()), screen.z});
}

Camera* Camera::main(const Engine& engine) {
    for (Component* c : engine.components()) {
        if (!c->alive() || !c->is_active_and_enabled()) continue;
        if (!c->object().compare_tag(kMainCameraTag)) continue;
        // Other components on a tagged object fail the cast and the search goes on.
        if (auto* cam = dynamic_cast<Camera*>(c)) return cam;
    }
    return nullptr;
}

Camera* Camera::main() { return main(Engine::current()); }

}  // namespace plat
