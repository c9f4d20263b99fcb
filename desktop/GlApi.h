#pragma once
// The OpenGL entry points the renderer uses, taken straight from the system's GL library. Only
// calls of the common subset of OpenGL 3.3 core and OpenGL ES 3.0 are used, so the same code can
// serve a phone build through SDL2.
#ifndef GL_GLEXT_PROTOTYPES
#define GL_GLEXT_PROTOTYPES 1
#endif
#include <GL/gl.h>
#include <GL/glext.h>

namespace kw::desktop {

// Drains the GL error queue; returns how many errors were pending.
inline int DrainGlErrors() {
  int count = 0;
  while (glGetError() != GL_NO_ERROR && count < 64) ++count;
  return count;
}

}  // namespace kw::desktop
