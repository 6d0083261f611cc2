/*
 * Turns the command line into an Options value, or into an error text and no value. parse_options
 * walks the arguments once, filling in defaults first and then fetching each value through small
 * lambdas that check it with the number readers. Whether the options fit together is checked only
 * after the walk, because the mode may be named after an option that depends on it. The number
 * readers share one first step, number_digits, so numeric options accept the same spellings.
 */
#include "app/options.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <set>

#include "platform/core/utf8.h"
#include "platform/io/install_layout.h"

namespace app {

namespace {

// A space, or one of the five characters from tab to carriage return. It does not depend on the
// locale.
bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// A number as typed on a command line, read the same way by every numeric
// option: white space around it and one leading sign are allowed, then digits.
// `negative` says whether the sign was a minus; the digits come back alone.
std::optional<std::string_view> number_digits(std::string_view text, bool& negative) {
    while (!text.empty() && is_space(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_space(text.back())) text.remove_suffix(1);
    negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        // The sign has to go because std::from_chars accepts no plus, and no minus for an unsigned
        // type. " -0.5 " comes back as "0.5" with `negative` set, while "+-5" leaves "-5" and is
        // refused below.
        text.remove_prefix(1);
    }
    // A digit or a point first: no second sign, no "inf" or "nan".
    if (text.empty() || !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
        return std::nullopt;
    // The view points into the caller's text, which must stay alive while the digits are read.
    return text;
}

std::optional<double> decimal_number(std::string_view text) {
    bool negative = false;
    auto digits = number_digits(text, negative);
    if (!digits) return std::nullopt;
    double v = 0;
    const char* end = digits->data() + digits->size();
    auto [ptr, ec] = std::from_chars(digits->data(), end, v, std::chars_format::general);
    // The whole text must be used up: "0x10" stops at the x and is refused. A lone "." gets past
    // number_digits but fails here, as does "1e400", which is out of range for a double.
    if (ec != std::errc() || ptr != end || !std::isfinite(v)) return std::nullopt;
    return negative ? -v : v;
}

// A whole number; a minus is allowed only before zero.
std::optional<std::uint64_t> whole_number(std::string_view text) {
    bool negative = false;
    auto digits = number_digits(text, negative);
    if (!digits) return std::nullopt;
    std::uint64_t v = 0;
    const char* end = digits->data() + digits->size();
    auto [ptr, ec] = std::from_chars(digits->data(), end, v);
    // "-0" gives 0 and "-1" is refused instead of wrapping to a huge value. "1.5" stops at the
    // point, and 18446744073709551616, one above the largest 64-bit value, overflows; both are
    // refused.
    if (ec != std::errc() || ptr != end || (negative && v != 0)) return std::nullopt;
    return v;
}

// %g keeps six significant digits and drops trailing zeros, so a limit of 500 reads "500" in a
// message, not "500.000000".
std::string number_text(double v) {
    char b[32];
    std::snprintf(b, sizeof b, "%g", v);
    return b;
}

// A decimal number within [low, high]; anything else names the option and the range.
bool in_range(const std::string& option, const std::string& text, double low, double high, double& out,
              std::string& error) {
    auto v = decimal_number(text);
    // Both ends are allowed. `out` is written only on success, so a refused text leaves the
    // earlier value in place.
    if (!v || *v < low || *v > high) {
        error = option + " takes a number from " + number_text(low) + " to " + number_text(high) + ", not '" +
                plat::printable(text) + "'";
        return false;
    }
    out = *v;
    return true;
}

bool whole_in_range(const std::string& option, const std::string& text, std::uint64_t low, std::uint64_t high,
                    std::uint64_t& out, std::string& error) {
    auto v = whole_number(text);
    if (!v || *v < low || *v > high) {
        error = option + " takes a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                ", not '" + plat::printable(text) + "'";
        return false;
    }
    out = *v;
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
    // Playing levels has no option of its own, so it gets words that fit into the sentences of
    // fit_error.
    return "playing levels";
}

// Options that only mean something in some modes; the rest go everywhere.
struct Fit {
    const char* option;
    std::set<Mode> modes;
};
// An option without a row here, such as --quiet, is accepted in every mode. The order of rows
// decides which misfit is reported: with --tour --seconds 5 --levels 2, the message is about
// --levels.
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

// Meant for a mode that is not in `f.modes`. Examples: "--levels goes with playing levels, not
// with --tour", "--seconds goes with --session only", "--fps does not go with --tour".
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
    // The XDG Base Directory rules: a relative path in the variable is ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && std::filesystem::path(xdg).is_absolute())
        return std::filesystem::path(xdg) / "milestones";
    // An empty variable counts as unset, here and above. With HOME=/home/me and no usable
    // XDG_DATA_HOME, the result is /home/me/.local/share/milestones.
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "milestones";
    return std::filesystem::current_path() / ".milestones-data";
}

// Put together at run time because the two default folders depend on the environment. The ranges
// and other defaults are typed into the text by hand, so a change to a limit the parser uses must
// be repeated here.
std::string usage() {
    return "Usage: milestones [options]\n"
           "Where a display is present, opens the game in a window on the install in --data-dir:\n"
           "drag to steer, click the buttons; closing the window saves the game.\n"
           "Without a display, with --headless or with an option of its own, the built-in player\n"
           "plays headless: it presses play, steers toward the good gates it sees ahead and goes on\n"
           "from level to level on the install, so a second run continues where the first stopped.\n"
           "It prints one line per level and a summary; Ctrl-C stops it after the frame it is in,\n"
           "saves the game and prints the summary so far.\n"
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
           "--name=value is the same as --name value. The table, the summary and --json go to\n"
           "stdout; the game's own warning and error lines go to stderr.\n"
           "\n"
           "Exit status: 0 when everything asked for was played (also when the game recovered\n"
           "from a bad file on the way), 1 when the game could not run or stopped short, 2 for\n"
           "a bad command line, 130 or 143 when SIGINT or SIGTERM ended a headless play.\n";
}

// Whenever nothing is returned, `error` holds the reason; on success it is left untouched. The
// first problem met ends the parsing.
std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
    Options o;
    o.args = args;
    o.data_dir = default_data_dir();
    o.asset_root = plat::default_asset_root();

