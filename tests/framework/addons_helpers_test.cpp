// AddOns: the silent logging facade, the camera and random helpers, child
// access and the player-value entries over the preference store.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "framework/AddOns/Debugger.h"
#include "framework/AddOns/Extensions.h"
#include "framework/AddOns/Prefs.h"
#include "platform/camera/camera.h"
#include "platform/core/build_flavour.h"
#include "platform/device/device.h"
#include "platform/scene/engine.h"
#include "platform/testing/harness.h"
#include "tests/support/scene_fixture.h"

namespace {

using AddOns::Debugger;
using AddOns::Extensions;
using AddOns::Prefs;
using plat::Object;
using plat::Vec2;
using plat::Vec3;

// Gives each test a booted harness whose scene builder adds nothing, so objects such as the main
// camera are created by the tests that need them.
class AddOnsTest : public ::testing::Test {
protected:
    AddOnsTest() : h(testsupport::scene_of([](plat::Engine&) {})) { h.boot(); }
    // The build flavour is global and outlives the harness. Resetting it here also covers a test
    // that stops early, so Authoring does not leak into the tests that follow.
    ~AddOnsTest() override { plat::set_build_flavour(plat::BuildFlavour::Device); }
    // With a 90 degree field of view and a square screen, the view at depth d reaches d to each
    // side. At depth 5 it spans -5 to 5 in x and y, which gives the tests below round numbers.
    plat::Camera& main_camera() {
        Object& o = h.engine().create_object("Main Camera");
        o.set_tag("MainCamera");
        auto& cam = o.add<plat::Camera>();
        cam.field_of_view = 90;
        cam.set_screen_size(100, 100);
        return cam;
    }
    plat::testing::Harness h;
};

TEST_F(AddOnsTest, DebuggerIsSilentOnTheDeviceAndColourTagsLinesWhenAuthoring) {
    auto every_call = [] {
        Debugger::LogWarning("w");
        Debugger::LogInfo("i");
        Debugger::LogStatus("s");
        Debugger::LogProminently("p");
        Debugger::LogError("e");
        Debugger::LogEvent("ev");
        Debugger::Log("plain");
        Debugger::PrintInEditor("direct", "123456");
    };
    // The silent pass runs first, while the log is still empty; after the authoring pass an empty
    // log could not be expected.
    every_call();
    EXPECT_TRUE(h.log().lines().empty());
    EXPECT_FALSE(Extensions::InAuthoringEnvironment());

    // The switch takes effect in the running process: the same calls that were silent above now
    // write lines, without a relaunch.
    plat::set_build_flavour(plat::BuildFlavour::Authoring);
    EXPECT_TRUE(Extensions::InAuthoringEnvironment());
    EXPECT_TRUE(h.engine().service<plat::Device>().is_editor());  // one flag for the whole build
    every_call();
    // All eight lines arrive at Info level, those from LogWarning and LogError included, so
    // filtering the log by severity will not find them. LogWarning also adds a text prefix, Log
    // adds no tag, and PrintInEditor takes its colour as hex digits without the hash.
    EXPECT_EQ(
        h.log().texts(plat::LogLevel::Info),
        (std::vector<std::string>{"<color=#E9A755>WARNING: w</color>", "<color=#669CFF>i</color>",
                                  "<color=#669CFF>s</color>", "<color=#FF62DA>p</color>", "<color=#CC423B>e</color>",
                                  "<color=#63C89E>ev</color>", "plain", "<color=#123456>direct</color>"}));
}

TEST_F(AddOnsTest, InCameraViewIncludesTheLeftAndBottomEdgesButNotTheRightAndTop) {
    plat::Camera& cam = main_camera();
    cam.object().set_position({1, 2, 3});  // the test points are relative to the camera
    struct Case {
        Vec3 offset;
        bool in_view;
    };
    // At depth 5 an offset x lands at 0.5 + x / 10 of the screen's width: -5 gives 0, which is in
    // view, 5 gives 1, which is not, and 4.9 gives 0.99, which is. Height works the same way.
    const Case cases[] = {
        {{0, 0, 5}, true},  {{-5, 0, 5}, true}, {{0, -5, 5}, true},      {{-5, -5, 5}, true},
        {{5, 0, 5}, false}, {{0, 5, 5}, false}, {{4.9f, 4.9f, 5}, true}, {{0, 0, -5}, false},  // behind the camera
        {{0, 0, 0}, false},  // in the camera's own plane
    };
    for (const auto& c : cases) {
        Vec3 p = cam.object().position() + c.offset;
        EXPECT_EQ(Extensions::InCameraView(p), c.in_view) << c.offset.x << "," << c.offset.y << "," << c.offset.z;
    }
    Object& thing = h.engine().create_object("thing");
    thing.set_position(cam.object().position() + Vec3{-5, 0, 5});
    // The overload for an object gives the same answer as its position: this one sits on the left
    // edge, which counts as in view.
    EXPECT_TRUE(Extensions::InCameraView(&thing));
}

TEST_F(AddOnsTest, CameraHelpersNeedAMainCamera) {
    // Without a camera tagged MainCamera both helpers throw instead of returning false or leaving
    // the object where it was.
    EXPECT_THROW(Extensions::InCameraView(Vec3{0, 0, 1}), plat::MissingReference);
    Object& rect = h.engine().create_object("rect");
    EXPECT_THROW(Extensions::SetWorldToCanvas(&rect, {}), plat::MissingReference);
    main_camera();
    // At depth 5 the view is 10 units wide, so x = 2.5 lies at 0.75 of the 100 pixels, which is
    // 75, and y = 0 lies at the middle, 50.
    Extensions::SetWorldToCanvas(&rect, {2.5f, 0, 5});
    EXPECT_TRUE(plat::near(rect.position(), {75, 50, 5}, 1e-3f));  // pixels, depth kept
}

TEST_F(AddOnsTest, RandomPicksStayInTheirRanges) {
    std::set<int> ints;
    // Both ends can be drawn once their fractions are cut off, so 2.9 to 5.9 yields 2 to 5. With
    // 2000 draws over four values, a missing one points to the range and not to chance.
    for (int i = 0; i < 2000; ++i) ints.insert(Extensions::RandomIntInVector2({2.9f, 5.9f}));
    EXPECT_EQ(ints, (std::set<int>{2, 3, 4, 5}));
    ints.clear();
    // Negative limits tell truncation from rounding down: -2.5 becomes -2, where rounding down
    // would let -3 in.
    for (int i = 0; i < 2000; ++i) ints.insert(Extensions::RandomIntInVector2({-2.5f, 1.5f}));
    EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1}));  // truncation towards zero
    // Equal limits are a valid range holding a single value.
    EXPECT_EQ(Extensions::RandomIntInVector2({4.0f, 4.0f}), 4);

    for (int i = 0; i < 2000; ++i) {
        float f = Extensions::RandomInVector2({-1.5f, 2.5f});
        // ASSERT stops at the first value out of range instead of reporting up to 2000 failures.
        ASSERT_GE(f, -1.5f);
        ASSERT_LE(f, 2.5f);
        // The point lies in the horizontal plane, between the inner radius 2 and the outer radius
        // 3. The small tolerance below absorbs float rounding in the distance.
        Vec3 p = Extensions::GetRandomInDonut(2, 3);
        ASSERT_EQ(p.y, 0.0f);
        float d = std::sqrt(p.x * p.x + p.z * p.z);
        ASSERT_GE(d, 2 - 1e-4f);
        ASSERT_LE(d, 3 + 1e-4f);
    }
}

