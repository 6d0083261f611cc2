// The preference store keeps every completed write across a kill, ignores a torn
// temporary file, keeps a broken file aside while carrying over every entry that
// reads, refuses what is not a preference file, and keeps value types apart.
#include "platform/prefs/pref_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>
#include <vector>

#include "platform/core/process.h"
#include "platform/testing/harness.h"
#include "tests/support/hostile_files.h"

namespace {

namespace fs = std::filesystem;

// Gives a test a folder of its own, a file path at which nothing exists yet, and a captured log in
// which the tests count warnings and errors.
class PrefStoreTest : public ::testing::Test {
protected:
    // mkdtemp writes the real folder name over the X's in place, so it needs a writable buffer,
    // and tmpl holds the finished name afterwards.
    void SetUp() override {
        std::string tmpl = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        dir_ = tmpl;
        file_ = dir_ / "prefs.json";
        log_.set_capture(true);
        plat::set_current_process_log(&log_);
    }
    // The process log pointer is cleared first, because log_ dies with the fixture and the pointer
    // would otherwise outlive it.
    void TearDown() override {
        plat::set_current_process_log(nullptr);
        fs::remove_all(dir_);
    }
    // Reads in binary so comparisons are byte for byte. A file that cannot be opened gives an
    // empty string, which the concurrent test relies on before the first write has landed.
    static std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Overwrites the target in place, without the store's temporary file, so a test can plant any
    // bytes it likes at that path.
    static void write(const fs::path& p, const std::string& text) {
        std::ofstream out(p, std::ios::binary | std::ios::trunc);
        out << text;
    }
    fs::path dir_, file_;
    plat::Log log_;
};

TEST_F(PrefStoreTest, TornTemporaryFileBesideAGoodOneIsIgnored) {
    {
        plat::PrefStore store(file_);
        store.set_int("USER_CASH", 120);
        store.set_string("InstallSource", "store");
    }
    // A kill in the middle of the next write leaves half a temporary file.
    std::string good = read(file_);
    // On a path, += appends text to the last name with no separator, giving prefs.json.tmp in the
    // same folder; / would have made a child of prefs.json.
    write(fs::path(file_) += ".tmp", good.substr(0, good.size() / 2));

    plat::PrefStore store(file_);
    EXPECT_EQ(store.get_int("USER_CASH"), 120);
    EXPECT_EQ(store.get_string("InstallSource"), "store");
    EXPECT_TRUE(log_.texts(plat::LogLevel::Error).empty());
    // The next write replaces the leftover and lands in the main file.
    store.set_int("USER_CASH", 130);
    EXPECT_EQ(plat::PrefStore(file_).get_int("USER_CASH"), 130);
}

TEST_F(PrefStoreTest, CorruptFileIsKeptAsideWithOneErrorAndTheStoreStartsFromDefaults) {
    // Both closing braces are missing, so even the number 12 cannot be taken as complete and
    // nothing is carried over.
    const std::string garbage = "{\"USER_CASH\": {\"int\": 12";  // cut short
    write(file_, garbage);

    plat::PrefStore store(file_);
    EXPECT_FALSE(store.has_key("USER_CASH"));
    EXPECT_EQ(store.get_int("GAME_LEVEL_CAL", 1), 1);
    auto errors = log_.texts(plat::LogLevel::Error);
    // An ASSERT, because errors[0] is read next and would be out of range on an empty list.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("prefs.json"), std::string::npos);
    EXPECT_NE(errors[0].find(".corrupt"), std::string::npos);
    // The unreadable bytes are kept, untouched, for whoever looks into it.
    EXPECT_EQ(read(fs::path(file_) += ".corrupt"), garbage);
    EXPECT_EQ(plat::PrefStore(file_).size(), 0u);  // what was carried over (nothing) is the file now

    store.set_int("USER_CASH", 5);
    EXPECT_EQ(plat::PrefStore(file_).get_int("USER_CASH"), 5);
    // Still one error after the file was opened twice more: the replacement written by the first
    // opening reads without complaint.
    EXPECT_EQ(log_.texts(plat::LogLevel::Error).size(), 1u);
}

TEST_F(PrefStoreTest, ASecondCorruptFileDoesNotReplaceTheOneKeptAside) {
    write(file_, "first garbage");
    // The braces matter: with parentheses this statement would declare a new variable called file_
    // instead of opening a store on the fixture's path. The temporary store does its work in the
    // constructor and is gone at the semicolon.
    plat::PrefStore{file_};
    write(file_, "second garbage");
    plat::PrefStore{file_};
    EXPECT_EQ(read(fs::path(file_) += ".corrupt"), "first garbage");
    EXPECT_EQ(read(fs::path(file_) += ".corrupt.1"), "second garbage");
    auto errors = log_.texts(plat::LogLevel::Error);
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find(".corrupt.1"), std::string::npos);
}

