#include "platform/render/shape_mesh.h"

#include <algorithm>
#include <cmath>

#include "platform/render/look.h"

namespace plat {
namespace {

// Low-poly on purpose: it is the look, and a software renderer shades the
// vertices of every part of a crowded track on one thread.
constexpr int kSegments = 12;            // around a round shape
constexpr int kRings = 6;                // from pole to pole of a sphere
constexpr int kTube = 8;                 // around a torus's tube (a multiple of four, to reach its top)
constexpr std::size_t kMaxPoints = 256;  // of a profile: a mesh's vertices must fit 16-bit indices

struct Builder {
    ShapeMesh mesh;

    std::uint16_t vertex(Vec3 p, Vec3 n) {
        mesh.vertices.push_back({p, n});
        return static_cast<std::uint16_t>(mesh.vertices.size() - 1);
    }
    void triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
    void quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
    }
    // A flat face through four points, counter-clockwise seen from outside.
    void face(Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
        const Vec3 n = normalized(cross(b - a, c - a));
        quad(vertex(a, n), vertex(b, n), vertex(c, n), vertex(d, n));
    }
    void face(Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 n = normalized(cross(b - a, c - a));
        triangle(vertex(a, n), vertex(b, n), vertex(c, n));
    }

    // An axis-aligned box from `lo` to `hi`: four vertices per face so that each has its own normal.
    void box(Vec3 lo, Vec3 hi) {
        const Vec3 axes[3] = {Vec3::right(), Vec3::up(), Vec3::forward()};
        for (int a = 0; a < 3; ++a)
            for (float sign : {-1.0f, 1.0f}) {
                Vec3 n = axes[a] * sign;
                // Taking the axes in cyclic order makes u × v equal the positive axis. For the
                // negative face the swap reverses the product along with the normal.
                Vec3 u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
                if (sign < 0) std::swap(u, v);  // keep the winding outward
                auto corner = [&](float su, float sv) {
                    // The sum places the corner in 0..1 on each axis, and the next line stretches
                    // that to the range from `lo` to `hi`.
                    Vec3 p = n * 0.5f + u * (0.5f * su) + v * (0.5f * sv) + Vec3{0.5f, 0.5f, 0.5f};
                    return vertex(lo + scale(hi - lo, p), n);
                };
                // Each call returns the index of the vertex it added, so the winding holds
                // whatever order the four arguments are evaluated in.
                quad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
            }
    }

    // A surface of revolution about y: `profile(t)` gives (radius, height, normal's y) for t in 0..1, bottom to top.
    template <class Profile>
    void revolve(int rows, Profile profile) {
        // Earlier parts may already have filled the mesh, so ring indices count from here.
        const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
        for (int r = 0; r <= rows; ++r) {
            auto [radius, y, ny] = profile(static_cast<float>(r) / static_cast<float>(rows));
            // The last column repeats the first at a full turn, giving 21 vertices for 20
            // segments. The quads can then use s + 1 without wrapping round.
            for (int s = 0; s <= kSegments; ++s) {
                float a = 2 * kPi * static_cast<float>(s) / kSegments;
                Vec3 around{std::sin(a), 0, std::cos(a)};
                // `ny` is the vertical part of a unit normal and this is the horizontal rest. The
                // max guards against a root of a tiny negative number when rounding takes ny * ny
                // past 1.
                float nr = std::sqrt(std::max(0.0f, 1 - ny * ny));
                vertex({around.x * radius, y, around.z * radius}, normalized(around * nr + Vec3{0, ny, 0}));
            }
        }
        const int stride = kSegments + 1;
        for (int r = 0; r < rows; ++r)
            for (int s = 0; s < kSegments; ++s) {
                auto at = [&](int rr, int ss) { return static_cast<std::uint16_t>(first + rr * stride + ss); };
                quad(at(r, s), at(r, s + 1), at(r + 1, s + 1), at(r + 1, s));
            }
    }

