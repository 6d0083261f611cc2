// The executable's command line: every mode and value it takes, and clear
// errors for what it does not.
#include "app/options.h"

#include <gtest/gtest.h>

namespace {

struct BadCase {
    std::vector<std::string> args;
    std::string error;
};

TEST(Options, ModesAndValues) {
    std::string error;
    auto o =
        app::parse_options({"--session", "--seconds", "2.5", "--fps", "30", "--data-dir", "/tmp/d", "--quiet"}, error);
    ASSERT_TRUE(o) << error;
    EXPECT_TRUE(o->session);
    EXPECT_DOUBLE_EQ(o->seconds, 2.5);
    EXPECT_DOUBLE_EQ(o->fps, 30);
    EXPECT_EQ(o->data_dir, "/tmp/d");
    EXPECT_TRUE(o->quiet);
    auto d = app::parse_options({"--choices", "GBBG"}, error);
    ASSERT_TRUE(d);
    EXPECT_FALSE(d->session);
    EXPECT_EQ(d->choices, "GBBG");
    EXPECT_EQ(d->data_dir, app::default_data_dir());
}

TEST(Options, BadArgumentsSayWhatIsWrong) {
    const std::vector<BadCase> cases{
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"--seconds"}, "--seconds needs a value"},
        {{"--seconds", "-1"}, "--seconds needs a positive number, not '-1'"},
        {{"--fps", "fast"}, "--fps needs a positive number, not 'fast'"},
        {{"--choices", "GXB"}, "--choices takes the letters G and B only, not 'GXB'"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(app::parse_options(c.args, error)) << c.args[0];
        EXPECT_EQ(error, c.error);
    }
}

}  // namespace
