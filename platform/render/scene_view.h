#pragma once
// What a camera sees of the scene, as a renderer needs it: every active object
// that carries a visual description, with its world matrix (its shape's size
// included) and the colour to draw it in, minus what lies outside the view or
// beyond its layer's cull distance. Opaque shapes come in scene order, see-
// through ones far to near; captions (gate texts, signs) are listed for the
// renderer to write over the shapes they belong to.
#include <cstddef>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/mat4.h"
#include "platform/render/visual.h"

namespace plat {

class Engine;
class Camera;

struct DrawItem {
    Shape shape = Shape::Box;
    Mat4 model;  // unit shape to world
    Color colour;
    float depth = 0;  // along the camera's view, for sorting
};

struct Caption {
    const std::string* text = nullptr;  // the visual's label; valid until the scene changes
    Vec3 centre;                        // world position of the sign
    float width = 0, height = 0;        // world size of the sign
    Color colour;                       // the sign's own colour (its verdict)
};

struct SceneView {
    Mat4 view, projection, view_projection;
    Vec3 eye;
    std::vector<DrawItem> opaque, transparent;
    std::vector<Caption> captions;
    std::size_t culled = 0;  // visuals left out: outside the view or past their layer's distance
};

// The colour a visual is drawn in: its own, shifted towards green or red when
// taking it is good or bad for the heroine.
Color drawn_colour(const Visual& v);

// Fills `out` (cleared first, its storage kept) with what `camera` sees.
void collect_scene(const Engine& engine, const Camera& camera, SceneView& out);

}  // namespace plat
