#include "app/data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/sdk/journal.h"

namespace app {

namespace fs = std::filesystem;

namespace {

// The saved game, with the temporary files of its writes, its copy last flushed to the
// disk and the copies kept aside when it could not be read.
bool is_saved_game(const std::string& name) {
    return name == "prefs.json" || name == "prefs.json.flushed" || name.rfind("prefs.json.tmp", 0) == 0 ||
           name.rfind("prefs.json.corrupt", 0) == 0;
}

// Makes `dir` and the folders missing above it, each readable by its owner
// alone whatever the umask: a saved game and service logs are nobody else's.
std::error_code make_private_folders(const fs::path& dir) {
    std::error_code ec;
    if (dir.empty() || fs::exists(dir, ec)) return ec;
    if (dir.has_parent_path() && dir.parent_path() != dir)
        if (auto parent = make_private_folders(dir.parent_path())) return parent;
    if (::mkdir(dir.c_str(), 0700) != 0 && errno != EEXIST) return {errno, std::generic_category()};
    return {};
}

}  // namespace

std::string data_folder_problem(const fs::path& dir) {
    if (auto ec = make_private_folders(dir))
        return "the data folder " + dir.string() + " cannot be made: " + ec.message();
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return "the data folder " + dir.string() + " is not a folder";
    // A real write, since permission bits do not tell (a read-only mount, a full disk).
    const fs::path probe = dir / (".milestones-write-check-" + std::to_string(::getpid()));
    int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    bool ok = fd >= 0 && ::write(fd, "1", 1) == 1;
    const int err = errno;
    if (fd >= 0) ::close(fd);
    ::unlink(probe.c_str());
    if (!ok) return "the data folder " + dir.string() + " cannot be written: " + std::strerror(err);
    return {};
}

std::vector<std::string> clear_game_files(const fs::path& dir) {
    std::vector<std::string> problems;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) return problems;
    for (const auto& entry : fs::directory_iterator(dir, ec)) {
        const std::string name = entry.path().filename().string();
        const bool game = is_saved_game(name) || name == plat::sdk::Journal::kFileName || name == kScriptedPlayFolder ||
                          name == kLevelTourFolder || name == kWindowTourFolder;
        if (!game) continue;
        std::error_code rm;
        fs::remove_all(entry.path(), rm);
        if (rm) problems.push_back("cannot remove " + entry.path().string() + ": " + rm.message());
    }
    if (ec) problems.push_back("cannot read the data folder " + dir.string() + ": " + ec.message());
    return problems;
}

}  // namespace app
