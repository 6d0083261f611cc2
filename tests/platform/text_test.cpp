// Invariant number texts and enum name tables.
#include "platform/core/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/core/enum_names.h"

namespace {

// The exact binary value decides the rounding, not the decimal as typed: 0.125 is a true half and
// moves away from zero to 0.13, where half-to-even would give 0.12, while 0.995 is stored slightly
// below the half and stays 0.99.
TEST(Text, TwoDecimalsRoundHalfAwayFromZero) {
    const std::pair<double, const char*> table[] = {
        {0.125, "0.13"},
        {0.135, "0.14"},  // 0.135 is just above the half as a double
        {2.675, "2.67"},
        {-0.125, "-0.13"},  // 2.675 is just below it
        {0.005, "0.01"},
        {0.004999, "0.00"},
        {0.995, "0.99"},
        {0.9951, "1.00"},
        {99.999, "100.00"},
        {-1.5, "-1.50"},
        {0, "0.00"},
        {1234567.891, "1234567.89"},
        {1e20, "100000000000000000000.00"},
        {0.33500000834465027, "0.34"},
    };
    for (auto [v, text] : table) EXPECT_EQ(plat::format_f2(v), text) << v;
    // 0.125 is exact in both types, so widening the float must not change the text.
    EXPECT_EQ(plat::format_f2(static_cast<double>(0.125f)), "0.13");
    EXPECT_EQ(plat::format_f2(std::nan("")), "NaN");
    EXPECT_EQ(plat::format_f2(-std::numeric_limits<double>::infinity()), "-Infinity");
}

TEST(Text, FormatThenParseRounding) {
    // The result must equal the float nearest to the two-decimal number, with no tolerance. For
    // example, -198.125 is an exact half and becomes -198.13f.
    const std::pair<float, float> table[] = {
        {0.125f, 0.13f}, {0.334f, 0.33f},   {0.5f, 0.5f},          {-265.0f, -265.0f},
        {1.0f, 1.0f},    {0.6649f, 0.66f},  {176.675f, 176.68f},  // float 176.675 lies above the half
        {0.625f, 0.63f}, {-0.125f, -0.13f}, {0.326f, 0.33f},       {0.324f, 0.32f},
        {0.0f, 0.0f},    {0.999f, 1.0f},    {-198.125f, -198.13f}, {66.25f, 66.25f},
    };
    for (auto [v, r] : table) EXPECT_EQ(plat::round_f2(v), r) << v;
}

TEST(Text, ShortestFloatText) {
    // The text carries just enough digits to identify the float, so 0.1f gives "0.1" and not the
    // digits of its widened double. The rows also fix where exponents begin: 0.0001 stays plain,
    // 1e-5 does not. The read-back loop below covers the largest float, the smallest normal one
    // and a subnormal.
    const std::pair<float, const char*> table[] = {
        {37.5f, "37.5"},           {93.75f, "93.75"},    {0.0015f, "0.0015"},     {3.0f, "3"},
        {100.0f, "100"},           {-2.25f, "-2.25"},    {0.1f, "0.1"},           {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},       {1.5e10f, "1.5E+10"}, {123456.7f, "123456.7"}, {0.0f, "0"},
        {16777216.0f, "16777216"},
    };
    for (auto [v, text] : table) EXPECT_EQ(plat::float_text(v), text) << text;
    // Every text reads back as the same float.
    for (float v : {0.3f, 1.0f / 3.0f, 3.4028235e38f, 1.17549435e-38f, 7.0e-45f})
        EXPECT_EQ(plat::parse_float(plat::float_text(v)), v) << plat::float_text(v);
}

TEST(Text, RoundHalfToEven) {
    // Halves go to the even neighbour, so 1.5 and 2.5 both give 2. For -0.4 the sign of the zero
    // is not checked, because -0.0 == 0.
    const std::pair<double, double> table[] = {{0.5, 0},   {1.5, 2},    {2.5, 2},    {3.5, 4},   {-2.5, -2},
                                               {-3.5, -4}, {2.4999, 2}, {2.5001, 3}, {59.7, 60}, {-0.4, 0}};
    for (auto [v, r] : table) EXPECT_EQ(plat::round_half_even(v), r) << v;
}

TEST(Text, LenientIntParse) {
    // Whitespace is dropped at the ends only, and one sign and leading zeros are accepted.
    // Anything else, including non-ASCII digits and a value one past the int range, gives nullopt
    // rather than a partial or clamped number.
    const std::pair<const char*, std::optional<int>> table[] = {
        {"20", 20},
        {" 45 ", 45},
        {"\t-12\n", -12},
        {"+7", 7},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<int>::min()},
        {"2147483648", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+-3", std::nullopt},
        {"1 2", std::nullopt},
        {"1.5", std::nullopt},
        {"0x10", std::nullopt},
        {"1e3", std::nullopt},
        {"12a", std::nullopt},
        {"١٢", std::nullopt},
    };
    for (auto [text, v] : table) EXPECT_EQ(plat::parse_int(text), v) << '"' << text << '"';
}

TEST(Text, BoolText) {
    // bool_text is compared by content, since EXPECT_EQ on C strings would compare pointers.
    EXPECT_STREQ(plat::bool_text(true), "True");
    EXPECT_STREQ(plat::bool_text(false), "False");
}

// The gaps keep number and position apart: Second is 4 but sits at position 2.
enum class Kind { None = 0, First = 3, Second, Last = 10 };
PLAT_ENUM_NAMES(Kind, None, First, Second, Last)

struct Holder {
    enum Inner { Alpha, Beta };
    PLAT_ENUM_NAMES_IN_CLASS(Inner, Alpha, Beta)
};

TEST(EnumNames, NamesParsingAndPositions) {
    EXPECT_EQ(plat::name_of(Kind::Second), "Second");
    EXPECT_EQ(plat::name_of(Kind::Last), "Last");
    EXPECT_EQ(plat::name_of(static_cast<Kind>(12)), "12");  // no member: its number
    EXPECT_EQ(plat::parse_enum<Kind>("First"), Kind::First);
    EXPECT_EQ(plat::parse_enum<Kind>("first"), std::nullopt);  // exact names only
    EXPECT_EQ(plat::parse_enum<Kind>(""), std::nullopt);
    EXPECT_EQ(plat::index_of(Kind::None), 0);
    // Last has the value 10, yet its index is 3, its place in the name list.
    EXPECT_EQ(plat::index_of(Kind::Last), 3);
    EXPECT_EQ(plat::index_of(static_cast<Kind>(5)), -1);
    EXPECT_EQ(plat::enum_values<Kind>().size(), 4u);
    EXPECT_EQ(plat::enum_type_name<Kind>(), "Kind");
    EXPECT_EQ(plat::name_of(Holder::Beta), "Beta");
    EXPECT_EQ(plat::parse_enum<Holder::Inner>("Alpha"), Holder::Alpha);
}

}  // namespace
