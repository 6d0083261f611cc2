// The executable as a person meets it from a shell: exit statuses, what goes to
// stdout and stderr, a broken install named in every mode, and a fresh start
// that clears only the game's own files.
#include "tests/app/executable.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <regex>

#include "app/window_module.h"

namespace {

using apptest::run_milestones;
namespace fs = std::filesystem;

TEST(Executable, AMistakenCommandLineExitsTwoAndSaysWhy) {
    testsupport::TempDir scratch("milestones-cli");
    const std::string data = (scratch / "data").string();
    struct Case {
        std::vector<std::string> args;
        std::string says;
    };
    const std::vector<Case> cases{
        {{"--session", "--seconds", "inf"}, "--seconds takes a number from 0.1 to 86400"},
        {{"--seed", "1e30"}, "--seed takes a whole number"},
        {{"--fps", "2"}, "--fps takes a number from 20 to 500"},
        {{"--levels", "--fresh"}, "--levels needs a value, and --fresh is an option"},
        {{"--bogus\n\x1b[31m"}, "unknown option '--bogus\\x0A\\x1B[31m'\n"},
        {{"--levels", "2", "--session"}, "--levels goes with playing levels"},
        // Known only once the level is read: more letters than the Dating level has rows.
        {{"--choices", "GGGGGGGGGGGGGGGGGGGG", "--data-dir", data},
         "letters, but the Dating level has 7 rows of gates"},
    };
    for (const auto& c : cases) {
        auto ran = run_milestones(c.args, scratch);
        EXPECT_EQ(ran.status, 2) << c.args[0] << "\n" << ran.err;
        EXPECT_NE(ran.err.find(c.says), std::string::npos) << ran.err;
    }
    auto help = run_milestones({"--help"}, scratch);
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("--levels N"), std::string::npos);
    auto version = run_milestones({"--version"}, scratch);
    EXPECT_EQ(version.out, "milestones " MILESTONES_VERSION "\n");
}

TEST(Executable, ABrokenInstallIsNamedInEveryMode) {
    testsupport::TempDir scratch("milestones-broken");
    // A copy of the assets with one level record that does not read.
    const fs::path assets = scratch / "assets";
    fs::create_directories(assets);
    fs::copy(fs::path(MILESTONES_SOURCE_DIR) / "Assets", assets / "Assets", fs::copy_options::recursive);
    std::ofstream(assets / "Assets/_Data/Levels/Level 03.asset") << "{\"levelType\": \"Wedd";
    const fs::path file = scratch / "a-file";
    std::ofstream(file) << "not a folder";
    const std::string data = (scratch / "data").string();

    struct Breakage {
        std::vector<std::string> args;
        std::string says;
    };
    const std::vector<Breakage> breakages{
        {{"--assets", (scratch / "nowhere").string(), "--data-dir", data}, "there are no game assets in"},
        {{"--assets", assets.string(), "--data-dir", data}, "Assets/_Data/Levels/Level 03.asset does not read"},
        {{"--data-dir", (file / "data").string()}, "the data folder " + (file / "data").string()},
    };
    const std::vector<std::vector<std::string>> modes{
        {}, {"--tour"}, {"--choices", "GB"}, {"--session", "--seconds", "1"}};
    for (const auto& b : breakages)
        for (const auto& mode : modes) {
            auto args = b.args;
            args.insert(args.end(), mode.begin(), mode.end());
            auto ran = run_milestones(args, scratch);
            const std::string which = mode.empty() ? "play" : mode[0];
            EXPECT_EQ(ran.status, 1) << which << ": " << ran.err;
            EXPECT_NE(ran.err.find("milestones: " + b.says), std::string::npos) << which << ": " << ran.err;
            EXPECT_EQ(ran.out, "") << which;
        }
    // A folder the game may not write to (permission bits do not hold for root).
    if (::geteuid() != 0) {
        fs::create_directories(scratch / "locked");
        fs::permissions(scratch / "locked", fs::perms::owner_read | fs::perms::owner_exec);
        auto ran = run_milestones({"--data-dir", (scratch / "locked").string()}, scratch);
        fs::permissions(scratch / "locked", fs::perms::owner_all);
        EXPECT_EQ(ran.status, 1);
        EXPECT_NE(ran.err.find("cannot be written"), std::string::npos) << ran.err;
    }
}

