// The level cycle: which record the counter selects and where it lives, the first
// build, replays from the cache, promotion after a win, the test switch, and how
// the cycle copes with records and preloads that fail.
#include "tests/levelgen/level_fixture.h"

namespace lgtest {
namespace {

// One row of the table: a counter and a record count go in, and the remaining fields are the
// expected results.
struct NumberingCase {
    int counter, records, current, next, stage;
    const char* currentAddress;
};

// The counter keeps growing while the records repeat. With 8 records, counter 16 selects record 8
// and is followed by record 1, and counter 17 selects record 1 again. The rows with 12 records pin
// the address form: the zero stands before the number even when it has two digits, so record 10 is
// "Level 010".
TEST(LevelNumbering, CounterSelectsRecordNextRecordStageAndAddress) {
    const NumberingCase cases[] = {
        {1, 8, 1, 2, 1, "Assets/_Data/Levels/Level 01.asset"},
        {8, 8, 8, 1, 8, "Assets/_Data/Levels/Level 08.asset"},
        {9, 8, 1, 2, 1, "Assets/_Data/Levels/Level 01.asset"},
        {16, 8, 8, 1, 8, "Assets/_Data/Levels/Level 08.asset"},
        {17, 8, 1, 2, 1, "Assets/_Data/Levels/Level 01.asset"},
        {9, 12, 9, 10, 9, "Assets/_Data/Levels/Level 09.asset"},
        {10, 12, 10, 11, 10, "Assets/_Data/Levels/Level 010.asset"},
        {12, 12, 12, 1, 12, "Assets/_Data/Levels/Level 012.asset"},
        {13, 12, 1, 2, 1, "Assets/_Data/Levels/Level 01.asset"},
        {24, 12, 12, 1, 12, "Assets/_Data/Levels/Level 012.asset"},
    };
    for (const auto& c : cases) {
        // Names the row in the failure output, since the checks share the same source lines.
        SCOPED_TRACE("counter " + std::to_string(c.counter) + ", N " + std::to_string(c.records));
        EXPECT_EQ(LG::CurrentRecordNumber(c.counter, c.records), c.current);
        EXPECT_EQ(LG::NextRecordNumber(c.counter, c.records), c.next);
        EXPECT_EQ(LG::StageNumber(c.counter, c.records), c.stage);
        EXPECT_EQ(LG::LevelRecordAddress(c.current), c.currentAddress);
    }
}

// A remainder by zero is undefined behaviour in C++. With no records the counter is used
// unwrapped, so 5 gives record 5 and next record 6.
TEST(LevelNumbering, MissingRecordCountDoesNotDivideByZero) {
    EXPECT_EQ(LG::CurrentRecordNumber(5, 0), 5);
    EXPECT_EQ(LG::NextRecordNumber(5, 0), 6);
    EXPECT_EQ(LG::StageNumber(5, 0), 5);
}

// Counter 8 of 12 records loads record 8; a counter of 12 loads "Level 012" and
// preloads "Level 01".
TEST(LevelCycle, TwelveRecordsLoadTheTenFormAndWrapThePreload) {
    // Waiting 2.2 seconds takes the test past the two-second delay before the preload, so the
    // request list holds both addresses in order: the current record first, then the wrapped next
    // one.
    LevelGame g;
    g.totalLevelCount = 12;
    g.record(12);
    g.record(1);
    g.start(12);
    g.h->advance_game(2.2);
    EXPECT_EQ(g.data_requests(),
              (std::vector<std::string>{"Assets/_Data/Levels/Level 012.asset", "Assets/_Data/Levels/Level 01.asset"}));
    EXPECT_EQ(LevelManagement::StageId(), 12);
}

// Follows the first build through its stages. The announcement comes within two frames, but
// loadedLevel and sceneLoaded change only when the level settles about two seconds later, together
// with the request for the next record.
TEST(LevelCycle, FirstLaunchBuildsAnnouncesThenPreloadsAfterTwoSeconds) {
    LevelGame g;
    g.record(1).obstacles = {obstacle(ObstacleName::Cash, 20)};
    g.record(2);
    int announced = 0;
    std::string announcedName;
    g.extraScene = [&](Engine&) {};
    g.start(1);
    g.lm().OnLevelUpdated.add([&](const LG::Level& l) {
        ++announced;
        announcedName = l.LevelName;
    });
    EXPECT_EQ(g.lm().loadedLevel, -1);
    g.h->steps(2);  // the record arrives, the build starts
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(announcedName, "Record 1");
    EXPECT_FALSE(g.lm().sceneLoaded);
    // One request at this point shows that the preload does not compete with the first build.
    EXPECT_EQ(g.data_requests().size(), 1u);
    g.h->advance_game(2.1);
    EXPECT_TRUE(g.lm().sceneLoaded);
    EXPECT_EQ(g.lm().loadedLevel, 1);
    EXPECT_EQ(g.data_requests().back(), "Assets/_Data/Levels/Level 02.asset");
    EXPECT_TRUE(g.pm().water->active_self()) << "the level ground comes on 2 s into the build";
    // The next record has only just been requested, so it needs a few more frames to arrive.
    g.h->steps(3);
    ASSERT_TRUE(g.lm().levelNext);
    EXPECT_EQ(g.lm().levelNext->LevelName, "Record 2");
    EXPECT_EQ(g.lm().assetsNextLevel.count("Cash"), 0u) << "record 2 has no obstacles";
}

// An unchanged counter makes the reload a replay. The test compares the record pointer and the
// total number of requests, so even a second load of identical data would be noticed.
TEST(LevelCycle, ReplayRebuildsTheSameRecordEntirelyFromTheCache) {
    LevelGame g;
    g.record(1).obstacles = {obstacle(ObstacleName::Cash, 20), obstacle(ObstacleName::Mud, 30, -12)};
    g.record(1).enviornment = {prop(EnviornmentTypes::Level01Final, {0, 0.5f, 200}, {1, 1, 1})};
    g.record(2);
    g.start(1);
    g.h->advance_game(3);
    const auto first = g.lm().levelCurrent;
    const auto requests_before = g.assets().requests().size();

    // The listener is added after the first build, so it sees just the replay. The value 99 gives
    // a listener that did not run away.
    std::size_t obstacles_at_announce = 99, props_at_announce = 99;
    g.lm().OnLevelUpdated.add([&](const LG::Level&) {
        obstacles_at_announce = g.children_of("--- Obstacles ---");
        props_at_announce = g.children_of("--- EnviornmentProps ---");
    });
    g.reload();  // the fail panel's replay: the counter is unchanged
    EXPECT_EQ(g.lm().levelCurrent, first);
    EXPECT_EQ(obstacles_at_announce, 2u) << "a replay places every obstacle before the announcement";
    EXPECT_EQ(props_at_announce, 1u);
    g.h->advance_game(3);
    EXPECT_EQ(g.assets().requests().size(), requests_before) << "no record or template is requested again";
    // Counts by tag over the whole engine, not under one root, so leftovers from the first scene
    // would make this 4.
    EXPECT_EQ(g.engine().find_all_with_tag("Obstacle").size(), 2u);
}

// A counter one higher than at the last build turns the reload into a promotion. Cash is in both
// records, Mud only in the first and the wedding dress only in the second, so the three names show
// what was shared, dropped and newly loaded.
TEST(LevelCycle, WinPromotesThePreloadedRecordAndItsTemplates) {
    LevelGame g;
    g.record(1).obstacles = {obstacle(ObstacleName::Cash, 20), obstacle(ObstacleName::Mud, 30)};
    g.record(2, LG::LevelType::Wedding).obstacles = {obstacle(ObstacleName::Cash, 20),
                                                     obstacle(ObstacleName::GoodWeddingDress, 30, 15)};
    g.record(3);
    g.start(1);
    g.h->advance_game(3);
    const auto preloaded = g.lm().levelNext;
    ASSERT_TRUE(preloaded);
    EXPECT_EQ(g.lm().assetsNextLevel.count("Cash"), 1u) << "taken from the current cache";
    EXPECT_EQ(g.lm().assetsNextLevel.count("GoodWeddingDress"), 1u) << "loaded by the preload";

    g.set_counter(2);  // banked at the finish line
    // Taken after the counter changes but before the reload, so a data request made by the
    // promotion itself would raise the number.
    const auto data_before = g.data_requests().size();
    g.reload();
    EXPECT_EQ(g.lm().levelCurrent, preloaded);
    EXPECT_EQ(g.data_requests().size(), data_before) << "the promoted record is not loaded again";
    EXPECT_EQ(g.lm().assetsCurrentLevel.size(), 2u);
    EXPECT_EQ(g.lm().assetsCurrentLevel.count("Mud"), 0u) << "only what the preload entered is promoted";
    EXPECT_TRUE(g.lm().assetsNextLevel.empty());
    EXPECT_EQ(g.children_of("--- Obstacles ---"), 2u) << "placed from the promoted cache at once";
    // The promoted level settles like a first build: loadedLevel moves on after two seconds and
    // the record after it is preloaded.
    g.h->advance_game(2.2);
    EXPECT_EQ(g.lm().loadedLevel, 2);
    EXPECT_EQ(g.data_requests().back(), "Assets/_Data/Levels/Level 03.asset");
}

// The authored parent belongs to the first scene. Once a reload has removed it, a
// build's root must land in the current scene (never under the kept manager), so
// that the next reload removes it again.
TEST(LevelCycle, RootGoesUnderTheAuthoredParentWhileItLivesThenToTheSceneRoot) {
    // Checks the root's parent in the first scene, after one reload and after a second one. The
    // second reload matters because a root that survived its scene would be counted twice at the
    // end.
    LevelGame g;
    g.authoredParent = true;
    g.record(1);
    g.start(1);
    g.h->steps(2);
    ASSERT_TRUE(g.lm().levelMain);
    ASSERT_NE(g.lm().levelMain->parent(), nullptr);
    EXPECT_EQ(g.lm().levelMain->parent()->name(), "--- Level ---");
    g.h->advance_game(3);
    g.reload();
    ASSERT_TRUE(g.lm().levelMain);
    // The reloaded scene creates a "--- Level ---" object of its own, but the kept manager's
    // reference was to the first scene's, which is gone.
    EXPECT_EQ(g.lm().levelMain->parent(), nullptr);
    g.h->advance_game(3);
    g.reload();
    int roots = 0;
    for (Object* o : g.engine().roots())
        if (o->name() == "--- Environment ---") ++roots;
    EXPECT_EQ(roots, 1) << "the previous build's root went with its scene";
}

// Three frames are enough for the record to arrive and the build to start, but the two seconds
// that settle it have not passed. A reload in that window builds nothing, so the search for the
// root must come back empty.
TEST(LevelCycle, EarlyReloadBeforeTheFirstBuildSettledIsIgnored) {
    LevelGame g;
    g.record(1).obstacles = {obstacle(ObstacleName::Cash, 20)};
    g.start(1);
    g.h->steps(3);
    g.reload();
    g.h->steps(3);
    EXPECT_EQ(g.root_named("--- Environment ---"), nullptr) << "the new scene gets no level";
}

// With the switch on, the counter has no say: it goes from 1 to 2 here, and record 5 is requested
// both times. The second request also shows that the record is not reused from the earlier load.
TEST(LevelCycle, TestSwitchLoadsItsRecordOnEveryLoadAndNeverPreloads) {
    LevelGame g;
    g.spawnSpecificLevel = true;
    g.testLevel = "Level 05";
    g.record(5, LG::LevelType::Toddler);
    g.start(1);
    g.h->steps(2);
    // The logged text and the requested address differ: the log joins the word and the number and
    // ends in a space, while the request keeps the space between them.
    EXPECT_TRUE(g.h->log().has_info("Address: Assets/_Data/Levels/Level05.asset "));
    EXPECT_EQ(g.data_requests(), (std::vector<std::string>{"Assets/_Data/Levels/Level 05.asset"}));
    g.h->advance_game(3);
    g.set_counter(2);
    g.reload();
    g.h->advance_game(3);
    EXPECT_EQ(g.data_requests(),
              (std::vector<std::string>{"Assets/_Data/Levels/Level 05.asset", "Assets/_Data/Levels/Level 05.asset"}));
    EXPECT_EQ(g.lm().levelCurrent->levelType, LG::LevelType::Toddler);
    EXPECT_FALSE(g.lm().levelNext);
}

// ---- what goes wrong ----

TEST(LevelCycleFailures, MissingCurrentRecordIsLoggedWithItsAddressAndTheGameGoesOn) {
    // No records are added, so there is no file behind the address. The failed load must leave
    // levelCurrent empty and sceneLoaded false, even after the time in which a good build would
    // have settled.
    LevelGame g;
    g.start(3);  // no record 3 on disk
    g.h->advance_game(3);
    EXPECT_TRUE(g.h->log().contains("could not load the level record Assets/_Data/Levels/Level 03.asset"));
    EXPECT_FALSE(g.lm().levelCurrent);
    EXPECT_FALSE(g.lm().sceneLoaded);
    g.h->steps(5);  // still running
}

// The level number is taken from the part after the space, as in "Level 05". Without a space there
// is no number, so the load stops before any request is made.
TEST(LevelCycleFailures, TestSwitchWithAOneWordNameLogsAndLoadsNothing) {
    LevelGame g;
    g.spawnSpecificLevel = true;
    g.testLevel = "Level05";
    g.start(1);
    g.h->advance_game(1);
    EXPECT_TRUE(g.h->log().contains("the test level \"Level05\" has no level number"));
    EXPECT_TRUE(g.data_requests().empty());
}

// The failure is scripted before the preload runs and cleared before the reload. With levelNext
// empty there is nothing to promote, so the build has to fetch record 2 by its address.
TEST(LevelCycleFailures, WinAfterAFailedPreloadLoadsTheSelectedRecordByAddress) {
    LevelGame g;
    g.record(1);
    g.record(2, LG::LevelType::Wedding);
    g.start(1);
    g.assets().script("Assets/_Data/Levels/Level 02.asset", {.fail = true});
    g.h->advance_game(3);
    EXPECT_FALSE(g.lm().levelNext);
    g.set_counter(2);
    g.assets().script("Assets/_Data/Levels/Level 02.asset", {});
    g.reload();
    g.h->steps(3);
    ASSERT_TRUE(g.lm().levelCurrent);
    EXPECT_EQ(g.lm().levelCurrent->levelType, LG::LevelType::Wedding);
    EXPECT_NE(g.root_named("--- Environment ---"), nullptr);
}

// A template that fails during the preload stays out of the next level's cache,
// so the promoted build loads it again instead of meeting the failed load.
TEST(LevelCycleFailures, PreloadKeepsAFailedTemplateOutAndThePromotedBuildLoadsIt) {
    // One of two templates fails in the preload, so the promoted build starts with a partly filled
    // cache: Meat is a hit and Juice has to be loaded. Both must be placed in the end.
    LevelGame g;
    g.record(1);
    g.record(2, LG::LevelType::Wedding).obstacles = {obstacle(ObstacleName::Juice, 20),
                                                     obstacle(ObstacleName::Meat, 30)};
    g.start(1);
    g.assets().script(obstacle_address(ObstacleName::Juice), {.fail = true});
    g.h->advance_game(3);
    EXPECT_TRUE(g.h->log().contains("the template " + obstacle_address(ObstacleName::Juice) + " failed to load"));
    EXPECT_EQ(g.lm().assetsNextLevel.count("Juice"), 0u);
    EXPECT_EQ(g.lm().assetsNextLevel.count("Meat"), 1u);
    g.assets().script(obstacle_address(ObstacleName::Juice), {});
    g.set_counter(2);
    g.reload();
    g.h->steps(3);
    EXPECT_EQ(g.children_of("--- Obstacles ---"), 2u);
}

// Without a catalogue no template can be looked up, yet the record itself is loaded by address.
// The obstacle in record 2 makes the empty cache meaningful, as it would otherwise have put Cash
// there.
TEST(LevelCycleFailures, SceneWithoutACatalogueStillPreloadsTheNextRecord) {
    LevelGame g;
    g.catalogue = nullptr;
    g.record(1);
    g.record(2).obstacles = {obstacle(ObstacleName::Cash, 20)};
    g.start(1);
    g.h->advance_game(3);
    ASSERT_TRUE(g.lm().levelNext);
    EXPECT_EQ(g.lm().levelNext->LevelName, "Record 2");
    EXPECT_TRUE(g.lm().assetsNextLevel.empty());
}

// A preloaded record being present is not enough to promote it; it must also be the one the
// counter selects. Each record has its own level type, so the type shows which one was built.
TEST(LevelCycleFailures, WinWhoseStalePreloadHoldsAnOlderRecordBuildsTheSelectedOne) {
    LevelGame g;
    g.record(1);
    g.record(2, LG::LevelType::Wedding);
    g.record(3, LG::LevelType::Maternity);
    g.start(1);
    g.h->advance_game(3);  // preloads record 2
    g.set_counter(3);      // two levels on before the next reload (e.g. a skip and a win)
    g.reload();
    g.h->steps(3);
    EXPECT_EQ(g.lm().levelCurrent->levelType, LG::LevelType::Maternity);
}

// Two reloads follow each other while templates are still loading. If the older build went on, its
// obstacles would land beside the newer ones and the count would be 20.
TEST(LevelCycleFailures, ReloadDuringABuildStopsTheOlderBuild) {
    LevelGame g;
    auto& r = g.record(1);
    for (int i = 0; i < 10; ++i) r.obstacles.push_back(obstacle(static_cast<ObstacleName>(33 + i), 20.0f + i));
    g.start(1);
    // Letting the first build settle is necessary here, because a reload before that point is
    // ignored.
    g.h->advance_game(3);  // settled; the cache holds all ten
    // A replay whose templates are slow to place: make the cache miss again.
    g.lm().assetsCurrentLevel.clear();
    for (int i = 0; i < 10; ++i) {
        auto n = static_cast<ObstacleName>(33 + i);
        // Both the load and the copy take 5 frames. Only 3 frames pass between the two reloads,
        // one inside reload() and two steps, so the older build is still waiting when the second
        // one begins.
        g.assets().script(obstacle_address(n), {.latency_frames = 5, .instantiate_latency_frames = 5});
    }
    g.reload();
    g.h->steps(2);
    g.reload();  // the player replays again before the build finished
    g.h->advance_game(4);
    EXPECT_EQ(g.engine().find_all_with_tag("Obstacle").size(), 10u) << "one build's obstacles, not two";
    int roots = 0;
    for (Object* o : g.engine().roots())
        if (o->name() == "--- Environment ---") ++roots;
    EXPECT_EQ(roots, 1);
}

}  // namespace
}  // namespace lgtest
