#include "platform/io/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/core/log.h"

namespace plat {
namespace {

// The process id the holder wrote into the lock file, for the message; empty if unreadable.
std::string holder_of(int fd) {
    char buf[32] = {};
    const ssize_t n = ::pread(fd, buf, sizeof buf - 1, 0);
    if (n <= 0) return {};
    std::string pid(buf, static_cast<std::size_t>(n));
    while (!pid.empty() && (pid.back() == '\n' || pid.back() == ' ')) pid.pop_back();
    for (char c : pid)
        if (c < '0' || c > '9') return {};
    return pid;
}

}  // namespace

DataFolderLock::DataFolderLock(const std::filesystem::path& folder, Log& log) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const auto file = folder / kFileName;
    // No following a link and no blocking on a FIFO someone left in its place.
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    struct stat st {};
    if (fd >= 0 && (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode))) {
        ::close(fd);
        fd = -1;
        errno = EINVAL;
    }
    if (fd < 0) {
        log.warning("Data folder " + folder.string() + ": cannot make the lock file " + file.string() + " (" +
                    std::strerror(errno) + "); running without the guard against a second instance");
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        if (err == EWOULDBLOCK) {
            const std::string pid = holder_of(fd);
            ::close(fd);
            throw DataFolderInUse("The data folder " + folder.string() + " is in use by another instance of the game" +
                                  (pid.empty() ? "" : " (process " + pid + ")") +
                                  "; only one can run on a data folder at a time");
        }
        ::close(fd);
        log.warning("Data folder " + folder.string() + ": cannot lock " + file.string() + " (" + std::strerror(err) +
                    "); running without the guard against a second instance");
        return;
    }
    fd_ = fd;
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd_, 0) != 0 || ::pwrite(fd_, pid.data(), pid.size(), 0) < 0) {
        // The pid only makes the other instance's message better; the lock holds without it.
    }
}

DataFolderLock::~DataFolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

}  // namespace plat
