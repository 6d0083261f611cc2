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
using plat::Engine;
using plat::Object;
using plat::Vec3;
using ET = KZ::Hypercasual::LevelGenerator::EnviornmentTypes;
using ON = KZ::Hypercasual::LevelGenerator::ObstacleName;

// Indexed by the enum's numeric value, so the order here must follow the enum exactly: value 3
// gives "Level01Final". The finales are not in one block (3 to 5, 15 to 18 and 26), so a new name
// goes where its enum value falls, not beside its relatives. A name put in the middle without the
// enum changing shifts the name of every later member.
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

// Common start of the props tied to a gate. The handler records both the prop's own kind and the
// obstacle it belongs to, which is how a prop is matched with a gate. The layer is set before
// returning, because the pieces the callers add copy it from this root.
Object& prop_root(Engine& e, ET kind, ON gate) {
    Object& root = e.create_object(std::string(prop_member(kind)));
    root.set_layer(kTrackLayer);
    auto& h = root.add<KZ::Hypercasual::LevelGenerator::EnvoirnmentHandler>();
    h.name = kind;
    h.ObstacleName = gate;
    return root;
}

namespace L = looks;

// The prop kinds are plural and the gates singular: GoodChairs belongs to GoodChair. Any kind
// other than GoodChairs would come out as the bad chair, so the caller's switch must pass only
// these two.
Object& chair(Engine& e, ET kind) {
    const bool good = kind == ET::GoodChairs;
    Object& root = prop_root(e, kind, good ? ON::GoodChair : ON::BadChair);
    set_piece(e, root, "Chair", good ? L::Set::GoodChair : L::Set::BadChair);
    return root;
}

// A rug segment of the aisle; the rolling rug of the scene covers it first.
Object& rug(Engine& e, ET kind) {
    // Six kinds fall into two looks and two gates: GoodRug01 and 02 against BadRug01 to 04. The
    // number changes only the root's name and the recorded kind. A further good rug must be added
    // to this test, or it is built as a bad one.
    const bool good = kind == ET::GoodRug01 || kind == ET::GoodRug02;
    Object& root = prop_root(e, kind, good ? ON::GoodRug : ON::BadRug);
    set_piece(e, root, "Rug", good ? L::Set::GoodRug : L::Set::BadRug, {0, 0.01f, 0});
    return root;
}

// All three firework kinds are built alike and share one gate; there is no good or bad variant.
Object& firework(Engine& e, ET kind) {
    Object& root = prop_root(e, kind, ON::Fireworks);
    set_piece(e, root, "Launcher", L::Set::Launcher, {0, 0.5f, 0});
    set_piece(e, root, "Burst", L::Set::Burst, {0, 8.0f, 0});
    return root;
}

// Flower stand: the stand pops in first, then its blossoms.
Object& flower_decor(Engine& e, ET kind) {
    const bool good = kind == ET::GoodFlowerDecor;
    Object& root = prop_root(e, kind, good ? ON::GoodWeddingDecor : ON::BadWeddingDecor);
    Object& stand = set_piece(e, root, "Stand", L::Set::FlowerStand, {0, 0.6f, 0});
    // The blossoms hang under the stand, not the root, so they follow its position and scale.
    // Their height adds up to 0.6 + 0.9 = 1.5 above the root.
    set_piece(e, stand, "Blossoms", good ? L::Set::GoodBlossoms : L::Set::BadBlossoms, {0, 0.9f, 0});
    return root;
}

// Stage flowers, stage curtains and flower stands all record the same pair of wedding decor gates,
// so one choice covers all three sorts of prop.
Object& stage_flowers(Engine& e, ET kind) {
    const bool good = kind == ET::GoodStageFlowerDecor;
    Object& root = prop_root(e, kind, good ? ON::GoodWeddingDecor : ON::BadWeddingDecor);
    set_piece(e, root, "Flowers", good ? L::Set::GoodStageFlowers : L::Set::BadStageFlowers, {0, 0.4f, 0});
    return root;
}

Object& stage_curtain(Engine& e, ET kind) {
    const bool good = kind == ET::GoodStageCurtain;
    Object& root = prop_root(e, kind, good ? ON::GoodWeddingDecor : ON::BadWeddingDecor);
    set_piece(e, root, "Drapes", good ? L::Set::Drapes : L::Set::DullDrapes, {0, 2.5f, 0});
    return root;
}

// The ramp up onto the wedding stage; never revealed, always at the record's scale.
Object& ramp(Engine& e) {
    // Built without prop_root, so it has no EnvoirnmentHandler and belongs to no gate. The literal
    // name must stay equal to the ramp's entry in kMembers, which names the template.
    Object& root = e.create_object("Level02Ramp");
    root.set_layer(kTrackLayer);
    set_piece(e, root, "Ramp", L::Set::Ramp, {0, 0.3f, 1.5f});
    return root;
}

}  // namespace

// The returned view points at a string literal, so it stays valid for the whole run. A value past
// the table gives an empty view instead of a bad read: 26 is "Level08Final", 27 is empty.
// prop_template relies on that to turn unknown kinds away.
std::string_view prop_member(ET kind) {
    const auto i = static_cast<std::size_t>(kind);
    return i < kMembers.size() ? kMembers[i] : std::string_view{};
}

plat::Template prop_template(ET kind) {
    // Finales must leave here: they have names in the table too, and would otherwise fall through
    // to the switch's default and be built as ramps.
    if (KZ::Hypercasual::LevelGenerator::IsFinale(kind)) return finale_template(kind);
    // None needs its own test because its table entry is the non-empty string "None". Both cases
    // return an empty Template.
    if (kind == ET::None || prop_member(kind).empty()) return {};
    // The kind is captured by value because the builder runs later, after this call has returned.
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
                                  // Only the ramp is left by now. A new kind added to the enum and
                                  // kMembers but given no case above would be built as a ramp
                                  // without any error.
                                  default: return ramp(e);  // Level02Ramp
                              }
                          }};
}

plat::Template track_template() {
    return plat::Template{"DoubleBlock", [](Engine& e) -> Object& {
                              // One unit of road along +z from the pivot, 8 wide, its top at
                              // y 0.5; the record stretches it to the level's length.
                              Object& root = e.create_object("DoubleBlock");
                              // Centred at y 0.25 and z 0.5 with size 0.5 and 1, the road fills y
                              // 0 to 0.5 and z 0 to 1. Since it starts at the pivot, a root scaled
                              // by 100 in z runs from 0 to 100 and its near end stays put.
                              dressed(e, root, "Road", looks::named_look("Road", [] { return looks::road(); }),
                                      {0, 0.25f, 0.5f})
                                  .get<Visual>()
                                  ->size = {8.0f, 0.5f, 1.0f};
                              return root;
                          }};
}

}  // namespace content
