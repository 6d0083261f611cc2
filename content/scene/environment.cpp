#include "content/Visual.h"
#include "content/looks/world.h"
#include "content/scene/scene_parts.h"
#include "content/scene/stage_ground.h"
#include "content/templates/parts.h"
#include "gameplay/ObstacleDetection.h"
#include "levelgen/EnvoirnmentPropManager.h"
#include "platform/anim/renderer.h"
#include "platform/scene/engine.h"

namespace content::scene {

namespace LG = KZ::Hypercasual::LevelGenerator;
using LG::ObstacleName;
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

    // The skies the gates bring: a gradient from the top of the screen to the horizon.
    auto set = [&](const char* name, looks::Weather weather, bool on) -> plat::Ref<Object> {
        Object& o = node(e, root, name, {0, 0, 100}, on);
        const looks::SkyColours sky = looks::sky(weather);
        auto& v = o.add<Visual>(Shape::Sky, Vec3{1, 1, 1}, sky.top);
        v.lower = sky.horizon;
        o.set_layer(kDecorLayer);
        return o.ref();
    };
    pm.sunny = set("sunny", looks::Weather::Sunny, true);
    pm.rainy = set("rainy", looks::Weather::Rainy, false);
    pm.night = set("night", looks::Weather::Night, false);
    pm.windy = set("windy", looks::Weather::Windy, false);
    pm.fireworks = set("fireworks", looks::Weather::Fireworks, false);

    // The hider is a track-coloured plane one unit deep along +z from its pivot.
    Object& hider = node(e, root, "RugHider", {}, false);
    dressed(e, hider, "Cover", looks::named_look("Rug Cover", [] { return looks::set_piece(looks::Set::RugCover); }),
            {0, 0.02f, 0.5f})
        .get<Visual>()
        ->size = {1, 0.01f, 1};
    pm.rugHidder = hider.ref();
    auto rug = [&](const char* name, looks::Set look) {
        Object& o = node(e, root, name, {}, false);
        o.add<Visual>(looks::named_look(name, [look] { return looks::set_piece(look); }));
        return plat::Ref<plat::SkinnedMesh>(o.add<plat::SkinnedMesh>(1));
    };
    pm.goodRug = rug("GoodRollingRug", looks::Set::GoodRugRoll);
    pm.badRug = rug("BadRollingRug", looks::Set::BadRugRoll);

    // The ground beside the road, in the colour of the stage, switched on once a level is built.
    Object& ground = node(e, root, "LevelGround", {0, -0.5f, 250}, false);
    ground.add<StageGround>();
    pm.water = ground.ref();
}

}  // namespace content::scene
