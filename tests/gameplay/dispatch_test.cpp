// The contact dispatcher: each kind of gate routed to its channel, health and
// retirement; environment pairs; the finish line's banking, once per level.
#include <optional>

#include "gameplay/Level01Ending.h"
#include "interface/CurrencyCollector.h"
#include "levelgen/EnvoirnmentPropManager.h"
#include "monetisation/AB_TestValues.h"
#include "monetisation/AdsManager.h"
#include "platform/camera/virtual_camera.h"
#include "platform/physics/rigid_body.h"
#include "tests/gameplay/run_fixture.h"
#include "tests/support/scripted_ad_network.h"

namespace runtest {
namespace {


using DispatchTest = RunGame;
using C = ObstacleCategory;

// One gate and the exact record its contact must leave. The whole events vector is compared, so an
// extra call or a swapped pair fails as surely as a missing one; hidden is whether the gate's own
// object ends up inactive.
struct Route {
    N name;
    C category;
    float value;
    std::vector<std::string> events;  // in order
    bool hidden;
};

// One booted level serves the whole table: each row makes its own obstacle, but whatever earlier
// rows did to the heroine carries over, so no row may depend on a particular health or outfit.
TEST_F(DispatchTest, EachKindOfGateGoesToItsChannelInItsOrder) {
    Boot(LevelType::Dating);
    // Booting first lets the heroine's handlers subscribe ahead of the watcher. The order in the
    // head piece row rests on this: her handler starts the spin while the MakeOver call is still
    // being delivered, so spin:0 is recorded before the MakeOver entry.
    WatchChannels();
    const Route routes[] = {
        // The dating/wedding dress spins first; every other outfit changes first.
        {N::GoodDatingDress, C::Dress, 10, {"spin:0", "Dress:GoodDatingDress"}, true},
        {N::BadWeddingDress, C::Dress, -10, {"spin:1", "Dress:BadWeddingDress"}, true},
        {N::BadDatingHair, C::Hair, -10, {"Hair:BadDatingHair", "spin:1"}, true},
        {N::GoodWeddingShoes, C::Shoes, 10, {"Shoe:GoodWeddingShoes", "spin:0"}, true},
        {N::GoodBabyClothes, C::BabyDress, 10, {"BabyDress:GoodBabyClothes", "spin:0"}, true},
        {N::BadToddlerClothes, C::ToddlerDress, -10, {"ToddlerDress:BadToddlerClothes", "spin:1"}, true},
        {N::BadMaternityDress, C::PregnantMotherDress, -10, {"MaternityDress:BadMaternityDress", "spin:1"}, true},
        {N::GoodMaternityDress, C::PregnantMotherDress, 10, {"MaternityDress:GoodMaternityDress", "spin:0"}, true},
        {N::GoodBabyMotherClothes, C::BabyMotherDress, 10, {"BabyMomDress:GoodBabyMotherClothes", "spin:0"}, true},
        {N::BadToddlerMotherClothes,
         C::ToddlerMotherDress,
         -10,
         {"ToddlerMomDress:BadToddlerMotherClothes", "spin:1"},
         true},
        {N::KidMomGoodDress, C::KidMotherDress, 10, {"KidMomDress:KidMomGoodDress", "spin:0"}, true},
        {N::KidBadDress, C::KidDress, -10, {"KidDress:KidBadDress", "spin:1"}, true},
        {N::EarlyTeenGoodDress, C::EarlyTeenDress, 10, {"EarlyTeenDress:EarlyTeenGoodDress", "spin:0"}, true},
        {N::EarlyTeenMomBadDress,
         C::EarlyTeenMotherDress,
         -10,
         {"EarlyTeenMomDress:EarlyTeenMomBadDress", "spin:1"},
         true},
        {N::AdultMomGoodDress, C::AdultMomDress, 10, {"AdultMomDress:AdultMomGoodDress", "spin:0"}, true},
        // The adult's dress spins by the sign of its value.
        {N::AdultScientistDress, C::AdultDress, -5, {"AdultDress:AdultScientistDress", "spin:1"}, true},
        {N::AdultInfluencerDress, C::AdultDress, 0, {"AdultDress:AdultInfluencerDress", "spin:0"}, true},
        // A name outside its row changes the outfit without a spin.
        {N::KidGoodDress, C::Hair, 10, {"Hair:KidGoodDress"}, true},
        // Makeover items change health, except the head pieces, whose spin the
        // heroine's make-over handler (subscribed before this watcher) plays itself.
        {N::Perfume, C::Makeover, 10, {"MakeOver:Perfume", "health:10"}, true},
        {N::GoodWeedingHeadPiece, C::Makeover, 25, {"spin:0", "MakeOver:GoodWeedingHeadPiece"}, true},
        {N::Scooter, C::Makeover, 0, {"MakeOver:Scooter", "health:0"}, false},
        // Plain pickups change health and disappear.
        {N::Iphone, C::None, -10, {"health:-10"}, true},
    };
    for (const Route& r : routes) {
        // The record grows across rows, so it is emptied before each contact; otherwise the second
        // row would also hold the two entries of the first.
        events.clear();
        auto& o = MakeObstacle(r.name, r.category, r.value);
        Touch(o);
        EXPECT_EQ(events, r.events) << plat::name_of(r.name);
        EXPECT_EQ(!o.object().active_self(), r.hidden) << plat::name_of(r.name);
    }
}

// The cash obstacle carries a value of 7 on purpose: it must reach neither health, which stays at
// 40 instead of moving to 47, nor the amount collected.
TEST_F(DispatchTest, CashCollectsOneUnitWithoutTouchingHealth) {
    Boot();
    WatchChannels();
    SetHealth(40);
    auto& cash = MakeObstacle(N::Cash, C::None, 7);
    auto& pool = Ui().gamePlaycash->poolContainer.checked();
    // The pool may already hold icons after the boot, so the test compares with a count taken
    // before the contact. The extra icon is expected straight away, while the cash total is read
    // only after two seconds of game time.
    std::size_t icons = pool.child_count();
    Touch(cash);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(cash.fillValue, 0);
    EXPECT_FLOAT_EQ(Stats().healthDefaultValue, 40);
    EXPECT_FALSE(cash.object().active_self());
    EXPECT_EQ(pool.child_count(), icons + 1);
    // The icon lands on the counter and the level's cash grows by one pickup.
    h.advance_game(2.0);
    EXPECT_EQ(Ui().UserInLevelCash, Ui().cashWithInLevel);
}

// The heroine has more than one collider, so a single walk through an obstacle can report several
// contacts. These obstacles stay active afterwards, which means hiding them cannot be what stops
// the second contact; they need a memory of having been used.
TEST_F(DispatchTest, OneTimeObstaclesCountOnceEvenForTheSecondCollider) {
    Boot();
    WatchChannels();
    for (N name : {N::Mud, N::Party, N::Yoga}) {
        events.clear();
        auto& o = MakeObstacle(name, C::None, -10);
        Touch(o);
        // This contact goes through the child trigger and names the body collider, unlike the one
        // before it. If it counted too, the record would hold health:-10 twice.
        Touch(*o.object().find("Trigger"), &BodyCollider());
        EXPECT_EQ(events, (std::vector<std::string>{"health:-10"})) << plat::name_of(name);
        EXPECT_TRUE(o.object().active_self()) << "the obstacle stays";
    }
}

TEST_F(DispatchTest, ATrashBinFallsApartAndStays) {
    Boot();
    auto& bin = MakeObstacle(N::TrashBin, C::Makeover, -10);
    // The lid is attached after the bin was made and before it is touched, so its body has to be
    // picked up from the bin's children as they are by then.
    Object& lid = h.engine().create_object("Lid", &bin.object());
    auto& body = lid.add<plat::RigidBody>(true);
    Touch(bin);
    EXPECT_FALSE(body.is_kinematic());
    EXPECT_TRUE(bin.object().active_self());
}

// Taking one gate of a pair settles the choice for both. Rainy comes first here, so its -10 stands
// and sunny's +10 never arrives to cancel it.
TEST_F(DispatchTest, OnlyTheFirstGateOfAnEnvironmentPairActs) {
    Boot(LevelType::Wedding);
    WatchChannels();
    auto& rainy = MakeObstacle(N::RainyWeather, C::Enviornment, -10);
    auto& sunny = MakeObstacle(N::SunnyWeather, C::Enviornment, 10);
    Touch(rainy);
    Touch(sunny);
    EXPECT_EQ(events, (std::vector<std::string>{"Envoirnment:RainyWeather", "health:-10"}));
    // The taken gate keeps its object but hides its frame, icon and label; the other stays whole.
    EXPECT_TRUE(rainy.object().active_self());
    // The gate's object stays active, so its parts have to be hidden one by one; checking the
    // parent alone would not notice a frame or label left showing.
    EXPECT_FALSE(rainy.object().find("Visual/Frame")->active_self());
    EXPECT_FALSE(rainy.object().find("Label")->active_self());
    EXPECT_TRUE(sunny.object().find("Label")->active_self());
    // A gate with no pair at all does nothing.
    events.clear();
    Touch(MakeObstacle(N::GoodRug, C::Enviornment, 10));
    Touch(MakeObstacle(N::GoodRug, C::Enviornment, 10));
    // One acting gate records two events, its environment call and its health change. If both rugs
    // acted there would be four.
    EXPECT_EQ(events.size(), 2u) << "the rug pair acts once";
}

TEST_F(DispatchTest, ACareerGateChangesHealthBeforeTheCareerCounts) {
    Boot(LevelType::Adult);
    // Starts as true so that the test also fails if the health change is never announced: only a
    // callback that runs while the career is still unselected can turn it to false.
    bool selectedAtHealthChange = true;
    Detection().statChange.add(
        [&](float, bool) { selectedAtHealthChange = LG::EnvoirnmentPropManager::isCareerSelected; });
    Touch(MakeObstacle(N::ScientistCareer, C::Enviornment, 10));
    EXPECT_FALSE(selectedAtHealthChange);
    EXPECT_TRUE(LG::EnvoirnmentPropManager::isCareerSelected.get());
}

// Here the career is the obstacle's category, not its name under the environment category as in
// the test above. It pays its health like a plain pickup but, unlike the phone in the routes
// table, stays in the scene.
TEST_F(DispatchTest, ACareerCategoryOnAnObstacleChangesHealthAndGoesOn) {
    Boot();
    WatchChannels();
    auto& o = MakeObstacle(N::Tiktok, C::ScientistCareer, 10);
    Touch(o);
    EXPECT_EQ(events, (std::vector<std::string>{"health:10"}));
    EXPECT_TRUE(o.object().active_self());
}

TEST_F(DispatchTest, AnAdGateWithoutAnEarnedRewardChangesNothing) {
    Boot(LevelType::Maternity);
    WatchChannels();
    Ads();
    auto& ride = MakeObstacle(N::Seagways, C::Makeover, 10);
    ride.isAdBased = true;
    Touch(ride);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(ride.object().active_self());
    // The recorded location proves that the contact got as far as asking for an ad. Without this
    // check, a gate that ignored the heroine altogether would pass as well.
    EXPECT_EQ(Ads().lastRewardedCallLocation, VeldrinMonetization::EventsTracking::AdCallLocation::InLev_Seagways);
}

// ---- ad gates with a network that has an ad ----

class AdGateTest : public RunGame {
protected:
    // Boots the level with rewarded ads on one network only (see AttachAdNetwork).
    ScriptedAdNetwork& BootWithNetwork(LevelType type, bool fallback = false) {
        Boot(type);
        auto& net = AttachAdNetwork(fallback);
        WatchChannels();
        return net;
    }
};

// The events here are those expected after the reward is reported; before that the record must be
// empty. The location ties the gate's name to the place reported to the ads manager.
struct AdReward {
    N name;
    C category;
    VeldrinMonetization::EventsTracking::AdCallLocation location;
    std::vector<std::string> events;  // once the reward is earned, in order
    bool hidden;
};

TEST_F(AdGateTest, AnEarnedRewardGivesEachAdGateItsEffectOnce) {
    using L = VeldrinMonetization::EventsTracking::AdCallLocation;
    // The order differs from the plain gates: an unpaid make-over item such as Perfume records
    // MakeOver and then health, while a paid ride records health first. Changing one path to match
    // the other breaks one of the two tables.
    const AdReward cases[] = {
        {N::BabyAngel, C::None, L::InLev_BabyAngel, {"BabyAngel:BabyAngel", "spin:0"}, true},
        {N::PrincessCrown, C::None, L::InLev_PrincessCrown, {"Rewarded:PrincessCrown", "spin:0"}, true},
        {N::Fireworks, C::Enviornment, L::InLev_Fireworks, {"Envoirnment:Fireworks", "spin:0"}, false},
        {N::Seagways, C::Makeover, L::InLev_Seagways, {"health:10", "MakeOver:Seagways"}, true},
        {N::RollerSkates, C::Makeover, L::InLev_RollerSkates, {"health:10", "MakeOver:RollerSkates"}, false},
    };
    for (const AdReward& c : cases) {
        // Every case boots a level and attaches a network of its own, so the number of shows is 1
        // each time instead of climbing from 1 to 5.
        auto& net = BootWithNetwork(LevelType::Maternity);
        events.clear();
        auto& gate = MakeObstacle(c.name, c.category, 10);
        gate.isAdBased = true;
        Touch(gate);
        EXPECT_EQ(net.rewardedShows, 1) << plat::name_of(c.name);
        EXPECT_EQ(Ads().lastRewardedCallLocation, c.location) << plat::name_of(c.name);
        EXPECT_TRUE(events.empty()) << "nothing before the ad reports back";
        // The reward and the close are separate reports, and a close can pay by itself after a
        // long viewing, as the next test shows. Sending both here checks that the gate is not paid
        // twice.
        ScriptedAdNetwork::Earned();
        ScriptedAdNetwork::Closed();  // the close after the reward changes nothing more
        EXPECT_EQ(events, c.events) << plat::name_of(c.name);
        EXPECT_EQ(!gate.object().active_self(), c.hidden) << plat::name_of(c.name);
    }
}

// Neither viewing reports an earned reward; only the time the ad stayed open differs. The limit
// lies at 25 seconds of real time, so closing after 10 pays nothing and closing after 26 pays in
// full.
TEST_F(AdGateTest, AnAdClosedEarlyLeavesTheGateButOneKeptOpenPays) {
    auto& net = BootWithNetwork(LevelType::Maternity);
    auto& ride = MakeObstacle(N::Seagways, C::Makeover, 10);
    ride.isAdBased = true;
    Touch(ride);
    h.advance_real(10);
    ScriptedAdNetwork::Closed();
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(ride.object().active_self());
    EXPECT_FALSE(Ads().RewardCompleted) << "the request is over: the next one is served";

    // The gate can be taken again; this time the ad stays open past 25 s.
    net.rewardedReady = true;
    Touch(ride);
    EXPECT_EQ(net.rewardedShows, 2);
    h.advance_real(26);
    ScriptedAdNetwork::Closed();
    EXPECT_EQ(events, (std::vector<std::string>{"health:10", "MakeOver:Seagways"}));
    EXPECT_FALSE(ride.object().active_self());
}

TEST_F(AdGateTest, TheOtherNetworkServesWhenTheFirstHasNoAd) {
    auto& net = BootWithNetwork(LevelType::Maternity, /*fallback=*/true);
    auto& ride = MakeObstacle(N::BabyCart, C::Makeover, 10);
    ride.isAdBased = true;
    Touch(ride);
    ASSERT_EQ(net.rewardedShows, 1);
    // No close follows, so the effect must come with the earned report itself and not wait for the
    // ad to go away.
    ScriptedAdNetwork::Earned();
    EXPECT_EQ(events, (std::vector<std::string>{"health:10", "MakeOver:BabyCart"}));
}

TEST_F(AdGateTest, ASecondAdGateWhileAnAdIsOpenIsDroppedAndItsRequestAnsweredAtOnce) {
    auto& net = BootWithNetwork(LevelType::Maternity);
    auto& first = MakeObstacle(N::Seagways, C::Makeover, 10);
    auto& second = MakeObstacle(N::Fireworks, C::Enviornment, 10);
    first.isAdBased = second.isAdBased = true;
    Touch(first);
    net.rewardedReady = true;
    // The network has been given a ready ad again, so a shortage cannot explain why the show count
    // stays at 1; the ad still open has to be the reason.
    Touch(second);
    EXPECT_EQ(net.rewardedShows, 1);
    // Any such second request hears "not earned" at once, so its caller is not left waiting.
    std::optional<bool> answer;
    Ads().PlayRewardedAd(VeldrinMonetization::EventsTracking::AdCallLocation::Revive,
                         [&](bool earned) { answer = earned; });
    // The optional separates a refusal from silence. It is empty until the callback runs, and an
    // empty optional does not equal false, so this passes only if the answer came before the call
    // returned.
    EXPECT_EQ(answer, false);
    // Two requests have been turned away by now. Neither may have replaced the callback of the
    // first gate, which still receives its reward.
    ScriptedAdNetwork::Earned();
    EXPECT_EQ(events, (std::vector<std::string>{"health:10", "MakeOver:Seagways"})) << "only the first gate pays";
}

TEST_F(AdGateTest, WithNoAdReadyTheNetworkIsAskedToLoadAndTheGateStays) {
    auto& net = BootWithNetwork(LevelType::Maternity);
    net.rewardedReady = false;
    auto& ride = MakeObstacle(N::Seagways, C::Makeover, 10);
    ride.isAdBased = true;
    Touch(ride);
    EXPECT_EQ(net.rewardedShows, 0);
    EXPECT_EQ(net.rewardedRequests, 1);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(ride.object().active_self());
    // A request that finds no ad is over at once, just like one closed early. If the flag stayed
    // set, later requests would be held up by an ad that never opened.
    EXPECT_FALSE(Ads().RewardCompleted);
}

TEST_F(DispatchTest, AnAdGateMissingFromTheAdTableFailsWithoutEffect) {
    Boot();
    WatchChannels();
    // Perfume is an ordinary make-over item that the test forces to be ad based. Without the flag
    // it would record its MakeOver call and health:10, so the empty record shows that a failed
    // lookup stops the contact before any effect.
    auto& o = MakeObstacle(N::Perfume, C::Makeover, 10);
    o.isAdBased = true;
    Touch(o);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(o.object().active_self());
    EXPECT_TRUE(h.log().contains("obstacleName"));
}

// ---- the Dating floor markers ----

TEST_F(DispatchTest, DatingFloorsRiseWithHealthAndTheZoomComesAtItsStep) {
    Boot(LevelType::Dating);
    auto ending = Level01Ending::Instance();
    std::vector<Object*> bases = h.engine().find_all_with_tag("FloorBase");
    // Both markers are indexed below, so the test stops here if the scene holds fewer than two.
    ASSERT_GE(bases.size(), 2u);
    SetHealth(20);  // below the first floor's 33
    Touch(*bases[0]);
    EXPECT_EQ(ending->currentFloor, 0);
    EXPECT_FALSE(ending->level01Floor[0]->active_self());
    SetHealth(70);
    Touch(*bases[1]);
    Touch(*bases[1]);
    EXPECT_EQ(ending->currentFloor, 1) << "never beyond the top floor";
    EXPECT_TRUE(ending->level01Floor[1]->active_self());

    // Floor number 2: the steps count up and the third one brings the zoom.
    Object* step = h.engine().find_with_tag("FloortStep");
    ASSERT_NE(step, nullptr);
    auto& zoom = Cameras().level01EndingZoomIn->object();
    // The same marker is touched each time, so it is contacts that are counted, not different
    // steps. Two contacts give floorNo 2, and the zoom camera must still be off at that point.
    Touch(*step);
    Touch(*step);
    EXPECT_EQ(ending->floorNo, 2);
    EXPECT_FALSE(zoom.active_self());
    Touch(*step);
    EXPECT_TRUE(zoom.active_self());
}

// ---- the finish line ----

struct Banking {
    LevelType type;
    float health;
    bool banks;
};

// Banking means two things together: the level counter rises by one and the cash of the level
// moves to the player's total. The limit includes 33 itself, so 32.9 fails and 33 passes, while
// Dating passes even at 0.
TEST_F(DispatchTest, TheFinishLineBanksAtHealth33OrOnAnyDatingLevel) {
    const Banking cases[] = {{LevelType::Dating, 0, true},
                             {LevelType::Wedding, 32.9f, false},
                             {LevelType::Wedding, 33, true},
                             {LevelType::Adult, 80, true}};
    for (const Banking& c : cases) {
        Boot(c.type);
        // Both values are read after the boot, and the checks look at the difference, so it does
        // not matter what the boot or an earlier case left in the saved data.
        int counter = DataConstants::LevelCalculation();
        int cash = DataConstants::UserCash();
        Ui().UserInLevelCash = 15;
        SetHealth(c.health);
        ASSERT_NE(FinishLine(), nullptr);
        Touch(*FinishLine());
        EXPECT_EQ(DataConstants::LevelCalculation(), counter + (c.banks ? 1 : 0))
            << plat::name_of(c.type) << " " << c.health;
        EXPECT_EQ(DataConstants::UserCash(), cash + (c.banks ? 15 : 0));
        // Holds for the losing case too: a finish that banks nothing is still used up and still
        // hands the heroine over to the ending.
        EXPECT_TRUE(Detection().finishHandled());
        EXPECT_TRUE(MovementController::stopLeftMovement.get()) << "the ending walk takes over";
    }
}

TEST_F(DispatchTest, WithoutALevelRecordTheFinishLineActsForNoStage) {
    // Every reader of the current stage takes a missing record as no stage at all.
    Boot(LevelType::Dating);
    // The record is removed after the boot, so the level itself was built as Dating. With the
    // record in place, health 20 would bank, as Dating does at any health.
    LG::LevelManagement::Instance()->levelCurrent.reset();
    SetHealth(20);
    const int counter = DataConstants::LevelCalculation();
    Touch(*FinishLine());
    EXPECT_TRUE(Detection().finishHandled());
    EXPECT_EQ(DataConstants::LevelCalculation(), counter) << "no Dating level: health 20 banks nothing";
    EXPECT_FALSE(Runner().endPoint) << "no stage: no ending set to walk into";
    EXPECT_EQ(Stats().FloorNumber(), -1);
    EXPECT_TRUE(h.log().texts(plat::LogLevel::Error).empty());
}

// The guard has to close during the first contact, since no frame runs between the two. A guard
// set on the next frame would let the counter rise by 2 and the cash by 20.
TEST_F(DispatchTest, TwoFinishContactsInOneFrameBankOnce) {
    Boot(LevelType::Wedding);
    SetHealth(50);
    Ui().UserInLevelCash = 10;
    int counter = DataConstants::LevelCalculation();
    int cash = DataConstants::UserCash();
    int finishes = 0;
    Detection().finishReached.add([&] { ++finishes; });
    // Both of the heroine's colliders cross the line in the same step.
    Touch(*FinishLine(), &TrashCollider());
    Touch(*FinishLine(), &BodyCollider());
    h.steps(1);
    EXPECT_EQ(DataConstants::LevelCalculation(), counter + 1);
    EXPECT_EQ(DataConstants::UserCash(), cash + 10);
    EXPECT_EQ(finishes, 1);
}

// The starting level is 3 and the counter stands at 2 after the boot. At health 33 the level banks
// first, the counter becomes 3 and the ad is asked for; at 32.9 it stays 2 and nothing is asked.
// Checking before banking would refuse both.
TEST_F(DispatchTest, TheFinishLineInterstitialSeesTheCounterAfterBanking) {
    using VeldrinMonetization::EventsTracking::AdCallLocation;
    struct Case {
        float health;
        bool asked;
    } cases[] = {{32.9f, false}, {33, true}};
    for (const Case& c : cases) {
        Boot(LevelType::Wedding);  // counter 2
        AB_TestValues::InterstitialCallLocation(InterstitialCallLocations::FinishLine);
        AB_TestValues::InterstitialStartingLevel(3);
        auto* ads = &Ads();
        // Clears the location left by earlier requests, so that a LevelEnd found afterwards can
        // only come from this finish.
        ads->lastInterCallLocation = AdCallLocation::None;
        SetHealth(c.health);
        Touch(*FinishLine());
        EXPECT_EQ(ads->lastInterCallLocation == AdCallLocation::LevelEnd, c.asked) << c.health;
    }
    Boot(LevelType::Wedding);
    AB_TestValues::InterstitialCallLocation(InterstitialCallLocations::WinPanelContinue);
    // Starting level 1 and health 80 remove the other reasons for refusing, which leaves the
    // configured call location as what keeps the finish line from asking.
    AB_TestValues::InterstitialStartingLevel(1);
    auto* ads = &Ads();
    ads->lastInterCallLocation = AdCallLocation::None;
    SetHealth(80);
    Touch(*FinishLine());
    EXPECT_EQ(ads->lastInterCallLocation, AdCallLocation::None);
}

TEST_F(DispatchTest, RidesAreSwitchedOffAtTheFinish) {
    Boot(LevelType::Kid);
    Start();
    Anim().PlayScooter();
    // Confirms that the ride is on before the finish; otherwise the later check would pass without
    // anything having been switched off.
    EXPECT_TRUE(Anim().kid->get_bool(AnimationHandler::Scooty));
    SetHealth(50);
    Touch(*FinishLine());
    EXPECT_FALSE(Anim().kid->get_bool(AnimationHandler::Scooty));
    // The run camera glides to the centre instead of following her on.
    EXPECT_EQ(Cameras().playerCam->follow, Cameras().CenteredPoint);
}

}  // namespace
}  // namespace runtest