    void disc(float y, float ny) {
        // The cap has its own rim vertices because its normals point along y, while those of the
        // side point outward; sharing them would smooth the edge away.
        const auto centre = vertex({0, y, 0}, {0, ny, 0});
        const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
        for (int s = 0; s <= kSegments; ++s) {
            float a = 2 * kPi * static_cast<float>(s) / kSegments;
            vertex({0.5f * std::sin(a), y, 0.5f * std::cos(a)}, {0, ny, 0});
        }
        for (int s = 0; s < kSegments; ++s) {
            auto a = static_cast<std::uint16_t>(first + s), b = static_cast<std::uint16_t>(first + s + 1);
            // Seen from below, the rim runs the other way round, so the bottom cap swaps two
            // corners.
            ny > 0 ? triangle(centre, a, b) : triangle(centre, b, a);
        }
    }

    // The tube's centre 0.375 from the axis, 0.125 across and 1 tall: a ring filling the unit cube.
    void torus() {
        constexpr float kCentre = 0.375f, kAcross = 0.125f, kTall = 0.5f;
        const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
        for (int t = 0; t <= kTube; ++t) {
            const float b = 2 * kPi * static_cast<float>(t) / kTube;
            const float cr = std::cos(b), sy = std::sin(b);
            for (int s = 0; s <= kSegments; ++s) {
                const float a = 2 * kPi * static_cast<float>(s) / kSegments;
                const Vec3 around{std::sin(a), 0, std::cos(a)};
                const Vec3 p = around * (kCentre + kAcross * cr) + Vec3{0, kTall * sy, 0};
                // The normal of an ellipse: each axis divided by its own half length.
                vertex(p, normalized(around * (cr / kAcross) + Vec3{0, sy / kTall, 0}));
            }
        }
        const int stride = kSegments + 1;
        for (int t = 0; t < kTube; ++t)
            for (int s = 0; s < kSegments; ++s) {
                auto at = [&](int tt, int ss) { return static_cast<std::uint16_t>(first + tt * stride + ss); };
                quad(at(t, s), at(t, s + 1), at(t + 1, s + 1), at(t + 1, s));
            }
    }

    // A box whose top runs from its back edge (z = -0.5) down to its front bottom edge.
    void wedge() {
        const Vec3 bl{-0.5f, -0.5f, -0.5f}, br{0.5f, -0.5f, -0.5f}, fl{-0.5f, -0.5f, 0.5f}, fr{0.5f, -0.5f, 0.5f};
        const Vec3 tl{-0.5f, 0.5f, -0.5f}, tr{0.5f, 0.5f, -0.5f};
        face(bl, br, fr, fl);  // bottom
        face(bl, tl, tr, br);  // back
        face(tl, fl, fr, tr);  // the slope
        face(bl, fl, tl);      // left
        face(br, tr, fr);      // right
    }

    // Turns (radius, height) points about y; a band is lit as one face where the profile bends sharply.
    void lathe(const std::vector<Vec2>& pts) {
        const std::size_t n = pts.size();
        auto band_normal = [&](std::size_t i) {
            // Outward from the axis when the profile climbs; the shader lights both sides alike.
            const Vec2 d = pts[i + 1] - pts[i];
            const float len = std::sqrt(d.x * d.x + d.y * d.y);
            return len > 1e-6f ? Vec2{d.y / len, -d.x / len} : Vec2{1, 0};
        };
        auto blend = [](Vec2 a, Vec2 b) {
            const float c = a.x * b.x + a.y * b.y;
            if (c < std::cos(18 * kDeg2Rad)) return a;
            Vec2 m = a + b;
            const float len = std::sqrt(m.x * m.x + m.y * m.y);
            return len > 1e-6f ? m * (1 / len) : a;
        };
        for (std::size_t i = 0; i + 1 < n; ++i) {
            const Vec2 own = band_normal(i);
            const Vec2 below = i > 0 ? blend(own, band_normal(i - 1)) : own;
            const Vec2 above = i + 2 < n ? blend(own, band_normal(i + 1)) : own;
            const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
            for (int row = 0; row < 2; ++row) {
                const Vec2 p = pts[i + static_cast<std::size_t>(row)], nn = row ? above : below;
                for (int s = 0; s <= kSegments; ++s) {
                    const float a = 2 * kPi * static_cast<float>(s) / kSegments;
                    const Vec3 around{std::sin(a), 0, std::cos(a)};
                    vertex(around * p.x + Vec3{0, p.y, 0}, normalized(around * nn.x + Vec3{0, nn.y, 0}));
                }
            }
            const int stride = kSegments + 1;
            for (int s = 0; s < kSegments; ++s) {
                auto at = [&](int rr, int ss) { return static_cast<std::uint16_t>(first + rr * stride + ss); };
                quad(at(0, s), at(0, s + 1), at(1, s + 1), at(1, s));
            }
        }
    }

