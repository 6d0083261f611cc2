#pragma once
// An authored look: what a figure, a garment, a prop or a ride is made of, as
// plain data. A look is a list of parts; each part is one of the visual shapes
// placed in the look's own units (its centre, size and turn), in its own colour.
// Round parts can be made to measure: a Lathe turns a profile about the part's
// y axis (a skirt, a vase, a bottle) and a Fan is a flat outline (a wing, a
// leaf, a star). Looks are made once and shared by every visual that wears them:
//
//   const auto flare = plat::make_profile({{0.32f, 0.5f}, {0.36f, 0.1f}, {0.5f, -0.5f}});
//   const auto dress = plat::make_look({
//       {flare, {0, 0.9f, 0}, {0.7f, 0.6f, 0.6f}, pink},                      // a lathe
//       {Shape::Torus, {0, 1.2f, 0}, {0.34f, 0.04f, 0.3f}, white},            // a belt
//       LookPart{Shape::Box, {0, 1.1f, 0.2f}, {0.1f, 0.1f, 0.02f}, red}.turned({0, 0, 45}),
//   });
//   heroine_part.add<plat::Visual>(dress);
//
// Cheap to draw: each part becomes one instance of its shape's mesh, and every
// part of every look that shares a shape (and, for lathes and fans, a profile)
// goes to the card in one draw.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/mat4.h"
#include "platform/render/visual.h"

namespace plat {

// The points a Lathe turns or a Fan outlines, inside the unit square (x and y in -0.5..0.5):
//  - a Lathe's points are (radius, height), radius 0..0.5, from one end of the
//    profile to the other; a point at radius 0 closes that end;
//  - a Fan's points are (x, y) around its pivot in order, each seen from the pivot
//    (a star-shaped outline: a wing's scalloped edge, a leaf, a star).
class Profile {
public:
    explicit Profile(std::vector<Vec2> points);
    const std::vector<Vec2>& points() const { return points_; }
    // Equal for equal points: meshes are made once per key.
    std::uint64_t key() const { return key_; }

private:
    std::vector<Vec2> points_;
    std::uint64_t key_ = 0;
};

std::shared_ptr<const Profile> make_profile(std::vector<Vec2> points);

struct LookPart {
    LookPart() = default;
    LookPart(Shape s, Vec3 centre, Vec3 extent, Color c) : shape(s), at(centre), size(extent), colour(c) {}
    // A lathe of `points`.
    LookPart(std::shared_ptr<const Profile> points, Vec3 centre, Vec3 extent, Color c)
        : shape(Shape::Lathe), at(centre), size(extent), colour(c), profile(std::move(points)) {}

    // The same part turned by `degrees`, a fan instead of a lathe, or shaded from `bottom` up.
    LookPart turned(Vec3 degrees) const;
    LookPart flat() const;
    LookPart shaded_from(Color bottom) const;

    Shape shape = Shape::Box;
    Vec3 at{};           // the part's centre, in the look's units
    Vec3 size{1, 1, 1};  // its extent along its own axes
    Color colour = Color::white();
    Vec3 turn{};                             // degrees about x, y and z, as an object's euler angles
    std::shared_ptr<const Profile> profile;  // Lathe and Fan: their points (without one they draw nothing)
    std::optional<Color> lower;              // the colour at the part's bottom, blending into `colour` at its top
};

class Look {
public:
    Look() = default;
    explicit Look(std::vector<LookPart> parts);

    const std::vector<LookPart>& parts() const { return parts_; }
    // Part i's unit shape into the look's units.
    const Mat4& placement(std::size_t i) const { return placements_[i]; }
    // A sphere around every part, in the look's units.
    Vec3 centre() const { return centre_; }
    float radius() const { return radius_; }

private:
    std::vector<LookPart> parts_;
    std::vector<Mat4> placements_;
    Vec3 centre_{};
    float radius_ = 0;
};

std::shared_ptr<const Look> make_look(std::vector<LookPart> parts);

}  // namespace plat