TEST_F(PrefStoreTest, FilesThatParseButHoldWrongEntriesCountAsCorrupt) {
    // In order: a top level that is not an object, an entry that is not an object, a value that
    // does not match its type, two types in one entry, 2^32, which is too large for a 32-bit int,
    // and a file of no bytes. An empty file is thus an error, while a missing one, as in the first
    // test, is not.
    for (const char* text : {"[1, 2]", "{\"k\": 3}", "{\"k\": {\"int\": \"x\"}}", "{\"k\": {\"int\": 1, \"float\": 2}}",
                             "{\"k\": {\"int\": 4294967296}}", ""}) {
        SCOPED_TRACE(text);
        // Cleared for each text, so the count below belongs to this one alone.
        log_.clear();
        write(file_, text);
        plat::PrefStore store(file_);
        EXPECT_EQ(store.size(), 0u);
        EXPECT_EQ(log_.texts(plat::LogLevel::Error).size(), 1u);
    }
}

TEST_F(PrefStoreTest, OneBadEntryCostsOnlyItselfAndTheRestIsCarriedOver) {
    const std::string saved = "{\"GAME_LEVEL_CAL\": {\"int\": 7}, \"USER_CASH\": {\"int\": 350}";
    const std::pair<std::string, const char*> table[] = {
        {saved + ", \"Tutorial\": {\"int\": \"yes\"}}", "Tutorial"},
        {saved + ", \"GroomNo\": {\"int\": 4294967296}}", "GroomNo"},
        {saved + ", \"SoundToggle\": 1}", "SoundToggle"},
        {saved + ", \"both\": {\"int\": 1, \"float\": 2}}", "both"},
        {saved + ", \"ratio\": {\"float\": 1e39}}", "ratio"},
        // Past a double's range the parser stops at once: what follows still reads.
        {"{\"ratio\": {\"float\": -1e400}, " + saved.substr(1) + "}", "ratio"},
        // So it does at a number JSON has no words for, written by another program.
        {"{\"ratio\": {\"float\": NaN}, " + saved.substr(1) + "}", "ratio"},
        {"{\"ratio\": {\"float\": -Infinity }, " + saved.substr(1) + "}", "ratio"},
        {"{\"mask\": {\"int\": 0x1F}, " + saved.substr(1) + "}", "mask"},
        {"{\"list\": [1, nan, 2], " + saved.substr(1) + "}", "list"},
        {saved + ", \"deep\": {\"int\": " + std::string(100000, '[') + std::string(100000, ']') + "}}", "deep"},
        {saved + ", \"twice\": {\"int\": 1, \"int\": 2}}", "twice"},
        {saved + ", \"cut\": {\"int\": 4", "cut"},
        {saved + "}\x01\x02 garbage", nullptr},
        {saved + ", \"InstallSource\": {\"string\": \"st\xFFre\"}}", nullptr},
    };
    for (const auto& [text, dropped] : table) {
        SCOPED_TRACE(text.substr(0, 80));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        log_.clear();
        write(file_, text);
        plat::PrefStore store(file_);
        EXPECT_EQ(store.get_int("GAME_LEVEL_CAL"), 7);
        EXPECT_EQ(store.get_int("USER_CASH"), 350);
        if (dropped) {
            EXPECT_FALSE(store.has_key(dropped));
            auto warnings = log_.texts(plat::LogLevel::Warning);
            ASSERT_EQ(warnings.size(), 1u);
            EXPECT_NE(warnings[0].find(std::string("\"") + dropped + "\""), std::string::npos) << warnings[0];
        }
        auto errors = log_.texts(plat::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file_.string() + ": "), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("carried over"), std::string::npos) << errors[0];
        // The original is kept, byte for byte, and the carried-over entries are the file from now on.
        EXPECT_EQ(read(fs::path(file_) += ".corrupt"), text);
        log_.clear();
        plat::PrefStore again(file_);
        EXPECT_EQ(again.get_int("GAME_LEVEL_CAL"), 7);
        EXPECT_EQ(again.get_int("USER_CASH"), 350);
        EXPECT_TRUE(log_.lines().empty());
    }
}

