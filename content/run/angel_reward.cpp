// The baby-angel reward on the heroine: where each stage's heroine model wears
// the wings and the halo, the wing, halo and baby-angel templates, and the
// points the two angels follow on either side of her.
#include "content/run/run_parts.h"
#include "content/run/wear.h"
#include "gameplay/AnimationHandler.h"
#include "gameplay/BabyAngelFollow.h"
#include "gameplay/WingHandler.h"

namespace content::run {

namespace {

using plat::Color;
using plat::Engine;
using plat::Object;
using AH = AnimationHandler;

constexpr Color kFeathers{0.98f, 0.98f, 1.0f};
constexpr Color kGold{1.0f, 0.85f, 0.25f};

// Wings grow from a fifth of their size, the halo from half of it.
plat::Template wings_template() {
    return {"Angel Wings", [](Engine& e) -> Object& {
                Object& w = e.create_object("Angel Wings");
                w.add<Visual>(Shape::Box, plat::Vec3{1.3f, 0.7f, 0.06f}, kFeathers);
                w.set_local_scale({0.2f, 0.2f, 0.2f});
                return w;
            }};
}

plat::Template halo_template() {
    return {"Halo", [](Engine& e) -> Object& {
                Object& h = e.create_object("Halo");
                h.add<Visual>(Shape::Cylinder, plat::Vec3{0.16f, 0.02f, 0.16f}, kGold);
                h.set_local_scale({1, 1, 1});
                return h;
            }};
}

// A small angel flying at the heroine's shoulder height, in blue or green pants.
// It appears just behind her, where the camera sees it fly up to her side.
plat::Template baby_angel_template() {
    return {"Baby Angel", [](Engine& e) -> Object& {
                Object& angel = e.create_object("Baby Angel");
                const Object* heroine = e.find_with_tag("Player");
                angel.set_position(heroine ? heroine->position() + plat::Vec3{0, 0.9f, -2.5f} : plat::Vec3{0, 1.4f, 0});
                auto& follow = angel.add<BabyAngelFollow>();
                parts::figure(e, angel, "Cherub", parts::palette::skin, {}, 0.5f, true);
                parts::shape(e, angel, "Little Wings", Shape::Box, {0.5f, 0.25f, 0.04f}, kFeathers, {0, 0.35f, -0.12f});
                follow.bluePants = wear(e, angel, "Blue Pants", Wear::Legs, {0.3f, 0.45f, 0.9f}, false, 0.5f).ref();
                follow.greenPants = wear(e, angel, "Green Pants", Wear::Legs, {0.3f, 0.8f, 0.4f}, false, 0.5f).ref();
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
                                 parts::node(e, model, "HaloPoint", {0, h + 0.05f, 0}).ref()});
    }
    handler.leftBabyTarget = parts::node(e, heroine, "LeftBabyTarget", {-1.3f, 1.4f, -0.6f}).ref();
    handler.rightBabyTarget = parts::node(e, heroine, "RightBabyTarget", {1.3f, 1.4f, -0.6f}).ref();
}

}  // namespace content::run
