#pragma once
// Runs the built `milestones` executable as a person would from a shell, with its
// output caught in files, so tests see exit statuses and messages as they are.
// Its default data folder is pointed into the test's own folder, and it sees no display
// unless one is asked for.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

extern char** environ;

namespace apptest {

struct Ran {
    int status = -1;  // the exit status, or -1 when it did not exit normally
    std::string out, err;
};

inline std::string slurp(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// How else a run may be set up: another copy of the executable, a display named.
struct Setting {
    std::filesystem::path executable = MILESTONES_EXECUTABLE;
    std::string display;  // DISPLAY for the run; none when empty
};

inline Ran run_milestones(const std::vector<std::string>& args, const testsupport::TempDir& scratch,
                          const Setting& setting = {}) {
    const auto out = scratch / "stdout.txt", err = scratch / "stderr.txt";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> argv_s{setting.executable.string()};
    argv_s.insert(argv_s.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : argv_s) argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<std::string> env_s{"XDG_DATA_HOME=" + (scratch / "xdg").string()};
    if (!setting.display.empty()) env_s.push_back("DISPLAY=" + setting.display);
    // No display: the executable plays headless, as on the machines that run the tests,
    // even when a developer runs them at a desktop.
    for (char** e = environ; *e; ++e) {
        const std::string v(*e);
        const bool dropped =
            v.starts_with("XDG_DATA_HOME=") || v.starts_with("DISPLAY=") || v.starts_with("WAYLAND_DISPLAY=");
        if (!dropped) env_s.push_back(v);
    }
    std::vector<char*> env;
    for (auto& e : env_s) env.push_back(e.data());
    env.push_back(nullptr);
    Ran ran;
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), env.data()) == 0) {
        int wstatus = 0;
        waitpid(pid, &wstatus, 0);
        if (WIFEXITED(wstatus)) ran.status = WEXITSTATUS(wstatus);
    }
    posix_spawn_file_actions_destroy(&files);
    ran.out = slurp(out);
    ran.err = slurp(err);
    return ran;
}

}  // namespace apptest
