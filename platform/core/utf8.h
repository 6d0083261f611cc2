#pragma once
// Texts that arrive from outside (files, SDK callbacks) are bytes, not promises:
// they may be cut in the middle of a character, hold stray bytes, or be megabytes
// long. These helpers make them safe to store, write as JSON and show in a log line.
#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// Whether `text` is well-formed UTF-8 (no overlong forms, surrogates or code
// points above U+10FFFF), the same rule a JSON reader applies to its strings.
bool is_valid_utf8(std::string_view text);

// `text` with every byte that is not part of a well-formed character replaced by
// U+FFFD; well-formed text comes back unchanged.
std::string to_valid_utf8(std::string_view text);

// The character that starts at text[i], moving i past it; a byte that starts no
// well-formed character reads as U+FFFD and moves i by one. For drawing text.
char32_t next_code_point(std::string_view text, std::size_t& i);

// At most `max_bytes` of `text`, cut at a character boundary, with " ... (N bytes)"
// after it when something was cut, so a huge value never ends up whole in a log.
std::string clip_text(std::string_view text, std::size_t max_bytes = 200);

// Whether a terminal would act on the character rather than show it: the C0
// controls (newline, ESC, ...), DEL, the C1 controls (among them the one-byte
// CSI), line and paragraph separators, and the marks, overrides and isolates
// that make a line read in another order than it is written.
bool is_unsafe_to_show(char32_t code_point);

// The one way a text from outside (a remote value, an SDK's message, a consent
// string, a text of an asset, a command-line argument, a file name) reaches a log
// line: well-formed characters that are safe to show stay as they are, every
// byte of a broken or unsafe character is shown as \xNN, and the result is
// clipped like clip_text. A line so made cannot start a line of its own, move the
// cursor or colour the terminal.
std::string printable(std::string_view text, std::size_t max_bytes = 200);

}  // namespace plat
