// Owners of GL objects. For the backend's own sources only, since it brings in the GL headers.
#pragma once

#include <cstddef>
#include <span>
#include <utility>

#include <GLES3/gl3.h>

inline namespace Engine {

namespace Gl {

template <auto Generate, auto Delete>
class Object {
 public:
  Object() { Generate(1, &name_); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object() { Delete(1, &name_); }

  operator GLuint() const { return name_; }

 private:
  GLuint name_ = 0;
};

using Buffer = Object<glGenBuffers, glDeleteBuffers>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Image = Object<glGenTextures, glDeleteTextures>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;

// Binds the buffer and replaces its content.
template <class Range>
void Upload(GLenum target, const Buffer& buffer, const Range& items, GLenum usage) {
  const auto bytes = std::as_bytes(std::span(items));
  glBindBuffer(target, buffer);
  glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

// GL takes places in a bound buffer as pointers.
inline const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Both feed an attribute from a field of the Ts in the bound buffer.
template <class T>
void FloatAttribute(GLuint location, GLint count, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, sizeof(T), Offset(offset));
}

template <class T>
void PackedColorAttribute(GLuint location, std::size_t offset) {
  glEnableVertexAttribArray(location);
  glVertexAttribPointer(location, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(T), Offset(offset));
}

inline void SetEnabled(GLenum capability, bool enabled) {
  enabled ? glEnable(capability) : glDisable(capability);
}

}  // namespace Gl

}  // namespace Engine
