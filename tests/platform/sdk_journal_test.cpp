// The SDK journal stays one JSON object per line whatever happens to its file: a
// line cut short by a kill, texts that are not UTF-8 or far too long, a full
// device, something other than a file in its place. Launches count per install.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include "platform/core/utf8.h"
#include "platform/io/json_reading.h"
#include "platform/sdk/journal.h"
#include "platform/sdk/sdk_services.h"
#include "platform/testing/harness.h"
#include "tests/support/hostile_files.h"

namespace {

using plat::sdk::Journal;

// A process of the game on `dir`; a new one is a real restart (nothing kept in memory).
std::unique_ptr<plat::testing::Harness> launch(const std::filesystem::path& dir) {
    plat::testing::HarnessOptions o;
    o.data_dir = dir;
    auto h = std::make_unique<plat::testing::Harness>(
        [](plat::Engine& e) {
            plat::sdk::install_services(e);
            e.register_scene(0, [](plat::Engine&) {});
        },
        o);
    h->boot();
    return h;
}

Journal& journal(plat::testing::Harness& h) { return h.engine().service<Journal>(); }

std::vector<std::string> lines_of(const std::filesystem::path& file) {
    std::vector<std::string> lines;
    std::ifstream in(file, std::ios::binary);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

nlohmann::json parsed(const std::string& line) { return plat::parse_json_strictly(line); }

// A journal of one launch's line, padded with copies of that line up to its limit;
// returns what the file then holds.
std::string journal_at_its_limit(const std::filesystem::path& dir) {
    const auto file = dir / Journal::kFileName;
    {
        auto h = launch(dir);
        journal(*h).record("Test", "first");
    }
    const std::string line = lines_of(file).back() + "\n";
    std::string padded = testsupport::read_file(file);
    while (padded.size() + line.size() <= Journal::kMaxFileBytes) padded += line;
    testsupport::write_file(file, padded);
    return padded;
}

TEST(SdkJournalFile, LaunchesCountPerInstallAndAFragmentIsFollowedByAFreshLine) {
    testsupport::TempDir dir;
    const auto file = dir / Journal::kFileName;
    for (int n = 1; n <= 2; ++n) {
        auto h = launch(dir.path());
        EXPECT_EQ(journal(*h).launch(), n);
        journal(*h).record("Test", "call", {{"n", n}});
    }
    // A kill in the middle of a write leaves half a line.
    const std::string whole = testsupport::read_file(file);
    const std::string last = lines_of(file).back();
    testsupport::write_file(file, whole + last.substr(0, last.size() / 2));

    auto h = launch(dir.path());
    EXPECT_EQ(journal(*h).launch(), 3);
    journal(*h).record("Test", "call", {{"n", 3}});
    auto lines = lines_of(file);
    // Every line but the fragment is one record, and the new launch's records follow it.
    int fragments = 0;
    for (const auto& line : lines) {
        try {
            (void)parsed(line);
        } catch (const plat::JsonError&) {
            ++fragments;
        }
    }
    EXPECT_EQ(fragments, 1);
    EXPECT_EQ(parsed(lines.back())["args"]["n"], 3);
    EXPECT_EQ(parsed(lines.back())["launch"], 3);
}

TEST(SdkJournalFile, AJournalWithoutALaunchNumberNearItsEndSaysSoAndCountsOn) {
    testsupport::TempDir dir;
    const auto file = dir / Journal::kFileName;
    std::string garbage;
    while (garbage.size() < 100 * 1024) garbage += "not a line of the journal\n";
    testsupport::write_file(file, garbage);
    const std::string line =
        "SDK journal: " + file.string() + " holds no launch number near its end; launches count on from 1";
    {
        auto h = launch(dir.path());
        EXPECT_EQ(journal(*h).launch(), 1);
        EXPECT_EQ(h->log().count(plat::LogLevel::Warning, line), 1);
        journal(*h).record("Test", "call");
    }
    auto h = launch(dir.path());  // its own line is found now
    EXPECT_EQ(journal(*h).launch(), 2);
    EXPECT_FALSE(h->log().contains("holds no launch number"));
}

TEST(SdkJournalFile, OutsideTextsAreWrittenReplacedAndClippedAndStillReachTheBackEnd) {
    testsupport::TempDir dir;
    auto h = launch(dir.path());
    const std::string broken = "Net\xFF\xC3";
    const std::string huge(50 * 1024 * 1024, 'v');
    const std::string longName(40 * 1024, 'k');  // a remote value's name, say
    const std::string forging = "A\n[error] forged\x1B[31m\x7F\xC2\x9B\xE2\x80\xAE";
    journal(*h).record("Adjust", "ad_revenue",
                       {{"revenue_network", broken},
                        {"value", huge},
                        {"values", {{longName, "1"}, {"short", "2"}}},
                        {"unit", forging}});
    auto calls = journal(*h).calls_of("Adjust");
    ASSERT_EQ(calls.back().call, "ad_revenue");
    EXPECT_EQ(calls.back().args["revenue_network"], broken);  // the back end got what it was given
    auto line = lines_of(dir / Journal::kFileName).back();
    EXPECT_LT(line.size(), 4 * Journal::kMaxTextBytes);
    auto record = parsed(line);
    EXPECT_EQ(record["args"]["revenue_network"], "Net\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_NE(record["args"]["value"].get<std::string>().find("(52428800 bytes)"), std::string::npos);
    const auto& values = record["args"]["values"];
    EXPECT_EQ(values["short"], "2");
    ASSERT_EQ(values.size(), 2u);
    EXPECT_NE(values.begin().key().find("(40960 bytes)"), std::string::npos) << "the long name by its start";
    // What a terminal would act on is written escaped, and reads back as it was.
    EXPECT_EQ(record["args"]["unit"], forging);
    for (const char* raw : {"\n", "\x1B", "\x7F", "\xC2\x9B", "\xE2\x80\xAE"})
        EXPECT_EQ(line.find(raw), std::string::npos) << plat::printable(raw);
}

TEST(SdkJournalFile, AFullDeviceIsWarnedAboutOnceAndTheNextLineThatFitsStartsAfresh) {
    testsupport::TempDir dir;
    auto h = launch(dir.path());
    const auto file = dir / Journal::kFileName;
    journal(*h).record("Test", "before");
    // The file may not grow past a few hundred bytes more: writes fail part way, as on a full device.
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    auto* previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    small.rlim_cur = std::filesystem::file_size(file) + 300;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    for (int i = 0; i < 20; ++i) journal(*h).record("Test", "during", {{"i", i}, {"pad", std::string(40, 'p')}});
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &old), 0);
    signal(SIGXFSZ, previous);

    EXPECT_EQ(h->log().count(plat::LogLevel::Warning, "SDK journal: cannot write " + file.string() +
                                                          " (File too large); its lines are lost while this lasts"),
              1);
    EXPECT_EQ(journal(*h).calls_of("Test").size(), 21u);  // every call still reached the back end
    journal(*h).record("Test", "after");
    auto lines = lines_of(file);
    EXPECT_EQ(parsed(lines.back())["call"], "after");
    EXPECT_EQ(parsed(lines.front())["backend"], "Adjust");
}

TEST(SdkJournalFile, WhatIsNotAJournalFileIsLeftAloneAndTheGameGoesOn) {
    for (const auto& kind : testsupport::hostile_files(16)) {
        if (std::string(kind.name) == "an oversized file") continue;  // a long journal is rotated instead
        SCOPED_TRACE(kind.name);
        testsupport::TempDir dir;
        const auto file = dir / Journal::kFileName;
        kind.make(file);
        const auto type = std::filesystem::symlink_status(file).type();
        auto h = launch(dir.path());  // returns: no open waits on a FIFO
        journal(*h).record("Test", "call");
        EXPECT_EQ(journal(*h).calls_of("Test").size(), 1u);
        EXPECT_TRUE(h->log().contains("SDK journal: " + file.string())) << kind.name;
        EXPECT_EQ(std::filesystem::symlink_status(file).type(), type);
        EXPECT_FALSE(std::filesystem::exists(dir / "nowhere"));  // no link was followed to make a file
    }
}

TEST(SdkJournalFile, ALongJournalMovesToTheOlderFileAndTheLaunchCountGoesOn) {
    testsupport::TempDir dir;
    const auto file = dir / Journal::kFileName;
    const std::string padded = journal_at_its_limit(dir.path());

    auto h = launch(dir.path());
    EXPECT_EQ(journal(*h).launch(), 2);
    journal(*h).record("Test", "second");
    std::filesystem::path older = file;
    older += ".1";
    EXPECT_EQ(testsupport::read_file(older), padded);
    auto lines = lines_of(file);
    EXPECT_LT(lines.size(), 4u);
    EXPECT_EQ(parsed(lines.back())["call"], "second");
    h.reset();
    EXPECT_EQ(journal(*launch(dir.path())).launch(), 3);
}

}  // namespace

