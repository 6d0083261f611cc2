#pragma once
// A linked shader program, compiled from two sources. A source that does not
// compile or link throws GlError with the driver's own message.
#include <stdexcept>
#include <string>

#include "platform/window/gl.h"

namespace plat {

class GlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class GlProgram {
public:
    GlProgram(const char* vertex_source, const char* fragment_source);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint id() const { return id_; }
    GLint uniform(const char* name) const { return glGetUniformLocation(id_, name); }
    void use() const { glUseProgram(id_); }

private:
    GLuint id_ = 0;
};

// A vertex array with its buffers, deleted together.
struct GlBuffers {
    GLuint vao = 0, vbo = 0, ibo = 0, instances = 0;
    GlBuffers();
    ~GlBuffers();
    GlBuffers(const GlBuffers&) = delete;
    GlBuffers& operator=(const GlBuffers&) = delete;
};

}  // namespace plat