    std::set<std::string> given;
    // The mode options in the order given, kept so that the conflict message can name them; o.mode
    // alone would remember just the last.
    std::vector<std::string> modes;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // --name=value is --name value; the value after = is taken as it stands.
        std::string a = args[i];
        std::optional<std::string> attached;
        if (a.starts_with("--"))
            if (const auto eq = a.find('='); eq != std::string::npos) {
                // Split at the first "=", so --data-dir=a=b gives the folder "a=b". The value must
                // be copied before the name is cut short. "--levels=" attaches an empty text,
                // which still counts as a value and is then refused as a number.
                attached = a.substr(eq + 1);
                a.resize(eq);
            }
        // The name is compared without its attached value, so --fps=30 --fps 60 is a repeat too.
        if (!given.insert(a).second) {
            error = plat::printable(a) + " is given twice";
            return std::nullopt;
        }
        std::string v;
        // The next argument, unless it is the next option: an option left without
        // its value is refused, not fed the option after it.
        auto value = [&]() {
            // An attached value may begin with "--", so --data-dir=--odd names a folder that the
            // separate form would refuse.
            if (attached) {
                v = *attached;
                return true;
            }
            // Only a double dash marks an option: in "--levels -3" the -3 is taken as the value,
            // and the range message then explains what is wrong with it.
            if (i + 1 >= args.size() || args[i + 1].starts_with("--")) {
                error = a + " needs a value";
                if (i + 1 < args.size()) error += ", and " + plat::printable(args[i + 1]) + " is an option";
                return false;
            }
            // Moving `i` on keeps the loop from reading the value as an option. Each option may
            // therefore call this once at most, or it would swallow the argument after its value.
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
        auto whole = [&](std::uint64_t low, std::uint64_t high, std::uint64_t& out) {
            // value() has to come first, since it fills `v`. If it fails, the range check is
            // skipped and its message stands.
            return value() && whole_in_range(a, v, low, high, out, error);
        };
        auto decimal = [&](double low, double high, double& out) {
            return value() && in_range(a, v, low, high, out, error);
        };
        bool ok = true;
        // Set by the branches below so that one check after the chain can refuse an attached
        // value, as in --quiet=1.
        bool flag = false;  // an option that takes no value
        if (a == "--help" || a == "-h") {
            o.help = flag = true;
        } else if (a == "--version") {
            o.version = flag = true;
        } else if (a == "--headless") {
            o.headless = flag = true;
        } else if (a == "--quiet") {
            o.quiet = flag = true;
        } else if (a == "--json") {
            o.json = flag = true;
            // Set by the four options that go with playing levels alone: --json, --levels, --skill
            // and --ad-chance. --fresh and --seed do not set it, as other modes take them too.
            o.player_asked = true;
        } else if (a == "--fresh") {
            o.fresh = flag = true;
        } else if (a == "--tour") {
            o.mode = Mode::Tour;
            modes.push_back(a);
            flag = true;
        } else if (a == "--session") {
            o.mode = Mode::Session;
            modes.push_back(a);
            flag = true;
        } else if (a == "--choices") {
            o.mode = Mode::Choices;
            modes.push_back(a);
            ok = value();
            // An empty text is tested separately because find_first_not_of finds nothing wrong in
            // it. Lower-case letters are refused.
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
            std::uint64_t levels = 0;
            ok = whole(1, kMaxLevels, levels);
            // The range was checked in 64 bits, so the cast loses nothing as long as kMaxLevels
            // fits an int. After a failure `levels` is still 0 and the options are dropped below.
            o.levels = static_cast<int>(levels);
        } else if (a == "--skill") {
            o.player_asked = true;
            ok = decimal(0, 1, o.skill);
        } else if (a == "--ad-chance") {
            o.player_asked = true;
            ok = decimal(0, 1, o.ad_chance);
        } else if (a == "--seconds") {
            ok = decimal(kMinSessionSeconds, kMaxSessionSeconds, o.seconds);
        } else if (a == "--fps") {
            ok = decimal(kMinFps, kMaxFps, o.fps);
        } else if (a == "--seed") {
            // Any 64-bit value will do as a seed, so only a text that is no whole number, or one
            // too large, is refused.
            ok = whole(0, std::numeric_limits<std::uint64_t>::max(), o.seed);
        } else if (a == "--data-dir") {
            ok = folder(o.data_dir);
        } else if (a == "--assets") {
            ok = folder(o.asset_root);
        } else {
            // `a` has lost its attached value by now, so the argument is quoted as typed. A stray
            // word lands here too, such as the 10 in "--json 10".
            error = "unknown option '" + plat::printable(attached ? args[i] : a) + "'";
            ok = false;
        }
        if (ok && flag && attached) {
            error = a + " takes no value, not '" + plat::printable(*attached) + "'";
            ok = false;
        }
        if (!ok) return std::nullopt;
    }
    // Help and version skip the checks between options, so --help --tour --session still shows the
    // help. A bad option anywhere on the line has already been refused by the loop.
    if (o.help || o.version) return o;

    // The same mode twice never gets this far, as the loop refuses repeats; of three different
    // modes the first two are named.
    if (modes.size() > 1) {
        error = modes[0] + " and " + modes[1] + " are different modes: give one";
        return std::nullopt;
    }
    // Looks at what was typed, not at the values, so a default never counts as a misfit. --seconds
    // 5 --session passes in either order because o.mode is settled by now.
    for (const Fit& f : kFits)
        if (given.count(f.option) && !f.modes.count(o.mode)) {
            error = fit_error(f, o.mode);
            return std::nullopt;
        }
    return o;
}

}  // namespace app
