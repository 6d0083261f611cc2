/*
 * Turns the object tree into flat lists for one camera: opaque and see-through items, captions and
 * the sky. collect_scene() resets the output and sets the camera's matrices, then Walk goes down
 * from each root, multiplying transforms as it goes. A visual met on the way is tested against the
 * view, split into parts and filed by its alpha. The see-through list is sorted at the end, once
 * it is complete.
 */
#include "platform/render/scene_view.h"

#include <algorithm>
#include <cmath>

#include "platform/camera/camera.h"
#include "platform/render/look.h"
#include "platform/render/shape_mesh.h"
#include "platform/scene/engine.h"

namespace plat {
namespace {

constexpr Color kGoodHue{0.2f, 0.85f, 0.3f};
constexpr Color kBadHue{0.95f, 0.2f, 0.2f};
constexpr float kVerdictTint = 0.35f;

// Alpha is multiplied too, so a see-through visual makes its whole look see-through.
Color times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// The frustum's side planes in camera space, as inward-facing normals.
struct Frustum {
    float near_clip, far_clip;
    Vec3 sides[4];

    // At 90 degrees and aspect 1, tx and ty are 1, so the left normal is (1, 0, 1) / 1.41. The
    // point (-2, 0, 1) gives about -0.71: that far beyond the plane. The normals must have length
    // 1 for this to compare with a radius.
    Frustum(const Camera& c) : near_clip(c.near_clip), far_clip(c.far_clip) {
        float ty = std::tan(c.field_of_view * 0.5f * kDeg2Rad);
        float tx = ty * c.aspect();
        sides[0] = normalized({1, 0, tx});   // left
        sides[1] = normalized({-1, 0, tx});  // right
        sides[2] = normalized({0, 1, ty});   // bottom
        sides[3] = normalized({0, -1, ty});  // top
    }
    // A sphere in camera space that lies wholly outside.
    bool outside(Vec3 c, float r) const {
        if (c.z + r < near_clip || c.z - r > far_clip) return true;
        // A sphere counts as outside when it lies wholly behind one plane. One just off a corner
        // may pass all the tests and be drawn needlessly, but none in view is lost.
        for (const Vec3& n : sides)
            if (dot(n, c) < -r) return true;
        return false;
    }
};

// Column i of the matrix: where the local axis points in the world, with the scale as its length.
Vec3 axis(const Mat4& m, int i) { return {m.m[i * 4], m.m[i * 4 + 1], m.m[i * 4 + 2]}; }

// Reads the eye and view matrix from `out`, so those must be set before the first visit.
struct Walk {
    const Camera& camera;
    const Frustum frustum;
    SceneView& out;
    const Object* only = nullptr;

    void visit(const Object& o, const Mat4& parent, bool inside) {
        // An inactive object hides its whole subtree.
        if (!o.active_self()) return;
        inside = inside || &o == only;
        Mat4 world = parent * Mat4::trs(o.local_position(), o.local_rotation(), o.local_scale());
        // Outside `only` nothing is added, but the walk goes on, since that object may sit deeper
        // and needs its parents' transforms.
        if (inside)
            for (const auto& c : o.components())
                if (auto* v = dynamic_cast<const Visual*>(c.get()); v && v->alive() && v->enabled()) add(o, *v, world);
        for (const Object* child : o.children()) visit(*child, world, inside);
    }

    // Out of sight: outside the view or past the layer's distance.
    bool culled(const Object& o, Vec3 centre, float radius) {
        // Counts once per visual, however many parts its look has.
        if (!camera.within_cull_distance(o.layer(), distance(out.eye, centre)) ||
            frustum.outside(out.view.transform_point(centre), radius)) {
            ++out.culled;
            return true;
        }
        return false;
    }

    void part(Shape shape, const Profile* profile, const Mat4& model, Color top, Color bottom) {
        if (profiled(shape) && !profile) return;
        if (shape == Shape::Sky) return;
        // Measured at the part's centre, which decides its place among the see-through items.
        const float depth = out.view.transform_point(model.translation()).z;
        DrawItem item{shape, profile, model, top, bottom, depth};
        (std::min(top.a, bottom.a) < 0.999f ? out.transparent : out.opaque).push_back(item);
    }