TEST(Executable, PlaysOnTheInstallAndAFreshStartClearsOnlyTheGamesFiles) {
    testsupport::TempDir scratch("milestones-play");
    const fs::path data = scratch / "data";
    fs::create_directories(data / "photos");
    std::ofstream(data / "notes.txt") << "mine";
    std::ofstream(data / "prefs.json") << R"({"GAME_LEVEL_CAL": {"int": 5}, "USER_CASH": {"int": 900}})";
    std::ofstream(data / "prefs.json.corrupt") << "{";

    auto first = run_milestones({"--data-dir", data.string(), "--levels", "1", "--fresh", "--skill", "1"}, scratch);
    EXPECT_EQ(first.status, 0) << first.out << first.err;
    EXPECT_NE(first.out.find("     1  1 Dating          won"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("Played 1 of 1 levels in "), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("x real time"), std::string::npos) << first.out;
    EXPECT_EQ(first.err, "") << "no progress line when stderr is not a terminal";
    EXPECT_TRUE(fs::exists(data / "notes.txt") && fs::exists(data / "photos"));
    EXPECT_FALSE(fs::exists(data / "prefs.json.corrupt"));

    // The next run goes on from there, here as JSON lines; quiet, a clean run prints nothing.
    auto second = run_milestones({"--data-dir", data.string(), "--levels", "1", "--json"}, scratch);
    EXPECT_EQ(second.status, 0) << second.err;
    std::istringstream lines(second.out);
    std::vector<nlohmann::json> objects;
    for (std::string line; std::getline(lines, line);) objects.push_back(nlohmann::json::parse(line));
    ASSERT_EQ(objects.size(), 2u) << second.out;
    EXPECT_EQ(objects[0]["type"], "level");
    EXPECT_EQ(objects[0]["level"], 2);
    EXPECT_EQ(objects[1]["type"], "summary");
    EXPECT_EQ(objects[1]["played"], 1);
    auto quiet = run_milestones({"--data-dir", data.string(), "--levels", "1", "--quiet"}, scratch);
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.out + quiet.err, "");
}

// The game's own lines (here written while its scene is set up, before the first
// frame) go to stderr, the table and the JSON lines to stdout; a run that
// recovered from a broken saved game and played what was asked exits 0, and its
// summary counts what the game wrote.
TEST(Executable, TheGamesLinesGoToStderrAndARunThatRecoveredExitsZero) {
    testsupport::TempDir scratch("milestones-streams");
    const fs::path data = scratch / "data";
    fs::create_directories(data);
    std::ofstream(data / "prefs.json") << R"({"GAME_LEVEL_CAL": {"int": 0}})";
    ASSERT_EQ(::mkfifo((data / "sdk_events.jsonl").c_str(), 0644), 0);
    auto ran = run_milestones({"--data-dir", data.string(), "--levels", "1"}, scratch);
    EXPECT_EQ(ran.status, 0) << ran.out << ran.err;
    for (const std::string& line : std::vector<std::string>{
             "[warning] DataConstants: the level counter GAME_LEVEL_CAL holds 0, below 1; it reads as 1\n",
             "[warning] SDK journal: " + (data / "sdk_events.jsonl").string() +
                 " is not a regular file; the journal is not written\n"})
        EXPECT_NE(ran.err.find(line), std::string::npos) << line << "\n" << ran.err;
    EXPECT_EQ(ran.out.find("[warning]"), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find("     1  1 Dating          won"), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find("The game wrote 2 warning lines (shown on stderr).\n"), std::string::npos) << ran.out;

    // A saved game cut short: kept aside with an error line, and the play goes on.
    fs::remove(data / "sdk_events.jsonl");
    std::ofstream(data / "prefs.json", std::ios::trunc) << R"({"USER_CASH": {"int": 9)";
    auto json = run_milestones({"--data-dir", data.string(), "--levels", "1", "--json"}, scratch);
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.err.find("[error] Preferences file"), std::string::npos) << json.err;
    std::istringstream lines(json.out);
    std::vector<nlohmann::json> objects;
    for (std::string line; std::getline(lines, line);) {
        auto j = nlohmann::json::parse(line, nullptr, false);
        EXPECT_FALSE(j.is_discarded()) << "not JSON on stdout: " << line;
        objects.push_back(j);
    }
    ASSERT_EQ(objects.size(), 2u) << json.out;
    EXPECT_EQ(objects[1]["played"], 1);
    EXPECT_EQ(objects[1]["errors"], 1);
    EXPECT_GE(objects[1]["warnings"].get<int>(), 1);
}

