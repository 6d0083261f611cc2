#pragma once
// Culture-invariant number and flag texts: the same characters on every device
// and locale, so that texts shown, logged and sent are stable and format-then-parse
// round trips always land on the same values.
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// Fixed point with two decimals ("F2"): the exact value rounded half away from
// zero, "." as separator, no grouping ("0.13" for 0.125, "-1.50", "1234.57").
// Non-finite values give "NaN", "Infinity" and "-Infinity".
std::string format_f2(double value);

// A value rounded to two decimals by formatting it with "F2" and parsing the text back.
float round_f2(float value);

// The shortest text that reads back as the same float ("37.5", "93.75", "0.0015",
// "3"); scientific below 1e-4 and from 1e9 on ("1E-05", "1.5E+10").
std::string float_text(float value);

// Invariant parse of a decimal number (white space around it, one leading sign,
// an optional exponent). No value for anything else.
std::optional<float> parse_float(std::string_view text);

// To the nearest whole number; a half goes to the even neighbour (2.5 -> 2, 3.5 -> 4).
double round_half_even(double value);

// A decimal integer with white space around it and at most one leading sign
// ("  -12 ", "+7"). Anything else (empty, inner spaces, fractions, overflow) gives no value.
std::optional<int> parse_int(std::string_view text);

// "True" / "False".
const char* bool_text(bool value);

}  // namespace plat
