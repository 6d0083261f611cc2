// The five generators: what each places, in which order, what is placed at once
// and what asynchronously, the scale rules, and the registrations for reveals and
// for the career choice.
#include "tests/levelgen/level_fixture.h"

namespace lgtest {
namespace {

using plat::AssetRequest;

// A missing root yields an empty list, so the size assertions fail cleanly instead of
// dereferencing null.
std::vector<Object*> children(Object* o) { return o ? o->children() : std::vector<Object*>{}; }

// The listener is added after start() but before the first step, because the announcement comes
// only once frames run. It copies the state at that moment, since by the time the checks run the
// track has been placed as well.
TEST(Generators, RootsAreMadeInOrderAndOnlyObstaclesAndPropsPrecedeTheAnnouncement) {
    LevelGame g;
    g.record(1).obstacles = {obstacle(ObstacleName::Cash, 20)};
    std::vector<std::string> roots_at_announce;
    // Starts at a count the level cannot reach, so a listener that is not called fails the check
    // for zero below.
    std::size_t tracks_at_announce = 9;
    g.start(1);
    g.lm().OnLevelUpdated.add([&](const LG::Level&) {
        for (Object* r : g.lm().levelMain->children()) roots_at_announce.push_back(r->name());
        tracks_at_announce = g.children_of("--- Tracks ---");
    });
    g.h->steps(2);
    EXPECT_EQ(roots_at_announce,
              (std::vector<std::string>{"--- Tracks ---", "--- Collectables ---", "--- Obstacles ---",
                                        "--- Interactions ---", "--- EnviornmentProps ---"}));
    EXPECT_EQ(tracks_at_announce, 0u) << "the track is placed a frame after the announcement";
    g.h->steps(3);
    EXPECT_EQ(g.children_of("--- Tracks ---"), 1u);
}

// Ten records share one template, so there is a single load to wait for. Sampling the child count
// before each of six frames catches a build that spreads the copies: a reading of 3, say, would
// fail, while 0 and 10 pass.
TEST(Generators, TenRecordsOfOneUncachedTemplateArePlacedTogetherAtOnce) {
    LevelGame g;
    for (int i = 0; i < 10; ++i) g.record(1).obstacles.push_back(obstacle(ObstacleName::Salad, 20.0f + i));
    g.start(1);
    std::vector<std::size_t> counts;
    for (int f = 0; f < 6; ++f) {
        counts.push_back(g.children_of("--- Obstacles ---"));
        g.h->steps(1);
    }
    for (std::size_t c : counts) EXPECT_TRUE(c == 0 || c == 10) << c << " placed in one frame";
    EXPECT_EQ(g.children_of("--- Obstacles ---"), 10u);
    // No instantiate request in the log means the ten copies did not go through the asynchronous
    // path.
    EXPECT_TRUE(g.assets().requested(AssetRequest::Kind::Instantiate).empty());
}

// Ten different templates make each record a cache miss. The records at index 0 to 5 leave no
// instantiate request, and those at index 6 to 9 leave one each. With values starting at 33, the
// expected requests are for 39, 40, 41 and 42, in that order.
TEST(Generators, UncachedTemplatesFromTheSeventhRecordOnArePlacedAsynchronously) {
    LevelGame g;
    for (int i = 0; i < 10; ++i)
        g.record(1).obstacles.push_back(obstacle(static_cast<ObstacleName>(33 + i), 20.0f + i));
    g.start(1);
    g.h->advance_game(1);
    EXPECT_EQ(g.children_of("--- Obstacles ---"), 10u);
    std::vector<std::string> expected;
    for (int i = 6; i < 10; ++i) expected.push_back(obstacle_address(static_cast<ObstacleName>(33 + i)));
    EXPECT_EQ(g.assets().requested(AssetRequest::Kind::Instantiate), expected);
    // In list order, records of later indices included.
    auto placed = children(g.root_named("--- Obstacles ---"));
    // Guards against asynchronous copies landing out of order: the child at index 6 must still be
    // the record at index 6, though it was placed by the other path.
    for (int i = 0; i < 10; ++i) EXPECT_EQ(placed[i]->name(), plat::name_of(static_cast<ObstacleName>(33 + i)));
    // A replay finds all ten cached and places them at once.
    g.h->advance_game(2);
    // The request log runs on across reloads, so a total that is still four proves that the replay
    // added no asynchronous instantiation.
    g.reload();
    EXPECT_EQ(g.children_of("--- Obstacles ---"), 10u);
    EXPECT_EQ(g.assets().requested(AssetRequest::Kind::Instantiate).size(), 4u);
}

// Each record covers one case of the scale rule or of the career list. The dress gives no scale
// and is placed at one, while the vodka's {2, 1, 1} is kept as written. The microscope is the one
// whose template is marked as career based.
TEST(Generators, ObstaclesTakeTheRecordsIdentityValueAndUnitScaleRule) {
    LevelGame g;
    g.record(1).obstacles = {obstacle(ObstacleName::GoodDatingDress, 20, 15),
                             obstacle(ObstacleName::Vodka, 30, -10, {2, 1, 1}),
                             obstacle(ObstacleName::Microscope, 40, 10)};
    g.start(1);
    g.h->advance_game(0.5);
    auto placed = children(g.root_named("--- Obstacles ---"));
    ASSERT_EQ(placed.size(), 3u);
    auto* dress = placed[0]->get<ObstacleHandler>();
    EXPECT_EQ(dress->fillValue, 15);
    EXPECT_EQ(dress->obstacleName, ObstacleName::GoodDatingDress);
    EXPECT_EQ(placed[0]->local_scale(), Vec3::one());
    EXPECT_EQ(placed[0]->position(), (Vec3{0, 0.5f, 20}));
    EXPECT_EQ(placed[1]->get<ObstacleHandler>()->fillValue, -10);
    EXPECT_EQ(placed[1]->local_scale(), (Vec3{2, 1, 1}));
    ASSERT_EQ(g.pm().careerObstacles.size(), 1u) << "only career obstacles are listed for the career choice";
    EXPECT_EQ(g.pm().careerObstacles[0].get(), placed[2]->get<ObstacleHandler>());
}

// The stored values are chosen so that the obstacle rules would show up if they were applied here.
// A rotation of 90 degrees must be dropped, and a zero scale must stay zero instead of becoming
// one.
TEST(Generators, TrackIsPlacedUnrotatedAtItsStoredScale) {
    LevelGame g;
    auto& r = g.record(1);
    r.tracks->eularAngle = {0, 90, 0};
    r.tracks->scale = {0, 0, 0};
    g.record(2).tracks.reset();  // a record without a track builds none
    g.start(1);
    int tracksLoaded = 0;
    g.lm().OnTracksLoaded.add([&] { ++tracksLoaded; });
    g.h->steps(3);
    auto placed = children(g.root_named("--- Tracks ---"));
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->rotation(), plat::Quat::identity());
    EXPECT_EQ(placed[0]->local_scale(), Vec3::zero());
    EXPECT_EQ(tracksLoaded, 1);
    // Long enough for record 2 to be preloaded, so that the raised counter then builds the record
    // without a track.
    g.h->advance_game(3);
    g.set_counter(2);
    g.reload();
    g.h->steps(3);
    EXPECT_EQ(g.children_of("--- Tracks ---"), 0u);
    // The listener was added once, before the first build, and still counts the second: the
    // manager and its events outlive the reload. Anything waiting for the track would hang if an
    // absent track reported nothing.
    EXPECT_EQ(tracksLoaded, 2) << "completion is still reported";
}

// With an empty list the completion has nothing to wait for, so the gap of exactly one frame
// belongs to the generator itself. Both frames start at -1, and the assertion on the start frame
// keeps two unset values from being compared.
TEST(Generators, ObstacleCompletionComesAFrameAfterTheLastRecord) {
    LevelGame g;
    g.record(1);  // no obstacles
    g.start(1);
    std::int64_t startFrame = -1, doneFrame = -1;
    g.lm().OnLevelUpdated.add([&](const LG::Level&) { startFrame = g.engine().frame_count(); });
    g.lm().OnObstaclesLoaded.add([&] { doneFrame = g.engine().frame_count(); });
    g.h->steps(4);
    ASSERT_GE(startFrame, 0);
    EXPECT_EQ(doneFrame, startFrame + 1);
}

// Five props cover the finale, the ramp and three that wait for a reveal. The templates carry a
// scale of {2, 2, 2}, which tells a prop left at its template's scale from one given the record's
// {1, 1, 1}.
TEST(Generators, PropsScaleRulesAndRegistrationsForTheirReveals) {
    LevelGame g;
    g.record(1, LG::LevelType::Wedding).enviornment = {
        prop(EnviornmentTypes::Level02Final, {0, 0.5f, 200}, {1, 1, 1}),
        prop(EnviornmentTypes::Level02Ramp, {0, 0.5f, 206}, {1, 3, 1}),
        prop(EnviornmentTypes::GoodChairs, {-5, 0.5f, 180}),
        prop(EnviornmentTypes::GoodRug01, {0, 0.5f, 60}),
        prop(EnviornmentTypes::GoodRug02, {0, 0.5f, 100}),
    };
    g.start(1);
    g.h->advance_game(0.5);
    auto placed = children(g.root_named("--- EnviornmentProps ---"));
    ASSERT_EQ(placed.size(), 5u);
    EXPECT_EQ(placed[0]->local_scale(), Vec3::one()) << "first load: the record's scale";
    EXPECT_EQ(placed[1]->local_scale(), (Vec3{1, 3, 1}));
    EXPECT_EQ(placed[2]->local_scale(), Vec3::zero()) << "hidden until revealed";
    ASSERT_EQ(g.pm().envoirnments.size(), 2u) << "finale and ramp are not registered";
    EXPECT_EQ(g.pm().envoirnments[0].name, ObstacleName::GoodChair);
    // Both rug kinds answer the same gate, so they share one entry with two handlers, in record
    // order. Five props therefore give two entries: chairs and rugs.
    const auto& rugs = g.pm().envoirnments[1];
    EXPECT_EQ(rugs.name, ObstacleName::GoodRug);
    ASSERT_EQ(rugs.envoirnmentHandlers.size(), 2u);
    EXPECT_EQ(&rugs.envoirnmentHandlers[0]->object(), placed[3]);
    EXPECT_EQ(&rugs.envoirnmentHandlers[1]->object(), placed[4]);

    g.h->advance_game(3);
    g.reload();  // from the cache: the finale keeps its template's own scale, the ramp takes the record's
    placed = children(g.root_named("--- EnviornmentProps ---"));
    ASSERT_EQ(placed.size(), 5u);
    EXPECT_EQ(placed[0]->local_scale(), (Vec3{2, 2, 2}));
    EXPECT_EQ(placed[1]->local_scale(), (Vec3{1, 3, 1}));
    EXPECT_EQ(placed[2]->local_scale(), Vec3::zero());
}

// Records whose value the catalogue has no template for are skipped without a
// word; the rest of the level is built and announced.
TEST(Generators, RecordsWithoutACatalogueEntryAreSkippedSilently) {
    LevelGame g;
    LG::CollectionData coin;  // the catalogue lists no collectables
    g.record(1).collectable = {coin};
    g.record(1).obstacles = {obstacle(ObstacleName::None, 20), obstacle(ObstacleName::Cash, 30)};
    int announced = 0;
    g.start(1);
    g.lm().OnLevelUpdated.add([&](const LG::Level&) { ++announced; });
    g.h->advance_game(1);
    // Exactly one announcement shows that a skipped record neither holds up the build nor makes it
    // report twice.
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(g.children_of("--- Collectables ---"), 0u);
    auto placed = children(g.root_named("--- Obstacles ---"));
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0]->name(), "Cash");
    EXPECT_TRUE(g.h->log().texts(plat::LogLevel::Error).empty());
}

