// One game per data folder: a second instance stops at once with a message that
// names the folder; the lock goes with the process that held it, however it ended.
#include "platform/io/data_folder_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/prefs/pref_store.h"
#include "platform/sdk/journal.h"
#include "platform/sdk/sdk_services.h"
#include "platform/testing/harness.h"
#include "tests/support/hostile_files.h"
#include "tests/support/scene_fixture.h"

namespace {

// Checks the exclusive hold an engine takes on its data folder, once inside one process and once
// across a fork. The first test expects a second harness on the held folder to throw, then
// relaunches the first, drops it and starts another in its place. The second test lets a child
// process hold the folder until SIGKILL ends it. Both store a preference under the holder and read
// it back through a later engine, so the data must outlive the holder too.
plat::testing::HarnessOptions in_folder(const std::filesystem::path& dir) {
    plat::testing::HarnessOptions o;
    o.data_dir = dir;
    return o;
}

TEST(DataFolderLock, ASecondInstanceStopsAtOnceAndTheFolderIsFreeOnceTheFirstEnds) {
    testsupport::TempDir dir;
    auto first =
        std::make_unique<plat::testing::Harness>(testsupport::scene_of([](plat::Engine&) {}), in_folder(dir.path()));
    first->boot();
    first->engine().prefs().set_int("USER_CASH", 40);
    try {
        plat::testing::Harness second(testsupport::scene_of([](plat::Engine&) {}), in_folder(dir.path()));
        ADD_FAILURE() << "the second instance started";
    } catch (const plat::DataFolderInUse& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(dir.path().string()), std::string::npos) << what;
        EXPECT_NE(what.find("in use by another instance"), std::string::npos) << what;
        // Both harnesses live in this process, so the holder named in the message is our own pid.
        EXPECT_NE(what.find("process " + std::to_string(getpid())), std::string::npos) << what;
    }
    EXPECT_EQ(first->engine().prefs().get_int("USER_CASH"), 40);  // the first one is untouched
    first->relaunch(plat::testing::Exit::Kill);                   // a relaunch takes the lock again
    first.reset();
    plat::testing::Harness later(testsupport::scene_of([](plat::Engine&) {}), in_folder(dir.path()));
    later.boot();
    EXPECT_EQ(later.engine().prefs().get_int("USER_CASH"), 40);
}

TEST(DataFolderLock, AKilledInstanceLeavesItsFolderFree) {
    testsupport::TempDir dir;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        plat::EngineConfig cfg;
        cfg.data_dir = dir.path();
        plat::Engine engine(cfg);
        engine.prefs().set_int("GAME_LEVEL_CAL", 5);
        char c = 1;
        // Sent only after the engine exists and the preference is set, so the parent's read
        // returns once the folder is held.
        if (write(ready[1], &c, 1) != 1) _exit(1);
        for (;;) pause();  // until killed
    }
    char c = 0;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    plat::EngineConfig cfg;
    cfg.data_dir = dir.path();
    EXPECT_THROW(plat::Engine{cfg}, plat::DataFolderInUse);
    kill(holder, SIGKILL);
    int status = 0;
    // kill() only sends the signal; without this wait the engine below could start while the child
    // still holds the folder.
    ASSERT_EQ(waitpid(holder, &status, 0), holder);
    plat::Engine engine(cfg);
    EXPECT_EQ(engine.prefs().get_int("GAME_LEVEL_CAL"), 5);
    close(ready[0]);
    close(ready[1]);
}

// A lock that cannot be taken as a regular file stops the game as another
// instance does: never a game running unguarded beside a second one.
TEST(DataFolderLock, ALockThatCannotBeTakenStopsTheGameAndSaysWhy) {
    for (const auto& kind : testsupport::hostile_files(0)) {
        if (std::string(kind.name) == "an oversized file") continue;  // any regular file makes a lock
        SCOPED_TRACE(kind.name);
        testsupport::TempDir dir;
        const auto lock = dir / plat::DataFolderLock::kFileName;
        kind.make(lock);
        plat::EngineConfig cfg;
        cfg.data_dir = dir.path();
        try {
            plat::Engine engine(cfg);
            ADD_FAILURE() << "the game started without its lock";
        } catch (const plat::DataFolderLockBroken& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("its lock " + lock.string() + " is "), std::string::npos) << what;
            EXPECT_NE(what.find("remove what is in its place"), std::string::npos) << what;
        }
    }
    // A link to a good lock file is still a link: the lock is taken only as the folder's own file.
    testsupport::TempDir dir;
    testsupport::write_file(dir / "elsewhere", "");
    std::filesystem::create_symlink(dir / "elsewhere", dir / plat::DataFolderLock::kFileName);
    plat::EngineConfig cfg;
    cfg.data_dir = dir.path();
    EXPECT_THROW(plat::Engine{cfg}, plat::DataFolderLockBroken);
}

// A data folder deleted under a running game is noticed at the next save, said,
// made again with the saved game in it, and locked again against a second instance.
TEST(DataFolderLock, AFolderDeletedUnderTheGameIsMadeAgainAndLockedAgain) {
    testsupport::TempDir root;
    const auto dir = root / "install";
    plat::testing::Harness h(
        [](plat::Engine& e) {
            plat::sdk::install_services(e);
            e.register_scene(0, [](plat::Engine&) {});
        },
        in_folder(dir));
    h.boot();
    auto& journal = h.engine().service<plat::sdk::Journal>();
    journal.record("Test", "before");
    h.engine().prefs().set_int("USER_CASH", 40);
    std::filesystem::remove_all(dir);
    journal.record("Test", "after");
    h.engine().prefs().set_int("USER_CASH", 41);
    h.engine().prefs().set_int("USER_CASH", 42);
    EXPECT_EQ(h.log().texts(plat::LogLevel::Warning),
              std::vector<std::string>{"Data folder " + dir.string() +
                                       ": its lock file is gone (the folder was removed or emptied while the game "
                                       "ran); the folder is made again and locked again"});
    EXPECT_FALSE(h.engine().prefs().save_failed());
    EXPECT_EQ(plat::PrefStore(dir / "prefs.json").get_int("USER_CASH"), 42);
    EXPECT_NE(testsupport::read_file(dir / plat::sdk::Journal::kFileName).find("\"call\":\"after\""),
              std::string::npos);
    plat::EngineConfig second;
    second.data_dir = dir;
    EXPECT_THROW(plat::Engine{second}, plat::DataFolderInUse);
}

}  // namespace