namespace {

// Where the older lines cannot go (a directory in their place), the journal says
// so once and goes on appending to its own file; it never claims to have moved them.
TEST(SdkJournalFile, AJournalThatCannotMoveItsLinesSaysSoOnceAndGoesOnAppending) {
    testsupport::TempDir dir;
    const auto file = dir / Journal::kFileName;
    const std::string padded = journal_at_its_limit(dir.path());
    std::filesystem::path older = file;
    older += ".1";
    std::filesystem::create_directory(older);

    auto h = launch(dir.path());
    for (int i = 0; i < 5; ++i) journal(*h).record("Test", "second", {{"i", i}});
    EXPECT_FALSE(h->log().contains("its lines so far are in"));
    EXPECT_EQ(h->log().texts(plat::LogLevel::Warning),
              std::vector<std::string>{"SDK journal: cannot move the lines of " + file.string() + " to " +
                                       older.string() + " (Is a directory); it grows past its limit from now on"});
    const auto lines = lines_of(file);
    EXPECT_EQ(testsupport::read_file(file).rfind(padded, 0), 0u) << "nothing of it was lost";
    EXPECT_EQ(parsed(lines.back())["args"]["i"], 4);
    EXPECT_TRUE(std::filesystem::is_directory(older));
}

}  // namespace