// ---- what goes wrong ----

TEST(GeneratorFailures, FailedTemplateIsLoggedSkippedKeptOutOfTheCacheAndRetriedLater) {
    // Runs one failing and one working template through a first build and a replay. The failure is
    // scripted after start() but before any step, which is early enough to affect the load.
    LevelGame g;
    g.record(1).obstacles = {obstacle(ObstacleName::Juice, 20), obstacle(ObstacleName::Meat, 30)};
    g.start(1);
    g.assets().script(obstacle_address(ObstacleName::Juice), {.fail = true});
    g.h->steps(4);
    EXPECT_TRUE(g.h->log().contains("the template for Juice (" + obstacle_address(ObstacleName::Juice) +
                                    ") could not be loaded"));
    EXPECT_EQ(g.children_of("--- Obstacles ---"), 1u) << "the rest of the level is still built";
    // An entry left under this key would count as a hit on the replay, and the template would not
    // be requested again.
    EXPECT_EQ(g.lm().assetsCurrentLevel.count("Juice"), 0u);
    g.h->advance_game(3);
    // An empty script clears the failure, so the same address loads normally from here on.
    g.assets().script(obstacle_address(ObstacleName::Juice), {});
    g.reload();
    g.h->steps(3);
    EXPECT_EQ(g.children_of("--- Obstacles ---"), 2u) << "the replay loads it again";
}

