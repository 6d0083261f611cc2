#pragma once
// One running game per data folder. Two processes writing one preference file
// lose each other's updates, so the second one to start stops at once with a
// clear message instead. The lock is the operating system's (flock on
// <data dir>/milestones.lock): it goes with the process however that ends, so a
// killed game never leaves its folder locked.
//
// A lock that cannot be taken is never taken for no lock at all: something other
// than a regular file in its place (a directory, a FIFO, a link), a file that
// cannot be opened, or a folder where none can be made stops the game as surely
// as another instance does, so two games never end up writing one saved game.
#include <filesystem>
#include <stdexcept>
#include <string>

namespace plat {

class Log;

// The data folder cannot be played on. what() is a sentence the app can print as it is.
class DataFolderUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Another instance holds the data folder.
class DataFolderInUse : public DataFolderUnavailable {
public:
    using DataFolderUnavailable::DataFolderUnavailable;
};

// The folder's lock cannot be taken: what() says why and what to do about it.
class DataFolderLockBroken : public DataFolderUnavailable {
public:
    using DataFolderUnavailable::DataFolderUnavailable;
};

class DataFolderLock {
public:
    static constexpr const char* kFileName = "milestones.lock";

    // Takes the lock, creating the folder when needed; throws DataFolderInUse
    // when another instance holds it and DataFolderLockBroken when it cannot be taken.
    explicit DataFolderLock(const std::filesystem::path& folder);
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Whether the lock file this process holds is still the one in the folder.
    // Deleting the folder (or the lock file) under a running game frees its place
    // for a second instance: hold_on() notices that, says so, makes the folder and
    // takes the lock again. False when it cannot: another instance took the
    // folder meanwhile (said once); the caller should then write nothing more there.
    bool hold_on(Log& log);

private:
    void take();  // throws as the constructor does
    std::filesystem::path folder_;
    int fd_ = -1;
    bool lost_ = false;
};

}  // namespace plat
