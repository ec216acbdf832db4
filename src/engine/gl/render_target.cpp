/*
 * Draws an offscreen picture through two framebuffers: one with multisampled colour and depth, and
 * one whose colour is an ordinary texture. Bind aims drawing at the first, and Resolve merges its
 * samples into the second, from where shaders can read them. Depth serves only while drawing and
 * is not copied.
 */
#include "engine/gl/render_target.h"

#include <stdexcept>

#include <fmt/format.h>

inline namespace Engine {
namespace Gl {
namespace {

// Every GL ES 3 driver has this many.
constexpr int kSamples = 4;

}  // namespace

void DefineImage(const Image& image, int width, int height, const void* pixels) {
  glBindTexture(GL_TEXTURE_2D, image);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // The default filter for shrinking expects mipmaps. With this single level the texture would be
  // incomplete and could not be sampled properly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

RenderTarget::RenderTarget(int width, int height) : width_(width), height_(height) {
  DefineImage(image_, width, height, nullptr);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image_, 0);

  const auto attach = [&](const Renderbuffer& buffer, GLenum format, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };
  // The attach calls act on the bound framebuffer, so this has to come before them.
  glBindFramebuffer(GL_FRAMEBUFFER, sampled_);
  attach(colorSamples_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
  attach(depthSamples_, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw std::runtime_error(fmt::format(
        "The graphics driver cannot draw a picture of {}x{}; choose a smaller size.", width, height));
  }
  // New storage has undefined content. Clearing it makes a Resolve before any drawing give a
  // transparent picture.
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
}

void RenderTarget::Bind() const {
  glBindFramebuffer(GL_FRAMEBUFFER, sampled_);
  // The viewport is not part of a framebuffer, so it has to be set along with the binding.
  glViewport(0, 0, width_, height_);
}

void RenderTarget::Resolve() const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
  // GL ES resolves samples only between equal rectangles of the same format, which is why both
  // sides are RGBA8 and share one size.
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
}

}  // namespace Gl
}  // namespace Engine
