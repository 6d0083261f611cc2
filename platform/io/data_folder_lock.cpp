/*
 * Keeps a second process off a data folder through an exclusive flock on a file in it, held by fd_
 * for as long as the object lives. The constructor and hold_on both go through take, which opens,
 * checks and locks the file, then writes the process id into it. hold_on compares the held file
 * with the one now on disk and locks anew when they differ; it turns the exceptions of take into
 * false and sets lost_.
 */
#include "platform/io/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/log.h"
#include "platform/core/utf8.h"
#include "platform/io/outside_file.h"

namespace plat {
namespace {

// The process id the holder wrote into the lock file, for the message; empty if unreadable.
std::string holder_of(int fd) {
    char buf[32] = {};
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    if (n <= 0) return {};
    std::string pid(buf, static_cast<std::size_t>(n));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    // Only digits reach the message: "4321\n" gives 4321, while "12a" or more than ten characters
    // gives an empty string.
    if (pid.empty() || pid.size() > 10) return {};
    for (char c : pid)
        if (c < '0' || c > '9') return {};
    return pid;
}

std::string shown(const std::filesystem::path& p) { return printable(p.string(), std::string::npos); }

[[noreturn]] void broken(const std::filesystem::path& folder, const std::filesystem::path& file,
                         const std::string& why) {
    throw DataFolderLockBroken("The data folder " + shown(folder) + " cannot be guarded against a second instance: " +
                               "its lock " + shown(file) + " " + why +
                               "; remove what is in its place (no game may be running on the folder) and start again");
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder) : folder_(folder) { take(); }

void DataFolderLock::take() {
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    const auto file = folder_ / kFileName;
    // No following a link and no blocking on a FIFO someone left in its place.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        // Saved at once, since the calls that follow may change errno.
        const int err = errno;
        const std::string kind = non_regular_kind(file);
        if (err == ELOOP) broken(folder_, file, "is a link, not a regular file");
        if (!kind.empty()) broken(folder_, file, "is " + kind + ", not a regular file");
        broken(folder_, file, std::string("cannot be opened (") + std::strerror(err) + ")");
    }
    struct stat st {};
    // From here until fd_ is set, each path that throws closes fd itself, as the destructor knows
    // only fd_.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        const std::string kind = non_regular_kind(file);
        broken(folder_, file,
               "is " + (kind.empty() ? std::string("not a regular file") : kind + ", not a regular file"));
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) {
            const std::string pid = holder_of(fd);
            ::close(fd);
            throw DataFolderInUse("The data folder " + shown(folder_) + " is in use by another instance of the game" +
                                  (pid.empty() ? "" : " (process " + pid + ")") +
                                  "; only one can run on a data folder at a time");
        }
        ::close(fd);
        broken(folder_, file, std::string("cannot be locked (") + std::strerror(err) + ")");
    }
    fd_ = fd;
    const std::string pid = std::to_string(::getpid()) + "\n";
    // Written only once the lock is held, or a refused instance would wipe the holder's id.
    // Without the truncation, "123\n" over an older "45678\n" would leave "123\n8\n", which
    // holder_of rejects.
    if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, pid.data(), pid.size(), 0) < 0) {
        // The pid only makes the other instance's message better; the lock holds without it.
    }
}

bool DataFolderLock::hold_on(Log& log) {
    if (lost_) return false;
    struct stat held {
    }, there{};
    const auto file = folder_ / kFileName;
    // Device and inode tell a file made anew under the same name from the held one; lstat looks at
    // a link itself, not at its target.
    if (::fstat(fd_, &held) == 0 && ::lstat(file.c_str(), &there) == 0 && held.st_dev == there.st_dev &&
        held.st_ino == there.st_ino)
        return true;
    log.warning("Data folder " + shown(folder_) + ": its lock file is gone (the folder was removed or emptied " +
                "while the game ran); the folder is made again and locked again");
    ::close(fd_);
    // If take throws, the destructor must not close the old descriptor number a second time.
    fd_ = -1;
    try {
        take();
        return true;
    } catch (const DataFolderUnavailable& e) {
        // Final: later calls return false at once, without another attempt or message.
        lost_ = true;
        log.error(std::string(e.what()) + "; this instance saves nothing more to it");
        return false;
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace plat