TEST_F(PrefStoreTest, TheNameOfADroppedEntryIsLoggedByItsStartAndEscaped) {
    // The first key is 100000 characters long, yet its warning must stay under 1000. In the
    // second, the JSON escape \n decodes to a real line break, which the log must show as \x0A so
    // that one warning stays on one line. The warnings come in file order.
    write(file_,
          "{\"" + std::string(100000, 'k') + "\": {\"int\": \"x\"}, \"two\\nlines\": 1, \"USER_CASH\": {\"int\": 5}}");
    plat::PrefStore store(file_);
    EXPECT_EQ(store.get_int("USER_CASH"), 5);
    const auto warnings = log_.texts(plat::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_LT(warnings[0].size(), 1000u);
    EXPECT_NE(warnings[0].find("kkkk"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[1].find("\"two\\x0Alines\""), std::string::npos) << warnings[1];
}

TEST_F(PrefStoreTest, WhatIsNotAPreferenceFileIsSetAsideAtOnceAndTheGameStartsAfresh) {
    for (const auto& kind : testsupport::hostile_files(plat::PrefStore::kMaxFileBytes)) {
        SCOPED_TRACE(kind.name);
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        log_.clear();
        kind.make(file_);
        // Taken before the store moves the thing away, and with symlink_status, so a link is
        // reported as a link and not as what it points to.
        const auto type = fs::symlink_status(file_).type();
        plat::PrefStore store(file_);  // returns: nothing blocks on a FIFO or reads /dev/zero for ever
        EXPECT_EQ(store.size(), 0u);
        auto errors = log_.texts(plat::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(file_.string()), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find(kind.reason), std::string::npos) << errors[0];
        // The thing itself is kept aside as it was; the game's own file replaces it.
        EXPECT_EQ(fs::symlink_status(fs::path(file_) += ".corrupt").type(), type);
        // Again without following links: a link left in place and written through would fail here,
        // even if its target were a regular file.
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file_)));
        store.set_int("GAME_LEVEL_CAL", 2);
        EXPECT_EQ(plat::PrefStore(file_).get_int("GAME_LEVEL_CAL"), 2);
    }
}

// Two writers on one file, as two instances without the folder lock would be:
// each write goes through a temporary file of its own, so none fails or tears.
TEST_F(PrefStoreTest, ConcurrentWritersNeverShareATemporaryFile) {
    std::vector<pid_t> writers;
    for (int w = 0; w < 2; ++w) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // The child has its own copy of the fixture, so it logs to a fresh log and reports through
        // its exit code: 0 if no save logged an error, 1 otherwise.
        if (pid == 0) {
            plat::Log log;
            log.set_capture(true);
            plat::set_current_process_log(&log);
            plat::PrefStore store(file_);
            for (int i = 0; i < 150; ++i) store.set_int("writer" + std::to_string(w), i);
            // _exit ends the child on the spot. Returning would let it run TearDown, which deletes
            // the folder the parent and the other writer are still using, and then carry on with
            // the remaining tests.
            _exit(log.texts(plat::LogLevel::Error).empty() ? 0 : 1);
        }
        writers.push_back(pid);
    }
    int torn = 0;
    // Reads race with the writers on purpose. An empty text is passed over, since the file may not
    // exist yet; anything else must decode cleanly, whichever writer it came from.
    for (int i = 0; i < 300; ++i) {
        std::string text = read(file_);
        if (!text.empty() && !plat::decode_prefs(text).clean()) ++torn;
    }
    // Both children are waited for before the last check, so the file is at rest by then.
    // WEXITSTATUS means something only if WIFEXITED holds, so a child ended by a signal counts as
    // a failure too.
    for (pid_t pid : writers) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed to save";
    }
    EXPECT_EQ(torn, 0);
    EXPECT_TRUE(plat::decode_prefs(read(file_)).clean());
}

