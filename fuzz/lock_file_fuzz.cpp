// Feeds arbitrary bytes to the data folder's lock as the text of its file: first
// as the file of another instance that holds the lock, whose process id the
// message quotes, then as one left by a game that has gone. Any memory or
// undefined-behaviour fault is a bug, and so is a second instance that does not
// stop, quotes anything but a process id, or writes into the holder's file, or a
// lock taken over a stale file that does not then hold this process's id.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/scratch_folder.h"
#include "platform/io/data_folder_lock.h"

namespace {

// The process id quoted in the message, "(process N)", must be one.
void expect_no_other_quote(const std::string& message) {
    const std::string mark = "(process ";
    const auto at = message.find(mark);
    if (at == std::string::npos) return;
    const auto end = message.find(')', at);
    if (end == std::string::npos) std::abort();
    const std::string pid = message.substr(at + mark.size(), end - at - mark.size());
    if (pid.empty() || pid.size() > 10) std::abort();
    for (char c : pid)
        if (c < '0' || c > '9') std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto& folder = fuzzing::scratch_folder("lock_file_fuzz");
    const auto file = folder / plat::DataFolderLock::kFileName;
    const std::string text(reinterpret_cast<const char*>(data), size);
    fuzzing::write_file(file, text);

    // Held: flock's locks belong to an open file, so this process's second open stands for another game.
    const int holder = ::open(file.c_str(), O_RDWR | O_CLOEXEC);
    if (holder < 0 || ::flock(holder, LOCK_EX | LOCK_NB) != 0) std::abort();
    try {
        plat::DataFolderLock second(folder);
        std::abort();
    } catch (const plat::DataFolderInUse& e) {
        expect_no_other_quote(e.what());
    }
    ::close(holder);
    if (fuzzing::read_file(file) != text) std::abort();

    // Stale: the lock is free, and its file becomes this process's.
    {
        plat::DataFolderLock lock(folder);
        if (fuzzing::read_file(file) != std::to_string(::getpid()) + "\n") std::abort();
    }
    return 0;
}
