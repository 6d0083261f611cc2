// The level records and the template catalogue the game ships: each record loads
// through the asset loader, is playable for its stage by the rules of the game's
// own templates and scene (which gates pair, which are ad or career gates, which
// gate reveals a prop, how fast and how wide she runs), and only names members
// the catalogue has a template for.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "content/install.h"
#include "gameplay/MovementController.h"
#include "gameplay/ObstacleDetection.h"
#include "gameplay/ObstacleHandler.h"
#include "levelgen/EnvoirnmentHandler.h"
#include "levelgen/LevelAssetReader.h"
#include "platform/assets/assets.h"
#include "platform/testing/harness.h"

namespace {

using namespace KZ::Hypercasual::LevelGenerator;
using plat::AsyncStatus;

constexpr int kLevelCount = 8;
constexpr float kTrackTop = 0.5f;

std::string address_of(int n) { return "Assets/_Data/Levels/Level 0" + std::to_string(n) + ".asset"; }

struct Stage {
    LevelType type;
    EnviornmentTypes finale;
};
// Life order: Kid (LevelType 7) comes before EarlyTeen (6).
const Stage kStages[kLevelCount] = {
    {LevelType::Dating, EnviornmentTypes::Level01Final},    {LevelType::Wedding, EnviornmentTypes::Level02Final},
    {LevelType::Maternity, EnviornmentTypes::Level03Final}, {LevelType::Baby, EnviornmentTypes::Level04Final},
    {LevelType::Toddler, EnviornmentTypes::Level05Final},   {LevelType::Kid, EnviornmentTypes::Level06Final},
    {LevelType::EarlyTeen, EnviornmentTypes::Level07Final}, {LevelType::Adult, EnviornmentTypes::Level08Final},
};

struct ShippedData : ::testing::Test {
    plat::testing::Harness h{content::install};
    std::shared_ptr<const Level> levels[kLevelCount];
    std::shared_ptr<const PrefabsInfo> catalogue;
    std::map<ObstacleName, plat::Object*> gates_;
    std::map<EnviornmentTypes, plat::Object*> props_;

    // A gate's handler as its template places it.
    const ObstacleHandler& gate(ObstacleName n) {
        auto& o = gates_[n];
        if (!o) o = &make("Assets/_Data/Templates/Obstacles/" + plat::name_of(n));
        return *plat::Ref<ObstacleHandler>(o->get<ObstacleHandler>());
    }
    // The gate whose pickup reveals a prop kind, as its template says; None for a prop without a reveal.
    ObstacleName revealed_by(EnviornmentTypes kind) {
        auto& o = props_[kind];
        if (!o) o = &make("Assets/_Data/Templates/Props/" + plat::name_of(kind));
        auto* handler = o->get<EnvoirnmentHandler>();
        return handler ? handler->ObstacleName : ObstacleName::None;
    }
    // The scene's environment gate pairs.
    const std::vector<EnvoirnmentDetection>& pairs() { return ObstacleDetection::Instance()->envoirnmentDetection; }
    MovementController& runner() { return MovementController::Instance().checked(); }

    plat::Object& make(const std::string& address) {
        plat::TemplateRef ref(address);
        ref.load_async(h.engine());
        h.steps(1);
        return ref.instantiate(h.engine(), {0, -100, 0}, {});
    }