// The idle session prints the game's log on stderr; its headline names the level
// as the game counts it (the analytics and the table say the same), then the stage.
TEST(Executable, TheSessionNamesTheLevelAsTheGameCountsIt) {
    testsupport::TempDir scratch("milestones-session");
    const fs::path data = scratch / "data";
    fs::create_directories(data);
    std::ofstream(data / "prefs.json") << R"({"GAME_LEVEL_CAL": {"int": 14}})";
    auto ran = run_milestones({"--data-dir", data.string(), "--session", "--seconds", "0.5"}, scratch);
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.out, "");
    EXPECT_NE(ran.err.find("info   ] Level 14: \"School Days\" (stage 6, Kid)\n"), std::string::npos) << ran.err;
}

// Ctrl-C or SIGTERM in a headless play: the frame ends, the game saves what
// leaving the app saves, the summary so far is printed and the status says which.
TEST(Executable, ASignalEndsThePlayWithItsSummarySoFar) {
    const std::pair<int, int> signals[] = {{SIGINT, 130}, {SIGTERM, 143}};
    for (auto [signal, status] : signals) {
        testsupport::TempDir scratch("milestones-signal");
        const fs::path data = scratch / "data";
        auto ran = apptest::signal_milestones({"--data-dir", data.string(), "--levels", "1000"}, scratch,
                                              "     2  2 Wedding", signal);
        EXPECT_EQ(ran.status, status) << ran.out << ran.err;
        // Two levels at least: the signal came once the second one's line was out.
        std::smatch played;
        ASSERT_TRUE(std::regex_search(ran.out, played, std::regex("Played ([0-9]+) of 1000 levels in "))) << ran.out;
        const int levels = std::stoi(played[1]);
        EXPECT_GE(levels, 2);
        EXPECT_NE(ran.out.find(std::string("Stopped: interrupted by ") + (signal == SIGINT ? "SIGINT" : "SIGTERM")),
                  std::string::npos)
            << ran.out;
        // The saved game is whole and holds the levels played.
        std::ifstream saved(data / "prefs.json");
        auto prefs = nlohmann::json::parse(saved, nullptr, false);
        ASSERT_FALSE(prefs.is_discarded());
        EXPECT_EQ(prefs["GAME_LEVEL_CAL"]["int"].get<int>(), levels + 1) << prefs.dump();
    }
}

// The data folder the game makes is its owner's alone, whatever the umask.
TEST(Executable, TheDataFolderIsMadePrivate) {
    testsupport::TempDir scratch("milestones-umask");
    const fs::path data = scratch / "xdg-like/deeper/milestones";
    const mode_t before = ::umask(0);
    auto ran = run_milestones({"--data-dir", data.string(), "--session", "--seconds", "0.1"}, scratch);
    ::umask(before);
    EXPECT_EQ(ran.status, 0) << ran.err;
    for (const fs::path& made : {scratch / "xdg-like", scratch / "xdg-like/deeper", data}) {
        struct stat st {};
        ASSERT_EQ(::stat(made.c_str(), &st), 0) << made;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << made;
    }
}

