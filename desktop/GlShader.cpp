/*
 * Turns two GLSL bodies into one linked GL program. Build passes each stage through Compile, which
 * puts the common text ahead of the body, then links both shader objects; the first step that
 * fails leaves its log in `error_` and ends the build. A GL context must be current throughout.
 */
#include "desktop/GlShader.h"

#include <string>

namespace kw::desktop {
namespace {

const char* kVersion = "#version 330 core\nprecision highp float;\n";

GLuint Compile(GLenum kind, const char* body, const char* defines, const char* shared, std::string& error) {
  const GLuint s = glCreateShader(kind);
  const char* varying = kind == GL_VERTEX_SHADER ? "#define VARYING out\n" : "#define VARYING in\n";
  // GLSL wants the version line ahead of any other code. With no length array, GL reads each piece
  // up to its terminating zero, so none may be null.
  const char* sources[5] = {kVersion, defines, varying, shared, body};
  glShaderSource(s, 5, sources, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    error = std::string(kind == GL_VERTEX_SHADER ? "vertex shader: " : "fragment shader: ") + log;
    glDeleteShader(s);
    return 0;
  }
  return s;
}

}  // namespace

GlShader::~GlShader() {
  if (program_) glDeleteProgram(program_);
}

bool GlShader::Build(const char* vertexBody, const char* fragmentBody, const char* defines, const char* shared) {
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexBody, defines, shared, error_);
  if (!vs) return false;
  const GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentBody, defines, shared, error_);
  if (!fs) {
    glDeleteShader(vs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
  glLinkProgram(program_);
  // Still attached, the shaders are only flagged here; GL frees them along with the program.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[2048] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    error_ = std::string("link: ") + log;
    glDeleteProgram(program_);
    program_ = 0;
    return false;
  }
  return true;
}

}  // namespace kw::desktop
