#include "app/options.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <set>

#include "platform/core/text.h"
#include "platform/core/utf8.h"
#include "platform/io/install_layout.h"

namespace app {

namespace {

// A decimal number within [low, high]; anything else names the option and the range.
bool in_range(const std::string& option, const std::string& text, double low, double high, double& out,
              std::string& error) {
    auto v = plat::parse_float(text);
    if (!v || !std::isfinite(*v) || *v < low || *v > high) {
        error = option + " takes a number from " + plat::float_text(static_cast<float>(low)) + " to " +
                plat::float_text(static_cast<float>(high)) + ", not '" + plat::printable(text) + "'";
        return false;
    }
    out = *v;
    return true;
}

bool whole_in_range(const std::string& option, const std::string& text, int low, int high, int& out,
                    std::string& error) {
    auto v = plat::parse_int(text);
    if (!v || *v < low || *v > high) {
        error = option + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                ", not '" + plat::printable(text) + "'";
        return false;
    }
    out = *v;
    return true;
}

bool seed_value(const std::string& text, std::uint64_t& out, std::string& error) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    if (text.empty() || ec != std::errc() || ptr != end) {
        error = "--seed takes a whole number from 0 to 18446744073709551615, not '" + plat::printable(text) + "'";
        return false;
    }
    return true;
}

const char* mode_option(Mode m) {
    switch (m) {
        case Mode::Tour: return "--tour";
        case Mode::Choices: return "--choices";
        case Mode::Session: return "--session";
        case Mode::Pictures: return "--window-tour";
        case Mode::Play: break;
    }
    return "playing levels";
}

// Options that only mean something in some modes; the rest go everywhere.
struct Fit {
    const char* option;
    std::set<Mode> modes;
};
const Fit kFits[] = {
    {"--levels", {Mode::Play}},
    {"--skill", {Mode::Play}},
    {"--ad-chance", {Mode::Play}},
    {"--json", {Mode::Play}},
    {"--seconds", {Mode::Session}},
    {"--fresh", {Mode::Play, Mode::Session}},
    {"--fps", {Mode::Play, Mode::Choices, Mode::Session}},
    {"--seed", {Mode::Play, Mode::Choices, Mode::Session, Mode::Pictures}},
};

std::string fit_error(const Fit& f, Mode mode) {
    if (f.modes.size() == 1) {
        Mode only = *f.modes.begin();
        if (only == Mode::Play)
            return std::string(f.option) + " goes with playing levels, not with " + mode_option(mode);
        return std::string(f.option) + " goes with " + mode_option(only) + " only";
    }
    return std::string(f.option) + " does not go with " + mode_option(mode);
}

}  // namespace

std::filesystem::path default_data_dir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "milestones";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "milestones";
    return std::filesystem::current_path() / ".milestones-data";
}

std::string usage() {
    return "Usage: milestones [options]\n"
           "Where a display is present, opens the game in a window on the install in --data-dir:\n"
           "drag to steer, click the buttons; closing the window saves the game.\n"
           "Without a display, with --headless or with an option of its own, the built-in player\n"
           "plays headless: it presses play, steers toward the good gates it sees ahead and goes on\n"
           "from level to level on the install, so a second run continues where the first stopped.\n"
           "It prints one line per level and a summary.\n"
           "\n"
           "Playing:\n"
           "  --levels N       how many levels to play (default 8: one of each stage of life)\n"
           "  --skill S        0 to 1: how often the player takes the gate it means to (default 0.75)\n"
           "  --ad-chance P    0 to 1: how often it goes for an ad where one is offered: an ad gate,\n"
           "                   the win panel's multiplied reward, a skip after a fail, an upgrade card\n"
           "                   it has no cash for (default 0.5)\n"
           "  --fresh          clear the install's saved game and service logs first (asks nothing)\n"
           "  --json           one JSON object a line instead of text\n"
           "\n"
           "Other modes:\n"
           "  --tour           build every level in turn and print what each one placed\n"
           "  --choices GB..   the scripted Dating run on a scratch install: one letter per row\n"
           "                   of gates, G takes the good gate and B the bad one\n"
           "  --session        boot the game on the install and let it run, printing its log\n"
           "  --seconds S      with --session: seconds of game time to run (default 20)\n"
           "  --window-tour DIR  a scripted visit in a window on a scratch install: the main menu,\n"
           "                   a run, the win panel and an upgrade, saved as pictures in DIR\n"
           "\n"
           "Everywhere:\n"
           "  --data-dir DIR   the install's folder (default " +
           default_data_dir().string() +
           ")\n"
           "  --assets DIR     folder holding Assets/ (default " +
           plat::default_asset_root().string() + ";\n" + "                   the environment variable " +
           plat::kAssetRootVariable +
           " sets the default)\n"
           "  --fps N          frames a second of the simulated clock, 20 to 500 (default 60)\n"
           "  --seed N         seed of the game's random draws and the player's (default 1)\n"
           "  --quiet          print only warnings and errors\n"
           "  --headless       play without a window even where a display is present\n"
           "  --version        the game's version\n"
           "  --help           this text\n"
           "\n"
           "Exit status: 0 when everything asked for was played, 1 when the game could not run\n"
           "or stopped short, 2 for a bad command line.\n";
}

