// Gates, pickups and obstacles, all built from the obstacle table. Every template's
// root carries ObstacleHandler and the tag "Obstacle"; the volume the heroine meets
// is a direct child of that root, so the run finds the handler on its parent.
#include <string>

#include "content/looks/items.h"
#include "content/run/stage_endings.h"
#include "content/templates/parts.h"
#include "content/templates/templates.h"
#include "content/templates/turntable.h"
#include "gameplay/LevelCashMovment.h"
#include "gameplay/ObstacleHandler.h"

namespace content {
namespace {

using namespace parts;
using plat::Color;
using plat::Engine;
using plat::Object;
using plat::Vec3;
using ON = KZ::Hypercasual::LevelGenerator::ObstacleName;
using OC = KZ::Hypercasual::LevelGenerator::ObstacleCategory;

constexpr Vec3 kGateSize{3.2f, 3.0f, 0.3f};
constexpr Vec3 kGateTrigger{3.2f, 3.0f, 0.5f};
constexpr Vec3 kPickupTrigger{1.2f, 1.5f, 1.2f};
constexpr Vec3 kCashTrigger{1.0f, 1.0f, 1.0f};

Verdict verdict_of(Sign s) {
    switch (s) {
        case Sign::Good: return Verdict::Good;
        case Sign::Bad: return Verdict::Bad;
        case Sign::Neutral: break;
    }
    return Verdict::Neutral;
}

Color colour_of(const ObstacleRow& row) {
    if (row.family == Family::AdGate) return palette::ad;
    if (row.career != OC::None || row.family == Family::CareerGate) return palette::career;
    switch (row.sign) {
        case Sign::Good: return palette::good;
        case Sign::Bad: return palette::bad;
        case Sign::Neutral: break;
    }
    return palette::neutral;
}

Object& root_of(Engine& e, const ObstacleRow& row) {
    Object& root = e.create_object(std::string(row.member));
    root.set_tag("Obstacle");
    root.set_layer(kTrackLayer);
    auto& h = root.add<ObstacleHandler>();
    h.obstacleCategory = row.category;
    h.obstacleName = row.name;
    h.isAdBased = row.family == Family::AdGate;
    h.isCareerBased = row.family == Family::CareerPickup || row.family == Family::CareerDress;
    h.suitableCareerCategory = row.career;
    return root;
}

namespace L = looks;

L::LookRef item_look(ON name) {
    return L::named_look("Item " + std::string(plat::name_of(name)), [name] { return L::item(name); });
}

// Career obstacles show a plain stand until the career is chosen, then the stand
// of a favoured or an unfavoured item.
void career_looks(Engine& e, Object& root) {
    auto& h = *root.get<ObstacleHandler>();
    auto stand = [&](const char* name, int verdict, bool shown) {
        return dressed(
                   e, root, name,
                   L::named_look(std::string("Career Stand ") + name, [verdict] { return L::career_stand(verdict); }),
                   {}, shown)
            .ref();
    };
    h.Idle = stand("Idle", 0, true);
    h.Positive = stand("Positive", 1, false);
    h.Negative = stand("Negative", -1, false);
}

// Gate layout: [0] "Visual" (frame, icon), [1] "Label", [2] "Trigger". After an
// environment gate is taken the run hides the frame, the icon and the label and
// keeps the gate object itself. The icon shows what the gate gives.
Object& gate(Engine& e, const ObstacleRow& row) {
    Object& root = root_of(e, row);
    Object& visual = node(e, root, "Visual");
    const plat::Color colour = colour_of(row);
    dressed(e, visual, "Frame",
            L::named_look("Gate Arch " + std::to_string(static_cast<int>(row.sign)) + "/" +
                              std::to_string(static_cast<int>(row.family)),
                          [colour] { return L::gate_arch(colour, kGateSize.x, kGateSize.y); }));
    // In front of the arch's see-through panel, so that its own colours show.
    dressed(e, visual, "Icon", item_look(row.name), {0, 1.55f, -0.3f}).get<Visual>()->size = {0.95f, 0.95f, 0.95f};
    label(e, root, std::string(row.caption), verdict_of(row.sign), {0, 3.3f, 0});
    trigger(e, root, kGateTrigger, {0, kGateSize.y / 2, 0});
    if (row.family == Family::CareerDress) career_looks(e, root);
    return root;
}

// Pickup layout: [0] "Visual", [1] "Label", [2] "Trigger".
Object& pickup(Engine& e, const ObstacleRow& row) {
    Object& root = root_of(e, row);
    const bool one_time = row.family == Family::OneTime;
    if (one_time)
        dressed(e, root, "Visual",
                L::named_look("Spread " + std::string(row.member), [name = row.name] { return L::spread(name); }),
                {0, 0.02f, 0});
    else
        dressed(e, root, "Visual", item_look(row.name), {0, 0.9f, 0});
    label(e, root, std::string(row.caption), verdict_of(row.sign), {0, 1.8f, 0});
    trigger(e, root, one_time ? Vec3{3.0f, 1.5f, 3.0f} : kPickupTrigger, {0, 0.75f, 0});
    if (row.family == Family::CareerPickup) career_looks(e, root);
    return root;
}

// The bin's parts fall over when the heroine runs into it.
Object& trash_bin(Engine& e, const ObstacleRow& row) {
    Object& root = root_of(e, row);
    Object& visual = node(e, root, "Visual");
    dressed(e, visual, "Bin", L::named_look("Trash Bin", [] { return L::trash_bin(); }));
    dressed(e, visual, "Lid", L::named_look("Trash Lid", [] { return L::trash_lid(); }), {0, 1.14f, 0});
    dressed(e, visual, "Rubbish", L::named_look("Rubbish", [] { return L::rubbish(); }), {0.5f, 0, 0.3f});
    label(e, root, std::string(row.caption), Verdict::Bad, {0, 2.0f, 0});
    trigger(e, root, {1.6f, 1.5f, 1.2f}, {0, 0.75f, 0});
    return root;
}

Object& cash(Engine& e, const ObstacleRow& row) {
    Object& root = root_of(e, row);
    dressed(e, root, "Visual", L::named_look("Coin", [] { return L::coin(); }), {0, 0.6f, 0}).add<Turntable>();
    trigger(e, root, kCashTrigger, {0, 0.5f, 0});
    return root;
}

// A row of three piles swaying between two points, one after another. The root
// has no trigger of its own: each pile is an obstacle of its own, named Cash.
Object& moving_cash(Engine& e, const ObstacleRow& row) {
    Object& root = root_of(e, row);
    auto& sway = root.add<LevelCashMovment>();
    sway.leftPoint = node(e, root, "leftPoint", {-2.4f, 0, 0}).ref();
    sway.rightPoint = node(e, root, "rightPoint", {2.4f, 0, 0}).ref();
    sway.movementSpeed = 1.6f;
    sway.rotationSpeed = 0.8f;
    sway.delayTime = 0.35f;
    for (int i = 0; i < 3; ++i) {
        Object& pile = node(e, root, "Pile " + std::to_string(i + 1), {0, 0, 2.0f * i});
        sway.cashPiles.push_back(pile.ref());
        pile.set_tag("Obstacle");
        auto& h = pile.add<ObstacleHandler>();
        h.obstacleName = ON::Cash;
        h.obstacleCategory = OC::None;
        h.fillValue = 0;
        dressed(e, pile, "Visual", L::named_look("Banknotes", [] { return L::banknotes(); }), {0, 0.5f, 0});
        trigger(e, pile, kCashTrigger, {0, 0.5f, 0});
    }
    return root;
}

// The honeymoon staging on the Maternity track: the heroine meets the groom at
// playerPoint, the couple walks to the bed, the curtains close. The trigger lies
// well before the meeting point so she is met only once.
Object& honeymoon_bed(Engine& e, const ObstacleRow& row) {
    Object& root = root_of(e, row);
    trigger(e, root, {8.0f, 3.0f, 0.5f}, {0, 1.5f, -6.0f});
    Object& meeting = node(e, root, "playerPoint", {0, 0, -3.0f});
    Object& groom = node(e, root, "groom", {0, 0, -3.0f});
    static constexpr const char* kSets[] = {"bad", "normal", "good"};
    constexpr L::Person kGrooms[] = {L::Person::Hobo, L::Person::Builder, L::Person::Rich};
    for (int g = 0; g < 3; ++g) figure(e, groom, kSets[g], person_look(kGrooms[g]), {0.8f, 0, 0});
    (void)meeting;
    Object& bed = node(e, root, "honeymoonPoint", {0, 0, 0});
    set_piece(e, bed, "Bed", L::Set::Bed, {0, 0.35f, 0});
    label(e, bed, std::string(row.caption), Verdict::Neutral, {0, 2.5f, 0});
    Object& stuff = node(e, bed, "bedsStuff");
    set_piece(e, stuff, "Pillow L", L::Set::Pillow, {-0.6f, 0.8f, 1.1f});
    set_piece(e, stuff, "Pillow R", L::Set::Pillow, {0.6f, 0.8f, 1.1f});
    set_piece(e, bed, "curtains", L::Set::Canopy, {0, 1.5f, 0});
    figure(e, root, "honeymoonCouple", person_look(L::Person::Couple), {0, 0, -3.0f});
    node(e, root, "loveParticle", {0, 2.5f, 0}, false);
    run::add_honeymoon(root);
    return root;
}

}  // namespace

plat::Template obstacle_template(const ObstacleRow& row) {
    return plat::Template{std::string(row.member), [row](Engine& e) -> Object& {
                              if (row.name == ON::TrashBin) return trash_bin(e, row);
                              switch (row.family) {
                                  case Family::Pickup:
                                  case Family::OneTime:
                                  case Family::CareerPickup: return pickup(e, row);
                                  case Family::Cash: return cash(e, row);
                                  case Family::MovingCash: return moving_cash(e, row);
                                  case Family::HoneymoonBed: return honeymoon_bed(e, row);
                                  case Family::OutfitGate:
                                  case Family::MakeoverGate:
                                  case Family::EnvironmentGate:
                                  case Family::CareerGate:
                                  case Family::AdGate:
                                  case Family::CareerDress: break;
                              }
                              return gate(e, row);
                          }};
}

}  // namespace content
