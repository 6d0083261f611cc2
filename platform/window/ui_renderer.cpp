/*
 * Sends a batch's vertices to the GPU and draws them as one list of triangles, with a single
 * shader pair for tiles and glyphs alike. The constructor fixes the vertex layout and reserves the
 * atlas texture; each draw first copies in the atlas rows that changed, then replaces the vertex
 * buffer. The fragment shader picks its formula by the vertex's kind, working out a distance to
 * the shape's edge for tiles and reading one from the atlas for glyphs.
 */
#include "platform/window/ui_renderer.h"

#include <cstddef>

#include "platform/render/mat4.h"

namespace plat {
namespace {

// The locations must match the `attrib` calls in the constructor. The kind arrives as a float, and
// adding 0.5 before the cut to int keeps a value such as 2.9999 from becoming 2; `flat` passes it
// on without blending it between corners.
constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_colour;
layout(location = 3) in vec4 a_local;
layout(location = 4) in float a_kind;
layout(location = 5) in vec3 a_measures;
uniform mat4 u_projection;
out vec2 v_uv;
out vec4 v_colour;
out vec4 v_local;
out vec3 v_measures;
flat out int v_kind;
void main() {
    v_uv = a_uv;
    v_colour = a_colour;
    v_local = a_local;
    v_measures = a_measures;
    v_kind = int(a_kind + 0.5);
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
}
)";

// Kinds (UiShape): 0 rounded, 1 disc, 2 diamond, 3 block, 4 ring, 5 sector, 6 soft shadow; 10 glyph.
constexpr const char* kFragment = R"(#version 330 core
in vec2 v_uv;
in vec4 v_colour;
in vec4 v_local;
in vec3 v_measures;
flat in int v_kind;
uniform sampler2D u_atlas;
uniform float u_zoom;
uniform vec3 u_outline;
out vec4 o_colour;

float rounded(vec2 p, vec2 h, float r) {
    r = clamp(r, 0.0, min(h.x, h.y));
    vec2 q = abs(p) - (h - vec2(r));
    return length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - r;
}

void main() {
    if (v_kind == 10) {
        // A distance field: 0.5 on the glyph's edge, more inside. Made bolder by
        // moving the edge out, outlined by a dark band past it.
        float d = texture(u_atlas, v_uv).r;
        float aa = max(fwidth(d) * 0.7, 0.004);
        float edge = 0.5 - v_measures.y;
        float fill = smoothstep(edge - aa, edge + aa, d);
        if (v_measures.x <= 0.0) {
            o_colour = vec4(v_colour.rgb, v_colour.a * fill);
            return;
        }
        float line = smoothstep(edge - v_measures.x - aa, edge - v_measures.x + aa, d);
        o_colour = vec4(mix(u_outline, v_colour.rgb, fill), v_colour.a * line);
        return;
    }
    vec2 p = v_local.xy, h = v_local.zw;
    vec3 m = v_measures;
    float d;  // signed distance to the edge, screen pixels, negative inside
    if (v_kind == 0) {
        d = rounded(p, h, m.x);
    } else if (v_kind == 1) {
        d = (length(p / h) - 1.0) * min(h.x, h.y);
    } else if (v_kind == 2) {
        d = (abs(p.x) / h.x + abs(p.y) / h.y - 1.0) * min(h.x, h.y) * 0.7;
    } else if (v_kind == 4) {
        float r = length(p / h);
        d = (abs(r - 1.0 + m.x * 0.5) - m.x * 0.5) * min(h.x, h.y);
    } else if (v_kind == 5) {
        // About the middle of the bottom edge: from the inner radius to the half width, between two angles.
        vec2 q = p - vec2(0.0, -h.y);
        float r = length(q);
        float outer = min(h.x, 2.0 * h.y), inner = outer * m.z;
        float a = atan(q.x, q.y);
        float mid = (m.x + m.y) * 0.5, half_span = (m.y - m.x) * 0.5;
        d = max(max(r - outer, inner - r), (abs(a - mid) - half_span) * max(r, 1.0));
    } else if (v_kind == 6) {
        float e = rounded(p, h, m.x);
        o_colour = vec4(v_colour.rgb, v_colour.a * (1.0 - smoothstep(-m.y * 0.5, m.y, e)));
        return;
    } else {
        d = -1e6;
    }
    float a = clamp(0.5 - d * u_zoom, 0.0, 1.0);
    o_colour = vec4(v_colour.rgb, v_colour.a * a);
}
)";

}  // namespace

