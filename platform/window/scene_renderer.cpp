#include "platform/window/scene_renderer.h"

#include <algorithm>
#include <cstddef>

#include "platform/render/look.h"

namespace plat {
namespace {

// Light is worked out at the vertices: the shapes are low-poly and the light
// soft, so a pixel need only blend its corners, and a software renderer, which
// spends most of a frame on pixels, shades each in a few steps. The distance to
// the eye is carried to the pixels whole, so the fade into the horizon stays
// right across the long faces of the ground.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in mat4 i_model;
layout(location = 6) in vec4 i_colour;
layout(location = 7) in vec4 i_lower;
uniform mat4 u_view_projection;
uniform vec3 u_eye;
uniform vec3 u_to_sun;
out vec4 v_colour;
out float v_distance;
void main() {
    vec4 world = i_model * vec4(a_position, 1.0);
    // The inverse transpose of rotation times scale: each axis divided by its squared length.
    vec3 x = i_model[0].xyz, y = i_model[1].xyz, z = i_model[2].xyz;
    vec3 n = normalize(x * (a_normal.x / max(dot(x, x), 1e-8)) + y * (a_normal.y / max(dot(y, y), 1e-8)) +
                       z * (a_normal.z / max(dot(z, z), 1e-8)));
    vec3 to_eye = u_eye - world.xyz;
    if (dot(n, to_eye) < 0.0) n = -n;  // both sides of thin boards are lit alike
    // Facing the sun: full colour; turned away: 30 % darker.
    float facing = clamp(dot(n, u_to_sun) * 0.5 + 0.5, 0.0, 1.0);
    vec4 own = mix(i_lower, i_colour, clamp(a_position.y + 0.5, 0.0, 1.0));
    v_colour = vec4(own.rgb * (0.7 + 0.34 * facing), own.a);
    v_distance = length(to_eye);
    gl_Position = u_view_projection * world;
}
)";

constexpr const char* kFragment = R"(#version 330 core
in vec4 v_colour;
in float v_distance;
uniform vec3 u_horizon;
uniform vec2 u_fog;
out vec4 o_colour;
void main() {
    float fog = clamp((v_distance - u_fog.x) / (u_fog.y - u_fog.x), 0.0, 1.0);
    o_colour = vec4(mix(v_colour.rgb, u_horizon, fog * fog), v_colour.a);
}
)";

// A grid over the whole viewport at the far plane, each corner coloured by how
// high its ray looks: the gradient is smooth, and a pixel costs only the blend of
// its corners (a pixel's own ray would cost a third of a frame in software).
constexpr int kSkyColumns = 4, kSkyRows = 32;

constexpr const char* kSkyVertex = R"(#version 330 core
uniform vec3 u_forward, u_right, u_up;
uniform vec2 u_tan;
uniform vec3 u_top, u_horizon;
uniform ivec2 u_grid;
out vec3 v_colour;
void main() {
    int cell = gl_VertexID / 6, corner = gl_VertexID % 6;
    // Two triangles a cell: (0, 0) (1, 0) (1, 1) and (0, 0) (1, 1) (0, 1).
    int dx = (corner == 1 || corner == 2 || corner == 4) ? 1 : 0;
    int dy = (corner == 2 || corner == 4 || corner == 5) ? 1 : 0;
    vec2 at = vec2(cell % u_grid.x + dx, cell / u_grid.x + dy) / vec2(u_grid);
    vec2 ndc = at * 2.0 - 1.0;
    vec3 ray = normalize(u_forward + u_right * ndc.x * u_tan.x + u_up * ndc.y * u_tan.y);
    v_colour = mix(u_horizon, u_top, smoothstep(0.0, 0.5, ray.y));
    gl_Position = vec4(ndc, 1.0, 1.0);
}
)";

constexpr const char* kSkyFragment = R"(#version 330 core
in vec3 v_colour;
out vec4 o_colour;
void main() { o_colour = vec4(v_colour, 1.0); }
)";

constexpr int kFloatsPerInstance = 24;     // a matrix and two colours
constexpr std::size_t kMaxProfiles = 512;  // meshes kept; more are made afresh

std::uint64_t profile_key(Shape s, const Profile& p) {
    return p.key() ^ (static_cast<std::uint64_t>(s) * 0x9E3779B97F4A7C15ull);
}

}  // namespace

SceneRenderer::SceneRenderer() : program_(kVertex, kFragment), sky_program_(kSkyVertex, kSkyFragment) {
    for (std::size_t i = 0; i < meshes_.size(); ++i) upload(meshes_[i], shape_mesh(kAllShapes[i]));
}

void SceneRenderer::upload(Mesh& m, const ShapeMesh& mesh) {
    m.index_count = static_cast<GLsizei>(mesh.indices.size());
    m.two_sided = mesh.two_sided;
    glBindVertexArray(m.buffers.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.buffers.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices.size() * sizeof(MeshVertex)),
                 mesh.vertices.data(), GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(MeshVertex),
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.buffers.ibo);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)),
                 mesh.indices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, m.buffers.instances);
    constexpr GLsizei stride = kFloatsPerInstance * sizeof(float);
    for (GLuint col = 0; col < 6; ++col) {
        glEnableVertexAttribArray(2 + col);
        glVertexAttribPointer(2 + col, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<void*>(static_cast<std::size_t>(col) * 4 * sizeof(float)));
        glVertexAttribDivisor(2 + col, 1);
    }
    glBindVertexArray(0);
}

