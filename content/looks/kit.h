#pragma once
// The kit the game's looks are made from: short names for the parts of a look,
// pairs mirrored left and right, shared lathe and fan profiles, and looks placed
// inside other looks (a garment on a gate's sign, a ride on a pedestal).
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "content/looks/palette.h"
#include "platform/render/look.h"

namespace content::looks {

using plat::Color;
using plat::LookPart;
using plat::Shape;
using plat::Vec2;
using plat::Vec3;
using LookParts = std::vector<LookPart>;
using LookRef = std::shared_ptr<const plat::Look>;

inline LookPart box(Vec3 at, Vec3 size, Color c) { return {Shape::Box, at, size, c}; }
inline LookPart ball(Vec3 at, Vec3 size, Color c) { return {Shape::Sphere, at, size, c}; }
inline LookPart rod(Vec3 at, Vec3 size, Color c) { return {Shape::Cylinder, at, size, c}; }
inline LookPart pill(Vec3 at, Vec3 size, Color c) { return {Shape::Capsule, at, size, c}; }
inline LookPart cone(Vec3 at, Vec3 size, Color c) { return {Shape::Cone, at, size, c}; }
inline LookPart ring(Vec3 at, Vec3 size, Color c) { return {Shape::Torus, at, size, c}; }
inline LookPart disc(Vec3 at, Vec3 size, Color c) { return {Shape::Disc, at, size, c}; }
inline LookPart wedge(Vec3 at, Vec3 size, Color c) { return {Shape::Wedge, at, size, c}; }
inline LookPart lathe(const std::shared_ptr<const plat::Profile>& p, Vec3 at, Vec3 size, Color c) {
    return {p, at, size, c};
}
inline LookPart fan(const std::shared_ptr<const plat::Profile>& p, Vec3 at, Vec3 size, Color c) {
    return LookPart{p, at, size, c}.flat();
}

// The part and its mirror image across x = 0.
LookParts pair(const LookPart& right);

// Look parts and groups of them in one list.
inline void add_to(LookParts& p, const LookPart& part) { p.push_back(part); }
inline void add_to(LookParts& p, const LookParts& group) { p.insert(p.end(), group.begin(), group.end()); }
template <class... T>
LookParts join(const T&... pieces) {
    LookParts p;
    (add_to(p, pieces), ...);
    return p;
}

// `more` added to the end of `parts`.
LookParts& operator+=(LookParts& parts, const LookParts& more);
LookParts& operator+=(LookParts& parts, const LookPart& more);

// `parts` scaled by `k` about the origin, then moved by `by`: a look inside another.
LookParts placed(const LookParts& parts, float k, Vec3 by);
// `parts` turned about the vertical axis through the origin by `degrees`.
LookParts turned_y(const LookParts& parts, float degrees);
// Every part's colour multiplied by `tint` (a darker, duller or see-through copy).
LookParts tinted(const LookParts& parts, Color tint);

LookRef look(LookParts parts);
// The look made once under `name` and shared from then on: a scene built again
// for every level wears the same looks. `make` runs the first time only.
LookRef named_look(const std::string& name, LookParts (*make)(const void*), const void* arg = nullptr);
template <class F>
LookRef named_look(const std::string& name, const F& make) {
    return named_look(
        name, [](const void* f) { return (*static_cast<const F*>(f))(); }, &make);
}

// A colour mixed towards `other` by `k` (0 keeps it, 1 gives `other`).
Color mix(Color c, Color other, float k);
// A colour darkened by `k` (1 keeps it, 0 gives black), its alpha kept.
Color darker(Color c, float k);

// Profiles shared by many looks (each made once).
namespace profiles {
const std::shared_ptr<const plat::Profile>& bottle();   // shoulders, neck, closed both ends
const std::shared_ptr<const plat::Profile>& cup();      // a tumbler, wider at the top
const std::shared_ptr<const plat::Profile>& bowl();     // a shallow open bowl
const std::shared_ptr<const plat::Profile>& feather();  // a wing's outline, from its root
const std::shared_ptr<const plat::Profile>& star();     // a five-pointed star about its centre
const std::shared_ptr<const plat::Profile>& leaf();     // a leaf from its stalk
const std::shared_ptr<const plat::Profile>& heart();    // a heart about its centre
const std::shared_ptr<const plat::Profile>& cloud();    // a lumpy cloud about its centre
}  // namespace profiles

}  // namespace content::looks