// Both catalogue tables get a template named "None", and the cache goes by name, so the two
// generators meet on one entry. The second must wait for the load in progress, not use a template
// that has not arrived.
TEST(GeneratorFailures, HitOnASharedKeyStillLoadingWaitsForTheLoad) {
    LevelGame g;
    g.catalogue->collectableDatas.push_back({LG::CollectionTypes::None, plat::TemplateRef("T/Collectables/None")});
    g.catalogue->obstaclesDatas.push_back({ObstacleName::None, plat::TemplateRef("T/Obstacles/None")});
    g.extraInstall = [](plat::Assets& a) {
        for (const char* address : {"T/Collectables/None", "T/Obstacles/None"})
            a.register_template(address, {"None", [](Engine& e) -> Object& {
                                              Object& o = e.create_object("None");
                                              o.add<ObstacleHandler>();
                                              return o;
                                          }});
        // The latencies set up the overlap. Yoga holds the obstacle generator for 3 frames, and
        // the collectable's load takes 6, so it is still pending when the obstacle list reaches
        // "None".
        a.script("T/Collectables/None", {.latency_frames = 6});
        a.script(obstacle_address(ObstacleName::Yoga), {.latency_frames = 3});
    };
    LG::CollectionData coin;
    coin.position = {1, 0.5f, 10};
    g.record(1).collectable = {coin};
    // The obstacle generator reaches "None" after the collectable generator entered
    // it (one frame in) and before that load completes.
    g.record(1).obstacles = {obstacle(ObstacleName::Yoga, 20), obstacle(ObstacleName::None, 30)};
    g.start(1);
    g.h->advance_game(1);
    EXPECT_EQ(g.children_of("--- Collectables ---"), 1u);
    EXPECT_EQ(g.children_of("--- Obstacles ---"), 2u);
    EXPECT_TRUE(g.h->log().texts(plat::LogLevel::Error).empty());
    // The obstacle's own "None" template is registered and would load without trouble, so a
    // separate load would show up here as a fourth request and not as an error.
    EXPECT_EQ(g.assets().requested(AssetRequest::Kind::Template).size(), 3u)
        << "track, collectable None and Yoga: the obstacle None shares the collectable's entry";
}

}  // namespace
}  // namespace lgtest
