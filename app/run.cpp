#include "app/run.h"

#include <unistd.h>

#include <cstdio>
#include <ostream>
#include <streambuf>

#include "app/data_folder.h"
#include "app/interrupt.h"
#include "app/launch.h"
#include "app/play.h"
#include "app/session.h"
#include "app/window_module.h"
#include "content/install.h"
#include "content/install_check.h"
#include "content/level_tour.h"
#include "content/run/scripted_run.h"
#include "platform/core/utf8.h"
#include "platform/io/data_folder_lock.h"
#include "platform/scene/engine.h"

namespace app {

namespace {

// The reason may hold a folder given on the command line: shown escaped, like every outside text.
int cannot_run(const std::string& why) {
    std::fprintf(stderr, "milestones: %s\n", plat::printable(why, std::string::npos).c_str());
    return 1;
}

// Standard output as a stream, through stdio's own buffer, so that the narration and
// the lines printed with printf come out in the order they were written. Only the
// scripted run prints through a stream: a process that prints nothing through one
// never sets up the standard streams.
class StdoutBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return c == traits_type::eof() ? 0 : std::fputc(c, stdout); }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        return static_cast<std::streamsize>(std::fwrite(s, 1, static_cast<std::size_t>(n), stdout));
    }
    int sync() override { return std::fflush(stdout); }
};

int run_tour(const Options& options) {
    const auto dir = options.data_dir / kLevelTourFolder;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    auto stops = content::run_level_tour(options.asset_root, dir);
    std::filesystem::remove_all(dir, ec);
    if (!options.quiet) content::print_level_tour(stdout, stops);
    int broken = 0;
    for (auto& s : stops)
        for (auto& e : s.errors) {
            ++broken;
            if (options.quiet) std::printf("[error] level %d: %s\n", s.counter, e.c_str());
        }
    return broken ? 1 : 0;
}

// The scripted Dating run plays on a scratch install of its own, so the player's
// saved game is untouched.
int run_choices(const Options& options) {
    plat::EngineConfig cfg = engine_config(options, options.data_dir / kScriptedPlayFolder);
    std::error_code ec;
    std::filesystem::remove_all(cfg.data_dir, ec);
    if (auto problem = data_folder_problem(cfg.data_dir); !problem.empty()) return cannot_run(problem);
    plat::Engine engine(cfg);
    Report printed({});  // the game's warnings and errors between the narration's lines
    LogToReport logged(engine.log(), printed);
    content::install(engine);
    content::DatingRunScript script;
    script.choices = options.choices;
    script.fps = options.fps;
    std::ostringstream quiet;
    StdoutBuffer buffer;
    std::ostream out(&buffer);
    auto report = content::scripted_dating_run(engine, options.quiet ? static_cast<std::ostream&>(quiet) : out, script);
    out.flush();
    engine.quit();
    if (report.rowCount >= 0 && options.choices.size() > static_cast<std::size_t>(report.rowCount)) {
        std::fprintf(stderr, "milestones: --choices gives %zu letters, but the Dating level has %d rows of gates\n",
                     options.choices.size(), report.rowCount);
        return 2;
    }
    say_log_lines({.warnings = printed.warnings(), .errors = printed.errors()});
    return report.panel.empty() ? 1 : 0;
}

int run_play(const Options& options) {
    if (options.fresh) {
        // Under the folder's lock, so a game playing on it is not cleared away beneath itself.
        plat::DataFolderLock lock(options.data_dir);
        for (const auto& p : clear_game_files(options.data_dir)) return cannot_run(p);
    }
#if MILESTONES_WINDOW
    // The person at the display plays, unless the built-in player was asked for.
    if (!options.headless && !options.player_asked && window_available()) {
        std::string why;
        if (auto status = run_in_window(WindowAsk::Play, options, why)) return *status;
        std::fprintf(stderr, "milestones: no window (%s); the built-in player plays headless\n",
                     plat::printable(why, std::string::npos).c_str());
    }
#endif
    plat::Engine engine(engine_config(options, options.data_dir));
    Report report({.json = options.json, .quiet = options.quiet, .progress = ::isatty(STDERR_FILENO) == 1});
    // What the game says while the scene is set up (a journal it cannot write, a
    // level counter it reads as 1) is printed and counted like what it says in play.
    {
        LogToReport setup(engine.log(), report);
        content::install(engine);
    }
    PlayConfig config{
        .levels = options.levels,
        .fps = options.fps,
        .player = {.skill = options.skill, .adTaste = options.ad_chance, .buysCards = true, .seed = options.seed},
        .onLevel = {}};
    InterruptWatch interrupts;
    const auto outcome = play_levels(engine, config, report);
    // Warning and error lines alone do not fail a play: the game recovered from
    // what they say (a corrupt saved game, a journal it cannot write) and went on.
    if (outcome.summary.interrupted) return 128 + outcome.summary.interrupted;
    return outcome.summary.stopped.empty() ? 0 : 1;
}

}  // namespace

int run(const Options& options) {
    auto check = content::check_install(options.asset_root);
    for (const auto& problem : check.problems) return cannot_run(problem);
    use_checked_assets(std::move(check.assets));
    if (options.mode != Mode::Choices)
        if (auto problem = data_folder_problem(options.data_dir); !problem.empty()) return cannot_run(problem);
    switch (options.mode) {
        case Mode::Tour: return run_tour(options);
        case Mode::Choices: return run_choices(options);
        case Mode::Session: return run_session(options);
        case Mode::Play: return run_play(options);
        case Mode::Pictures:
#if MILESTONES_WINDOW
        {
            std::string why;
            if (auto status = run_in_window(WindowAsk::Tour, options, why)) return *status;
            return cannot_run("no window for the tour: " + why);
        }
#else
            return cannot_run("this build has no window (its packages were missing when it was configured)");
#endif
    }
    return 1;
}

}  // namespace app