SceneRenderer::Mesh* SceneRenderer::mesh_of(const DrawItem& d) {
    if (!profiled(d.shape)) {
        const auto i = static_cast<std::size_t>(d.shape);
        return i < meshes_.size() ? &meshes_[i] : nullptr;
    }
    if (!d.profile) return nullptr;
    const std::uint64_t key = profile_key(d.shape, *d.profile);
    if (auto it = profiled_.find(key); it != profiled_.end()) return &it->second;
    if (profiled_.size() >= kMaxProfiles) profiled_.clear();
    Mesh& m = profiled_[key];
    upload(m, profile_mesh(d.shape, *d.profile));
    return &m;
}

void SceneRenderer::add_instance(const DrawItem& d) {
    instances_.insert(instances_.end(), d.model.m.begin(), d.model.m.end());
    instances_.insert(instances_.end(), {d.colour.r, d.colour.g, d.colour.b, d.colour.a});
    instances_.insert(instances_.end(), {d.lower.r, d.lower.g, d.lower.b, d.lower.a});
}

void SceneRenderer::draw_instances(Mesh* m) {
    const auto count = static_cast<GLsizei>(instances_.size() / kFloatsPerInstance);
    if (count == 0 || !m || m->index_count == 0) {
        instances_.clear();
        return;
    }
    m->two_sided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
    glBindVertexArray(m->buffers.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m->buffers.instances);
    // A fresh store each time, so the driver need not wait for the previous draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(float)), instances_.data(),
                 GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, m->index_count, GL_UNSIGNED_SHORT, nullptr, count);
    instances_.clear();
    ++draw_calls_;
}

void SceneRenderer::draw_sky(const SceneView& view) {
    sky_program_.use();
    glUniform3f(sky_program_.uniform("u_forward"), view.forward.x, view.forward.y, view.forward.z);
    glUniform3f(sky_program_.uniform("u_right"), view.right.x, view.right.y, view.right.z);
    glUniform3f(sky_program_.uniform("u_up"), view.up.x, view.up.y, view.up.z);
    glUniform2f(sky_program_.uniform("u_tan"), view.tan_half_width, view.tan_half_height);
    glUniform3f(sky_program_.uniform("u_top"), view.sky.top.r, view.sky.top.g, view.sky.top.b);
    glUniform3f(sky_program_.uniform("u_horizon"), view.sky.horizon.r, view.sky.horizon.g, view.sky.horizon.b);
    glUniform2i(sky_program_.uniform("u_grid"), kSkyColumns, kSkyRows);
    // Behind everything: only the pixels no part covers are coloured.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(sky_buffers_.vao);
    glDrawArrays(GL_TRIANGLES, 0, kSkyColumns * kSkyRows * 6);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    ++draw_calls_;
}

void SceneRenderer::draw(const SceneView& view, float far_clip, bool with_sky) {
    draw_calls_ = 0;
    program_.use();
    glUniformMatrix4fv(program_.uniform("u_view_projection"), 1, GL_FALSE, view.view_projection.m.data());
    glUniform3f(program_.uniform("u_eye"), view.eye.x, view.eye.y, view.eye.z);
    // Above and behind the camera, a little to its right.
    const Vec3 back{-view.forward.x, 0, -view.forward.z};
    const Vec3 to_sun = normalized(back * 0.6f + Vec3::up() + view.right * 0.25f);
    glUniform3f(program_.uniform("u_to_sun"), to_sun.x, to_sun.y, to_sun.z);
    const Color h = view.sky.horizon;
    glUniform3f(program_.uniform("u_horizon"), h.r, h.g, h.b);
    glUniform2f(program_.uniform("u_fog"), far_clip * 0.45f, far_clip);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The meshes wind counter-clockwise seen from outside in the engine's
    // left-handed space, which is clockwise on the screen: the back faces go unshaded.
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);

    // Opaque parts: one draw per mesh, each mesh's instances near to far, so that
    // what they hide is not shaded (a software renderer pays for every pixel).
    order_.clear();
    for (const DrawItem& d : view.opaque) order_.push_back(&d);
    auto other_mesh = [](const DrawItem* a, const DrawItem* b) {
        return a->shape != b->shape || a->profile != b->profile;
    };
    std::sort(order_.begin(), order_.end(), [](const DrawItem* a, const DrawItem* b) {
        if (a->shape != b->shape) return a->shape < b->shape;
        if (a->profile != b->profile) return a->profile < b->profile;
        return a->depth < b->depth;
    });
    for (std::size_t i = 0; i < order_.size(); ++i) {
        add_instance(*order_[i]);
        if (i + 1 == order_.size() || other_mesh(order_[i], order_[i + 1])) draw_instances(mesh_of(*order_[i]));
    }

    // The sky behind the opaque parts, before the see-through ones that blend over it.
    if (with_sky) {
        draw_sky(view);
        program_.use();
        glEnable(GL_DEPTH_TEST);
    }

    // See-through parts in their order, far to near; neighbours of one mesh share a draw.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    const auto& t = view.transparent;
    for (std::size_t i = 0; i < t.size(); ++i) {
        add_instance(t[i]);
        if (i + 1 == t.size() || t[i + 1].shape != t[i].shape || t[i + 1].profile != t[i].profile)
            draw_instances(mesh_of(t[i]));
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

}  // namespace plat