    void SetUp() override {
        h.boot();
        auto& assets = h.engine().service<plat::Assets>();
        plat::AsyncOp<Level> ops[kLevelCount];
        for (int n = 1; n <= kLevelCount; ++n) ops[n - 1] = assets.load_async<Level>(address_of(n));
        auto info = assets.load_async<PrefabsInfo>(kPrefabsInfoAddress);
        h.steps(1);
        for (int i = 0; i < kLevelCount; ++i) {
            ASSERT_EQ(ops[i].status(), AsyncStatus::Succeeded) << address_of(i + 1) << ": " << ops[i].error();
            levels[i] = ops[i].result();
        }
        ASSERT_EQ(info.status(), AsyncStatus::Succeeded) << info.error();
        catalogue = info.result();
    }
};

TEST_F(ShippedData, EachRecordIsPlayableForItsStage) {
    for (int i = 0; i < kLevelCount; ++i) {
        const Level& l = *levels[i];
        SCOPED_TRACE(address_of(i + 1));
        EXPECT_EQ(l.levelType, kStages[i].type);
        EXPECT_FALSE(l.LevelName.empty());

        // The finale comes first among the props, at unit scale, and ends the run.
        ASSERT_FALSE(l.enviornment.empty());
        const EnviornmentData& finale = l.enviornment.front();
        EXPECT_EQ(finale.name, kStages[i].finale);
        EXPECT_EQ(finale.scale, plat::Vec3::one());
        float finish = finale.position.z;
        float seconds = finish / runner().moveSpeed;  // before any speed upgrade
        EXPECT_GE(seconds, 30);
        EXPECT_LE(seconds, 60);

        // One DoubleBlock track, unrotated, reaching past the finale.
        ASSERT_TRUE(l.tracks.has_value());
        EXPECT_EQ(l.tracks->type, TrackTypes::DoubleBlock);
        EXPECT_GT(l.tracks->position.z + l.tracks->scale.z, finish + 10);
        EXPECT_EQ(l.tracks->scale.x, 1);
        EXPECT_EQ(l.tracks->scale.y, 1);

        std::set<ObstacleName> present;
        bool good_left = false, good_right = false, bad_left = false, bad_right = false, ad_gate = false;
        int cash = 0;
        float last_z = 0;
        for (const ObstacleData& o : l.obstacles) {
            present.insert(o.name);
            EXPECT_NE(o.name, ObstacleName::None);
            EXPECT_FLOAT_EQ(o.position.y, kTrackTop) << plat::name_of(o.name);
            EXPECT_LT(std::fabs(o.position.x), runner().maxClamp) << plat::name_of(o.name);
            EXPECT_GE(o.position.z, 15) << plat::name_of(o.name);
            EXPECT_LE(o.position.z, finish - 10) << plat::name_of(o.name);
            EXPECT_GE(o.position.z, last_z) << "obstacles are listed by z";
            last_z = o.position.z;
            EXPECT_EQ(o.scale, plat::Vec3{});
            if (o.name == ObstacleName::Cash) ++cash;
            if (gate(o.name).isAdBased) ad_gate = true;
            if (gate(o.name).isCareerBased || o.value == 0) continue;
            bool left = o.position.x<0, right = o.position.x> 0;
            if (o.value > 0) good_left |= left, good_right |= right;
            if (o.value < 0) bad_left |= left, bad_right |= right;
        }
        EXPECT_TRUE(good_left && good_right && bad_left && bad_right) << "good and bad choices on both sides";
        EXPECT_GE(cash, 15);
        EXPECT_TRUE(present.count(ObstacleName::MovingCash));
        EXPECT_TRUE(ad_gate);
        // An environment gate acts only as one of a pair, the first taken: each one
        // on the track has its pair in the scene, and the other gate of it beside it.
        for (ObstacleName n : present) {
            const ObstacleHandler& g = gate(n);
            if (g.obstacleCategory != ObstacleCategory::Enviornment || g.isAdBased) continue;
            bool paired = false;
            for (const auto& pair : pairs()) paired |= pair.Envoirnment == n || pair.Opposite == n;
            EXPECT_TRUE(paired) << plat::name_of(n) << " belongs to no pair and never acts";
        }
        for (const auto& pair : pairs())
            EXPECT_EQ(present.count(pair.Envoirnment), present.count(pair.Opposite))
                << plat::name_of(pair.Envoirnment) << " without its pair";

        // Every revealed prop has its gate on this level, and stays hidden until revealed.
        for (std::size_t p = 1; p < l.enviornment.size(); ++p) {
            const EnviornmentData& prop = l.enviornment[p];
            const ObstacleName by = revealed_by(prop.name);
            if (by == ObstacleName::None) continue;  // the ramp: no reveal
            EXPECT_TRUE(present.count(by)) << plat::name_of(prop.name) << " has no gate";
            EXPECT_EQ(prop.scale, plat::Vec3{}) << plat::name_of(prop.name);
        }
    }
}

TEST_F(ShippedData, StagesCarryTheirSpecialGates) {
    auto has = [](const Level& l, ObstacleName n) {
        for (const auto& o : l.obstacles)
            if (o.name == n) return true;
        return false;
    };
    const Level& wedding = *levels[1];
    const Level& maternity = *levels[2];
    const Level& adult = *levels[7];
    // The honeymoon bed on the Maternity track, in a clear stretch, before the maternity dresses.
    ASSERT_TRUE(has(maternity, ObstacleName::HoneymoonBed));
    for (const auto& o : maternity.obstacles) {
        if (o.name == ObstacleName::HoneymoonBed) continue;
        EXPECT_TRUE(o.position.z < 100 || o.position.z > 118) << plat::name_of(o.name) << " in the honeymoon stretch";
        if (o.name == ObstacleName::GoodMaternityDress || o.name == ObstacleName::BadMaternityDress ||
            o.name == ObstacleName::Seagways) {
            EXPECT_GT(o.position.z, 120);
        }
    }
    // The career choice is the Adult level's first row and spans the track.
    ASSERT_GE(adult.obstacles.size(), 2u);
    EXPECT_EQ(adult.obstacles[0].name, ObstacleName::ScientistCareer);
    EXPECT_EQ(adult.obstacles[1].name, ObstacleName::InfluencerCareer);
    EXPECT_EQ(adult.obstacles[0].position.z, adult.obstacles[1].position.z);
    EXPECT_LT(adult.obstacles[0].position.x * adult.obstacles[1].position.x, 0);
    // Career and wedding-only gates stay on their own stage's level.
    for (int i = 0; i < kLevelCount; ++i) {
        SCOPED_TRACE(address_of(i + 1));
        const Level& l = *levels[i];
        if (i != 7) {
            for (const auto& o : l.obstacles)
                EXPECT_FALSE(gate(o.name).isCareerBased || o.name == ObstacleName::ScientistCareer)
                    << plat::name_of(o.name);
        }
        if (i != 1) {
            EXPECT_FALSE(has(l, ObstacleName::Fireworks) || has(l, ObstacleName::GoodWeddingDecor));
        }
        if (i != 2) {
            EXPECT_FALSE(has(l, ObstacleName::HoneymoonBed));
        }
    }
    // The Wedding level exercises every environment gate of its stage, with its props.
    for (auto n : {ObstacleName::GoodChair, ObstacleName::GoodRug, ObstacleName::SunnyWeather, ObstacleName::NightDay,
                   ObstacleName::Fireworks, ObstacleName::GoodWeddingDecor})
        EXPECT_TRUE(has(wedding, n)) << plat::name_of(n);
    EXPECT_GT(wedding.enviornment.size(), 1u);
}

template <class List, class Key>
void expect_catalogue_list(const List& list, Key key, const std::string& folder, int members) {
    std::set<int> seen;
    for (const auto& e : list) {
        int v = static_cast<int>(e.*key);
        EXPECT_TRUE(seen.insert(v).second) << "duplicate key " << plat::name_of(e.*key);
        EXPECT_NE(v, 0) << "the shared None key has no template";
        EXPECT_EQ(e.assetPrefab.address(), "Assets/_Data/Templates/" + folder + "/" + plat::name_of(e.*key));
    }
    EXPECT_EQ(static_cast<int>(seen.size()), members);
}

TEST_F(ShippedData, CatalogueHasOneTemplatePerMemberAndEveryRecordFindsIt) {
    const PrefabsInfo& c = *catalogue;
    expect_catalogue_list(c.obstaclesDatas, &ObstaclesData::name, "Obstacles", 130);
    expect_catalogue_list(c.enviornmentPropDatas, &EnviornmentPropData::name, "Props", 26);
    expect_catalogue_list(c.trackOnlyDatas, &TracksOnlyData::type, "Tracks", 1);
    EXPECT_TRUE(c.collectableDatas.empty());
    EXPECT_TRUE(c.interactionsDatas.empty());

    std::set<ObstacleName> obstacles;
    std::set<EnviornmentTypes> props;
    for (const auto& e : c.obstaclesDatas) obstacles.insert(e.name);
    for (const auto& e : c.enviornmentPropDatas) props.insert(e.name);
    for (int i = 0; i < kLevelCount; ++i) {
        SCOPED_TRACE(address_of(i + 1));
        for (const auto& o : levels[i]->obstacles) EXPECT_TRUE(obstacles.count(o.name)) << plat::name_of(o.name);
        for (const auto& p : levels[i]->enviornment) EXPECT_TRUE(props.count(p.name)) << plat::name_of(p.name);
        EXPECT_TRUE(levels[i]->collectable.empty() && levels[i]->interactions.empty());
    }
}

TEST_F(ShippedData, ABrokenRecordFailsItsLoadWithTheReaderError) {
    // Through the loader: the failure carries the reader's text and nothing is logged or thrown.
    auto& assets = h.engine().service<plat::Assets>();
    auto op = assets.load_async<Level>("Assets/_Data/Levels/PrefabsInfo.asset");
    h.steps(1);
    EXPECT_EQ(op.status(), AsyncStatus::Failed);
    EXPECT_EQ(op.error(), "Assets/_Data/Levels/PrefabsInfo.asset: field collectableDatas: unknown field");
    auto missing = assets.load_async<Level>(address_of(9));
    h.steps(1);
    EXPECT_EQ(missing.error(), "No asset at address \"Assets/_Data/Levels/Level 09.asset\"");
}

}  // namespace
