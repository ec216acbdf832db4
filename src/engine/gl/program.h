// A linked pair of shaders.
#pragma once

#include <string_view>

#include "engine/gl/gl_objects.h"
#include "engine/math/color.h"
#include "engine/math/math.h"

inline namespace Engine {

namespace Gl {

class Program {
 public:
  // `defines` goes before both sources. Throws std::runtime_error when the driver refuses them.
  Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view defines = {});
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;
  ~Program();

  void Use() const;
  // On the program in use. A uniform that it lacks is ignored.
  void Set(const char* uniform, Vec4 value) const;
  void Set(const char* uniform, Color value) const;
  void Set(const char* uniform, const Mat4& value) const;

 private:
  GLuint name_ = glCreateProgram();
};

}  // namespace Gl

}  // namespace Engine
