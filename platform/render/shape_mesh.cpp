/*
 * Builds each unit shape from three generators: boxes, surfaces of revolution about y, and flat
 * discs. They append to one shared mesh, and triangles refer to vertices by their index in it, so
 * several parts can be joined in one shape. Vertices are repeated wherever neighbouring faces need
 * different normals. All the generators wind their triangles the same way relative to the outward
 * normal, and a new one must do so too.
 */
#include "platform/render/shape_mesh.h"

#include <cmath>

namespace plat {
namespace {

constexpr int kSegments = 20;  // around a round shape
constexpr int kRings = 10;     // from pole to pole of a sphere

struct Builder {
    ShapeMesh mesh;

    // Indices are 16 bits wide, so a mesh must stay within 65536 vertices. The largest one here,
    // the capsule, has 12 rings of 21, or 252.
    std::uint16_t vertex(Vec3 p, Vec3 n) {
        mesh.vertices.push_back({p, n});
        return static_cast<std::uint16_t>(mesh.vertices.size() - 1);
    }
    void triangle(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }
    // The corners must follow one another around the edge, since the quad is split along the
    // diagonal from a to c.
    void quad(std::uint16_t a, std::uint16_t b, std::uint16_t c, std::uint16_t d) {
        triangle(a, b, c);
        triangle(a, c, d);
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

    // A surface of revolution about y: `profile(t)` gives (radius, height) for t in 0..1, bottom to top.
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
            // A single row is enough for a straight side: t = 0 and t = 1 give the bottom and top
            // rings, both with level normals.
            b.revolve(1, [](float t) { return Ring{0.5f, t - 0.5f, 0.0f}; });
            b.disc(0.5f, 1);
            b.disc(-0.5f, -1);
            break;
        case Shape::Sphere:
            b.revolve(kRings, [](float t) {
                // The angle runs from -90° to 90°, so the radius shrinks to about zero at both
                // poles and the quads there narrow to triangles.
                float a = kPi * (t - 0.5f);
                return Ring{0.5f * std::cos(a), 0.5f * std::sin(a), std::sin(a)};
            });
            break;
        case Shape::Capsule:
            // Rounded ends a quarter of the height each, joined by a straight side.
            b.revolve(kRings + 1, [](float t) {
                constexpr float kEnd = 0.25f;
                const int half = kRings / 2;
                // k counts rings from 0 to 11. Rings 0 to 5 form the lower end and 6 to 11 the
                // upper; rings 5 and 6 both have full radius, at y = -0.25 and 0.25, and the row
                // between them is the straight side. The ends become true hemispheres when the
                // height is twice the width.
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
            // The posts cover x from -0.5 to -0.38 and from 0.38 to 0.5, leaving an opening 0.76
            // wide and 0.88 high under the lintel.
            constexpr float kPost = 0.12f, kLintel = 0.12f;
            b.box({-0.5f, -0.5f, -0.5f}, {-0.5f + kPost, 0.5f, 0.5f});
            b.box({0.5f - kPost, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
            b.box({-0.5f, 0.5f - kLintel, -0.5f}, {0.5f, 0.5f, 0.5f});
            break;
        }
    }
    // A member of a local object is not moved implicitly on return; without the move both vectors
    // would be copied.
    return std::move(b.mesh);
}

}  // namespace plat