UiRenderer::UiRenderer() : program_(kVertex, kFragment) {
    glBindVertexArray(buffers_.vao);
    // `glVertexAttribPointer` records the buffer bound at that moment, so this has to come before
    // the attributes are set.
    glBindBuffer(GL_ARRAY_BUFFER, buffers_.vbo);
    constexpr GLsizei stride = sizeof(UiVertex);
    auto attrib = [&](GLuint at, GLint n, std::size_t offset) {
        glEnableVertexAttribArray(at);
        glVertexAttribPointer(at, n, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offset));
    };
    // Each attribute reads neighbouring members from the one named, so the order of UiVertex
    // matters: location 3 takes lx, ly, hw and hh together. With 4-byte floats, kind lies at byte
    // 48, p0 at 52, and a vertex takes 64.
    attrib(0, 2, offsetof(UiVertex, x));
    attrib(1, 2, offsetof(UiVertex, u));
    attrib(2, 4, offsetof(UiVertex, r));
    attrib(3, 4, offsetof(UiVertex, lx));
    attrib(4, 1, offsetof(UiVertex, kind));
    attrib(5, 3, offsetof(UiVertex, p0));
    glBindVertexArray(0);

    glGenTextures(1, &atlas_texture_);
    glBindTexture(GL_TEXTURE_2D, atlas_texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Reserves one byte a texel without filling it; the contents are undefined until `draw`
    // uploads rows.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, FontAtlas::kSize, FontAtlas::kSize, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // The default minifying filter needs mipmaps, and this texture has none. Linear filtering also
    // keeps the distances smooth between texels.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

UiRenderer::~UiRenderer() { glDeleteTextures(1, &atlas_texture_); }

void UiRenderer::draw(const UiBatch& batch, FontAtlas& atlas, Vec2 screen, float zoom) {
    const auto& v = batch.vertices();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_texture_);
    // `last` is included: rows 10 to 19 make 10 rows, read from byte 10 * kSize on. This stands
    // before the check for an empty batch, so rows taken from the atlas reach the texture even
    // when nothing is drawn.
    if (int first = 0, last = 0; atlas.take_dirty_rows(first, last)) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, FontAtlas::kSize, last - first + 1, GL_RED, GL_UNSIGNED_BYTE,
                        atlas.pixels().data() + static_cast<std::size_t>(first) * FontAtlas::kSize);
    }
    if (v.empty()) return;
    program_.use();
    const Mat4 projection = Mat4::ortho(screen.x, screen.y);
    glUniformMatrix4fv(program_.uniform("u_projection"), 1, GL_FALSE, projection.m.data());
    glUniform1i(program_.uniform("u_atlas"), 0);
    // The shader's coverage is 0.5 - d * zoom, so at zoom 2 it falls from 1 to 0 between d = -0.25
    // and d = 0.25 screen pixels, which is one window pixel.
    glUniform1f(program_.uniform("u_zoom"), zoom);
    glUniform3f(program_.uniform("u_outline"), 0.169f, 0.114f, 0.251f);  // #2B1D40
    // Without a depth test the order of the vertices alone decides what lies on top. Both this and
    // the blending stay set after the call.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(buffers_.vao);
    // The vertex array does not keep this binding, and `glBufferData` below writes to whichever
    // buffer is bound.
    glBindBuffer(GL_ARRAY_BUFFER, buffers_.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(v.size() * sizeof(UiVertex)), v.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(v.size()));
    glBindVertexArray(0);
}

}  // namespace plat