    // Triangles from the pivot to each pair of neighbouring points, facing -z (towards a camera behind it).
    void fan(const std::vector<Vec2>& pts) {
        const Vec3 n{0, 0, -1};
        const auto centre = vertex({0, 0, 0}, n);
        const auto first = static_cast<std::uint16_t>(mesh.vertices.size());
        for (const Vec2& p : pts) vertex({p.x, p.y, 0}, n);
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            const auto a = static_cast<std::uint16_t>(first + i), b = static_cast<std::uint16_t>(first + i + 1);
            // Wound to face -z, whichever way the outline runs.
            const float turn = pts[i].x * pts[i + 1].y - pts[i].y * pts[i + 1].x;
            turn < 0 ? triangle(centre, a, b) : triangle(centre, b, a);
        }
    }
};

struct Ring {
    float radius, y, ny;
};

}  // namespace

ShapeMesh shape_mesh(Shape s) {
    Builder b;
    switch (s) {
        case Shape::Box:
        case Shape::Plane:  // a plane's size gives it its (small) thickness
        case Shape::Marker: b.box({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}); break;
        case Shape::Cylinder:
            b.revolve(1, [](float t) { return Ring{0.5f, t - 0.5f, 0.0f}; });
            b.disc(0.5f, 1);
            b.disc(-0.5f, -1);
            break;
        case Shape::Sphere:
            b.revolve(kRings, [](float t) {
                float a = kPi * (t - 0.5f);
                return Ring{0.5f * std::cos(a), 0.5f * std::sin(a), std::sin(a)};
            });
            break;
        case Shape::Capsule:
            // Rounded ends a quarter of the height each, joined by a straight side.
            b.revolve(kRings + 1, [](float t) {
                constexpr float kEnd = 0.25f;
                const int half = kRings / 2;
                float k = t * (kRings + 1);
                if (k <= half) {
                    float a = kPi * 0.5f * (k / half - 1);  // -90° .. 0°
                    return Ring{0.5f * std::cos(a), -0.5f + kEnd + kEnd * std::sin(a), std::sin(a)};
                }
                float a = kPi * 0.5f * ((k - half - 1) / half);  // 0° .. 90°
                return Ring{0.5f * std::cos(a), 0.5f - kEnd + kEnd * std::sin(a), std::sin(a)};
            });
            break;
        case Shape::Arch: {
            constexpr float kPost = 0.12f, kLintel = 0.12f;
            b.box({-0.5f, -0.5f, -0.5f}, {-0.5f + kPost, 0.5f, 0.5f});
            b.box({0.5f - kPost, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
            b.box({-0.5f, 0.5f - kLintel, -0.5f}, {0.5f, 0.5f, 0.5f});
            break;
        }
        case Shape::Cone: {
            // The side's normal leans up by the slope of a radius of 0.5 over a height of 1.
            const float ny = 0.5f / std::sqrt(1.25f);
            b.revolve(1, [ny](float t) { return Ring{0.5f * (1 - t), t - 0.5f, ny}; });
            b.disc(-0.5f, -1);
            break;
        }
        case Shape::Torus: b.torus(); break;
        case Shape::Disc: b.disc(0, 1); break;
        case Shape::Wedge: b.wedge(); break;
        case Shape::Lathe:
        case Shape::Fan:
        case Shape::Sky: break;
    }
    b.mesh.two_sided = s == Shape::Disc;
    return std::move(b.mesh);
}

ShapeMesh profile_mesh(Shape s, const Profile& profile) {
    Builder b;
    std::vector<Vec2> pts = profile.points();
    if (pts.size() > kMaxPoints) pts.resize(kMaxPoints);
    if (pts.size() < 2) return {};
    if (s == Shape::Lathe) {
        for (Vec2& p : pts) p.x = std::max(0.0f, p.x);  // a radius
        b.lathe(pts);
    } else if (s == Shape::Fan) {
        b.fan(pts);
    } else {
        return {};
    }
    b.mesh.two_sided = true;
    return std::move(b.mesh);
}

}  // namespace plat
