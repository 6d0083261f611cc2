#include "app/options.h"

#include <cstdlib>


namespace app {

std::filesystem::path default_data_dir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "milestones";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "milestones";
    return std::filesystem::current_path() / ".milestones-data";
}

std::string usage() {
    return "Usage: milestones [options]\n"
           "Without a mode option the player plays the Dating level headless, steering through\n"
           "the gates chosen by --choices, and prints every gate, health, cash and the ending.\n"
           "  --choices GB..   one letter per row of gates: G takes the good gate, B the bad one\n"
           "  --session        boot the game on the install in --data-dir and let it run --seconds\n"
           "  --data-dir DIR   where preferences and service logs live (default " +
           default_data_dir().string() +
           ")\n"
           "  --assets DIR     folder holding Assets/ (default: the source tree)\n"
           "  --seconds S      with --session: how many seconds of game time to run (default 20)\n"
           "  --fps N          frames per second of the simulated clock (default 60)\n"
           "  --seed N         seed of the game's random draws (default 1)\n"
           "  --headless       run without a window even where a display is present\n"
           "  --levels         build every level in turn and print what each one placed\n"
           "  --quiet          print only warnings and errors\n"
           "  --help           this text\n";
}

std::optional<Options> parse_options(const std::vector<std::string>& args, std::string& error) {
    Options o;
    o.data_dir = default_data_dir();
    if (const char* root = std::getenv("MILESTONES_ASSET_ROOT"); root && *root)
        o.asset_root = root;
    else
        o.asset_root = MILESTONES_SOURCE_DIR;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) {
                error = a + " needs a value";
                return std::nullopt;
            }
            return args[++i];
        };
        auto number = [&](double& out) {
            auto v = value();
            if (!v) return false;
            char* end = nullptr;
            double d = std::strtod(v->c_str(), &end);
            if (end == v->c_str() || *end != '\0' || !(d > 0)) {
                error = a + " needs a positive number, not '" + *v + "'";
                return false;
            }
            out = d;
            return true;
        };
        if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--headless") {
            o.headless = true;
        } else if (a == "--session") {
            o.session = true;
        } else if (a == "--choices") {
            auto v = value();
            if (!v) return std::nullopt;
            if (v->find_first_not_of("GB") != std::string::npos) {
                error = "--choices takes the letters G and B only, not '" + *v + "'";
                return std::nullopt;
            }
            o.choices = *v;
        } else if (a == "--levels") {
            o.level_tour = true;
        } else if (a == "--quiet") {
            o.quiet = true;
        } else if (a == "--data-dir") {
            auto v = value();
            if (!v) return std::nullopt;
            o.data_dir = *v;
        } else if (a == "--assets") {
            auto v = value();
            if (!v) return std::nullopt;
            o.asset_root = *v;
        } else if (a == "--seconds") {
            if (!number(o.seconds)) return std::nullopt;
        } else if (a == "--fps") {
            if (!number(o.fps)) return std::nullopt;
        } else if (a == "--seed") {
            double s = 0;
            if (!number(s)) return std::nullopt;
            o.seed = static_cast<std::uint64_t>(s);
        } else {
            error = "unknown option '" + a + "'";
            return std::nullopt;
        }
    }
    return o;
}

}  // namespace app
