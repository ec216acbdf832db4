/*
 * Compiles and links a vertex and a fragment shader, and sets uniforms by name. The constructor
 * throws when the link fails, so a Program that exists has been linked. Use has to come before
 * Set, because glUniform writes to the program in use.
 */
#include "engine/gl/program.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>

inline namespace Engine {
namespace Gl {
namespace {

void Attach(GLuint program, GLenum stage, std::string_view defines, std::string_view source) {
  // GLSL wants the version before all else, so neither the defines nor the source may bring their
  // own.
  const std::string text = fmt::format("#version 300 es\nprecision highp float;\n{}\n{}", defines, source);
  const char* start = text.c_str();
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &start, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // GL only marks an attached shader for deletion, so it lives on until the program goes.
  glDeleteShader(shader);
}

}  // namespace

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines) {
  Attach(name_, GL_VERTEX_SHADER, defines, vertexSource);
  Attach(name_, GL_FRAGMENT_SHADER, defines, fragmentSource);
  glLinkProgram(name_);

  GLint linked = GL_FALSE;
  glGetProgramiv(name_, GL_LINK_STATUS, &linked);
  // A stage that did not compile makes the link fail as well, so one check covers both.
  if (linked) return;

  std::array<char, 256> log{};
  glGetProgramInfoLog(name_, log.size(), nullptr, log.data());
  // The destructor does not run when the constructor throws, so the program is deleted here, once
  // its log has been read.
  glDeleteProgram(name_);
  const std::string_view reason = log.data();
  throw std::runtime_error(fmt::format("The graphics driver refused a shader ({}); update the driver.",
                                       reason.substr(0, reason.find('\n'))));
}

Program::~Program() { glDeleteProgram(name_); }

void Program::Use() const { glUseProgram(name_); }

void Program::Set(const char* uniform, Vec4 value) const {
  glUniform4f(glGetUniformLocation(name_, uniform), value.x, value.y, value.z, value.w);
}

void Program::Set(const char* uniform, Color value) const {
  Set(uniform, Vec4(value.r, value.g, value.b, value.a));
}

void Program::Set(const char* uniform, const Mat4& value) const {
  glUniformMatrix4fv(glGetUniformLocation(name_, uniform), 1, GL_FALSE, &value[0].x);
}

}  // namespace Gl
}  // namespace Engine