TEST_F(PrefStoreTest, TheFolderOwnerSweepsTemporaryFilesLeftByKilledWriters) {
    {
        plat::PrefStore store(file_);
        store.set_int("USER_CASH", 75);
    }
    // Covers both forms of leftover name, the plain .tmp and one with two numbers after it. Their
    // content is cut short, so taking one for the real file would lose the 75.
    for (const char* leftover : {"prefs.json.tmp", "prefs.json.tmp.4242.7"}) write(dir_ / leftover, "{\"USER_CASH\"");
    // Ends in .tmp but does not begin with prefs.json, so the sweep has to match on the store's
    // own file name and not on the ending alone.
    write(dir_ / "other.tmp", "not ours");
    plat::testing::HarnessOptions options;
    options.data_dir = dir_;
    plat::testing::Harness h([](plat::Engine& e) { e.register_scene(0, [](plat::Engine&) {}); }, options);
    h.boot();
    EXPECT_EQ(h.engine().prefs().get_int("USER_CASH"), 75);
    EXPECT_FALSE(fs::exists(dir_ / "prefs.json.tmp"));
    EXPECT_FALSE(fs::exists(dir_ / "prefs.json.tmp.4242.7"));
    EXPECT_TRUE(fs::exists(dir_ / "other.tmp"));
}

TEST_F(PrefStoreTest, EveryCompletedWriteIsOnDiskWithoutASave) {
    plat::PrefStore writer(file_);
    for (int i = 0; i < 100; ++i) {
        writer.set_int("counter", i);
        writer.set_int("key" + std::to_string(i % 17), i);
        // Dividing by 8 is exact in binary, so the floats can be compared for equality: i = 99
        // gives 12.375.
        writer.set_float("ratio", static_cast<float>(i) / 8.0f);
        writer.set_string("text", "v" + std::to_string(i));
        // True at i = 24, 49, 74 and 99, so the file is reread four times along the way.
        if (i % 25 == 24) {
            // Read while the writer still lives: nothing waits for a flush or a destructor.
            plat::PrefStore reader(file_);
            EXPECT_EQ(reader.get_int("counter"), i);
            EXPECT_EQ(reader.get_float("ratio"), static_cast<float>(i) / 8.0f);
            EXPECT_EQ(reader.get_string("text"), "v" + std::to_string(i));
        }
    }
    writer.remove("key3");
    plat::PrefStore reader(file_);
    EXPECT_FALSE(reader.has_key("key3"));
    // key16 is written when i % 17 is 16. The last such i below 100 is 4 * 17 + 16 = 84.
    EXPECT_EQ(reader.get_int("key16"), 84);
}

TEST_F(PrefStoreTest, KilledProcessLosesNoCompletedWrite) {
    plat::testing::HarnessOptions options;
    options.data_dir = dir_;
    plat::testing::Harness h([](plat::Engine& e) { e.register_scene(0, [](plat::Engine&) {}); }, options);
    h.boot();
    // The writes fall between steps, outside any frame. The last round sets 40 and 40 * 10 = 400,
    // which must be there after the kill.
    for (int i = 1; i <= 40; ++i) {
        h.engine().prefs().set_int("GAME_LEVEL_CAL", i);
        h.engine().prefs().set_int("USER_CASH", i * 10);
        h.step(1.0 / 60);
    }
    h.relaunch(plat::testing::Exit::Kill);
    EXPECT_EQ(h.engine().prefs().get_int("GAME_LEVEL_CAL"), 40);
    EXPECT_EQ(h.engine().prefs().get_int("USER_CASH"), 400);
}

TEST_F(PrefStoreTest, TypesAreKeptApart) {
    {
        plat::PrefStore store(file_);
        store.set_int("i", 3);
        store.set_float("f", 2.5f);
        store.set_string("s", "7");
        // Has no exact binary form and is far below 1, so a writer that used a fixed number of
        // decimals would bring back another value, or zero.
        store.set_float("tiny", 1e-7f);
    }
    plat::PrefStore store(file_);
    EXPECT_EQ(store.get_int("i", -1), 3);
    EXPECT_EQ(store.get_float("i", -1), -1);  // an int is not a float
    EXPECT_EQ(store.get_string("i", "none"), "none");
    EXPECT_EQ(store.get_float("f", -1), 2.5f);
    EXPECT_EQ(store.get_int("f", -1), -1);      // a float is not an int
    EXPECT_EQ(store.get_int("s", -1), -1);      // nor is a text of digits
    EXPECT_EQ(store.get_float("tiny"), 1e-7f);  // floats read back bit for bit
    // A write of another type replaces the value and its type.
    store.set_float("i", 4.0f);
    EXPECT_EQ(plat::PrefStore(file_).get_int("i", -1), -1);
    EXPECT_EQ(plat::PrefStore(file_).get_float("i"), 4.0f);
}

