#pragma once
// A text widget. Text is UTF-8 throughout (the game shows Chinese texts too).
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/ui/graphic.h"

namespace plat {

class Text : public Graphic {
public:
    Text() = default;
    explicit Text(std::string initial) : text_(std::move(initial)) {}

    const std::string& text() const { return text_; }
    // Written into the text it replaces: a per-frame counter allocates nothing.
    void set_text(std::string_view t) { text_.assign(t.data(), t.size()); }
    // Number of characters (code points), not bytes.
    std::size_t length() const;

    float font_size = 36.0f;

private:
    std::string text_;
};

}  // namespace plat