    void add(const Object& o, const Visual& v, const Mat4& world) {
        // The sky has no place in the world, so it is neither culled nor listed; if there are
        // several, the last one visited wins.
        if (v.shape == Shape::Sky && !v.look) {
            out.sky = {v.colour, v.lower.value_or(v.colour)};
            return;
        }
        // The visual's size goes into its own model only; children and the shadow use `world`
        // without it.
        const Mat4 model = world * Mat4::trs({}, Quat::identity(), v.size);
        const Vec3 ax = axis(model, 0), ay = axis(model, 1), az = axis(model, 2);
        if (v.look) {
            const Look& look = *v.look;
            // The longest axis scales the sphere: scales of 1, 3 and 2 take a radius of 2 to 6.
            const float stretch = std::max({length(ax), length(ay), length(az)});
            if (look.parts().empty() || culled(o, model.transform_point(look.centre()), look.radius() * stretch))
                return;
            for (std::size_t i = 0; i < look.parts().size(); ++i) {
                const LookPart& p = look.parts()[i];
                const Color top = drawn_colour(times(p.colour, v.colour), v.verdict);
                const Color bottom = p.lower ? drawn_colour(times(*p.lower, v.colour), v.verdict) : top;
                part(p.shape, p.profile.get(), model * look.placement(i), top, bottom);
            }
        } else {
            const Vec3 centre = model.translation();
            // The bounding sphere of the unit shape (half the diagonal of the unit cube).
            if (culled(o, centre, 0.5f * std::sqrt(dot(ax, ax) + dot(ay, ay) + dot(az, az)))) return;
            const Color top = drawn_colour(v);
            part(v.shape, nullptr, model, top, v.lower ? drawn_colour(*v.lower, v.verdict) : top);
            // Only a sign has its caption written on it.
            if (v.shape == Shape::Marker && !v.label.empty())
                out.captions.push_back({&v.label, centre, length(ax), length(ay), top, &o.name()});
        }
        if (v.shadow.x > 0 && v.shadow.y > 0) shadow(world, v.shadow);
    }

    // A flat oval on the ground plane through the pivot, turned with the object about the vertical.
    void shadow(const Mat4& world, Vec2 half) {
        auto flat = [](Vec3 a) { return Vec3{a.x, 0, a.z}; };
        // The half sizes are doubled because the unit disc is 1 across: 0.4 at scale 1 gives 0.8.
        const Vec3 x = flat(axis(world, 0)) * (2 * half.x), z = flat(axis(world, 2)) * (2 * half.y);
        const Vec3 at = world.translation() + Vec3{0, kShadowLift, 0};
        Mat4 m;
        m.m = {x.x, x.y, x.z, 0, 0, 1, 0, 0, z.x, z.y, z.z, 0, at.x, at.y, at.z, 1};
        // An axis that points straight up flattens to nothing, as when the object is pitched by 90
        // degrees; such a shadow is left out.
        if (length(x) < 1e-6f || length(z) < 1e-6f) return;
        const float radius = 0.5f * std::max(length(x), length(z));
        // Tests the frustum directly, so a shadow never adds to the culled count.
        if (frustum.outside(out.view.transform_point(at), radius)) return;
        part(Shape::Disc, nullptr, m, kShadowColour, kShadowColour);
    }
};

}  // namespace

// Moves the colour 35% of the way to the verdict's hue and keeps alpha: white judged Good gets red
// 1 - 0.8 * 0.35 = 0.72.
Color drawn_colour(Color own, Verdict v) {
    if (v == Verdict::Neutral) return own;
    const Color& hue = v == Verdict::Good ? kGoodHue : kBadHue;
    return {lerp(own.r, hue.r, kVerdictTint), lerp(own.g, hue.g, kVerdictTint), lerp(own.b, hue.b, kVerdictTint),
            own.a};
}

Color drawn_colour(const Visual& v) { return drawn_colour(v.colour, v.verdict); }

// The items and captions point at profiles, labels and names the scene owns, so use `out` before
// the scene changes.
void collect_scene(const Engine& engine, const Camera& camera, SceneView& out, const Object* only) {
    out.opaque.clear();
    out.transparent.clear();
    out.captions.clear();
    out.culled = 0;
    out.sky = Sky{};
    const Object& eye = camera.object();
    out.eye = eye.position();
    const Quat turn = eye.rotation();
    out.forward = turn * Vec3::forward();
    out.right = turn * Vec3::right();
    out.up = turn * Vec3::up();
    out.tan_half_height = std::tan(camera.field_of_view * 0.5f * kDeg2Rad);
    out.tan_half_width = out.tan_half_height * camera.aspect();
    out.view = Mat4::view(out.eye, turn);
    out.projection = Mat4::perspective(camera.field_of_view, camera.aspect(), camera.near_clip, camera.far_clip);
    out.view_projection = out.projection * out.view;
    Walk walk{camera, Frustum(camera), out, only};
    // Without `only`, the roots already count as inside and everything is collected.
    for (const Object* root : engine.roots()) walk.visit(*root, Mat4::identity(), only == nullptr);
    // See-through shapes blend over what lies behind them: far ones first.
    std::stable_sort(out.transparent.begin(), out.transparent.end(),
                     [](const DrawItem& a, const DrawItem& b) { return a.depth > b.depth; });
}

}  // namespace plat
