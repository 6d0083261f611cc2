#pragma once
// What a camera sees of the scene, as a renderer needs it: every part of every
// active visual, with its world matrix (its size included) and the colours to
// draw it in, minus what lies outside the view or beyond its layer's cull
// distance. A visual of one shape is one part; an authored look is as many parts
// as it has, each its own instance. Opaque parts come in scene order, see-
// through ones (and the flat shadows under figures) far to near; the captions
// of signs are listed for the renderer to write on them, and the sky's colours
// for the backdrop.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/mat4.h"
#include "platform/render/visual.h"

namespace plat {

class Engine;
class Camera;
class Object;
class Profile;

struct DrawItem {
    Shape shape = Shape::Box;
    const Profile* profile = nullptr;  // lathes and fans: their points; valid until the scene changes
    Mat4 model;                        // unit shape to world
    Color colour;                      // at the top of the shape
    Color lower;                       // at its bottom (the same as `colour` but for gradients)
    float depth = 0;                   // along the camera's view, for sorting
};

struct Caption {
    const std::string* text = nullptr;   // the sign's caption; valid until the scene changes
    Vec3 centre;                         // world position of the sign
    float width = 0, height = 0;         // world size of the sign
    Color colour;                        // the sign's own colour (its verdict)
    const std::string* owner = nullptr;  // the sign's object's name
};

// The backdrop: a gradient from `top` overhead to `horizon` at eye level and below.
struct Sky {
    Color top{0.561f, 0.827f, 1.0f};      // #8FD3FF
    Color horizon{1.0f, 0.839f, 0.788f};  // #FFD6C9
};

struct SceneView {
    Mat4 view, projection, view_projection;
    Vec3 eye;
    // The camera's axes in the world and the half extents of its view at depth 1.
    Vec3 forward, right, up;
    float tan_half_width = 1, tan_half_height = 1;
    std::vector<DrawItem> opaque, transparent;
    std::vector<Caption> captions;
    Sky sky;
    std::size_t culled = 0;  // visuals left out: outside the view or past their layer's distance
};

// The colour a visual is drawn in: its own, shifted towards green or red when
// taking it is good or bad for the heroine.
Color drawn_colour(const Visual& v);
Color drawn_colour(Color own, Verdict v);

// How dark and how far above the pivot a figure's shadow is drawn.
inline constexpr Color kShadowColour{0.1f, 0.06f, 0.16f, 0.28f};
inline constexpr float kShadowLift = 0.015f;

// Fills `out` (cleared first, its storage kept) with what `camera` sees; of
// `only` and what it holds, when given (a picture of one figure alone).
void collect_scene(const Engine& engine, const Camera& camera, SceneView& out, const Object* only = nullptr);

}  // namespace plat
