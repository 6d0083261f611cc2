// Each stage's finale, placed at the end of its level's track: the finish line
// the heroine crosses, the points her ending walk goes to, and the staging the
// stage's ending shows (grooms, outcome sets, particles, cameras). Everything the
// ending shows is authored hidden. The finish line lies at the finale's local
// z 0; the ending's first point stands 6 further on; final spots 6 to 12 beyond.
#include <string>

#include "content/looks/figures.h"
#include "content/looks/items.h"
#include "content/looks/world.h"
#include "content/run/stage_endings.h"
#include "content/templates/parts.h"
#include "content/templates/templates.h"

namespace content {
namespace {

using namespace parts;
using plat::Color;
using plat::Engine;
using plat::Object;
using plat::Vec3;
namespace LG = KZ::Hypercasual::LevelGenerator;
using ET = LG::EnviornmentTypes;

namespace L = looks;
using P = L::Person;

// The men of the three bands, bad to good: a hobo, a builder, a rich man.
constexpr P kGrooms[3] = {P::Hobo, P::Builder, P::Rich};

// A numbered row of hidden objects: "<base> 0", "<base> 1", ..., each a person
// (a different outfit each) or, with none, an empty point.
Object& row(Engine& e, Object& parent, const std::string& base, int count, Vec3 local, float spacing,
            const P* who = nullptr) {
    Object& holder = node(e, parent, base, local);
    for (int i = 0; i < count; ++i) {
        const Vec3 at{(i - (count - 1) / 2.0f) * spacing, 0, 0};
        if (who)
            figure(e, holder, base + " " + std::to_string(i), person_look(*who, i), at, person_height(*who));
        else
            node(e, holder, base + " " + std::to_string(i), at, false);
    }
    return holder;
}
Object& row(Engine& e, Object& parent, const std::string& base, int count, Vec3 local, float spacing, P who) {
    return row(e, parent, base, count, local, spacing, &who);
}

Object& grooms(Engine& e, Object& parent, const std::string& base, Vec3 local) {
    Object& holder = node(e, parent, base, local);
    for (int g = 0; g < 3; ++g)
        figure(e, holder, base + " " + std::to_string(g), person_look(kGrooms[g]), {(g - 1) * 1.2f, 0, 0});
    return holder;
}


Object& points3(Engine& e, Object& parent, const std::string& base, Vec3 centre, float spacing) {
    Object& holder = node(e, parent, base, centre);
    for (int b = 0; b < 3; ++b) {
        Object& p = node(e, holder, base + " " + std::to_string(b), {(b - 1) * spacing, 0, 0});
        p.set_euler({0, 180, 0});  // final spots face the camera behind the heroine
    }
    return holder;
}

Object& hidden_camera(Engine& e, Object& parent, const std::string& name, Vec3 local) {
    Object& cam = node(e, parent, name, local, false);
    cam.set_euler({15, 180, 0});
    return cam;
}

// What every finale has: the finish line and the point the progress bar aims at.
Object& finale_root(Engine& e, ET kind, const char* title) {
    Object& root = e.create_object(std::string(prop_member(kind)));
    root.set_layer(kTrackLayer);
    trigger(e, root, {8.0f, 3.0f, 0.2f}, {0, 1.5f, 0}, "FinishLine", "Finish");
    node(e, root, "FinishLinePoint", {0, 0, 0});
    dressed(e, root, "FinishBanner", L::named_look("Finish Arch", [] { return L::finish_arch(8.4f, 4.0f); }));
    label(e, root, title, Verdict::Neutral, {0, 4.3f, 0});
    node(e, root, "endPoint", {0, 0, 6});
    return root;
}

Object& dating(Engine& e) {
    Object& root = finale_root(e, ET::Level01Final, "First Date");
    // Floor markers along the run: each raises the building by a floor once health allows.
    for (float z : {-80.0f, -45.0f, -10.0f})
        trigger(e, root, {8.0f, 3.0f, 0.2f}, {0, 1.5f, z}, "FloorBase", "FloorBase");
    // Steps on the way to the floors: her walk to floor 1 crosses the first two,
    // her walk to floor 2 all three. She climbs as she walks, so each step reaches
    // from the ground to above her head where her climb to the top floor passes it.
    struct Step {
        float z, top;
    };
    for (Step s : {Step{8, 5.0f}, Step{10, 6.5f}, Step{12, 8.0f}})
        trigger(e, root, {8.0f, s.top, 0.2f}, {0, s.top / 2, s.z}, "FloortStep", "FloortStep");
    Object& building = node(e, root, "Building", {0, 0, 16});
    set_piece(e, building, "Ground Floor", L::Set::Storey, {0, 1.5f, 2.0f});
    Object& floors = node(e, root, "level01Floor", {0, 0, 0});
    for (int f = 0; f < 2; ++f) {
        // Authored below ground; the ending raises one to y 0. The storey sits inside at its height.
        Object& fl = node(e, floors, "Floor " + std::to_string(f + 1), {0, -8.5f, 16}, false);
        set_piece(e, fl, "Storey", L::Set::Storey, {0, 3.0f * (f + 1) + 1.5f, 2.0f});
    }
    Object& spots = node(e, root, "level01PlayerPosition");
    node(e, spots, "level01PlayerPosition 0", {0, 0, 7.5f}).set_euler({0, 180, 0});
    node(e, spots, "level01PlayerPosition 1", {-2.0f, 3.0f, 11.0f}).set_euler({0, 180, 0});
    node(e, spots, "level01PlayerPosition 2", {2.0f, 6.0f, 13.0f}).set_euler({0, 180, 0});
    figure(e, root, "hobo", person_look(P::Hobo), {1.0f, 0, 7.5f});
    figure(e, root, "builder", person_look(P::Builder), {-1.0f, 3.0f, 11.0f});
    figure(e, root, "richBoy", person_look(P::Rich), {3.0f, 6.0f, 13.0f});
    node(e, root, "hobboParticle", {1.0f, 2.0f, 7.5f}, false);
    node(e, root, "builderParticle", {-1.0f, 5.0f, 11.0f}, false);
    node(e, root, "richBoyParticle", {3.0f, 8.0f, 13.0f}, false);
    return root;
}

Object& wedding(Engine& e) {
    Object& root = finale_root(e, ET::Level02Final, "Wedding Day");
    // The stage step every path to the altar crosses.
    trigger(e, root, {8.0f, 3.0f, 0.2f}, {0, 1.5f, 9.0f}, "FloortStep", "FloortStep");
    set_piece(e, root, "stageAnimation", L::Set::WeddingStage, {0, 0.3f, 14.0f});
    points3(e, root, "animationPoint", {0, 0.6f, 12.0f}, 2.0f);
    grooms(e, root, "Groom", {0, 0.6f, 13.0f});
    points3(e, root, "groomPositon", {0.8f, 0.6f, 12.0f}, 2.0f);
    figure(e, root, "priest", person_look(P::Priest), {0, 0.6f, 16.0f}, 1.8f, true);
    node(e, root, "fail", {0, 0.6f, 14.0f}, false);
    node(e, root, "normal", {0, 0.6f, 14.0f}, false);
    node(e, root, "pass", {0, 0.6f, 14.0f}, false);
    hidden_camera(e, root, "finalCam", {0, 3.0f, 20.0f});
    hidden_camera(e, root, "finalCam2", {3.0f, 2.0f, 18.0f});
    node(e, root, "Firworks", {0, 6.0f, 18.0f}, false);
    return root;
}

Object& maternity(Engine& e) {
    Object& root = finale_root(e, ET::Level03Final, "Baby on the Way");
    set_piece(e, root, "DeliveryRoom", L::Set::DeliveryRoom, {0, 2.0f, 18.0f});
    node(e, root, "finalPoint", {0, 0, 14.0f}).set_euler({0, 180, 0});
    set_piece(e, root, "curtains", L::Set::Curtains, {0, 1.75f, 16.0f});
    row(e, root, "badHusaband", 1, {1.0f, 0, 14.0f}, 1.0f, kGrooms[0]);
    row(e, root, "normalHusband", 1, {1.0f, 0, 14.0f}, 1.0f, kGrooms[1]);
    row(e, root, "goodHusband", 1, {1.0f, 0, 14.0f}, 1.0f, kGrooms[2]);
    node(e, root, "Bad", {0, 0, 15.0f}, false);
    node(e, root, "Normal", {0, 0, 15.0f}, false);
    node(e, root, "Good", {0, 0, 15.0f}, false);
    row(e, root, "badWings", 1, {0, 1.5f, 14.0f}, 1.0f);
    row(e, root, "normalWings", 1, {0, 1.5f, 14.0f}, 1.0f);
    row(e, root, "goodWings", 1, {0, 1.5f, 14.0f}, 1.0f);
    return root;
}

Object& baby(Engine& e) {
    Object& root = finale_root(e, ET::Level04Final, "Baby Steps");
    node(e, root, "finishPoint", {0, 0, 12.0f}).set_euler({0, 180, 0});
    node(e, root, "finsihPoint2", {0, 0, 13.0f}).set_euler({0, 180, 0});
    grooms(e, root, "Groom", {1.2f, 0, 13.0f});
    // The toy sits in the set from the start; a good outcome makes it play.
    figure(e, root, "plushToy",
           L::named_look("Teddy",
                         [] {
                             return L::placed(L::item(LG::ObstacleName::StuffToy), 1, {0, 0.5f, 0});
                         }),
           {-1.2f, 0, 13.0f}, 0.6f, true);
    row(e, root, "particle", 3, {0, 2.0f, 13.0f}, 1.2f);
    set_piece(e, root, "curatins", L::Set::CreamCurtains, {0, 1.75f, 15.0f});
    return root;
}

Object& toddler(Engine& e) {
    Object& root = finale_root(e, ET::Level05Final, "Toddler Time");
    node(e, root, "finishPoint", {0, 0, 12.0f}).set_euler({0, 180, 0});
    grooms(e, root, "husband", {1.2f, 0, 13.0f});
    // The other toddlers play in the set from the start; the outcome poses them.
    for (Object* other : row(e, root, "toddlers", 3, {0, 0, 15.0f}, 1.0f, P::Toddler).children())
        other->set_active(true);
    row(e, root, "particle", 3, {0, 2.0f, 13.0f}, 1.2f);
    return root;
}

Object& kid(Engine& e) {
    Object& root = finale_root(e, ET::Level06Final, "School Days");
    node(e, root, "finishPoint", {0, 0, 12.0f}).set_euler({0, 180, 0});
    // The grooms stand under a holder at the final spot; the ending tweens their local positions.
    Object& spot = node(e, root, "GroomSpot", {0, 0, 12.0f});
    spot.set_euler({0, 180, 0});
    grooms(e, spot, "Groom", {0, 0, 0});
    row(e, root, "particles", 3, {0, 2.0f, 12.0f}, 1.2f);
    Object& mount = node(e, root, "camera", {0.3f, 2.0f, 17.0f});
    mount.set_euler({10, 180, 0});
    hidden_camera(e, mount, "EndingCamera", {0, 0, 0});
    return root;
}

Object& early_teen(Engine& e) {
    Object& root = finale_root(e, ET::Level07Final, "Teen Years");
    node(e, root, "finishPoint", {0, 0, 12.0f}).set_euler({0, 180, 0});
    grooms(e, root, "Groom", {1.2f, 0, 13.0f});
    figure(e, root, "teacher", person_look(P::Teacher), {-1.5f, 0, 14.0f}, 1.8f, true);
    row(e, root, "particles", 3, {0, 2.0f, 12.0f}, 1.2f);
    hidden_camera(e, root, "EndingCamera", {0, 2.5f, 18.0f});
    return root;
}

Object& adult(Engine& e) {
    Object& root = finale_root(e, ET::Level08Final, "Career Choice");
    node(e, root, "finishPoint", {0, 0, 12.0f}).set_euler({0, 180, 0});
    // Two career stages side by side in front of the final spot.
    set_piece(e, root, "ScinetistCareerStage", L::Set::ScienceStand, {-3.0f, 0.25f, 15.0f}, false);
    set_piece(e, root, "InfluencerCareerStage", L::Set::InfluencerStand, {3.0f, 0.25f, 15.0f}, false);
    grooms(e, root, "ScientistGroom", {-3.0f, 0.5f, 14.0f});
    grooms(e, root, "InfluenceGroom", {3.0f, 0.5f, 14.0f});
    node(e, root, "scientistAdultPoint", {-3.0f, 0.5f, 13.0f}).set_euler({0, 180, 0});
    node(e, root, "scientistMomPoint", {-2.0f, 0.5f, 13.0f}).set_euler({0, 180, 0});
    node(e, root, "influencerAdultPoint", {3.0f, 0.5f, 13.0f}).set_euler({0, 180, 0});
    node(e, root, "influencerMomPoint", {4.0f, 0.5f, 13.0f}).set_euler({0, 180, 0});
    row(e, root, "scientistCoworkers", 4, {-3.0f, 0.5f, 16.5f}, 1.0f, P::Scientist);
    row(e, root, "influencerFans", 5, {3.0f, 0, 11.0f}, 0.9f, P::Fan);
    // What a bad crowd throws: a tomato each.
    for (Object* tomato : row(e, root, "Tomatoes", 5, {3.0f, 1.5f, 11.0f}, 0.9f).children())
        tomato->add<Visual>(L::named_look("Tomato", [] {
            return L::LookParts{L::ball({0, 0, 0}, {0.22f, 0.2f, 0.22f}, L::colours::hex(0xE8322F)),
                                L::fan(L::profiles::star(), {0, 0.1f, 0}, {0.12f, 0.12f, 1}, L::colours::hex(0x4CB050))
                                    .turned({90, 0, 0})};
        }));
    row(e, root, "scientistParticle", 3, {-3.0f, 2.5f, 14.0f}, 1.2f);
    row(e, root, "influencerParticle", 3, {3.0f, 2.5f, 14.0f}, 1.2f);
    hidden_camera(e, root, "scientistCamera", {-3.0f, 2.5f, 20.0f});
    hidden_camera(e, root, "influencerCamera", {3.0f, 2.5f, 20.0f});
    return root;
}

}  // namespace

plat::Template finale_template(ET kind) {
    if (!KZ::Hypercasual::LevelGenerator::IsFinale(kind)) return {};
    return plat::Template{std::string(prop_member(kind)), [kind](Engine& e) -> Object& {
                              Object& root = [&]() -> Object& {
                                  switch (kind) {
                                      case ET::Level01Final: return dating(e);
                                      case ET::Level02Final: return wedding(e);
                                      case ET::Level03Final: return maternity(e);
                                      case ET::Level04Final: return baby(e);
                                      case ET::Level05Final: return toddler(e);
                                      case ET::Level06Final: return kid(e);
                                      case ET::Level07Final: return early_teen(e);
                                      default: return adult(e);  // Level08Final
                                  }
                              }();
                              run::add_stage_ending(kind, root);
                              return root;
                          }};
}

}  // namespace content