TEST_F(AddOnsTest, RandomPicksRepeatInANewProcessWithTheSameSeed) {
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Extensions::RandomIntInVector2({0, 1000}));
    // The relaunch starts the random sequence over. Both runs must make the same draws from the
    // start, so an extra draw before either loop would shift one list against the other.
    h.relaunch();
    std::vector<int> again;
    for (int i = 0; i < 20; ++i) again.push_back(Extensions::RandomIntInVector2({0, 1000}));
    EXPECT_EQ(first, again);
}

TEST_F(AddOnsTest, ChildAccessAndUnderGround) {
    Object& parent = h.engine().create_object("parent");
    Object& a = h.engine().create_object("a", &parent);
    Object& b = h.engine().create_object("b", &parent);
    EXPECT_EQ(Extensions::GetFirstChild(&parent).get(), &a);
    EXPECT_EQ(Extensions::GetLastChild(&parent).get(), &b);
    // A childless parent is an error and not a null result, so callers have to know that a child
    // exists.
    EXPECT_THROW(Extensions::GetLastChild(&a), plat::ArgumentOutOfRange);
    EXPECT_THROW(Extensions::GetFirstChild(&a), plat::ArgumentOutOfRange);
    Extensions::BeUnderGround(&a);
    // The drop is measured in the parent's space, from a child that started at its local origin.
    EXPECT_EQ(a.local_position(), (Vec3{0, -3.5f, 0}));
    h.engine().destroy(b);
    // A destroyed object is reported as a missing reference; it is not skipped silently.
    EXPECT_THROW(Extensions::BeUnderGround(plat::Ref<Object>(&b)), plat::MissingReference);
}

