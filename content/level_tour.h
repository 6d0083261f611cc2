#pragma once
// Builds each level of the game in turn, the way the game moves on after a win,
// and reports what each build placed: the headless look at the authored content.
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace content {

struct LevelTourStop {
    int counter = 0;        // the level counter the build ran with
    std::string levelName;  // the record's display name ("" when none loaded)
    std::string levelType;
    std::map<std::string, std::size_t> roots;   // each generator root and how many objects it placed
    std::map<std::string, std::size_t> placed;  // placed objects by name, over all roots
    std::size_t sceneObjects = 0;               // live objects in the scene after the build
    std::vector<std::string> errors;            // error lines written during the build
};

// Plays `levels` builds from counter 1 on (a win between each), about 3 s of game
// time each. `data_dir` holds the preferences of this run (a fresh folder is best).
std::vector<LevelTourStop> run_level_tour(const std::filesystem::path& asset_root,
                                          const std::filesystem::path& data_dir, int levels = 8);

// The tour as readable text: one block per level with its roots and counts.
void print_level_tour(std::FILE* out, const std::vector<LevelTourStop>& stops);

}  // namespace content
