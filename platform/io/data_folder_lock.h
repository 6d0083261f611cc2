#pragma once
// One running game per data folder. Two processes writing one preference file
// lose each other's updates, so the second one to start stops at once with a
// clear message instead. The lock is the operating system's (flock on
// <data dir>/milestones.lock): it goes with the process however that ends, so a
// killed game never leaves its folder locked.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace plat {

class Log;

// Another instance holds the data folder. what() is a sentence the app can print as it is.
class DataFolderInUse : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class DataFolderLock {
public:
    static constexpr const char* kFileName = "milestones.lock";

    // Takes the lock, creating the folder when needed; throws DataFolderInUse when
    // another instance holds it. A folder where no lock can be made at all (read
    // only, say) gets a warning and is used unlocked: the game still runs.
    DataFolderLock(const std::filesystem::path& folder, Log& log);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    bool held() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

}  // namespace plat