TEST_F(PrefStoreTest, NonFiniteFloatDoesNotSpoilTheFile) {
    {
        plat::PrefStore store(file_);
        store.set_int("USER_CASH", 900);
        // JSON numbers cannot express NaN or infinity. Written as they are, they would make the
        // file unreadable and put USER_CASH at risk with them.
        store.set_float("nan", std::numeric_limits<float>::quiet_NaN());
        store.set_float("inf", -std::numeric_limits<float>::infinity());
    }
    plat::PrefStore store(file_);
    EXPECT_EQ(store.get_int("USER_CASH"), 900);
    // NaN is unequal to itself, so it needs isnan rather than a comparison.
    EXPECT_TRUE(std::isnan(store.get_float("nan")));
    EXPECT_EQ(store.get_float("inf"), -std::numeric_limits<float>::infinity());
    EXPECT_TRUE(log_.texts(plat::LogLevel::Error).empty());
}

TEST_F(PrefStoreTest, PuttingBackWhatIsHeldWritesNothingAndAnyChangeWrites) {
    plat::PrefStore store(file_);
    store.set_int("i", 3);
    store.set_float("f", 0.0f);
    store.set_string("s", "seven");
    struct Case {
        const char* what;
        std::function<void(plat::PrefStore&)> put;
        bool writes;
    };
    // The order counts, because the cases share one store. The int becomes 4 first, so that 4.0f
    // later is the same number and differs in type alone. Zero and minus zero compare equal with
    // ==, so the store must tell them apart in some other way.
    const std::vector<Case> cases = {
        {"the same int", [](auto& s) { s.set_int("i", 3); }, false},
        {"the same float", [](auto& s) { s.set_float("f", 0.0f); }, false},
        {"the same text", [](auto& s) { s.set_string("s", "seven"); }, false},
        {"another int", [](auto& s) { s.set_int("i", 4); }, true},
        {"minus zero for zero", [](auto& s) { s.set_float("f", -0.0f); }, true},
        {"another text", [](auto& s) { s.set_string("s", "eight"); }, true},
        {"the same number as another type", [](auto& s) { s.set_float("i", 4.0f); }, true},
        {"a new key", [](auto& s) { s.set_int("new", 0); }, true},
    };
    for (const auto& c : cases) {
        const auto before = store.saves();
        c.put(store);
        // Exactly one save per change: a second write for the same call would fail here as well.
        EXPECT_EQ(store.saves() - before, c.writes ? 1u : 0u) << c.what;
    }
    plat::PrefStore reread(file_);
    EXPECT_EQ(reread.get_float("i"), 4.0f);
    // The sign has to be checked on its own, since -0.0f == 0.0f is true.
    EXPECT_TRUE(std::signbit(reread.get_float("f")));
}

TEST_F(PrefStoreTest, AfterAFailedSaveTheSameValueWritesAgainAndMendsTheFile) {
    const fs::path folder = dir_ / "install";
    const fs::path file = folder / "prefs.json";
    plat::PrefStore store(file);
    store.set_int("USER_CASH", 10);
    fs::remove_all(folder);
    // A regular file where the folder should be makes the save fail for any user, whereas removed
    // permissions would not stop root.
    write(folder, "not a folder");  // the save below cannot make its temporary file
    // The save fails, but the store now holds 20 in memory, which makes the later call a repeat of
    // a held value.
    store.set_int("USER_CASH", 20);
    EXPECT_TRUE(store.save_failed());
    fs::remove(folder);
    fs::create_directory(folder);
    // A repeated value normally writes nothing. After a failed save it must write, or the 20 would
    // never reach the disk. The new folder starts empty, so the 20 read back below can only come
    // from this call.
    store.set_int("USER_CASH", 20);
    EXPECT_FALSE(store.save_failed());
    EXPECT_EQ(plat::PrefStore(file).get_int("USER_CASH"), 20);
}