std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
    Options o;
    o.args = args;
    o.data_dir = default_data_dir();
    o.asset_root = plat::default_asset_root();

    std::set<std::string> given;
    std::vector<std::string> modes;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!given.insert(a).second) {
            error = plat::printable(a) + " is given twice";
            return std::nullopt;
        }
        std::string v;
        auto value = [&]() {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return false;
            }
            v = args[++i];
            return true;
        };
        auto folder = [&](std::filesystem::path& out) {
            if (!value()) return false;
            if (v.empty()) {
                error = a + " needs a folder, not an empty text";
                return false;
            }
            out = v;
            return true;
        };
        bool ok = true;
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--version") {
            o.version = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--json") {
            o.json = true;
            o.player_asked = true;
        } else if (a == "--fresh") {
            o.fresh = true;
        } else if (a == "--tour") {
            o.mode = Mode::Tour;
            modes.push_back(a);
        } else if (a == "--session") {
            o.mode = Mode::Session;
            modes.push_back(a);
        } else if (a == "--choices") {
            o.mode = Mode::Choices;
            modes.push_back(a);
            ok = value();
            if (ok && (v.empty() || v.find_first_not_of("GB") != std::string::npos)) {
                error = "--choices takes the letters G and B only, not '" + plat::printable(v) + "'";
                ok = false;
            }
            o.choices = v;
        } else if (a == "--window-tour") {
            o.mode = Mode::Pictures;
            modes.push_back(a);
            ok = folder(o.pictures);
        } else if (a == "--levels") {
            o.player_asked = true;
            ok = value() && whole_in_range(a, v, 1, kMaxLevels, o.levels, error);
        } else if (a == "--skill") {
            o.player_asked = true;
            ok = value() && in_range(a, v, 0, 1, o.skill, error);
        } else if (a == "--ad-chance") {
            o.player_asked = true;
            ok = value() && in_range(a, v, 0, 1, o.ad_chance, error);
        } else if (a == "--seconds") {
            ok = value() && in_range(a, v, kMinSessionSeconds, kMaxSessionSeconds, o.seconds, error);
        } else if (a == "--fps") {
            ok = value() && in_range(a, v, kMinFps, kMaxFps, o.fps, error);
        } else if (a == "--seed") {
            ok = value() && seed_value(v, o.seed, error);
        } else if (a == "--data-dir") {
            ok = folder(o.data_dir);
        } else if (a == "--assets") {
            ok = folder(o.asset_root);
        } else {
            error = "unknown option '" + plat::printable(a) + "'";
            ok = false;
        }
        if (!ok) return std::nullopt;
    }
    if (o.help || o.version) return o;

    if (modes.size() > 1) {
        error = modes[0] + " and " + modes[1] + " are different modes: give one";
        return std::nullopt;
    }
    for (const Fit& f : kFits)
        if (given.count(f.option) && !f.modes.count(o.mode)) {
            error = fit_error(f, o.mode);
            return std::nullopt;
        }
    return o;
}

}  // namespace app
