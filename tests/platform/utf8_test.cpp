// Bytes from outside become text that is safe to store, write as JSON and log.
#include "platform/core/utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Utf8, MalformedSequencesAreFoundAndReplacedByteByByte) {
    const std::string r = "\xEF\xBF\xBD";  // U+FFFD
    const std::pair<std::string, std::string> table[] = {
        {"plain", "plain"},
        {"caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\x89", "caf\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x8E\x89"},
        {"\xFF", r},
        {"cut \xE2\x82", "cut " + r + r},
        {"\xC0\xAF", r + r},                  // an overlong "/"
        {"\xED\xA0\x80", r + r + r},          // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},  // above U+10FFFF
    };
    for (const auto& [in, out] : table) {
        SCOPED_TRACE(plat::printable(in));
        EXPECT_EQ(plat::is_valid_utf8(in), in == out);
        EXPECT_EQ(plat::to_valid_utf8(in), out);
    }
}

TEST(Utf8, LongTextsAreClippedAtACharacterBoundaryAndSaySo) {
    EXPECT_EQ(plat::clip_text("short", 10), "short");
    const std::string euros = "\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC";  // three 3-byte characters
    EXPECT_EQ(plat::clip_text(euros, 7), "\xE2\x82\xAC\xE2\x82\xAC ... (9 bytes)");
    EXPECT_EQ(plat::printable("a\nb\xFF", 100), "a\\x0Ab\\xFF");
    EXPECT_EQ(plat::printable(std::string(1000, 'x'), 10), std::string(10, 'x') + " ... (1000 bytes)");
}

// What a terminal would act on is shown escaped, byte by byte; what it would
// only show stays as it is, whatever the script.
TEST(Utf8, PrintableTextCannotMoveTheCursorOrStartALine) {
    const std::pair<std::string, std::string> table[] = {
        {"caf\xC3\xA9 \xE2\x82\xAC \xE6\xBB\xA1", "caf\xC3\xA9 \xE2\x82\xAC \xE6\xBB\xA1"},
        {"3\n[error] x\r", "3\\x0A[error] x\\x0D"},
        {"\x1B[31mred\x07", "\\x1B[31mred\\x07"},
        {"del\x7F", "del\\x7F"},
        {"\u009B2J", "\\xC2\\x9B2J"},                 // the one-character CSI
        {"abc\u202Ecba", "abc\\xE2\\x80\\xAEcba"},    // a right-to-left override
        {"line\u2028two", "line\\xE2\\x80\\xA8two"},  // a line separator
        {"cut \xE2\x82", "cut \\xE2\\x82"},
        {"back\\slash", "back\\slash"},
    };
    for (const auto& [in, out] : table) EXPECT_EQ(plat::printable(in), out);
    // Clipping counts what is shown and never cuts a character in two.
    EXPECT_EQ(plat::printable("\xE2\x82\xAC\xE2\x82\xAC\n", 4), "\xE2\x82\xAC\xE2\x82\xAC ... (7 bytes)");
}

TEST(Utf8, CodePointsAreReadOneCharacterAtATimeAndBrokenBytesReadAsReplacements) {
    struct Case {
        std::string text;
        std::u32string points;
    };
    const Case cases[] = {
        {"Ab", U"Ab"},
        {"\xE6\xBB\xA1", U"\u6EE1"},                        // 满
        {"\xC3\xA9\xF0\x9F\x92\xB0", U"\u00E9\U0001F4B0"},  // two and four bytes
        {"a\xFF"
         "b",
         U"a\uFFFDb"},                  // a stray byte
        {"\xE6\xBB", U"\uFFFD\uFFFD"},  // cut short: each byte alone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(plat::printable(c.text));
        std::u32string got;
        for (std::size_t i = 0; i < c.text.size();) got.push_back(plat::next_code_point(c.text, i));
        EXPECT_EQ(got, c.points);
    }
}

}  // namespace
