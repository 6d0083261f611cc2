#pragma once
// Command-line options of the game executable: the mode, the install it plays
// on, and the numbers it plays with. Every value is checked against the range the
// game plays faithfully, and options that mean nothing together are refused.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class Mode {
    Play,      // the built-in player plays --levels levels on the install
    Tour,      // builds every level record in turn and prints what each placed
    Choices,   // the scripted Dating run through the gates chosen by letter
    Session,   // boots the install and lets it run --seconds, printing its log
    Pictures,  // a scripted visit of the game in a window, saving its pictures in --window-tour
};

// The ranges the game plays faithfully. Below 20 frames a second the heroine
// moves far enough in one frame to step over a gate; above 500 a level costs
// more frames than anyone waits for. One level run counts at most 100000 levels
// and one session a day of game time.
inline constexpr double kMinFps = 20, kMaxFps = 500;
inline constexpr int kMaxLevels = 100000;
inline constexpr double kMinSessionSeconds = 0.1, kMaxSessionSeconds = 86400;

struct Options {
    Mode mode = Mode::Play;
    std::filesystem::path data_dir;    // the install: preferences and service logs
    std::filesystem::path asset_root;  // folder that holds Assets/
    int levels = 8;                    // one cycle of the level records
    bool fresh = false;                // clear the install's game files first
    std::string choices;               // Choices: G or B per row of gates
    double seconds = 20;               // Session: game seconds to run
    double fps = 60;
    std::uint64_t seed = 1;
    double skill = 0.75;     // how often the player takes the gate it means to
    double ad_chance = 0.5;  // how often it goes for an ad where one is offered
    bool quiet = false;      // warnings and errors only
    bool json = false;       // one JSON object a line instead of text
    bool headless = false;
    // Playing levels with none of the built-in player's own options: where a
    // display is present (and not --headless) the person at it plays, in a window.
    bool player_asked = false;
    std::filesystem::path pictures;  // Pictures: the folder the window tour saves into
    bool help = false;
    bool version = false;
    std::vector<std::string> args;  // the command line as given: the window module reads it again
};

// Parses argv; on a bad argument or combination returns nothing and fills `error`.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error);
std::string usage();
// $XDG_DATA_HOME/milestones where that is an absolute path, else ~/.local/share/milestones.
std::filesystem::path default_data_dir();

}  // namespace app
