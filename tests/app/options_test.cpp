// The executable's command line: every mode and value it takes, and a clear
// refusal of numbers it cannot play faithfully and of options that mean nothing
// together.
#include "app/options.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using app::Mode;

TEST(Options, ModesAndValues) {
    std::string error;
    auto play = app::parse_options({}, error);
    // ASSERT_TRUE ends the test at a refusal, before an empty result is dereferenced, and prints
    // the parser's message.
    ASSERT_TRUE(play) << error;
    EXPECT_EQ(play->mode, Mode::Play);
    // The checks on this parse pin the defaults for an empty command line, eight levels and an ad
    // chance of one half among them, so changing a default means changing it here too.
    EXPECT_EQ(play->levels, 8);
    EXPECT_EQ(play->data_dir, app::default_data_dir());

    EXPECT_DOUBLE_EQ(play->ad_chance, 0.5);
    // Several values sit on the edge of what is accepted: 500 is the highest --fps, 1 the highest
    // --ad-chance, and the seed is the largest unsigned 64-bit number. The refusal table below
    // tries the seed one higher.
    auto o = app::parse_options({"--levels", "9", "--fresh", "--skill", "0.3", "--ad-chance", "1", "--json", "--seed",
                                 "18446744073709551615", "--fps", "500", "--data-dir", "/tmp/d", "--quiet"},
                                error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->levels, 9);
    EXPECT_TRUE(o->fresh && o->json && o->quiet);
    // 0.3 has no exact binary form. As a float it is about 0.00000001 away from the double 0.3,
    // too far for EXPECT_DOUBLE_EQ, so this compares at float precision.
    EXPECT_FLOAT_EQ(o->skill, 0.3f);
    EXPECT_DOUBLE_EQ(o->ad_chance, 1);
    // A double would round this seed to 18446744073709551616, which no longer fits in 64 bits, so
    // the digits have to be read as an integer to arrive intact.
    EXPECT_EQ(o->seed, 18446744073709551615ull);
    EXPECT_DOUBLE_EQ(o->fps, 500);
    EXPECT_EQ(o->data_dir, "/tmp/d");

    // 20 is the lowest --fps accepted, and --seconds is allowed here only because --session is
    // given with it.
    auto s = app::parse_options({"--session", "--seconds", "2.5", "--fps", "20"}, error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->mode, Mode::Session);
    EXPECT_DOUBLE_EQ(s->seconds, 2.5);
    auto c = app::parse_options({"--choices", "GBBG"}, error);
    ASSERT_TRUE(c) << error;
    // The one option both picks the mode and carries its value, as --window-tour does below with
    // Mode::Pictures and its folder.
    EXPECT_EQ(c->mode, Mode::Choices);
    EXPECT_EQ(c->choices, "GBBG");
    EXPECT_EQ(app::parse_options({"--tour"}, error)->mode, Mode::Tour);
    auto w = app::parse_options({"--window-tour", "shots", "--seed", "4"}, error);
    ASSERT_TRUE(w) << error;
    EXPECT_EQ(w->mode, Mode::Pictures);
    EXPECT_EQ(w->pictures, "shots");
    // Playing levels goes to the person at a display unless the built-in player's own options say otherwise.
    EXPECT_FALSE(play->player_asked);
    // The next check shows that --fresh and --seed do not set this flag by themselves, so here it
    // comes from other options in the long list.
    EXPECT_TRUE(o->player_asked);
    EXPECT_FALSE(app::parse_options({"--fresh", "--seed", "3"}, error)->player_asked);
    // Help and version answer whatever else is given.
    EXPECT_TRUE(app::parse_options({"--session", "--levels", "2", "--help"}, error)->help);
}

