// Outside JSON: strict reading fails with one clean message; salvaging keeps every
// entry that reads. Neither recurses with the input, so no nesting can crash them.
#include "platform/io/json_reading.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string nested(std::size_t depth) { return std::string(depth, '[') + std::string(depth, ']'); }

TEST(JsonStrict, EachKindOfBrokenTextIsOneCleanError) {
    const std::pair<std::string, const char*> table[] = {
        {nested(100000), "deeper than 32 levels"},
        {"{\"a\": 1, \"a\": 2}", "\"a\" appears twice"},
        {"{\"a\": {\"b\": 1, \"b\": 1}}", "\"b\" appears twice"},
        {"{\"a\": \"caf\xC3\"}", "ill-formed UTF-8"},
        {"{\"a\": 1} trailing", "malformed JSON"},
        {"{\"a\": 1e400}", "malformed JSON"},
        {"", "malformed JSON"},
        {"{\"a\": \"" + std::string(5000, 'x'), "malformed JSON"},
    };
    for (const auto& [text, fragment] : table) {
        SCOPED_TRACE(text.substr(0, 40));
        try {
            (void)plat::parse_json_strictly(text);
            ADD_FAILURE() << "no error";
        } catch (const plat::JsonError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find(fragment), std::string::npos) << what;
            // Raw bytes are escaped and a long token is clipped, so the message is safe to log.
            EXPECT_LT(what.size(), 700u);
            for (unsigned char c : what) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << what;
        }
    }
    EXPECT_EQ(plat::parse_json_strictly(nested(32)).size(), 1u);
    EXPECT_EQ(plat::parse_json_strictly("{\"a\": [1, {\"b\": \"x\"}]}")["a"][1]["b"], "x");
}

TEST(JsonSalvage, EveryEntryThatReadsIsKeptWhateverSurroundsIt) {
    struct Case {
        std::string text;
        std::vector<std::string> kept;
        std::vector<std::string> dropped;
        const char* problem;  // fragment, or empty for none
    };
    const std::string good = "{\"a\": 1, \"b\": {\"c\": [2]}";
    const Case table[] = {
        {good + "}", {"a", "b"}, {}, ""},
        {good + ", \"deep\": " + nested(100000) + ", \"z\": 3}", {"a", "b", "z"}, {"deep"}, ""},
        {good + ", \"twice\": {\"x\": 1, \"x\": 2}, \"z\": 3}", {"a", "b", "z"}, {"twice"}, ""},
        {good + ", \"a\": 9}", {"b", "a"}, {}, "\"a\" appears twice"},
        {good + ", \"cut\": {\"x\": ", {"a", "b"}, {"cut"}, "the entries before it are kept"},
        {good + "} garbage", {"a", "b"}, {}, "malformed JSON"},
        {good + ", \"s\": \"st\xFFre\"}", {"a", "b", "s"}, {}, "not valid UTF-8"},
        // A number past a double's range costs its own entry only; a long whole
        // number still reads (as a double: the caller checks its range).
        {good + ", \"big\": 1e999, \"z\": 3}", {"a", "b", "z"}, {"big"}, ""},
        {good + ", \"big\": {\"x\": [-1E+400, 1e999]}, \"long\": 99999999999999999999999, \"z\": 3}",
         {"a", "b", "long", "z"},
         {"big"},
         ""},
        {good + ", \"s\": \"\xFF\", \"big\": 1e999, \"z\": 3}", {"a", "b", "s", "z"}, {"big"}, "not valid UTF-8"},
        {"[1, 2]", {}, {}, "holds an array, not a JSON object"},
        {"", {}, {}, "malformed JSON"},
    };
    for (const auto& c : table) {
        SCOPED_TRACE(c.text.substr(0, 60));
        auto r = plat::read_json_entries(c.text, plat::JsonLimits{4});
        std::vector<std::string> kept, dropped;
        for (auto& [k, v] : r.entries) kept.push_back(k);
        for (auto& [k, why] : r.dropped) dropped.push_back(k);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(dropped, c.dropped);
        std::string problems;
        for (auto& p : r.problems) problems += p + "|";
        if (*c.problem)
            EXPECT_NE(problems.find(c.problem), std::string::npos) << problems;
        else
            EXPECT_TRUE(r.problems.empty()) << problems;
    }
    auto r = plat::read_json_entries(good + ", \"s\": \"st\xFFre\", \"a\": 5}");
    EXPECT_EQ(r.entries[1].second, "st\xEF\xBF\xBDre");  // the stray byte reads as U+FFFD
    EXPECT_EQ(r.entries[2].second, 5);                   // a repeated key keeps its later value

    r = plat::read_json_entries("{\"cash\": -1e999, \"level\": 4}");
    ASSERT_EQ(r.dropped.size(), 1u);
    EXPECT_EQ(r.dropped[0].second, "holds a number out of range (-1e999)");
    EXPECT_EQ(r.entries.at(0).second, 4);
    // Each such number costs a reading of the whole text: past a few, the rest is
    // given up as malformed, keeping what came before.
    std::string many = "{\"a\": 1";
    for (int i = 0; i < 40; ++i) many += ", \"n" + std::to_string(i) + "\": 1e999";
    r = plat::read_json_entries(many + ", \"z\": 2}");
    EXPECT_EQ(r.entries.size(), 1u);
    EXPECT_GT(r.dropped.size(), 10u);
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_NE(r.problems[0].find("number overflow"), std::string::npos) << r.problems[0];
}

}  // namespace
