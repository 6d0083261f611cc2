#pragma once
// What text and image widgets share: a colour, a tint that buttons cross-fade,
// and whether the widget catches pointer presses.
#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace plat {

class Graphic : public Component {
public:
    Color color = Color::white();
    // Set by a button that uses this widget as its face; multiplies the colour.
    Color tint = Color::white();
    bool raycast_target = true;

    float alpha() const { return color.a; }
    void set_alpha(float a) { color.a = a; }
    void set_color(Color c) { color = c; }
    // The colour as drawn: own colour times tint, alpha times every enclosing widget group.
    Color drawn_color() const;
};

}  // namespace plat
