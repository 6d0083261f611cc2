#pragma once
// What an object looks like, as plain data: a shape, its size, a colour and an
// optional label. The headless player prints it; the window back end draws it.
// Gates also say whether taking them is good or bad for the heroine.
#include <string>

#include "platform/core/math.h"
#include "platform/scene/component.h"

namespace content {

enum class Shape { Box, Cylinder, Sphere, Capsule, Plane, Arch, Marker };

enum class Verdict { Neutral, Good, Bad };

class Visual : public plat::Component {
public:
    Visual() = default;
    Visual(Shape s, plat::Vec3 sz, plat::Color c, std::string text = {}, Verdict v = Verdict::Neutral)
        : shape(s), size(sz), colour(c), label(std::move(text)), verdict(v) {}

    Shape shape = Shape::Box;
    plat::Vec3 size{1, 1, 1};  // extent in local units, centred on the object's pivot unless noted
    plat::Color colour = plat::Color::white();
    std::string label;  // text written on the object (gates show their caption)
    Verdict verdict = Verdict::Neutral;
};

const char* shape_name(Shape s);
const char* verdict_name(Verdict v);

}  // namespace content
