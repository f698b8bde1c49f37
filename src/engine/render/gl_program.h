#pragma once
// One linked OpenGL shader program, built from its two stages' sources.
#include <string>

#include <epoxy/gl.h>

namespace engine::render {

class GlProgram {
 public:
  GlProgram() = default;
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  // False, with the compiler's or linker's words in `why`, when the sources do not build.
  bool Build(const char* vertexSource, const char* fragmentSource, std::string& why);
  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint program_ = 0;
};

}  // namespace engine::render
