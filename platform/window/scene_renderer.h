#pragma once
// Draws a SceneView with OpenGL: the opaque parts, one instanced draw per mesh
// (each fixed shape, and each lathe or fan profile); the sky behind them, a
// gradient from its top colour overhead to its horizon at eye level, in the
// pixels they leave; then the see-through parts and the shadows far to near. Light comes from one sun above
// and behind the camera, plus an ambient light: a face turned away from the sun
// is 30 % darker than one facing it, never black. Far parts fade into the
// horizon, so that what the cull distances drop does not vanish abruptly.
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/core/math.h"
#include "platform/render/scene_view.h"
#include "platform/render/shape_mesh.h"
#include "platform/window/gl_program.h"

namespace plat {

class SceneRenderer {
public:
    SceneRenderer();  // with the window's context current
    // Into the current viewport; `far_clip` places the fade into the horizon. Without
    // `with_sky` the parts are drawn over what the viewport holds.
    void draw(const SceneView& view, float far_clip, bool with_sky = true);
    int draw_calls() const { return draw_calls_; }

private:
    struct Mesh {
        GlBuffers buffers;
        GLsizei index_count = 0;
        bool two_sided = false;
    };
    void upload(Mesh& m, const ShapeMesh& mesh);
    Mesh* mesh_of(const DrawItem& d);
    void add_instance(const DrawItem& d);
    void draw_instances(Mesh* mesh);  // the instances added since the last draw
    void draw_sky(const SceneView& view);

    GlProgram program_, sky_program_;
    GlBuffers sky_buffers_;
    std::array<Mesh, std::size(kAllShapes)> meshes_;
    // Lathes and fans, made on first sight of their profile.
    std::unordered_map<std::uint64_t, Mesh> profiled_;
    std::vector<float> instances_;
    std::vector<const DrawItem*> order_;
    int draw_calls_ = 0;
};

}  // namespace plat
