// Each stage's ending as the player meets it: she crosses the finish line with a
// given health, after a Dating level that chose a given husband, and the ending
// shows its staging by band and husband and plays its poses. Health exactly 33
// and 66 count as the middle and the good band everywhere.
#include "gameplay/HoneymoonAnimation.h"
#include "gameplay/HoneymoonHandler.h"
#include "gameplay/Level01Ending.h"
#include "gameplay/Level02Ending.h"
#include "gameplay/Level03Ending.h"
#include "gameplay/Level04Ending.h"
#include "gameplay/Level05Ending.h"
#include "gameplay/Level06Ending.h"
#include "gameplay/Level07Ending.h"
#include "gameplay/Level08Ending.h"
#include "gameplay/StageEndings.h"
#include "gameplay/WingHandler.h"
#include "tests/gameplay/walk_fixture.h"

namespace runtest {
namespace {

using Objects = std::vector<plat::Ref<Object>>;
using Animators = std::vector<plat::Ref<plat::Animator>>;

// The band is written out by hand instead of being worked out from the health, so a shifted
// threshold fails the tests. Band and husband differ in each entry of kCases: health 20 expects
// band 0 with husband 2, so an ending that mixes up the two indexes is caught.
struct Case {
    float health;
    int band;
    int groom;  // the husband chosen at the last Dating ending
};
// Every band once, every husband once, the band edges exactly.
const Case kCases[] = {{20, 0, 2}, {33, 1, 0}, {66, 2, 1}};

// The tests share one pattern: boot with a stored husband, check what already stands in the scene,
// end the level through EndAt, then compare index strings from Which with the expected band or
// husband.
class EndingsTest : public WalkGame {
protected:
    // Boots the stage with the husband of an earlier Dating ending.
    void BootWith(LevelType stage, int groom) {
        // The choice has to be stored before Boot, because stages such as Wedding already show the
        // husband right after booting.
        h.engine().prefs().set_int("GroomNo", groom);
        Boot(stage);
    }
    // Plays the stage once for every case, each on a new launch with the case's husband.
    template <class Check>
    void EachCase(LevelType stage, Check check) {
        // The check runs after the boot but before the finish line, so it can look at the starting
        // scene and must call EndAt or EndWithHusband itself.
        for (const Case& c : kCases) {
            SCOPED_TRACE(c.health);
            BootWith(stage, c.groom);
            check(c);
        }
    }
    // She crosses the finish line with `health` and walks into the ending until its panel opens.
    void EndAt(float health) {
        // The health is set before the crossing because the ending is staged by the health she
        // arrives with.
        SetHealth(health);
        CrossFinish();
        // Either panel counts here, since a bad outcome may open Fail; a test that cares which one
        // compares Opened() afterwards. The limit turns an ending that never opens its panel into
        // a failure instead of an endless run.
        ASSERT_TRUE(h.run_until([&] { return Opened() != Panel::None; }, 3000));
        h.advance_game(0.5);  // the ending's tweens settle
    }
    // The indexes of the objects shown, as "0", "12", "" ...
    static std::string Which(const Objects& list) {
        // Comparing the whole string checks both sides at once: "1" means that object 1 is shown
        // and that all the others are hidden. Nothing shown, or an empty list, gives "".
        std::string out;
        for (std::size_t i = 0; i < list.size(); ++i)
            if (list[i]->active_self()) out += std::to_string(i);
        return out;
    }
    // An animator counts as shown when the object that carries it is active, whatever pose it
    // plays.
    static std::string Which(const Animators& list) {
        Objects objects;
        for (auto& a : list) objects.push_back(a->object().ref());
        return Which(objects);
    }
    // The string Which gives when all n objects are shown: All(3) is "012", and All(0) is "".
    static std::string All(std::size_t n) {
        std::string out;
        for (std::size_t i = 0; i < n; ++i) out += std::to_string(i);
        return out;
    }
    // The "Ending" pose with its band.
    static bool Posed(const plat::Animator& a, int band) {
        // The exact float comparison is sound because the bands 0, 1 and 2 have exact float
        // values.
        return a.current_state() == "Ending" && a.get_float(AH::EndingStatus) == static_cast<float>(band);
    }
    // From the Baby stage on: the husband of the Dating choice stands there from
    // the start; she ends the level, and he takes the pose of her band.
    void EndWithHusband(const Case& c, const Animators& husbands) {
        // This has to come before EndAt; afterwards it could not tell a husband present from the
        // start from one who appears only at the ending.
        EXPECT_EQ(Which(husbands), std::to_string(c.groom)) << "shown from the start";
        EndAt(c.health);
        // The husband picks the animator and the band picks the pose: health 66 with husband 1
        // expects husbands[1] to hold EndingStatus 2.
        EXPECT_TRUE(Posed(*husbands[static_cast<std::size_t>(c.groom)], c.band));
    }
};

TEST_F(EndingsTest, EachStageIsAnsweredByItsOwnEndingAndAMissingOneSaysWhich) {
    Boot(LevelType::Kid);  // only the Kid finale is in the scene
    // The cast to the base type makes both sides the same pointer type, so this checks that For
    // returns the very instance in the scene.
    EXPECT_EQ(StageEndings::For(LevelType::Kid), static_cast<StageEnding*>(Level06Ending::Instance().get()));
    EXPECT_EQ(StageEndings::Current(), StageEndings::For(LevelType::Kid));
    // None has no ending at all, so For answers null without throwing. EarlyTeen does have one
    // that is absent from this scene: there Find answers null and For throws.
    EXPECT_EQ(StageEndings::For(LevelType::None), nullptr);
    EXPECT_EQ(StageEndings::Find(LevelType::EarlyTeen), nullptr);
    try {
        StageEndings::For(LevelType::EarlyTeen);
        // Reached only when For returns normally, which would otherwise let the test pass without
        // any exception.
        ADD_FAILURE() << "an ending that is not in the scene was found";
    } catch (const plat::MissingReference& e) {
        EXPECT_NE(std::string(e.what()).find("Level07Ending"), std::string::npos) << e.what();
    }
}

TEST_F(EndingsTest, DatingBoyfriendByBandAndTheHusbandChoiceItLeaves) {
    EachCase(LevelType::Dating, [&](const Case& c) {
        EndAt(c.health);
        auto e = Level01Ending::Instance();
        // The order of this list matters, since a position in it stands for a band: hobbo 0,
        // builder 1, rich boy 2.
        EXPECT_EQ(Which(Objects{e->hobboParticle, e->builderParticle, e->richBoyParticle}), std::to_string(c.band));
        // In band 0 both flags are expected to be false.
        EXPECT_EQ(e->builder->get_bool("FinalAction"), c.band == 1);
        EXPECT_EQ(e->richBoy->get_bool("FinalAction"), c.band == 2);
        // Each case boots with a stored husband that differs from its band (2 becomes 0, 0 becomes
        // 1, 1 becomes 2), so a choice that is never written cannot pass.
        EXPECT_EQ(DataConstants::GroomNo(), c.band);
    });
}

TEST_F(EndingsTest, WeddingGroomByChoiceOutcomeByBand) {
    EachCase(LevelType::Wedding, [&](const Case& c) {
        auto e = Level02Ending::Instance();
        EXPECT_EQ(Which(e->Groom), std::to_string(c.groom)) << "shown from the first frame";
        EndAt(c.health);
        EXPECT_EQ(Which(Objects{e->fail, e->normal, e->pass}), std::to_string(c.band));
        plat::Animator& groom = *e->Groom[c.groom];
        EXPECT_EQ(groom.get_float("GroomStatus"), c.band);
        EXPECT_TRUE(groom.get_bool("Pass"));
        EXPECT_TRUE(e->priest->get_bool("CloseBook"));
        // The place goes by band, not by husband: at health 66, Groom[1] stands at
        // groomPositon[2].
        EXPECT_EQ(groom.object().local_position(), e->groomPositon[c.band]);
    });
}

TEST_F(EndingsTest, AStoredHusbandChoiceOutsideTheThreeReadsAsTheFirstAndTheLevelEnds) {
    // One value above the range and one below it, so both limits are covered.
    for (int stored : {7, -2}) {
        SCOPED_TRACE(stored);
        BootWith(LevelType::Wedding, stored);
        EXPECT_EQ(Which(Level02Ending::Instance()->Groom), "0");
        EXPECT_TRUE(h.log().has_warning("Endings: the husband choice GroomNo holds " + std::to_string(stored) +
                                        ", outside 0 to 2; it reads as 0"));
        EXPECT_EQ(DataConstants::GroomNo(), 0) << "written back, so the line comes once";
        EndAt(50);
        EXPECT_EQ(Opened(), Panel::Win);
    }
    EXPECT_TRUE(h.log().texts(plat::LogLevel::Error).empty()) << h.log().texts(plat::LogLevel::Error).front();
}

TEST_F(EndingsTest, MaternityHusbandByChoiceOutcomeByBandWingsOnlyWhenTheAngelCame) {
    for (const Case& c : kCases) {
        for (bool picked : {false, true}) {
            SCOPED_TRACE(std::to_string(c.health) + (picked ? " with the angel" : ""));
            BootWith(LevelType::Maternity, c.groom);
            // The honeymoon lies on the way, so it is played through before the angel is picked up
            // and the level ended.
            ThroughHoneymoon();
            if (picked) Detection().BabyAngel(N::BabyAngel);
            EndAt(c.health);
            auto e = Level03Ending::Instance();
            // Despite their names, these sets are indexed by husband and not by outcome: health 20
            // with husband 2 expects a figure from goodHusband together with the Bad staging.
            const std::vector<Husbands>* sets[] = {&e->badHusaband, &e->normalHusband, &e->goodHusband};
            std::string husbands;
            // Each visible figure adds its set's number, so the result equals the single expected
            // digit only if exactly one figure is shown.
            for (int g = 0; g < 3; ++g)
                for (const auto& figure : *sets[g])
                    if (figure.husband->active_self()) husbands += std::to_string(g);
            EXPECT_EQ(husbands, std::to_string(c.groom));
            EXPECT_EQ(Which(Objects{e->Bad, e->Normal, e->Good}), std::to_string(c.band));
            const Objects* wings[] = {&e->badWings, &e->normalWings, &e->goodWings};
            // Without the angel all three wing lists must be hidden; with her, the whole list of
            // the reached band shows and the other two stay hidden.
            for (int b = 0; b < 3; ++b)
                EXPECT_EQ(Which(*wings[b]), picked && b == c.band ? All(wings[b]->size()) : "") << "band " << b;
            EXPECT_EQ(e->curtains->current_state(), "Opening");
        }
    }
}

TEST_F(EndingsTest, BabyHusbandByChoiceParticleByBandPlushToyOnlyWhenGood) {
    EachCase(LevelType::Baby, [&](const Case& c) {
        auto e = Level04Ending::Instance();
        EndWithHusband(c, e->Groom);
        EXPECT_EQ(Which(e->particle), std::to_string(c.band));
        // Comparing two booleans also checks the negative: in bands 0 and 1 the toy must not be in
        // its "Ending" state.
        EXPECT_EQ(e->plushToy->current_state() == "Ending", c.band == 2);
        EXPECT_EQ(e->curatins->current_state(), "Opening");
    });
}

TEST_F(EndingsTest, ToddlerHusbandAndEveryToddlerPoseByBand) {
    EachCase(LevelType::Toddler, [&](const Case& c) {
        auto e = Level05Ending::Instance();
        EndWithHusband(c, e->husband);
        EXPECT_EQ(Which(e->particle), std::to_string(c.band));
        // Without this, an empty list would skip the loop below and pass with no pose checked.
        ASSERT_FALSE(e->toddlers.empty());
        for (auto& toddler : e->toddlers) EXPECT_TRUE(Posed(*toddler, c.band));
    });
}

TEST_F(EndingsTest, KidHusbandAndCameraMountTakeTheirPlacesByHealth) {
    EachCase(LevelType::Kid, [&](const Case& c) {
        auto e = Level06Ending::Instance();
        // Read before the ending runs, as the reference for the bad outcome, where the mount must
        // keep its turn.
        const Vec3 mountTurn = e->camera->object().local_euler();
        EndWithHusband(c, e->Groom);
        plat::Object& groom = e->Groom[c.groom]->object();
        // The husband's place changes at 66 but the mount's at 33, so health 33 expects the
        // husband still at -0.6 with the mount already at 0.75 and turned to 165.
        EXPECT_FLOAT_EQ(groom.local_position().x, c.health >= 66 ? -0.05f : -0.6f);
        plat::Object& mount = e->camera->object();
        EXPECT_FLOAT_EQ(mount.local_position().x, c.health >= 33 ? 0.75f : -0.15f);
        if (c.health >= 33) {
            EXPECT_NEAR(mount.local_euler().y, 165, 0.01);
        } else {
            EXPECT_NEAR(mount.local_euler().y, mountTurn.y, 0.01) << "unturned";
        }
        EXPECT_EQ(e->camera->enabled(), c.band == 0) << "the mount's own animation plays for a bad outcome";
        EXPECT_EQ(Which(e->particles), std::to_string(c.band));
    });
}

TEST_F(EndingsTest, EarlyTeenHusbandFromTheStartTeacherAndParticleByBand) {
    EachCase(LevelType::EarlyTeen, [&](const Case& c) {
        auto e = Level07Ending::Instance();
        EndWithHusband(c, e->Groom);
        // The teacher takes the same band as the husband: at health 33 both hold EndingStatus 1.
        EXPECT_TRUE(Posed(*e->teacher, c.band));
        EXPECT_EQ(Which(e->particles), std::to_string(c.band));
        EXPECT_TRUE(e->EndingCamera->active_self());
    });
}

TEST_F(EndingsTest, AdultCareerStageAudienceAndTomatoes) {
    // The career is a third input beside health and husband, so this test has its own cases; the
    // bad band is run for both careers because only the influencer's crowd brings tomatoes.
    struct AdultCase {
        N gate;  // the career she takes; None: she takes neither
        float health;
        int groom;
    } cases[] = {{N::ScientistCareer, 20, 1},
                 {N::InfluencerCareer, 20, 2},
                 {N::InfluencerCareer, 66, 0},
                 {N::ScientistCareer, 50, 0},
                 {N::None, 50, 2}};
    for (const AdultCase& c : cases) {
        SCOPED_TRACE(std::string(plat::name_of(c.gate)) + " at " + std::to_string(c.health));
        BootWith(LevelType::Adult, c.groom);
        auto e = Level08Ending::Instance();
        // Joining the two strings gives "" only if neither career's list shows a husband.
        EXPECT_EQ(Which(e->ScientistGroom) + Which(e->InfluenceGroom), "") << "no husband before the choice";
        const bool scientist = c.gate == N::ScientistCareer;
        const bool influencer = c.gate == N::InfluencerCareer;
        if (c.gate != N::None) {
            // The gate comes before EndAt, which then sets the health, so a health change made by
            // the gate does not alter the expected band.
            WalkInto(c.gate);
            EXPECT_EQ(Which(scientist ? e->ScientistGroom : e->InfluenceGroom), std::to_string(c.groom));
        }
        // Health 20 gives band 0, 50 gives band 1 and 66 gives band 2.
        const int band = StatsHandler::Band(c.health);
        EndAt(c.health);
        EXPECT_EQ(e->ScinetistCareerStage->object().active_self(), scientist);
        EXPECT_EQ(e->InfluencerCareerStage->object().active_self(), influencer);
        EXPECT_EQ(Which(e->scientistCoworkers), scientist ? All(e->scientistCoworkers.size()) : "");
        EXPECT_EQ(Which(e->influencerFans), influencer ? All(e->influencerFans.size()) : "");
        // The expected count comes from the fans, not from the tomato list: one tomato is shown
        // for each fan, and any further ones must stay hidden.
        EXPECT_EQ(Which(e->Tomatoes), influencer && band == 0 ? All(e->influencerFans.size()) : "");
        EXPECT_EQ(Which(e->scientistParticle), scientist ? std::to_string(band) : "");
        EXPECT_EQ(Which(e->influencerParticle), influencer ? std::to_string(band) : "");
        EXPECT_EQ(e->scientistCamera->active_self(), scientist);
        EXPECT_EQ(e->influencerCamera->active_self(), influencer);
        // With no career taken there is no husband on a stage to look at, so currentGroom is read
        // only behind this condition.
        if (c.gate != N::None) {
            EXPECT_TRUE(Posed(*e->currentGroom, band));
            for (auto& a : scientist ? e->scientistCoworkers : e->influencerFans) EXPECT_TRUE(Posed(*a, band));
        }
        EXPECT_EQ(Opened(), band == 0 ? Panel::Fail : Panel::Win) << "the level ends with or without a career";
    }
}

// ---- the honeymoon ----

TEST_F(EndingsTest, TheHoneymoonShowsTheChosenHusbandAndStartsTheCoupleAMomentAfterItShows) {
    BootWith(LevelType::Maternity, 2);
    // Health 10 lies in the bad band while the stored husband is 2, so a bed that chose its figure
    // by health would show the wrong one.
    SetHealth(10);
    auto bed = HoneymoonHandler::Instance();
    std::string shown;
    // One character per figure in the order bad, normal, good, so "--x" also requires each set to
    // hold exactly one figure.
    for (auto* set : {&bed->bad, &bed->normal, &bed->good})
        for (const auto& figure : *set) shown += figure.husband->active_self() ? "x" : "-";
    EXPECT_EQ(shown, "--x") << "the good husband whatever her health";

    Start();
    // Placing her 8 units short of the bed's gate leaves only a short walk until the honeymoon
    // begins.
    Heroine().set_position({0, Heroine().position().y, Gate(N::HoneymoonBed).object().position().z - 8});
    Object& couple = bed->honeymoonCouple.checked();
    plat::Animator& controller = *couple.get<HoneymoonAnimation>()->couple;
    ASSERT_TRUE(h.run_until([&] { return couple.active_self(); }, 600));
    EXPECT_FALSE(controller.enabled());
    // The couple's delay must run on game time: 30 steps at time scale 0 may not start the
    // controller, while 0.15 s of game time at scale 1 must.
    h.engine().time().set_time_scale(0);  // a paused game holds the couple still
    h.steps(30);
    EXPECT_FALSE(controller.enabled());
    h.engine().time().set_time_scale(1);
    h.advance_game(0.15);
    EXPECT_TRUE(controller.enabled());

    // The cleared flag marks the end of the honeymoon; the emptied bed and the curtains are
    // checked only after it.
    ASSERT_TRUE(h.run_until([&] { return !Runner().hasHoneymoon; }, 3000));
    EXPECT_EQ(Which(bed->bedsStuff), "") << "the bed is emptied";
    EXPECT_EQ(bed->curtains->current_state(), "Opening");
}

}  // namespace
}  // namespace runtest