TEST(Options, RefusesWhatCannotBePlayedOrMeansNothing) {
    // One refused command line. The args must not be empty, because the loop below labels a
    // failure with args[0].
    struct Case {
        std::vector<std::string> args;
        std::string error;  // the start of the message
    };
    // A row that spells out the whole message also pins the range and the echoed value. A shorter
    // row pins only the option and the kind of number, as "--fps takes a number" does for 'fast'.
    const std::vector<Case> cases{
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--seconds"}, "--seconds needs a value"},
        // Numbers out of range, not finite, or not whole where a count is meant.
        {{"--session", "--seconds", "inf"}, "--seconds takes a number from 0.1 to 86400, not 'inf'"},
        {{"--session", "--seconds", "1e300"}, "--seconds takes a number"},
        {{"--session", "--seconds", "nan"}, "--seconds takes a number"},
        {{"--session", "--seconds", "0"}, "--seconds takes a number"},
        {{"--seed", "1e30"}, "--seed takes a whole number from 0 to 18446744073709551615, not '1e30'"},
        {{"--seed", "2.5"}, "--seed takes a whole number"},
        {{"--seed", "-1"}, "--seed takes a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed takes a whole number"},
        {{"--fps", "1e7"}, "--fps takes a number from 20 to 500, not '1e7'"},
        {{"--fps", "1"}, "--fps takes a number from 20 to 500"},
        {{"--fps", "2"}, "--fps takes a number from 20 to 500"},
        {{"--fps", "fast"}, "--fps takes a number"},
        {{"--levels", "0"}, "--levels takes a whole number from 1 to 100000, not '0'"},
        {{"--levels", "2.5"}, "--levels takes a whole number"},
        {{"--skill", "1.1"}, "--skill takes a number from 0 to 1, not '1.1'"},
        {{"--ad-chance", "-0.1"}, "--ad-chance takes a number from 0 to 1, not '-0.1'"},
        {{"--choices", "GXB"}, "--choices takes the letters G and B only, not 'GXB'"},
        {{"--choices", ""}, "--choices takes the letters G and B only"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--fps", "30", "--fps", "60"}, "--fps is given twice"},
        // Combinations that mean nothing.
        {{"--levels", "3", "--session"}, "--levels goes with playing levels, not with --session"},
        {{"--choices", "GB", "--session"}, "--choices and --session are different modes: give one"},
        {{"--tour", "--session"}, "--tour and --session are different modes"},
        {{"--seconds", "5"}, "--seconds goes with --session only"},
        {{"--tour", "--seconds", "5"}, "--seconds goes with --session only"},
        {{"--json", "--tour"}, "--json goes with playing levels, not with --tour"},
        {{"--skill", "0.5", "--choices", "GB"}, "--skill goes with playing levels, not with --choices"},
        {{"--ad-chance", "1", "--session"}, "--ad-chance goes with playing levels, not with --session"},
        {{"--fresh", "--choices", "GB"}, "--fresh does not go with --choices"},
        {{"--window-tour", "shots", "--fps", "30"}, "--fps does not go with --window-tour"},
        {{"--window-tour", ""}, "--window-tour needs a folder"},
        {{"--window-tour", "a", "--tour"}, "--window-tour and --tour are different modes"},
        {{"--fps", "30", "--tour"}, "--fps does not go with --tour"},
        // An option left without its value is refused, not fed the next option.
        {{"--data-dir", "--levels", "3"}, "--data-dir needs a value, and --levels is an option"},
        {{"--seed", "--fresh"}, "--seed needs a value, and --fresh is an option"},
        {{"--fps=30", "--fps", "60"}, "--fps is given twice"},
        {{"--json=yes"}, "--json takes no value, not 'yes'"},
        {{"--levels="}, "--levels takes a whole number from 1 to 100000, not ''"},
        {{"--seed", "+-1"}, "--seed takes a whole number"},
        {{"--levels", "1 2"}, "--levels takes a whole number"},
        // What is echoed shows control characters escaped, not raw.
        {{"--bogus\n\x1b[2J"}, "unknown option '--bogus\\x0A\\x1B[2J'"},
        {{"--bogus=\r"}, "unknown option '--bogus=\\x0D'"},
        {{"--choices", "G\tB"}, "--choices takes the letters G and B only, not 'G\\x09B'"},
    };
    for (const auto& c : cases) {
        // A new string for each row keeps the message of one refusal from passing as the next
        // one's.
        std::string error;
        EXPECT_FALSE(app::parse_options(c.args, error)) << c.args[0];
        // rfind with position 0 can match only at the start, so it gives 0 when the message begins
        // with the expected text and npos otherwise. An empty expected text would match any
        // message.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
    }
}

// Every numeric option reads a number the same way: white space around it and
// a leading + are taken, as is --name=value for --name value.
TEST(Options, EveryNumberIsReadAlikeAndNameEqualsValueIsTheSameAsTwoArguments) {
    struct Case {
        std::string option;
        // Arguments put before the option so that it is allowed at all: --seconds is refused
        // without --session.
        std::vector<std::string> mode;
        std::string text;  // the number as plainly written
        // Reads the option's own field as a double, so that one comparison serves whole and
        // fractional fields alike. The lambdas below capture nothing, which lets them convert to
        // this plain pointer.
        double (*read)(const app::Options&);
    };
    // The numbers are all exact in binary, 0.5, 0.25 and 2.5 included, so the double comparison
    // holds even for a field kept as a float.
    const std::vector<Case> cases{
        {"--levels", {}, "3", [](const app::Options& o) { return double(o.levels); }},
        {"--seed", {}, "7", [](const app::Options& o) { return double(o.seed); }},
        {"--skill", {}, "0.5", [](const app::Options& o) { return o.skill; }},
        {"--ad-chance", {}, "0.25", [](const app::Options& o) { return o.ad_chance; }},
        {"--fps", {}, "30", [](const app::Options& o) { return o.fps; }},
        {"--seconds", {"--session"}, "2.5", [](const app::Options& o) { return o.seconds; }},
    };
    for (const auto& c : cases) {
        // For --fps the spellings are "30", " 30", "+30", "30 " and " +30". With six options and
        // two ways to attach the value, that makes 60 parses.
        for (const std::string& written : {c.text, " " + c.text, "+" + c.text, c.text + " ", " +" + c.text}) {
            for (bool attached : {false, true}) {
                // Each parse starts again from a copy of the mode arguments; arguments left from
                // the last round would be refused as given twice.
                std::vector<std::string> args = c.mode;
                if (attached) {
                    // The blanks and the sign stay inside the one argument, as in "--fps= +30".
                    args.push_back(c.option + "=" + written);
                } else {
                    args.push_back(c.option);
                    args.push_back(written);
                }
                std::string error;
                auto o = app::parse_options(args, error);
                // The first refusal ends the whole test, since the result is dereferenced next;
                // the option and the quoted spelling tell which parse it was.
                ASSERT_TRUE(o) << c.option << " '" << written << "': " << error;
                // The expected number comes from the plain text, not from the spelling under test.
                EXPECT_DOUBLE_EQ(c.read(*o), std::stod(c.text)) << c.option << " '" << written << "'";
            }
        }
    }
    // The text after = is the value as it stands, even one that looks like an option.
    std::string error;
    // Only the first = splits the argument: "--data-dir=--odd=name" gives the value "--odd=name".
    auto o = app::parse_options({"--data-dir=--odd=name", "--choices=GB"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->data_dir, "--odd=name");
    EXPECT_EQ(o->choices, "GB");
}

// The XDG Base Directory rules: a relative XDG_DATA_HOME is ignored.
TEST(Options, TheDataFolderFollowsTheXdgRules) {
    // The variable belongs to the whole process, so it is put back at the end. Its text is copied
    // before the first setenv, which may invalidate the pointer from getenv; after that the
    // pointer serves only as a null test.
    const char* before = std::getenv("XDG_DATA_HOME");
    const std::string kept = before ? before : "";
    // Building a std::string from a null pointer is undefined, so an unset HOME becomes an empty
    // string.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::setenv("XDG_DATA_HOME", "/srv/data", 1);
    EXPECT_EQ(app::default_data_dir(), "/srv/data/milestones");
    // An empty value is ignored in the same way as a relative one.
    for (const char* ignored : {"relative/data", "./data", ""}) {
        ::setenv("XDG_DATA_HOME", ignored, 1);
        // Without HOME there is no expected path to build, so the check is skipped.
        if (!home.empty()) {
            EXPECT_EQ(app::default_data_dir(), home + "/.local/share/milestones") << ignored;
        }
    }
    // A variable that was set but empty goes back to empty, and one that was not set is removed.
    // The checks above are EXPECTs, so a failed one still reaches this step.
    if (before)
        ::setenv("XDG_DATA_HOME", kept.c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
}

}  // namespace
