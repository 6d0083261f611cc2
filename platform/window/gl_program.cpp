/*
 * Builds shader programs and owns a set of buffer names, freeing both in destructors. Compiling
 * and linking share one check, which receives the matching GL query, log and delete functions as
 * arguments, because shaders and programs have separate ones. A failed step becomes a GlError
 * carrying the driver's log, with the shaders and program already deleted. A current context is
 * needed throughout, destruction included.
 */
#include "platform/window/gl_program.h"

namespace plat {
namespace {

// Throws with the driver's message when `object` (a shader or a program) failed
// its step, deleting it first.
template <class Status, class Log, class Delete>
void check(GLuint object, GLenum what, Status status, Log log, Delete remove, const std::string& name) {
    GLint ok = 0;
    status(object, what, &ok);
    if (ok) return;
    char text[1024] = {};
    log(object, sizeof text, nullptr, text);
    remove(object);
    throw GlError(name + ": " + text);
}

GLuint compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    check(s, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog, glDeleteShader,
          kind == GL_VERTEX_SHADER ? "vertex shader" : "fragment shader");
    return s;
}

}  // namespace

GlProgram::GlProgram(const char* vertex_source, const char* fragment_source) {
    GLuint vs = compile(GL_VERTEX_SHADER, vertex_source);
    GLuint fs = 0;
    try {
        fs = compile(GL_FRAGMENT_SHADER, fragment_source);
    } catch (...) {
        // The destructor does not run when a constructor throws, so the finished vertex shader is
        // released here; check has already deleted the fragment shader.
        glDeleteShader(vs);
        throw;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // An attached shader is only marked for deletion and goes with the program, so this is right
    // whether or not the link worked.
    glDeleteShader(vs);
    glDeleteShader(fs);
    check(id_, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog, glDeleteProgram, "shader program");
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

GlBuffers::GlBuffers() {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glGenBuffers(1, &ibo);
    glGenBuffers(1, &instances);
}

GlBuffers::~GlBuffers() {
    glDeleteBuffers(1, &instances);
    glDeleteBuffers(1, &ibo);
    glDeleteBuffers(1, &vbo);
    glDeleteVertexArrays(1, &vao);
}

}  // namespace plat
