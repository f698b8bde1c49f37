/*
 * Compiles a vertex and a fragment shader, links them into a program and reports the driver's log
 * when a stage fails. The shader objects live only as long as the build, while the program is held
 * until the destructor deletes it.
 */
#include "engine/render/gl_program.h"

#include <algorithm>
#include <vector>

namespace engine::render {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram) {
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  } else {
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  }
  // At least one zero byte is kept, so an object without a log still yields a valid empty string.
  std::vector<char> text(static_cast<size_t>(std::max(length, 1)), '\0');
  if (isProgram) {
    glGetProgramInfoLog(object, length, nullptr, text.data());
  } else {
    glGetShaderInfoLog(object, length, nullptr, text.data());
  }
  return text.data();
}

GLuint Compile(GLenum stage, const char* source, std::string& why) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    why = InfoLog(shader, false);
    glDeleteShader(shader);
    return 0;
  }
  return shader;
}

}  // namespace

GlProgram::~GlProgram() {
  if (program_ != 0) {
    glDeleteProgram(program_);
  }
}

bool GlProgram::Build(const char* vertexSource, const char* fragmentSource, std::string& why) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, why);
  const GLuint fragment = vertex != 0 ? Compile(GL_FRAGMENT_SHADER, fragmentSource, why) : 0;
  // This catches a failure of either stage, since the fragment stage is not tried when the vertex
  // one failed. Deleting shader 0 is silently ignored by GL.
  if (fragment == 0) {
    glDeleteShader(vertex);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // GL only marks attached shaders for deletion, so they go away together with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    // The program that failed to link stays in program_ and is deleted by the destructor.
    why = InfoLog(program_, true);
    return false;
  }
  return true;
}

}  // namespace engine::render
