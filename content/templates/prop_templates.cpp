// Environment props: what the gates reveal along the Wedding track, the ramp up
// to the wedding stage, and (in finale_templates.cpp) each stage's finale.
#include <array>
#include <string>

#include "content/templates/parts.h"
#include "content/templates/templates.h"
#include "levelgen/EnvoirnmentHandler.h"

namespace content {
namespace {

using namespace parts;
using plat::Color;
using plat::Engine;
using plat::Object;
using plat::Vec3;
using ET = KZ::Hypercasual::LevelGenerator::EnviornmentTypes;
using ON = KZ::Hypercasual::LevelGenerator::ObstacleName;

// prop_member indexes this by the enum's numeric value, so the order here has to follow those
// values. An entry left out at the end would be an empty view, which prop_template takes as "no
// template".
constexpr std::array<std::string_view, 27> kMembers = {"None",
                                                       "BadChairs",
                                                       "GoodChairs",
                                                       "Level01Final",
                                                       "Level02Final",
                                                       "Level03Final",
                                                       "GoodRug01",
                                                       "GoodRug02",
                                                       "BadRug01",
                                                       "BadRug02",
                                                       "BadRug03",
                                                       "BadRug04",
                                                       "Fireworks01",
                                                       "Fireworks02",
                                                       "Fireworks03",
                                                       "Level04Final",
                                                       "Level05Final",
                                                       "Level06Final",
                                                       "Level07Final",
                                                       "GoodFlowerDecor",
                                                       "BadFlowerDecor",
                                                       "GoodStageFlowerDecor",
                                                       "BadStageFlowerDecor",
                                                       "GoodStageCurtain",
                                                       "BadStageCurtain",
                                                       "Level02Ramp",
                                                       "Level08Final"};

// Shared start of the revealed props. The layer is set before the caller adds any shape, because
// node copies it from the parent. The handler records both the prop's own kind and the gate it
// belongs to; several kinds may name the same gate, as the four bad rugs do.
Object& prop_root(Engine& e, ET kind, ON gate) {
    Object& root = e.create_object(std::string(prop_member(kind)));
    root.set_layer(kTrackLayer);
    auto& h = root.add<KZ::Hypercasual::LevelGenerator::EnvoirnmentHandler>();
    h.name = kind;
    h.ObstacleName = gate;
    return root;
}

Object& chair(Engine& e, ET kind) {
    const bool good = kind == ET::GoodChairs;
    Object& root = prop_root(e, kind, good ? ON::GoodChair : ON::BadChair);
    const Color c = good ? Color{0.95f, 0.9f, 0.75f} : Color{0.45f, 0.45f, 0.5f};
    shape(e, root, "Seat", Shape::Box, {0.6f, 0.1f, 0.6f}, c, {0, 0.5f, 0});
    // The back spans y 0.55 to 1.25, so it starts where the seat's top ends (0.5 plus half of
    // 0.1).
    shape(e, root, "Back", Shape::Box, {0.6f, 0.7f, 0.08f}, c, {0, 0.9f, 0.28f});
    if (good) shape(e, root, "Bow", Shape::Sphere, {0.2f, 0.2f, 0.2f}, Color{0.95f, 0.6f, 0.75f}, {0, 1.1f, 0.33f});
    return root;
}

// A rug segment of the aisle; the rolling rug of the scene covers it first.
Object& rug(Engine& e, ET kind) {
    // Kinds not listed here are built as bad rugs, so another good rug needs adding both here and
    // in prop_template's switch.
    const bool good = kind == ET::GoodRug01 || kind == ET::GoodRug02;
    Object& root = prop_root(e, kind, good ? ON::GoodRug : ON::BadRug);
    // Centred on the pivot, the segment reaches 7.5 to each side along z; its 0.02 thickness is
    // lifted by 0.01 to lie on the ground.
    shape(e, root, "Rug", Shape::Plane, {3.0f, 0.02f, 15.0f},
          good ? Color{0.8f, 0.1f, 0.15f} : Color{0.5f, 0.45f, 0.35f}, {0, 0.01f, 0});
    return root;
}

// The three firework kinds look alike and differ only in the root's name and the kind stored in
// the handler.
Object& firework(Engine& e, ET kind) {
    Object& root = prop_root(e, kind, ON::Fireworks);
    shape(e, root, "Launcher", Shape::Cylinder, {0.5f, 1.0f, 0.5f}, palette::wood, {0, 0.5f, 0});
    // The burst hangs well clear of the launcher: radius 1.5 around y 8 covers 6.5 to 9.5, while
    // the launcher ends at 1.
    shape(e, root, "Burst", Shape::Sphere, {3.0f, 3.0f, 3.0f}, Color{1.0f, 0.6f, 0.2f, 0.7f}, {0, 8.0f, 0});
    return root;
}

// Flower stand: the stand pops in first, then its blossoms.
Object& flower_decor(Engine& e, ET kind) {
    const bool good = kind == ET::GoodFlowerDecor;
    Object& root = prop_root(e, kind, good ? ON::GoodWeddingDecor : ON::BadWeddingDecor);
    Object& stand = shape(e, root, "Stand", Shape::Cylinder, {0.3f, 1.2f, 0.3f}, palette::wood, {0, 0.6f, 0});
    // The blossoms are a child of the stand, so their offset counts from the stand's centre: 0.6 +
    // 0.9 puts them at y 1.5, overlapping the stand's top at 1.2. The stand's size goes to its
    // Visual and not to the object's scale, so the offset is not stretched by it.
    shape(e, stand, "Blossoms", Shape::Sphere, {0.9f, 0.9f, 0.9f},
          good ? Color{0.98f, 0.6f, 0.75f} : Color{0.55f, 0.5f, 0.3f}, {0, 0.9f, 0});
    return root;
}

Object& stage_flowers(Engine& e, ET kind) {
    const bool good = kind == ET::GoodStageFlowerDecor;
    // Flower stands, stage flowers and stage curtains all carry the same pair of gate names, so
    // one decor gate name stands for three kinds of prop.
    Object& root = prop_root(e, kind, good ? ON::GoodWeddingDecor : ON::BadWeddingDecor);
    shape(e, root, "Flowers", Shape::Box, {6.0f, 0.8f, 0.6f},
          good ? Color{0.98f, 0.7f, 0.8f} : Color{0.5f, 0.5f, 0.35f}, {0, 0.4f, 0});
    return root;
}

Object& stage_curtain(Engine& e, ET kind) {
    const bool good = kind == ET::GoodStageCurtain;
    Object& root = prop_root(e, kind, good ? ON::GoodWeddingDecor : ON::BadWeddingDecor);
    shape(e, root, "Drapes", Shape::Plane, {8.0f, 5.0f, 0.1f},
          good ? Color{0.95f, 0.95f, 1.0f} : Color{0.4f, 0.35f, 0.3f}, {0, 2.5f, 0});
    return root;
}

// The ramp up onto the wedding stage; never revealed, always at the record's scale.
Object& ramp(Engine& e) {
    Object& root = e.create_object("Level02Ramp");
    root.set_layer(kTrackLayer);
    // The box starts at the pivot and runs to z 3, since it is 3 deep and centred at 1.5. Its top
    // at y 0.6 is level with the top of the stage box in the wedding finale. It is built without
    // prop_root, so it has no EnvoirnmentHandler and no gate.
    shape(e, root, "Ramp", Shape::Box, {4.0f, 0.6f, 3.0f}, palette::stone, {0, 0.3f, 1.5f});
    return root;
}

}  // namespace

// Gives an empty view for a value outside the table; a negative one becomes a huge index in the
// cast and fails the same check. ET::None yields the text "None", not an empty view, so callers
// must test for it separately. The view points at a string literal and stays valid for the whole
// run.
std::string_view prop_member(ET kind) {
    const auto i = static_cast<std::size_t>(kind);
    return i < kMembers.size() ? kMembers[i] : std::string_view{};
}

// Listed one by one because the finales are not contiguous: in kMembers they sit at 3 to 5, 15 to
// 18 and 26.
bool is_finale(ET kind) {
    switch (kind) {
        case ET::Level01Final:
        case ET::Level02Final:
        case ET::Level03Final:
        case ET::Level04Final:
        case ET::Level05Final:
        case ET::Level06Final:
        case ET::Level07Final:
        case ET::Level08Final: return true;
        default: return false;
    }
}

// Returns an empty template for None and for values outside the table. Otherwise nothing is built
// yet: the lambda holds its own copy of kind and creates the objects when it is called with an
// engine.
plat::Template prop_template(ET kind) {
    // Finales have to leave here, since the switch below has no case for them and would build a
    // ramp.
    if (is_finale(kind)) return finale_template(kind);
    if (kind == ET::None || prop_member(kind).empty()) return {};
    return plat::Template{std::string(prop_member(kind)), [kind](Engine& e) -> Object& {
                              switch (kind) {
                                  case ET::BadChairs:
                                  case ET::GoodChairs: return chair(e, kind);
                                  case ET::GoodRug01:
                                  case ET::GoodRug02:
                                  case ET::BadRug01:
                                  case ET::BadRug02:
                                  case ET::BadRug03:
                                  case ET::BadRug04: return rug(e, kind);
                                  case ET::Fireworks01:
                                  case ET::Fireworks02:
                                  case ET::Fireworks03: return firework(e, kind);
                                  case ET::GoodFlowerDecor:
                                  case ET::BadFlowerDecor: return flower_decor(e, kind);
                                  case ET::GoodStageFlowerDecor:
                                  case ET::BadStageFlowerDecor: return stage_flowers(e, kind);
                                  case ET::GoodStageCurtain:
                                  case ET::BadStageCurtain: return stage_curtain(e, kind);
                                  // A new named kind without its own case would also end up here,
                                  // so add the case together with the kMembers entry.
                                  default: return ramp(e);  // Level02Ramp
                              }
                          }};
}

plat::Template track_template() {
    return plat::Template{"DoubleBlock", [](Engine& e) -> Object& {
                              // One unit of road along +z from the pivot, 8 wide, its top at
                              // y 0.5; the record stretches it to the level's length.
                              Object& root = e.create_object("DoubleBlock");
                              // The box is centred at z 0.5, so it covers z 0 to 1 and its near
                              // edge lies on the pivot. Scaling the root along z therefore
                              // lengthens the road forwards only: a scale of 100 covers 0 to 100.
                              // Centred on the pivot, it would grow backwards as well.
                              shape(e, root, "Road", Shape::Box, {8.0f, 0.5f, 1.0f}, palette::road, {0, 0.25f, 0.5f});
                              return root;
                          }};
}

}  // namespace content
