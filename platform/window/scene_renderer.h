#pragma once
// Draws a SceneView with OpenGL: one instanced draw per shape for the opaque
// shapes, then the see-through ones far to near. Light comes from one sun above
// and behind the camera plus a sky-coloured fill, and far shapes fade into the
// sky, so that what the cull distances drop does not vanish abruptly.
#include <array>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/scene_view.h"
#include "platform/render/shape_mesh.h"
#include "platform/window/gl_program.h"

namespace plat {

class SceneRenderer {
public:
    static constexpr Color kSky{0.62f, 0.80f, 0.95f};

    SceneRenderer();  // with the window's context current
    // Into the current viewport; `far_clip` places the fog.
    void draw(const SceneView& view, float far_clip);
    int draw_calls() const { return draw_calls_; }

private:
    struct Mesh {
        GlBuffers buffers;
        GLsizei index_count = 0;
    };
    void add_instance(const DrawItem& d);
    void draw_instances(Shape shape);  // the instances added since the last draw

    GlProgram program_;
    std::array<Mesh, std::size(kAllShapes)> meshes_;
    std::vector<float> instances_;
    int draw_calls_ = 0;
};

}  // namespace plat
