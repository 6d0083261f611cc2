/*
 * Walks the object tree from the roots, carrying each parent's world matrix down, and sorts the
 * visuals it meets into draw lists. A visual must pass its layer's distance limit and then a
 * bounding sphere test against the frustum; one that fails is counted and gets neither a draw item
 * nor a caption. The eye and view matrix are written to the output before the walk because the
 * tests read them from there.
 */
#include "platform/render/scene_view.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/camera.h"
#include "platform/scene/engine.h"

namespace plat {
namespace {

constexpr Color kGoodHue{0.2f, 0.85f, 0.3f};
constexpr Color kBadHue{0.95f, 0.2f, 0.2f};
constexpr float kVerdictTint = 0.35f;

// The frustum's side planes in camera space, as inward-facing normals.
struct Frustum {
    // The side planes pass through the camera, so a normal alone describes each one. Near and far
    // are plain limits on z.
    float near_clip, far_clip;
    Vec3 sides[4];

    Frustum(const Camera& c) : near_clip(c.near_clip), far_clip(c.far_clip) {
        float ty = std::tan(c.field_of_view * 0.5f * kDeg2Rad);
        float tx = ty * c.aspect();
        // A point on the left plane has x = -tx * z, which makes its dot product with (1, 0, tx)
        // zero. Unit length turns that product into a distance that can be compared with a radius.
        sides[0] = normalized({1, 0, tx});   // left
        sides[1] = normalized({-1, 0, tx});  // right
        sides[2] = normalized({0, 1, ty});   // bottom
        sides[3] = normalized({0, -1, ty});  // top
    }
    // A sphere in camera space that lies wholly outside.
    bool outside(Vec3 c, float r) const {
        // With a 90° view and aspect 1, the point (-3, 0, 2) lies about 0.71 beyond the left
        // plane: a radius of 0.5 is outside, a radius of 1 is kept. A sphere near a corner may be
        // kept though nothing of it shows.
        if (c.z + r < near_clip || c.z - r > far_clip) return true;
        for (const Vec3& n : sides)
            if (dot(n, c) < -r) return true;
        return false;
    }
};

struct Walk {
    const Camera& camera;
    const Frustum frustum;
    SceneView& out;

    void visit(const Object& o, const Mat4& parent) {
        // An inactive object hides its whole subtree, while a disabled visual hides just itself.
        if (!o.active_self()) return;
        Mat4 world = parent * Mat4::trs(o.local_position(), o.local_rotation(), o.local_scale());
        for (const auto& c : o.components())
            if (auto* v = dynamic_cast<const Visual*>(c.get()); v && v->alive() && v->enabled()) add(o, *v, world);
        for (const Object* child : o.children()) visit(*child, world);
    }

    void add(const Object& o, const Visual& v, const Mat4& world) {
        // The size goes into this matrix and not into `world`, so children do not inherit it.
        Mat4 model = world * Mat4::trs({}, Quat::identity(), v.size);
        Vec3 centre = model.translation();
        if (!camera.within_cull_distance(o.layer(), distance(out.eye, centre))) {
            ++out.culled;
            return;
        }
        // The bounding sphere of the unit shape (half the diagonal of the unit cube).
        Vec3 ax = model.transform_vector(Vec3::right()), ay = model.transform_vector(Vec3::up()),
             az = model.transform_vector(Vec3::forward());
        // A size of (1, 2, 2) without other scaling gives 0.5 * sqrt(9) = 1.5. The view matrix has
        // no scale, so this world radius also holds in camera space.
        float radius = 0.5f * std::sqrt(dot(ax, ax) + dot(ay, ay) + dot(az, az));
        Vec3 in_view = out.view.transform_point(centre);
        if (frustum.outside(in_view, radius)) {
            ++out.culled;
            return;
        }
        DrawItem item{v.shape, model, drawn_colour(v), in_view.z};
        (item.colour.a < 0.999f ? out.transparent : out.opaque).push_back(item);
        if (!v.label.empty()) out.captions.push_back({&v.label, centre, length(ax), length(ay), item.colour});
    }
};

}  // namespace

Color drawn_colour(const Visual& v) {
    // The blend is 35% of the verdict's hue: white under a bad verdict becomes about (0.98, 0.72,
    // 0.72). Alpha is kept, so a verdict never moves a shape between the opaque and transparent
    // lists.
    if (v.verdict == Verdict::Neutral) return v.colour;
    const Color& hue = v.verdict == Verdict::Good ? kGoodHue : kBadHue;
    return {lerp(v.colour.r, hue.r, kVerdictTint), lerp(v.colour.g, hue.g, kVerdictTint),
            lerp(v.colour.b, hue.b, kVerdictTint), v.colour.a};
}

void collect_scene(const Engine& engine, const Camera& camera, SceneView& out) {
    out.opaque.clear();
    out.transparent.clear();
    out.captions.clear();
    // The walk only adds to this count, so a reused view must start again from zero.
    out.culled = 0;
    const Object& eye = camera.object();
    out.eye = eye.position();
    out.view = Mat4::view(out.eye, eye.rotation());
    out.projection = Mat4::perspective(camera.field_of_view, camera.aspect(), camera.near_clip, camera.far_clip);
    out.view_projection = out.projection * out.view;
    Walk walk{camera, Frustum(camera), out};
    for (const Object* root : engine.roots()) walk.visit(*root, Mat4::identity());
    // See-through shapes blend over what lies behind them: far ones first.
    std::stable_sort(out.transparent.begin(), out.transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
}

}  // namespace plat
