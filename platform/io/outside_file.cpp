/*
 * Loads a whole file into memory under a byte limit, or reports why it was not loaded. The file is
 * opened first and then examined through its descriptor, so the checks and the read concern the
 * same file even if the path is replaced meanwhile. Failures go through refused(), which starts a
 * new result, so text read before an error is not handed out.
 */
#include "platform/io/outside_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace plat {
namespace {

const char* kind_of(mode_t mode) {
    if (S_ISDIR(mode)) return "a directory";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    if (S_ISLNK(mode)) return "a link";
    return "not a file";
}

OutsideFile refused(std::string problem) {
    OutsideFile f;
    f.outcome = OutsideFile::Outcome::Refused;
    f.problem = std::move(problem);
    return f;
}

std::string too_large(unsigned long long size, std::size_t max_bytes) {
    return "is " + std::to_string(size) + " bytes, more than the " + std::to_string(max_bytes) + " allowed";
}

// Closes the descriptor on every way out.
struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

}  // namespace

std::string non_regular_kind(const std::filesystem::path& path) {
    struct stat st {};
    // stat follows links and lstat does not: when only the second succeeds on a link, its target
    // cannot be reached. Other failures give the same empty answer as a path with nothing there.
    if (::stat(path.c_str(), &st) != 0) {
        if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) return "a link that leads nowhere";
        return {};
    }
    return S_ISREG(st.st_mode) ? std::string() : kind_of(st.st_mode);
}

OutsideFile read_outside_file(const std::filesystem::path& file, std::size_t max_bytes) {
    // Non-blocking, so that a FIFO with no writer cannot hold the game at the open.
    Fd in{::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)};
    if (in.fd < 0) {
        // Saved because the lstat below may overwrite errno.
        const int err = errno;
        struct stat st {};
        if (err == ENOENT && ::lstat(file.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
            return refused("is a link to a file that does not exist");
        // ENOTDIR means that a parent in the path is not a directory, so nothing can exist there;
        // the default outcome is Missing.
        if (err == ENOENT || err == ENOTDIR) return {};
        if (err == ELOOP) return refused("is a link that loops back on itself");
        return refused(std::string("cannot be opened: ") + std::strerror(err));
    }
    struct stat st {};
    if (::fstat(in.fd, &st) != 0) return refused(std::string("cannot be examined: ") + std::strerror(errno));
    if (!S_ISREG(st.st_mode)) return refused(std::string("is ") + kind_of(st.st_mode) + ", not a regular file");
    // Refuses before any memory is reserved; a file of exactly max_bytes passes.
    if (static_cast<unsigned long long>(st.st_size) > max_bytes)
        return refused(too_large(static_cast<unsigned long long>(st.st_size), max_bytes));

    OutsideFile f;
    f.text.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[64 * 1024];
    // With a limit of 100000, a file that grows from 90000 to 120000 bytes may give 65536 and then
    // 54464; the second chunk is refused before it is appended.
    for (;;) {
        const ssize_t n = ::read(in.fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return refused(std::string("cannot be read: ") + std::strerror(errno));
        }
        if (n == 0) break;
        // The size seen at the open is no promise: the file may grow while it is read.
        if (f.text.size() + static_cast<std::size_t>(n) > max_bytes)
            return refused(too_large(f.text.size() + static_cast<std::size_t>(n), max_bytes));
        f.text.append(chunk, static_cast<std::size_t>(n));
    }
    f.outcome = OutsideFile::Outcome::Read;
    return f;
}

}  // namespace plat
