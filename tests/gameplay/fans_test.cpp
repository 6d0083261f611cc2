// The Adult level's crowd as the player meets it: after she takes a career
// gate, every health change fits the crowd to the band (fans spawn, stop where
// they stand, resume), new fans appear within their lane limits, and each fan
// trails its slot.
#include "content/run/animation_controllers.h"
#include "gameplay/FanHandler.h"
#include "levelgen/EnvoirnmentPropManager.h"
#include "tests/gameplay/walk_fixture.h"

namespace runtest {
namespace {


class FansTest : public WalkGame {
protected:
    FanHandler& Fans() { return FanHandler::Instance().checked(); }
    // She takes the influencer's career gate; its own health change comes
    // before the career counts, so the crowd starts with the next change.
    void ChooseCareer() {
        WalkInto(N::InfluencerCareer);
        ASSERT_TRUE(LG::EnvoirnmentPropManager::isCareerSelected.get());
        ASSERT_TRUE(Fans().fanFollowers.empty());
    }
    // A health setting, as the health card makes it.
    void Health(float value) { Stats().UpdateHealthValue(value, false); }
    // Which fans are following ('F') or stopped ('S'), in spawn order.
    std::string Crowd() {
        std::string out;
        for (auto& fan : Fans().fanFollowers) out += fan->stop ? 'S' : 'F';
        return out;
    }
};

TEST_F(FansTest, TheCrowdFollowsTheBandAndStoppedFansWaitWhereTheyStand) {
    Boot(LevelType::Adult);
    ChooseCareer();
    Health(50);
    EXPECT_EQ(Crowd(), "FFFF");
    EXPECT_EQ(Fans().fanFollowers[0]->object().name(), "InfluencerFan");
    Health(70);
    EXPECT_EQ(Crowd(), "FFFFFF");
    Health(20);
    EXPECT_EQ(Crowd(), "FFSSSS");
    const Vec3 stoppedAt = Fans().fanFollowers[5]->object().position();
    h.steps(10);
    EXPECT_EQ(Fans().fanFollowers[5]->object().position(), stoppedAt) << "a stopped fan stays put";
    EXPECT_FALSE(Fans().fanFollowers[5]->animator->get_bool(AnimationHandler::Play));
    Health(0);
    EXPECT_EQ(Crowd(), "SSSSSS") << "at 0 every fan stops";
    Health(33);
    EXPECT_EQ(Crowd(), "FFFFSS");
    EXPECT_TRUE(Fans().fanFollowers[0]->animator->get_bool(AnimationHandler::Play));
}

TEST_F(FansTest, NewFansJoinWhileStoppedOnesStayStopped) {
    Boot(LevelType::Adult);
    ChooseCareer();
    Health(15);
    EXPECT_EQ(Crowd(), "FF");
    Health(0);
    EXPECT_EQ(Crowd(), "SS");
    Health(80);  // six wanted: four join, the two stopped ones are left as they are
    EXPECT_EQ(Crowd(), "SSFFFF");
    Health(70);  // the crowd is large enough now: all follow
    EXPECT_EQ(Crowd(), "FFFFFF");
}

TEST_F(FansTest, ANewFanAppearsWithinItsLaneAndCatchesUpItsSlotsDepthAtOnceInALongFrame) {
    Boot(LevelType::Adult);
    auto& fans = Fans();
    fans.initialPoints->set_local_position({8, 0, -12});  // a spawn point beyond every fan's right limit
    ChooseCareer();
    Health(15);
    ASSERT_EQ(fans.fanFollowers.size(), 2u);
    for (std::size_t k = 0; k < 2; ++k)
        EXPECT_FLOAT_EQ(fans.fanFollowers[k]->object().position().x, fans.clampPositions[k].clampRight);
    // A 0.3 s frame: the depth follows in full, the lateral move by 0.3 of the way.
    FanFollower& fan = *fans.fanFollowers[0];
    const float x0 = fan.object().position().x;
    h.step(0.3);
    const Vec3 slot = fan.target->position();
    EXPECT_FLOAT_EQ(fan.object().position().z, slot.z);
    const float wanted = std::clamp(slot.x, fan.minX, fan.maxX);
    EXPECT_NEAR(fan.object().position().x, x0 + (wanted - x0) * 0.3f, 1e-4);
}

// The look counter is shared by both careers' fans and kept across levels; a
// crowd with fewer looks than the counter has reached takes them in turn from
// its own first look on instead of failing.
TEST_F(FansTest, TheSharedLookCounterWrapsToAFansOwnLooks) {
    Boot(LevelType::Adult);
    Fans().influencer = plat::Template{"TwoLookFan", [](plat::Engine& e) -> Object& {
                                           Object& fan = e.create_object("TwoLookFan");
                                           auto& follower = fan.add<FanFollower>();
                                           follower.animator =
                                               fan.add<plat::Animator>(content::run::character_controller());
                                           for (const char* look : {"Look A", "Look B"}) {
                                               Object& skin = e.create_object(look, &fan);
                                               skin.set_active(false);
                                               follower.skins.push_back(skin.ref());
                                           }
                                           return fan;
                                       }};
    FanFollower::skinIndex = 3;  // where a four-look crowd of an earlier level left it
    h.log().clear();
    ChooseCareer();
    Health(15);
    auto& crowd = Fans().fanFollowers;
    ASSERT_EQ(crowd.size(), 2u);
    auto looks = [](FanFollower& f) {
        return std::string(f.skins[0]->active_self() ? "A" : "") + (f.skins[1]->active_self() ? "B" : "");
    };
    EXPECT_EQ(looks(*crowd[0]), "B");
    EXPECT_EQ(looks(*crowd[1]), "A");
    EXPECT_EQ(FanFollower::skinIndex.get(), 1);
    EXPECT_TRUE(crowd[1]->animator->get_bool(AnimationHandler::Play));
    EXPECT_TRUE(h.log().texts(plat::LogLevel::Error).empty()) << h.log().texts(plat::LogLevel::Error).front();
}

}  // namespace
}  // namespace runtest
