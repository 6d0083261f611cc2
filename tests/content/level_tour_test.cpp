// Every shipped level builds from the shipped templates: the eight records in
// turn, each promoted after the previous one was won, with its finale first.
#include "content/level_tour.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

struct TempDir {
    std::filesystem::path path;
    TempDir() {
        std::string t = (std::filesystem::temp_directory_path() / "milestones-tour-XXXXXX").string();
        // mkdtemp fills in the X's in the string's own buffer and creates the folder, so the path
        // is taken from t afterwards.
        if (!mkdtemp(t.data())) throw std::runtime_error("no temporary folder");
        path = t;
    }
    ~TempDir() {
        std::error_code ec;
        // This overload reports a failed removal in ec instead of throwing, as an exception
        // leaving a destructor would end the program.
        std::filesystem::remove_all(path, ec);
    }
};

TEST(LevelTour, EachOfTheEightLevelsBuildsItsTrackObstaclesAndProps) {
    TempDir data;
    // Nine stops over eight records: the ninth comes round to the first again, so both tables
    // below end as they begin, with Dating and Level01Final.
    const auto stops = content::run_level_tour(MILESTONES_SOURCE_DIR, data.path, 9);
    content::print_level_tour(stdout, stops);
    // The size is asserted, not just expected, because the loop indexes the nine-entry tables by
    // stop.
    ASSERT_EQ(stops.size(), 9u);
    const char* types[] = {"Dating", "Wedding", "Maternity", "Baby", "Toddler", "Kid", "EarlyTeen", "Adult", "Dating"};
    const char* finales[] = {"Level01Final", "Level02Final", "Level03Final", "Level04Final", "Level05Final",
                             "Level06Final", "Level07Final", "Level08Final", "Level01Final"};
    for (std::size_t i = 0; i < stops.size(); ++i) {
        const auto& s = stops[i];
        SCOPED_TRACE("level " + std::to_string(s.counter));
        EXPECT_EQ(s.levelType, types[i]);
        EXPECT_TRUE(s.errors.empty()) << s.errors.front();
        EXPECT_EQ(s.roots.at("--- Tracks ---"), 1u);
        // A missing name makes at throw, which fails the test, whereas count would give 0.
        EXPECT_GE(s.roots.at("--- Obstacles ---"), 20u);
        EXPECT_EQ(s.placed.count(finales[i]), 1u);
        EXPECT_GE(s.placed.at("Cash"), 10u);
    }
    EXPECT_EQ(stops[1].placed.count("Level02Ramp"), 1u);
    EXPECT_EQ(stops[2].placed.count("HoneymoonBed"), 1u);
    EXPECT_EQ(stops[7].placed.count("ScientistCareer"), 1u);
}

}  // namespace
