/*
 * Turns numbers into text and back by working on their decimal digits. The parsers trim white
 * space, take off one sign and then require the whole remainder to be a number, giving no value
 * otherwise. The formatters take digits from the library and place the sign, point and exponent
 * themselves. Nothing is kept between calls.
 */
#include "platform/core/text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace plat {
namespace {

bool is_space(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Removes one leading sign; true when it was a minus.
bool take_sign(std::string_view& s) {
    // Only one sign goes: in "+-5" the minus stays behind, and the digit checks in the callers
    // refuse it.
    if (s.empty() || (s.front() != '+' && s.front() != '-')) return false;
    const bool negative = s.front() == '-';
    s.remove_prefix(1);
    return negative;
}

// The result is a view into the caller's text, so it must not outlive that text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && is_space(s.front())) s.remove_prefix(1);
    while (!s.empty() && is_space(s.back())) s.remove_suffix(1);
    return s;
}

const char* non_finite_text(double v) {
    if (std::isnan(v)) return "NaN";
    return v < 0 ? "-Infinity" : "Infinity";
}

}  // namespace

std::string format_f2(double value) {
    if (!std::isfinite(value)) return non_finite_text(value);
    // Forty decimals decide every half exactly: a double of magnitude 0.005 or
    // more that is not itself a three-decimal half lies further than 1e-21 from one.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%.40f", std::fabs(value));
    std::string digits(buf);
    std::size_t dot = digits.find('.');
    std::string whole = digits.substr(0, dot);
    std::string frac = digits.substr(dot + 1, 2);
    // The third decimal decides the rounding: 0.125 gives "0", "12" and then a 5, so "012" becomes
    // "013" and the result is "0.13".
    bool up = digits[dot + 3] >= '5';
    std::string all = whole + frac;  // the value in hundredths
    if (up) {
        int i = static_cast<int>(all.size()) - 1;
        while (i >= 0 && all[static_cast<std::size_t>(i)] == '9') all[static_cast<std::size_t>(i--)] = '0';
        // Every digit was a 9 and is now 0: 9.999 went from "999" to "000", and the 1 put in front
        // makes it "10.00".
        if (i < 0)
            all.insert(all.begin(), '1');
        else
            ++all[static_cast<std::size_t>(i)];
    }
    // The sign comes from the value, not from the rounded digits, so -0.001 gives "-0.00".
    std::string out = std::signbit(value) ? "-" : "";
    out += all.substr(0, all.size() - 2);
    out += '.';
    out += all.substr(all.size() - 2);
    return out;
}

std::optional<float> parse_float(std::string_view text) {
    std::string_view s = trim(text);
    const bool negative = take_sign(s);
    if (s.empty()) return std::nullopt;
    float v = 0;
    if (s == "NaN") {
        v = std::numeric_limits<float>::quiet_NaN();
    } else if (s == "Infinity") {
        v = std::numeric_limits<float>::infinity();
    } else {
        // from_chars would itself accept a minus or "inf", so the first character is checked here
        // to refuse "--5" and "inf".
        if (!(std::isdigit(static_cast<unsigned char>(s.front())) || s.front() == '.')) return std::nullopt;
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
        // Parsing stops at the first character that does not fit, so "1.5x" and "1e" end early and
        // are refused.
        if (end != s.data() + s.size()) return std::nullopt;
        if (ec == std::errc::result_out_of_range) {
            // Too large becomes infinity and too small zero, as the runtime does.
            double d = std::strtod(std::string(s).c_str(), nullptr);
            v = static_cast<float>(d);
        } else if (ec != std::errc()) {
            return std::nullopt;
        }
    }
    return negative ? -v : v;
}

float round_f2(float value) {
    auto v = parse_float(format_f2(value));
    return v ? *v : value;
}

std::string float_text(float value) {
    if (!std::isfinite(value)) return non_finite_text(value);
    if (value == 0) return std::signbit(value) ? "-0" : "0";
    // Shortest round-trip digits, in scientific form: d.ddde±x.
    char buf[64];
    // fabs of a float is still a float, which matters here: as a double, 0.1f would need the
    // digits 0.10000000149011612.
    auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::scientific);
    std::string sci(buf, res.ptr);
    std::size_t e = sci.find('e');
    std::string digits;
    for (std::size_t i = 0; i < e; ++i)
        if (sci[i] != '.') digits += sci[i];
    int exponent = std::atoi(sci.c_str() + e + 1);
    // Built by appending in place: GCC 12 at -O3 takes the temporaries of a
    // chain of `+` for overlapping copies (a false -Wrestrict).
    std::string out = value < 0 ? "-" : "";
    if (exponent < -4 || exponent >= 9) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        char ex[16];
        std::snprintf(ex, sizeof ex, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out += ex;
        return out;
    }
    if (exponent < 0) {
        out += "0.";
        // 0.0015 has digits "15" and exponent -3, so two zeros follow the point.
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
        return out;
    }
    // Digits before the point: 93.75 has "9375" and exponent 1, so two of them. 1500 has only "15"
    // for four places and is filled up with zeros.
    const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= whole) {
        out += digits;
        out.append(whole - digits.size(), '0');
        return out;
    }
    out.append(digits, 0, whole);
    out += '.';
    out.append(digits, whole);
    return out;
}

double round_half_even(double value) {
    if (!std::isfinite(value)) return value;
    double lower = std::floor(value);
    double diff = value - lower;
    if (diff < 0.5) return lower;
    if (diff > 0.5) return lower + 1;
    // Exactly halfway. floor goes down for negatives too: -2.5 has lower -3, which is odd, so the
    // result is -2.
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

std::optional<int> parse_int(std::string_view text) {
    std::string_view s = trim(text);
    const bool negative = take_sign(s);
    if (s.empty()) return std::nullopt;
    long long v = 0;
    for (char c : s) {
        if (c < '0' || c > '9') return std::nullopt;
        v = v * 10 + (c - '0');
        // Stopping here keeps v far from overflow however long the text is. The one extra value,
        // 2147483648, is let through because it is valid after a minus; the check below refuses it
        // without one.
        if (v > static_cast<long long>(std::numeric_limits<int>::max()) + 1) return std::nullopt;
    }
    if (negative) v = -v;
    if (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min()) return std::nullopt;
    return static_cast<int>(v);
}

const char* bool_text(bool value) { return value ? "True" : "False"; }

}  // namespace plat
