#pragma once
// OpenGL 3.3 core, as Mesa's library exports it. The back end is the only code
// that includes this.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>
