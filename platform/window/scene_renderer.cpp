/*
 * Uploads one mesh per shape in the constructor, then draws each frame from instance data alone: a
 * matrix and a colour per item. draw() sets the uniforms and the depth, blend and cull state, and
 * passes items to add_instance(), which appends them to one shared float list. draw_instances()
 * sends that list to the given shape's buffer, draws it and empties it. The list must therefore
 * hold a single shape at each flush, which both loops in draw() ensure. A GL context must be
 * current throughout.
 */
#include "platform/window/scene_renderer.h"

#include <cstddef>

namespace plat {
namespace {

// The matrix input takes four locations, 2 to 5, one per column, so the colour starts at 6. For
// the normal, an x axis scaled by 2 has squared length 4, so x * (n / 4) yields n / 2, the inverse
// of the scale. The 1e-8 floor avoids a division by zero when an axis is scaled to nothing.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in mat4 i_model;
layout(location = 6) in vec4 i_colour;
uniform mat4 u_view_projection;
out vec3 v_normal;
out vec3 v_world;
out vec4 v_colour;
void main() {
    vec4 world = i_model * vec4(a_position, 1.0);
    // The inverse transpose of rotation times scale: each axis divided by its squared length.
    vec3 x = i_model[0].xyz, y = i_model[1].xyz, z = i_model[2].xyz;
    v_normal = x * (a_normal.x / max(dot(x, x), 1e-8)) + y * (a_normal.y / max(dot(y, y), 1e-8)) +
               z * (a_normal.z / max(dot(z, z), 1e-8));
    v_world = world.xyz;
    v_colour = i_colour;
    gl_Position = u_view_projection * world;
}
)";

// u_sun points the way the light travels, hence the minus sign. An upward face has fill 1 and gets
// 0.38 + 0.22 = 0.6 before any sun; a downward one gets 0.38. Fog stops at 0.85, so the farthest
// shapes keep 15% of their own colour.
constexpr const char* kFragment = R"(#version 330 core
in vec3 v_normal;
in vec3 v_world;
in vec4 v_colour;
uniform vec3 u_eye;
uniform vec3 u_sun;
uniform vec3 u_sky;
uniform vec2 u_fog;
out vec4 o_colour;
void main() {
    vec3 n = normalize(v_normal);
    vec3 to_eye = u_eye - v_world;
    if (dot(n, to_eye) < 0.0) n = -n;  // both sides of thin boards are lit alike
    float sun = max(dot(n, -u_sun), 0.0);
    float fill = 0.5 + 0.5 * n.y;
    vec3 c = v_colour.rgb * (0.38 + 0.22 * fill + 0.5 * sun);
    float fog = clamp((length(to_eye) - u_fog.x) / (u_fog.y - u_fog.x), 0.0, 1.0);
    o_colour = vec4(mix(c, u_sky, fog * 0.85), v_colour.a);
}
)";

constexpr int kFloatsPerInstance = 20;  // a matrix and a colour

}  // namespace

SceneRenderer::SceneRenderer() : program_(kVertex, kFragment) {
    for (std::size_t i = 0; i < meshes_.size(); ++i) {
        // draw_instances() finds a mesh by the numeric value of its Shape, so kAllShapes must list
        // the shapes in the order of their values, starting at 0.
        const ShapeMesh mesh = shape_mesh(kAllShapes[i]);
        Mesh& m = meshes_[i];
        m.index_count = static_cast<GLsizei>(mesh.indices.size());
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
        // The vertex array remembers this binding, so drawing needs only the vertex array bound to
        // find its indices.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.buffers.ibo);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices.size() * sizeof(std::uint16_t)),
                     mesh.indices.data(), GL_STATIC_DRAW);
        // An attribute pointer keeps the array buffer bound when it is set, so this must come
        // before the loop. The buffer gets its contents in draw_instances().
        glBindBuffer(GL_ARRAY_BUFFER, m.buffers.instances);
        constexpr GLsizei stride = kFloatsPerInstance * sizeof(float);
        // Five groups of four floats: columns 0 to 3 are the matrix, 4 is the colour. Column 3
        // starts at byte 48 of an 80-byte instance.
        for (GLuint col = 0; col < 5; ++col) {
            glEnableVertexAttribArray(2 + col);
            glVertexAttribPointer(2 + col, 4, GL_FLOAT, GL_FALSE, stride,
                                  reinterpret_cast<void*>(static_cast<std::size_t>(col) * 4 * sizeof(float)));
            // Advance once per instance, not once per vertex.
            glVertexAttribDivisor(2 + col, 1);
        }
    }
    glBindVertexArray(0);
}

void SceneRenderer::add_instance(const DrawItem& d) {
    // Matrix first, then colour: the attribute offsets set in the constructor rely on this order
    // and on 20 floats in total.
    instances_.insert(instances_.end(), d.model.m.begin(), d.model.m.end());
    instances_.insert(instances_.end(), {d.colour.r, d.colour.g, d.colour.b, d.colour.a});
}

void SceneRenderer::draw_instances(Shape shape) {
    const auto count = static_cast<GLsizei>(instances_.size() / kFloatsPerInstance);
    // A shape without items costs no draw and is not counted.
    if (count == 0) return;
    Mesh& m = meshes_[static_cast<std::size_t>(shape)];
    glBindVertexArray(m.buffers.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.buffers.instances);
    // A fresh store each time, so the driver need not wait for the previous draw.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(float)), instances_.data(),
                 GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, m.index_count, GL_UNSIGNED_SHORT, nullptr, count);
    instances_.clear();
    ++draw_calls_;
}

void SceneRenderer::draw(const SceneView& view, float far_clip) {
    draw_calls_ = 0;
    program_.use();
    glUniformMatrix4fv(program_.uniform("u_view_projection"), 1, GL_FALSE, view.view_projection.m.data());
    glUniform3f(program_.uniform("u_eye"), view.eye.x, view.eye.y, view.eye.z);
    const Vec3 sun = normalized({-0.35f, -1.0f, 0.45f});
    glUniform3f(program_.uniform("u_sun"), sun.x, sun.y, sun.z);
    glUniform3f(program_.uniform("u_sky"), kSky.r, kSky.g, kSky.b);
    // Fog starts at 45% of the clip distance: with far_clip 100 it runs from 45 to 100 and is half
    // way at 72.5.
    glUniform2f(program_.uniform("u_fog"), far_clip * 0.45f, far_clip);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    // The meshes wind counter-clockwise seen from outside in the engine's
    // left-handed space, which is clockwise on the screen: the back faces go unshaded.
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);

    // Opaque shapes in any order: one draw per shape.
    for (Shape shape : kAllShapes) {
        for (const DrawItem& d : view.opaque)
            if (d.shape == shape) add_instance(d);
        draw_instances(shape);
    }

    // See-through shapes in their order, far to near; neighbours of one shape share a draw.
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // See-through shapes are still hidden by opaque ones but leave no depth, so they cannot hide
    // one another.
    glDepthMask(GL_FALSE);
    const auto& t = view.transparent;
    for (std::size_t i = 0; i < t.size(); ++i) {
        add_instance(t[i]);
        // Flush at the end of each run: shapes A A B A take three draws. The size test comes first
        // so that t[i + 1] is never read past the end.
        if (i + 1 == t.size() || t[i + 1].shape != t[i].shape) draw_instances(t[i].shape);
    }
    // Clearing the depth buffer obeys this mask too, so it must be on again before the next clear.
    glDepthMask(GL_TRUE);
    glDisable(GL_CULL_FACE);
    glBindVertexArray(0);
}

}  // namespace plat
