#pragma once
// Command-line options of the game executable.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::filesystem::path data_dir;    // preferences and service logs
    std::filesystem::path asset_root;  // folder that holds Assets/
    double seconds = 20;               // headless: game seconds to run
    double fps = 60;
    std::uint64_t seed = 1;
    bool quiet = false;     // headless: print only warnings and errors
    bool headless = false;  // force headless even with a display
    bool help = false;
    bool level_tour = false;           // build every level in turn and print what each placed
    bool session = false;              // boot the install's game and let it run (no scripted play)
    std::string choices = "GGBGGBGG";  // scripted Dating play: G/B per row of gates
};

// Parses argv; on a bad argument returns nothing and fills `error`.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error);
std::string usage();
std::filesystem::path default_data_dir();

}  // namespace app