TEST_F(AddOnsTest, PrefsReadTheirDefaultsWithoutWritingThem) {
    struct Case {
        const char* key;
        // This pointer type picks the overload without arguments, since names such as UserCash
        // also have a setter that takes an int.
        int (*get)();
        int fallback;
    };
    // Several stored keys differ from their accessor: UserStars uses UserStar, and
    // LifeTimeEarnedCash uses a key ending in String although it holds an int. The keys are what a
    // save contains, so renaming one would make existing values read as their defaults.
    const Case cases[] = {
        {"UserCash", &Prefs::UserCash, 0},
        {"UserStar", &Prefs::UserStars, 0},
        {"UserLevel", &Prefs::UserLev, 1},
        {"TotalPlayTime", &Prefs::TotalPlayTime, 0},
        {"TotalPlayTimeAtUnlocking", &Prefs::TotalPlayTimeAtLastUnlocking, 0},
        {"TempStars", &Prefs::TempStars, 0},
        {"UngradedStudentCount", &Prefs::UngradedStudentCount, 0},
        {"LifeTimeEarnedCashString", &Prefs::LifeTimeEarnedCash, 0},
        {"MaxRewardValue", &Prefs::MaxRewardValue, 0},
    };
    auto& store = h.engine().prefs();
    for (const auto& c : cases) {
        EXPECT_EQ(c.get(), c.fallback) << c.key;
        // Checked before the test stores its own value, as afterwards the key would exist either
        // way.
        EXPECT_FALSE(store.has_key(c.key)) << c.key;
        // 42 differs from both fallbacks in the table, 0 and 1, so reading it back proves that the
        // getter uses this key.
        store.set_int(c.key, 42);
        EXPECT_EQ(c.get(), 42) << c.key;
    }
    // Sound, music and haptics are on until a value is stored, while storage stays locked.
    EXPECT_TRUE(Prefs::SoundsToggle());
    EXPECT_TRUE(Prefs::MusicToggle());
    EXPECT_TRUE(Prefs::HapticsToggle());
    EXPECT_FALSE(Prefs::StorageIsUnlocked());
    EXPECT_EQ(Prefs::GetLevelStudentCount(7), 0);
    EXPECT_EQ(store.size(), std::size_t(std::size(cases)));  // only what the test wrote itself
}

TEST_F(AddOnsTest, PrefsSwitchesAreTrueOnlyForAStoredOne) {
    auto& store = h.engine().prefs();
    // A stored value other than 1 reads as off, even a nonzero one such as 2. A missing key
    // differs: it reads as on for this switch.
    store.set_int("SoundToggle", 2);
    EXPECT_FALSE(Prefs::SoundsToggle());
    Prefs::MusicToggle(false);
    Prefs::HapticsToggle(true);
    Prefs::StorageIsUnlocked(true);
    EXPECT_EQ(store.get_int("MusicToggle"), 0);
    EXPECT_EQ(store.get_int("HapticsToggle"), 1);
    EXPECT_EQ(store.get_int("StorageRoomIsUnlocked"), 1);
    EXPECT_TRUE(Prefs::StorageIsUnlocked());
}

TEST_F(AddOnsTest, PrefsClampNegativesWhereTheySayAndStoreTheRestUnchanged) {
    plat::set_build_flavour(plat::BuildFlavour::Authoring);  // to see the reports
    auto& store = h.engine().prefs();
    Prefs::UserCash(-5);
    Prefs::UserStars(-1);
    Prefs::MaxRewardValue(-9);
    Prefs::TempStars(-3);
    Prefs::UserLev(-2);
    Prefs::TotalPlayTime(-4);
    // The fallback 99 tells a stored 0 from a key that was not written at all.
    EXPECT_EQ(store.get_int("UserCash", 99), 0);
    EXPECT_EQ(store.get_int("UserStar", 99), 0);
    EXPECT_EQ(store.get_int("MaxRewardValue", 99), 0);
    EXPECT_EQ(store.get_int("TempStars", 99), 0);
    // The level and the play time have no lower limit: their negatives are stored and read back as
    // given.
    EXPECT_EQ(Prefs::UserLev(), -2);
    EXPECT_EQ(Prefs::TotalPlayTime(), -4);
    // Three reports for four clamped values: TempStars is set to 0 without one.
    EXPECT_EQ(h.log().texts(plat::LogLevel::Info),
              (std::vector<std::string>{"<color=#CC423B>UserCash unexpectedly negative</color>",
                                        "<color=#CC423B>UserStars unexpectedly negative</color>",
                                        "<color=#CC423B>MaxRewardValue unexpectedly negative</color>"}));
    Prefs::UserCash(250);
    EXPECT_EQ(Prefs::UserCash(), 250);
}

TEST_F(AddOnsTest, StudentCountsAreKeyedByTheLevelWithoutLeadingZeros) {
    Prefs::SetLevelStudentCount(7, 12);
    Prefs::SetLevelStudentCount(10, 3);
    auto& store = h.engine().prefs();
    // The level number is appended as plain digits, so level 7 ends in 7 and not 07. Padding it
    // would lose the counts already stored.
    EXPECT_EQ(store.get_int("StudentCountOfLevel7"), 12);
    EXPECT_EQ(store.get_int("StudentCountOfLevel10"), 3);
    EXPECT_EQ(Prefs::GetLevelStudentCount(7), 12);
    // A level without a stored count reads as 0.
    EXPECT_EQ(Prefs::GetLevelStudentCount(255), 0);
}

}  // namespace
