#pragma once
// One linked GL program from a vertex and a fragment source written in the shared subset of GLSL
// 3.30 and GLSL ES 3.00; the version line is prepended here.
#include <string>

#include "desktop/GlApi.h"

namespace kw::desktop {

class GlShader {
 public:
  GlShader() = default;
  ~GlShader();
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;

  // False with `error()` holding the compiler's log. `defines` (lines such as "#define X\n") go
  // right after the version line of both stages, for variants of one source. `shared` follows
  // them in both stages: the declarations the two stages have in common (uniforms, and the values
  // passed between them written `VARYING`, which reads `out` in the vertex stage and `in` in the
  // fragment stage), so they are written once.
  bool Build(const char* vertexBody, const char* fragmentBody, const char* defines = "",
             const char* shared = "");
  const std::string& error() const { return error_; }
  GLuint id() const { return program_; }
  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint program_ = 0;
  std::string error_;
};

}  // namespace kw::desktop
