/*
 * Reads untrusted bytes as UTF-8 one character at a time. char_length makes the decision the rest
 * builds on: a length of 1 to 4 for a well-formed character, or 0 for a byte that starts none. The
 * loops step over that length, or over a single byte when it is 0, so they move forward on broken
 * input too. No state is kept between calls.
 */
#include "platform/core/utf8.h"

#include <algorithm>

namespace plat {
namespace {

constexpr const char kReplacement[] = "\xEF\xBF\xBD";  // U+FFFD

bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Length of the well-formed character starting at text[i], or 0 when the byte
// there does not start one.
std::size_t char_length(std::string_view text, std::size_t i) {
    // The caller must pass i below text.size(), since the first byte is read without a check. The
    // bytes after it are read only once `left` shows they exist.
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char c = at(i);
    const std::size_t left = text.size() - i;
    if (c < 0x80) return 1;
    // C0 and C1 are left out because they could only begin overlong forms. They fall through to
    // the final 0, as do stray continuation bytes.
    if (c >= 0xC2 && c <= 0xDF) return left >= 2 && continuation(at(i + 1)) ? 2 : 0;
    if (c >= 0xE0 && c <= 0xEF) {
        if (left < 3) return 0;
        const unsigned char c1 = at(i + 1);
        // E0 needs A0..BF (no overlong form), ED needs 80..9F (no surrogate).
        const unsigned char lo = c == 0xE0 ? 0xA0 : 0x80, hi = c == 0xED ? 0x9F : 0xBF;
        return c1 >= lo && c1 <= hi && continuation(at(i + 2)) ? 3 : 0;
    }
    if (c >= 0xF0 && c <= 0xF4) {
        if (left < 4) return 0;
        const unsigned char c1 = at(i + 1);
        // F0 needs 90..BF (no overlong form), F4 needs 80..8F (nothing above U+10FFFF).
        const unsigned char lo = c == 0xF0 ? 0x90 : 0x80, hi = c == 0xF4 ? 0x8F : 0xBF;
        return c1 >= lo && c1 <= hi && continuation(at(i + 2)) && continuation(at(i + 3)) ? 4 : 0;
    }
    return 0;
}

// The longest prefix of at most `max_bytes` that ends on a character boundary.
std::size_t boundary_before(std::string_view text, std::size_t max_bytes) {
    // Steps back while the first byte left out is a continuation byte. For "a" followed by C3 A9
    // and a limit of 2, text[2] is A9, so the cut moves to 1 and the whole character is dropped.
    std::size_t cut = max_bytes;
    while (cut > 0 && cut < text.size() && continuation(static_cast<unsigned char>(text[cut]))) --cut;
    return cut;
}

std::string clipped_suffix(std::size_t total) { return " ... (" + std::to_string(total) + " bytes)"; }

}  // namespace

char32_t next_code_point(std::string_view text, std::size_t& i) {
    const std::size_t n = char_length(text, i);
    const auto at = [&](std::size_t k) { return static_cast<char32_t>(static_cast<unsigned char>(text[i + k])); };
    char32_t cp = 0xFFFD;
    switch (n) {
        case 1: cp = at(0); break;
        case 2: cp = ((at(0) & 0x1F) << 6) | (at(1) & 0x3F); break;
        // For example, E2 82 AC gives 0x2000, 0x80 and 0x2C, together U+20AC.
        case 3: cp = ((at(0) & 0x0F) << 12) | ((at(1) & 0x3F) << 6) | (at(2) & 0x3F); break;
        case 4: cp = ((at(0) & 0x07) << 18) | ((at(1) & 0x3F) << 12) | ((at(2) & 0x3F) << 6) | (at(3) & 0x3F); break;
        default: break;
    }
    // The step rests on n, not on cp, because a real U+FFFD in the text is three bytes long.
    i += n == 0 ? 1 : n;
    return cp;
}

bool is_valid_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = char_length(text, i);
        if (n == 0) return false;
        i += n;
    }
    return true;
}

std::string to_valid_utf8(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t n = char_length(text, i);
        if (n == 0) {
            // One replacement for each bad byte, so a text ending in the cut character E2 82 gets
            // two. Each takes three bytes, so the result can be longer than the input.
            out += kReplacement;
            ++i;
        } else {
            out.append(text.substr(i, n));
            i += n;
        }
    }
    return out;
}

std::string clip_text(std::string_view text, std::size_t max_bytes) {
    if (text.size() <= max_bytes) return std::string(text);
    // The suffix comes on top of max_bytes and tells the full size of the input.
    return std::string(text.substr(0, boundary_before(text, max_bytes))) + clipped_suffix(text.size());
}

bool is_unsafe_to_show(char32_t cp) {
    // These are code points, not bytes: 80 to 9F also occur as continuation bytes inside harmless
    // characters, so decode first.
    return cp < 0x20 || cp == 0x7F || (cp >= 0x80 && cp <= 0x9F) || cp == 0x061C || cp == 0x200E || cp == 0x200F ||
           (cp >= 0x2028 && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

std::string printable(std::string_view text, std::size_t max_bytes) {
    static const char* hex = "0123456789ABCDEF";
    // Bytes from 0x80 up fail this whether char is signed or not, so the shortcut below takes
    // plain ASCII only.
    const auto plain = [](char c) { return c >= 0x20 && c < 0x7f; };
    if (text.size() <= max_bytes && std::all_of(text.begin(), text.end(), plain)) return std::string(text);
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        // The limit counts output, where an escaped byte takes four characters: 100 control bytes
        // with a limit of 200 stop after 50. It is tested before each character, so the last one
        // may run past it.
        if (out.size() >= max_bytes) return out + clipped_suffix(text.size());
        std::size_t next = i;
        const std::size_t n = char_length(text, i);
        const char32_t cp = next_code_point(text, next);
        // n tells a broken byte from a real U+FFFD, since both decode to the same cp.
        if (n > 0 && !is_unsafe_to_show(cp)) {
            out.append(text.substr(i, n));
        } else {
            // Shown byte by byte: a broken character, or one that a terminal would act on.
            for (std::size_t k = i; k < next; ++k) {
                const auto c = static_cast<unsigned char>(text[k]);
                out += "\\x";
                out += hex[c >> 4];
                out += hex[c & 15];
            }
        }
        i = next;
    }
    return out;
}

}  // namespace plat
