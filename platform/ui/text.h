#pragma once
// A text widget. Text is UTF-8 throughout (the game shows Chinese texts too).
#include <cstddef>
#include <string>

#include "platform/ui/graphic.h"

namespace plat {

class Text : public Graphic {
public:
    Text() = default;
    explicit Text(std::string initial) : text_(std::move(initial)) {}

    const std::string& text() const { return text_; }
    void set_text(std::string t) { text_ = std::move(t); }
    // Number of characters (code points), not bytes.
    std::size_t length() const;

    float font_size = 36.0f;

private:
    std::string text_;
};

}  // namespace plat
