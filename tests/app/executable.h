#pragma once
// Runs the built `milestones` executable as a person would from a shell, with its
// output caught in files, so tests see exit statuses and messages as they are.
// Its default data folder is pointed into the test's own folder, and it sees no display
// unless one is asked for.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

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

// How else a run may be set up: another copy of the executable, a display named,
// more variables in its environment.
struct Setting {
    std::filesystem::path executable = MILESTONES_EXECUTABLE;
    std::string display;           // DISPLAY for the run; none when empty
    std::vector<std::string> env;  // NAME=value, added to what the run sees
};

// Starts the executable with stderr in a file and stdout in `out_fd` (a pipe's
// end, say) or else a file too; its pid, or -1.
inline pid_t spawn_milestones(const std::vector<std::string>& args, const testsupport::TempDir& scratch,
                              const Setting& setting = {}, int out_fd = -1) {
    const auto out = scratch / "stdout.txt", err = scratch / "stderr.txt";
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    if (out_fd >= 0)
        posix_spawn_file_actions_adddup2(&files, out_fd, 1);
    else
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
    env_s.insert(env_s.end(), setting.env.begin(), setting.env.end());
    std::vector<char*> env;
    for (auto& e : env_s) env.push_back(e.data());
    env.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), env.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// The exit status of a spawned executable, or -1 when it did not exit normally.
inline int exit_status(pid_t pid) {
    int wstatus = 0;
    if (pid < 0 || waitpid(pid, &wstatus, 0) != pid || !WIFEXITED(wstatus)) return -1;
    return WEXITSTATUS(wstatus);
}

inline Ran run_milestones(const std::vector<std::string>& args, const testsupport::TempDir& scratch,
                          const Setting& setting = {}) {
    Ran ran;
    ran.status = exit_status(spawn_milestones(args, scratch, setting));
    ran.out = slurp(scratch / "stdout.txt");
    ran.err = slurp(scratch / "stderr.txt");
    return ran;
}

// Runs the executable with its stdout in a pipe and sends it `signal` once its
// output holds `cue`: the moment is the program's own, not a wall-clock guess.
inline Ran signal_milestones(const std::vector<std::string>& args, const testsupport::TempDir& scratch,
                             const std::string& cue, int signal) {
    Ran ran;
    int pipe_fds[2];
    if (::pipe2(pipe_fds, O_CLOEXEC) != 0) return ran;
    const pid_t pid = spawn_milestones(args, scratch, {}, pipe_fds[1]);
    ::close(pipe_fds[1]);
    bool sent = false;
    char buffer[4096];
    for (ssize_t n; (n = ::read(pipe_fds[0], buffer, sizeof buffer)) > 0;) {
        ran.out.append(buffer, static_cast<std::size_t>(n));
        if (!sent && pid > 0 && ran.out.find(cue) != std::string::npos) {
            ::kill(pid, signal);
            sent = true;
        }
    }
    ::close(pipe_fds[0]);
    ran.status = exit_status(pid);
    ran.err = slurp(scratch / "stderr.txt");
    return ran;
}

}  // namespace apptest
