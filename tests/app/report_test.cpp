// What a play prints, by style: the table or JSON on stdout, the game's warnings
// and errors on stderr always, its information lines never, and the progress
// line only where asked and never when quiet.
#include "app/report.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/core/log.h"

namespace {

struct Printed {
    std::string out, err;
};

// Plays the same fixed calls into a Report of the given style, with each stream caught in memory,
// so that differences between the results come from the style alone.
Printed print(app::ReportStyle style) {
    char *o = nullptr, *e = nullptr;
    std::size_t on = 0, en = 0;
    std::FILE* out = open_memstream(&o, &on);
    // The buffer pointers and sizes are brought up to date only when a stream is flushed or
    // closed, so they are not read before the fclose calls.
    std::FILE* err = open_memstream(&e, &en);
    {
        // The inner block ends the report's life while both of its streams are still open.
        app::Report r(style, out, err);
        r.progress(1, 2);
        r.log({plat::LogLevel::Info, "EventsTracker: EventLogged(level):Start", 10});
        r.log({plat::LogLevel::Warning, "SDK journal: cannot write", 11});
        // The record names no band; the "average" expected below goes with the health of 65.9.
        app::LevelRecord level{.counter = 9,
                               .stage = 1,
                               .stageType = "Dating",
                               .result = "won",
                               .health = 65.9f,
                               .cash = 40,
                               .reward = 0,
                               .savedCash = 940,
                               .saveFailed = false,
                               .ads = {.banner = 1, .rewarded = 2}};
        r.level(level);
        r.progress(2, 2);
        // The totals are set by hand and do not add up from the one level above: saved cash is 990
        // against 940. The game time lies just under half a millisecond past 100 s, so it rounds
        // to 100.0, and over 0.5 s of wall time the speed is shown as 200.
        r.summary({.played = 2,
                   .asked = 2,
                   .firstCounter = 9,
                   .savedCash = 990,
                   .cardsBought = 1,
                   .ads = {.appOpen = 1, .banner = 2, .mrec = 3, .interstitial = 4, .rewarded = 5},
                   .wallSeconds = 0.5,
                   .gameSeconds = 100.0004999,
                   .stopped = {},
                   .interrupted = 0,
                   .warnings = 1,
                   .errors = 0});
    }
    std::fclose(out);
    std::fclose(err);
    // The text is copied out by its length before the buffers, which belong to the caller of
    // open_memstream, are freed.
    Printed p{std::string(o, on), std::string(e, en)};
    std::free(o);
    std::free(e);
    return p;
}

TEST(Report, TextJsonQuietAndTheProgressLine) {
    auto text = print({.json = false, .quiet = false, .progress = true});
    // The whole output is compared, so a changed column width or wording fails here. It also pins
    // the singular "1 upgrade card" and "1 warning line", and that no errors means no line about
    // them.
    EXPECT_EQ(text.out,
              " level  stage             result  health         cash  reward   saved app-open banner mrec "
              "interstitial rewarded\n"
              "     9  1 Dating          won     65.9 average     40       0     940        0      1    0            "
              "0        2\n"
              "Played 2 of 2 levels in 0.500 s of wall time: 100.0 s of game time, 200x real time; saved cash 990, "
              "1 upgrade card bought.\n"
              "Ads seen: 1 app-open, 2 banner, 3 MREC, 4 interstitial, 5 rewarded.\n"
              "The game wrote 1 warning line (shown on stderr).\n");
    // The game's lines go to stderr; the progress line is rewritten in place and
    // wiped before anything else is printed.
    EXPECT_EQ(text.err,
              "\rlevel 1 of 2\033[K\r\033[K[warning] SDK journal: cannot write\n\rlevel 2 of 2\033[K\r\033[K");

    // JSON on stdout alone, its times to the millisecond.
    auto json = print({.json = true, .quiet = false, .progress = false});
    // With progress off, no carriage return or wipe sequence comes before the warning.
    EXPECT_EQ(json.err, "[warning] SDK journal: cannot write\n");
    std::istringstream lines(json.out);
    std::vector<nlohmann::json> objects;
    // Each line must be a whole JSON object; parse throws on any other text, which fails the test.
    for (std::string line; std::getline(lines, line);) objects.push_back(nlohmann::json::parse(line));
    // Stops here on a wrong count, before the indexing below could run past the end.
    ASSERT_EQ(objects.size(), 2u);
    EXPECT_EQ(objects[0]["savedCash"], 940);
    EXPECT_EQ(objects[0]["band"], "average");
    EXPECT_EQ(objects[0]["ads"]["rewarded"], 2);
    EXPECT_EQ(objects[1]["speed"], 200);
    EXPECT_EQ(objects[1]["ads"]["interstitial"], 4);
    EXPECT_EQ(objects[1]["warnings"], 1);
    EXPECT_EQ(objects[1]["errors"], 0);
    // This looks at the raw text because 100 and 100.0 compare equal once parsed. The comma shows
    // that no further decimals follow.
    EXPECT_NE(json.out.find("\"gameSeconds\":100.0,"), std::string::npos) << json.out;
    EXPECT_EQ(objects[1]["savedCash"], 990);

    // Quiet wins over the progress line although both are asked for, and the warning still comes
    // through.
    auto quiet = print({.json = false, .quiet = true, .progress = true});
    EXPECT_EQ(quiet.out, "");
    EXPECT_EQ(quiet.err, "[warning] SDK journal: cannot write\n");
}

// After a failed save the summary does not call the cash saved, as the level table does not.
TEST(Report, ASummaryAfterAFailedSaveMarksCashAndLevelUnsaved) {
    char* o = nullptr;
    std::size_t on = 0;
    std::FILE* out = open_memstream(&o, &on);
    {
        // Both streams go into one buffer, so the searches below cover whatever is printed to
        // either of them.
        app::Report r({}, out, out);
        // With saveFailed set, savedCash and savedLevel are reported as amounts held but not
        // saved.
        r.summary({.played = 1,
                   .asked = 1,
                   .firstCounter = 12,
                   .savedCash = 373,
                   .cardsBought = 0,
                   .ads = {},
                   .wallSeconds = 0.5,
                   .gameSeconds = 50,
                   .stopped = {},
                   .interrupted = 0,
                   .warnings = 0,
                   .errors = 1,
                   .saveFailed = true,
                   .savedLevel = 12});
    }
    std::fclose(out);
    const std::string text(o, on);
    std::free(o);
    EXPECT_NE(text.find("; cash 373 and level 12 unsaved (the last save failed), 0 upgrade cards bought."),
              std::string::npos)
        << text;
    // "saved cash" is how the summary of a good save words it, as in "saved cash 990", so the
    // phrase must not appear anywhere here.
    EXPECT_EQ(text.find("saved cash"), std::string::npos) << text;
}

}  // namespace