// A folder turned unwritable mid-run fails every save: each way it fails is said
// once, and the first save that works again says so, however many saves between.
TEST_F(PrefStoreTest, AFailingSaveIsSaidOncePerCauseAndAgainWhenSavingWorks) {
    const fs::path folder = dir_ / "install";
    const fs::path file = folder / "prefs.json";
    plat::PrefStore store(file);
    store.set_int("USER_CASH", 1);
    fs::remove_all(folder);
    write(folder, "not a folder");
    for (int cash = 2; cash < 100; ++cash) store.set_int("USER_CASH", cash);
    fs::remove(folder);
    fs::create_directories(file);  // now the rename cannot put the file in place
    for (int cash = 100; cash < 200; ++cash) store.set_int("USER_CASH", cash);
    EXPECT_TRUE(store.save_failed());
    fs::remove(file);
    for (int cash = 200; cash < 300; ++cash) store.set_int("USER_CASH", cash);
    EXPECT_FALSE(store.save_failed());
    const std::string head = "Preferences could not be saved to " + file.string() + ": ";
    const std::string tail = "; the game goes on and says it again only when this changes";
    EXPECT_EQ(
        log_.texts(plat::LogLevel::Error),
        (std::vector<std::string>{head + "no temporary file: Not a directory" + tail,
                                  head + "Is a directory (until now: no temporary file: Not a directory)" + tail}));
    EXPECT_EQ(log_.texts(plat::LogLevel::Warning),
              std::vector<std::string>{"Preferences are saved to " + file.string() +
                                       " again: everything held so far is on disk"});
    EXPECT_EQ(plat::PrefStore(file).get_int("USER_CASH"), 299);
}

// Kept writes are in place at once, unflushed; a store flushes before the first
// one, so a copy on the disk is always there to fall back on, and a flush of what
// kept writes left names that copy again.
TEST_F(PrefStoreTest, KeptWritesFollowAFlushedCopyOfTheFileAndAFlushNamesItAgain) {
    const fs::path copy = fs::path(file_) += ".flushed";
    plat::PrefStore store(file_);
    store.defer_writes(true);
    store.set_int("USER_CASH", 10);
    store.flush(plat::PrefStore::Durability::Kept);
    EXPECT_EQ(store.flushes(), 1u) << "the first write is flushed";
    EXPECT_EQ(plat::PrefStore(copy).get_int("USER_CASH"), 10);

    store.set_int("USER_CASH", 20);
    store.flush(plat::PrefStore::Durability::Kept);
    EXPECT_EQ(store.flushes(), 1u);
    EXPECT_TRUE(store.has_unflushed_writes());
    EXPECT_EQ(plat::PrefStore(file_).get_int("USER_CASH"), 20) << "a kept write is in place at once";
    EXPECT_EQ(plat::PrefStore(copy).get_int("USER_CASH"), 10);

    store.flush();  // nothing new: what the kept write left is flushed where it is
    EXPECT_EQ(store.saves(), 2u);
    EXPECT_EQ(store.flushes(), 2u);
    EXPECT_FALSE(store.has_unflushed_writes());
    EXPECT_EQ(read(copy), read(file_));
}

// A power cut before the system wrote a kept write to the disk leaves the file
// empty, cut short or holding what the disk held there before: the load takes up
// the copy last flushed, with whatever still reads of the broken file on top.
TEST_F(PrefStoreTest, AFileAPowerCutBrokeFallsBackOnTheCopyLastFlushed) {
    const fs::path copy = fs::path(file_) += ".flushed";
    struct Case {
        const char* what;
        std::string file;  // what the cut left in prefs.json
        bool copyReads;    // the flushed copy survived whole
        int cash, level;   // what the next launch finds
    };
    const std::vector<Case> cases{
        {"empty", "", true, 10, 3},
        {"cut short after an entry", "{\"USER_CASH\": {\"int\": 20}, \"GAME_LEV", true, 20, 3},
        {"garbage", std::string(64, '\0'), true, 10, 3},
        {"and the copy broken too", "", false, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& e : fs::directory_iterator(dir_)) fs::remove(e.path());
        log_.clear();
        {
            plat::PrefStore store(file_);
            store.defer_writes(true);
            store.set_int("USER_CASH", 10);
            store.set_int("GAME_LEVEL_CAL", 3);
            store.flush();
            store.set_int("USER_CASH", 30);
            store.flush(plat::PrefStore::Durability::Kept);
        }
        write(file_, c.file);
        if (!c.copyReads) write(copy, "{\"USER_CASH\"");
        plat::PrefStore next(file_);
        EXPECT_EQ(next.get_int("USER_CASH"), c.cash);
        EXPECT_EQ(next.get_int("GAME_LEVEL_CAL", 1), c.level);
        const auto errors = log_.texts(plat::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].find("the copy last flushed to the disk") != std::string::npos, c.copyReads) << errors[0];
        EXPECT_EQ(read(fs::path(file_) += ".corrupt"), c.file) << "the broken file is kept aside";
        EXPECT_EQ(plat::PrefStore(file_).get_int("USER_CASH"), c.cash) << "what was taken up is the file now";
    }
}

}  // namespace
