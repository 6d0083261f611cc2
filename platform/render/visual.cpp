/*
 * Gives each shape and verdict a fixed lowercase word; the switches have no default label, so a
 * compiler's switch warning can point out an enumerator added without a name.
 */
#include "platform/render/visual.h"

namespace plat {

const char* shape_name(Shape s) {
    switch (s) {
        case Shape::Box: return "box";
        case Shape::Cylinder: return "cylinder";
        case Shape::Sphere: return "sphere";
        case Shape::Capsule: return "capsule";
        case Shape::Plane: return "plane";
        case Shape::Arch: return "arch";
        case Shape::Marker: return "marker";
        case Shape::Cone: return "cone";
        case Shape::Torus: return "torus";
        case Shape::Disc: return "disc";
        case Shape::Wedge: return "wedge";
        case Shape::Lathe: return "lathe";
        case Shape::Fan: return "fan";
        case Shape::Sky: return "sky";
    }
    // Reached only by a value outside the enumerators, such as a cast integer, so the result is
    // never null.
    return "?";
}

const char* verdict_name(Verdict v) {
    switch (v) {
        case Verdict::Neutral: return "neutral";
        case Verdict::Good: return "good";
        case Verdict::Bad: return "bad";
    }
    return "?";
}

}  // namespace plat
