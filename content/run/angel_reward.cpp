// The baby-angel reward on the heroine: where each stage's heroine model wears
// the wings and the halo, the wing, halo and baby-angel templates, and the
// points the two angels follow on either side of her.
#include "content/looks/wearables.h"
#include "content/run/run_parts.h"
#include "content/run/wear.h"
#include "gameplay/AnimationHandler.h"
#include "gameplay/BabyAngelFollow.h"
#include "gameplay/WingHandler.h"

namespace content::run {

namespace {

using plat::Engine;
using plat::Object;
using AH = AnimationHandler;

namespace L = looks;

// Wings grow from a fifth of their size, the halo from half of it.
plat::Template wings_template() {
    return {"Angel Wings", [](Engine& e) -> Object& {
                Object& w = e.create_object("Angel Wings");
                w.add<Visual>(L::named_look("Angel Wings", [] { return L::wings(); }));
                w.set_local_scale({0.2f, 0.2f, 0.2f});
                return w;
            }};
}

plat::Template halo_template() {
    return {"Halo", [](Engine& e) -> Object& {
                Object& h = e.create_object("Halo");
                h.add<Visual>(L::named_look("Halo", [] { return L::halo(); }));
                h.set_local_scale({1, 1, 1});
                return h;
            }};
}

// A small angel flying at the heroine's shoulder height, in blue or green pants.
// It appears just behind her, where the camera sees it fly up to her side.
plat::Template baby_angel_template() {
    return {
        "Baby Angel", [](Engine& e) -> Object& {
            Object& angel = e.create_object("Baby Angel");
            const Object* heroine = e.find_with_tag("Player");
            angel.set_position(heroine ? heroine->position() + plat::Vec3{0, 0.9f, -2.5f} : plat::Vec3{0, 1.4f, 0});
            auto& follow = angel.add<BabyAngelFollow>();
            parts::figure(
                e, angel, "Cherub",
                L::named_look("Cherub",
                              [] { return L::join(L::person(L::Person::Cherub), L::little_wings(L::Build::Baby)); }),
                {}, 0.5f, true);
            auto pants = [](L::Color colour) {
                return L::garment(L::Build::Baby,
                                  {L::Top::None, L::Bottom::Shorts, 0, 0, L::Detail::None, colour, colour, colour});
            };
            follow.bluePants =
                wear(
                    e, angel, "Blue Pants", [pants] { return pants(L::colours::hex(0x5A8CFF)); }, false, 0.5f)
                    .ref();
            follow.greenPants =
                wear(
                    e, angel, "Green Pants", [pants] { return pants(L::colours::hex(0x4CC38A)); }, false, 0.5f)
                    .ref();
            return angel;
        }};
}

}  // namespace

void add_angel_reward(Engine& e, Object& heroine, AnimationHandler& models) {
    auto& handler = heroine.add<WingHandler>();
    handler.isSpawnBaby = true;
    handler.wing = wings_template();
    handler.halo = halo_template();
    handler.babyAngles = baby_angel_template();
    // One row per heroine model in the order of the life stages; the honeymoon heroine last.
    AH::Model AH::*const rows[] = {&AH::datingWomen, &AH::pregnantWomen, &AH::babyWomen, &AH::toddlerMom,
                                   &AH::kidMom,      &AH::earlyTeenMom,  &AH::adultMom,  &AH::honeymoonWomen};
    for (AH::Model AH::*row : rows) {
        Object& model = (models.*row)->object();
        const float h = figure_height(model);
        handler.wings.push_back({parts::node(e, model, "WingPoint", {0, 0.72f * h, -0.25f}).ref(),
                                 parts::node(e, model, "HaloPoint", {0, 0.9f * h, 0}).ref()});
    }
    handler.leftBabyTarget = parts::node(e, heroine, "LeftBabyTarget", {-1.3f, 1.4f, -0.6f}).ref();
    handler.rightBabyTarget = parts::node(e, heroine, "RightBabyTarget", {1.3f, 1.4f, -0.6f}).ref();
}

}  // namespace content::run
