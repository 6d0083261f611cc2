/*
 * Gives the heroine a dispatcher that holds pairs of rival gates, and builds the level's
 * surroundings under one root. The two functions share no state: one adds a component to the
 * heroine, the other creates its own objects and hands references to the prop manager on the root.
 * Of those objects only the sunny sky starts active; the rest wait to be switched on.
 */
#include "content/Visual.h"
#include "content/scene/scene_parts.h"
#include "content/templates/parts.h"
#include "gameplay/ObstacleDetection.h"
#include "levelgen/EnvoirnmentPropManager.h"
#include "platform/anim/renderer.h"
#include "platform/scene/engine.h"

namespace content::scene {

namespace LG = KZ::Hypercasual::LevelGenerator;
using LG::ObstacleName;
using plat::Color;
using plat::Object;
using plat::Vec3;

void add_contact_dispatch(plat::Engine&, plat::Object& heroine) {
    auto& d = heroine.add<ObstacleDetection>();
    // Pairs of environment gates: the first of a pair taken counts, the other does nothing.
    const std::pair<ObstacleName, ObstacleName> pairs[] = {
        {ObstacleName::RainyWeather, ObstacleName::SunnyWeather},
        {ObstacleName::NightDay, ObstacleName::WindGate},
        {ObstacleName::GoodChair, ObstacleName::BadChair},
        {ObstacleName::GoodRug, ObstacleName::BadRug},
        {ObstacleName::GoodWeddingDecor, ObstacleName::BadWeddingDecor},
        {ObstacleName::ScientistCareer, ObstacleName::InfluencerCareer},
        {ObstacleName::MathProblemRight, ObstacleName::MathProblemWrong},
        {ObstacleName::HealthyFoodRight, ObstacleName::HealthyFoodWrong},
        {ObstacleName::MoreApplesRight, ObstacleName::MoreApplesWrong},
        {ObstacleName::MuscularArmRight, ObstacleName::MuscularArmWrong},
    };
    // Each pair starts with its flag false, as no gate has been met when the heroine is built.
    for (auto [a, b] : pairs) d.envoirnmentDetection.push_back({a, b, false});
}

void add_environment(plat::Engine& e) {
    using namespace parts;
    Object& root = e.create_object("Environment");
    auto& pm = root.add<LG::EnvoirnmentPropManager>();
    pm.moveTimer = 1.5f;  // rug roll-out, seconds
    pm.delay = 0.07f;

    // The skies and the fireworks share one size and centre, so they enclose the same space and
    // differ only in colour and in whether they start active.
    auto set = [&](const char* name, Color sky, bool on) -> plat::Ref<Object> {
        Object& o = shape(e, root, name, Shape::Sphere, {400, 400, 400}, sky, {0, 0, 100});
        o.set_layer(kDecorLayer);
        o.set_active(on);
        return o.ref();
    };
    pm.sunny = set("sunny", Color{0.55f, 0.8f, 1.0f}, true);
    pm.rainy = set("rainy", Color{0.45f, 0.5f, 0.6f}, false);
    pm.night = set("night", Color{0.05f, 0.05f, 0.2f}, false);
    pm.windy = set("windy", Color{0.7f, 0.75f, 0.8f, 0.4f}, false);
    pm.fireworks = set("fireworks", Color{1.0f, 0.7f, 0.3f, 0.5f}, false);

    // The hider is a track-coloured plane one unit deep along +z from its pivot.
    Object& hider = node(e, root, "RugHider", {}, false);
    // Centred at z 0.5 with a depth of 1, the plane spans 0 to 1 from the hider's pivot. Scaling
    // the hider by 4 along z would make it span 0 to 4 with the near edge still in place.
    shape(e, hider, "Cover", Shape::Plane, {1, 0.01f, 1}, palette::road, {0, 0.02f, 0.5f});
    pm.rugHidder = hider.ref();
    auto rug = [&](const char* name, Color c) {
        Object& o = node(e, root, name, {}, false);
        o.add<Visual>(Shape::Cylinder, Vec3{3.0f, 0.3f, 0.3f}, c);
        return plat::Ref<plat::SkinnedMesh>(o.add<plat::SkinnedMesh>(1));
    };
    pm.goodRug = rug("GoodRollingRug", Color{0.8f, 0.1f, 0.15f});
    pm.badRug = rug("BadRollingRug", Color{0.5f, 0.45f, 0.35f});

    // A depth of 600 centred at z 250 covers -50 to 550, so the ground also reaches behind the
    // origin; at y -0.5 it lies below it.
    Object& ground =
        shape(e, root, "LevelGround", Shape::Plane, {200, 0.01f, 600}, Color{0.2f, 0.5f, 0.7f}, {0, -0.5f, 250});
    ground.set_active(false);  // switched on once a level is built
    pm.water = ground.ref();
}

}  // namespace content::scene