// Where a display is named, the person at it plays in a window, which the window
// module opens. A module that is missing, does not load, belongs to another build
// or finds no display to open a window on is named in one line, and the built-in
// player plays headless.
TEST(Executable, WithoutAWindowItSaysWhyOnceAndPlaysHeadless) {
    testsupport::TempDir scratch("milestones-no-window");
    // A copy of the executable in a folder of its own, where each case puts the module it has.
    const fs::path copy = scratch / "bin" / "milestones";
    fs::create_directories(copy.parent_path());
    fs::copy_file(MILESTONES_EXECUTABLE, copy);
    const fs::path module = copy.parent_path() / app::window_module_file().filename();
    struct Case {
        const char* what;
        std::function<void()> lay_out;
        fs::path executable;
        std::string says;
    };
    std::vector<Case> cases{
        {"no module", [] {}, copy, "the window module " + module.string() + " is missing"},
        {"not a module", [&] { std::ofstream(module) << "not a shared object"; }, copy,
         "the window module " + module.string() + " does not load ("},
        {"another build's",
         [&] {
             fs::remove(module);
             fs::copy_file(WINDOW_MODULE_OF_ANOTHER_BUILD, module);
         },
         copy, "has no entry point milestones_window_entry_v1 (it belongs to another build)"},
    };
#if MILESTONES_WINDOW
    // The build's own module, with no display where the name points.
    cases.push_back({"no display", [] {}, MILESTONES_EXECUTABLE, "milestones: no window ("});
#endif
    for (const auto& c : cases) {
        c.lay_out();
        const fs::path data = scratch / "data";
        fs::remove_all(data);
        auto ran = run_milestones({"--data-dir", data.string()}, scratch,
                                  {.executable = c.executable, .display = ":1079", .env = {}});
        EXPECT_EQ(ran.status, 0) << c.what << "\n" << ran.err;
        EXPECT_NE(ran.err.find(c.says), std::string::npos) << c.what << "\n" << ran.err;
        const auto line = ran.err.find("milestones: no window (");
        EXPECT_TRUE(line != std::string::npos &&
                    ran.err.find("milestones: no window (", line + 1) == std::string::npos &&
                    ran.err.find("); the built-in player plays headless\n", line) != std::string::npos)
            << c.what << "\n"
            << ran.err;
        EXPECT_NE(ran.out.find("Played 8 of 8 levels"), std::string::npos) << c.what << "\n" << ran.out;
        // Nothing says it is in a window that did not open.
        EXPECT_EQ((ran.out + ran.err).find("in a window"), std::string::npos) << c.what << "\n" << ran.err;
    }
}

}  // namespace

namespace {

// Nothing from outside reaches the terminal raw: a remote value, a command-line
// argument and a folder name that try to start a line of their own and colour
// the terminal are shown escaped, and no forged line appears.
TEST(Executable, OutsideTextsReachTheTerminalEscaped) {
    testsupport::TempDir scratch("milestones-forging");
    const std::string forged = "3\n[   0.00s error  ] forged\x1b[31m";
    const fs::path data = scratch / "data";
    fs::create_directories(data);
    std::ofstream(data / "remote_config.json") << R"({"InterStartLevel": "3\n[   0.00s error  ] forged\u001b[31m"})";
    const fs::path oddFolder = scratch / "odd\n[error] forged\x1b[31m";
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string shown;  // the outside text as it is printed
    };
    const Case cases[] = {
        {"a remote value",
         {"--session", "--seconds", "3", "--data-dir", data.string()},
         "fetched value is : 3\\x0A[   0.00s error  ] forged\\x1B[31m"},
        {"an argument", {"--levels", forged}, "not '3\\x0A[   0.00s error  ] forged\\x1B[31m'"},
        {"a folder name",
         {"--session", "--seconds", "0.1", "--data-dir", oddFolder.string()},
         "odd\\x0A[error] forged\\x1B[31m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto ran = run_milestones(c.args, scratch);
        const std::string all = ran.out + ran.err;
        EXPECT_NE(all.find(c.shown), std::string::npos) << all;
        EXPECT_EQ(all.find('\x1b'), std::string::npos);
        EXPECT_EQ(all.find("\n[   0.00s error  ] forged"), std::string::npos);
        EXPECT_EQ(all.find("\n[error] forged"), std::string::npos);
    }
}

}  // namespace

namespace {

// A lock the game cannot take as its own file means it does not play: it says
// why on stderr and exits 1, in play and in a session alike.
TEST(Executable, ALockThatCannotBeTakenStopsTheGameWithOneLine) {
    testsupport::TempDir scratch("milestones-lock");
    const fs::path data = scratch / "data";
    fs::create_directories(data / "milestones.lock");
    for (const auto& mode : std::vector<std::vector<std::string>>{{"--levels", "1"}, {"--session", "--seconds", "1"}}) {
        auto args = mode;
        args.insert(args.end(), {"--data-dir", data.string()});
        auto ran = run_milestones(args, scratch);
        EXPECT_EQ(ran.status, 1) << mode[0] << ran.out << ran.err;
        EXPECT_EQ(ran.out, "") << mode[0];
        EXPECT_EQ(ran.err.rfind("milestones: The data folder " + data.string() +
                                    " cannot be guarded against a second instance: its lock " +
                                    (data / "milestones.lock").string() + " is a directory, not a regular file",
                                0),
                  0u)
            << ran.err;
        EXPECT_FALSE(fs::exists(data / "prefs.json"));
    }
}

}  // namespace
