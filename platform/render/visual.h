#pragma once
// What an object looks like, as plain data: a shape, its size, a colour and an
// optional label. The headless player prints it; the window's renderer draws
// every active object that carries one. Gates also say whether taking them is
// good or bad for the heroine, which the renderer shows as a tint.
#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace plat {

enum class Shape { Box, Cylinder, Sphere, Capsule, Plane, Arch, Marker };

enum class Verdict { Neutral, Good, Bad };

class Visual : public Component {
public:
    Visual() = default;
    Visual(Shape s, Vec3 sz, Color c, std::string text = {}, Verdict v = Verdict::Neutral)
        : shape(s), size(sz), colour(c), label(std::move(text)), verdict(v) {}

    Shape shape = Shape::Box;
    Vec3 size{1, 1, 1};  // extent in local units, centred on the object's pivot unless noted
    Color colour = Color::white();
    std::string label;  // text written on the object (gates show their caption)
    Verdict verdict = Verdict::Neutral;
};

const char* shape_name(Shape s);
const char* verdict_name(Verdict v);

}  // namespace plat
