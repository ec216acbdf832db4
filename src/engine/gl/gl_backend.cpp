/*
 * Draws a frame in two stages: first the views that render into textures, then the remaining views
 * and the canvas on the screen. The caller's bindScreen decides what the screen is, either the
 * window or an offscreen target that is read back as a picture. Texture and mesh stores are kept
 * between frames.
 */
#include "engine/gl/gl_backend.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "engine/gl/mesh_pass.h"
#include "engine/gl/sprite_pass.h"

inline namespace Engine {
namespace {

void ClearColor(Color color) {
  // Colours are premultiplied to match the blend function in Draw: (1, 0.5, 0) at alpha 0.5 clears
  // to (0.5, 0.25, 0, 0.5).
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

class GlBackend::Passes {
 public:
  void Draw(const FrameDrawList& frame, const std::function<void()>& bindScreen) {
    textures_.DropExpired();
    meshes_.DropExpired();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);

    auto view = frame.views.begin();
    // Views with a target must come first in the list: the loop ends at the first one without, and
    // the rest go to the screen.
    for (; view != frame.views.end() && view->target; ++view) {
      const Gl::RenderTarget& target = textures_.TargetOf(*view->target);
      target.Bind();
      DrawView(*view, frame.instancing);
      target.Resolve();
    }
    // Making a target changes the bound one, so none may be left for the canvas to make.
    for (const CanvasDrawList::Batch& batch : frame.canvas.batches) textures_.Bind(batch.texture);

    bindScreen();
    // Without a clear by the first screen view, old content would show through.
    if (view == frame.views.end() || !view->clearColor) ClearColor(Color::Black());
    for (; view != frame.views.end(); ++view) DrawView(*view, frame.instancing);
    sprites_.DrawCanvas(frame.canvas, Vec2(frame.width, frame.height), textures_);
  }

 private:
  void DrawView(const ViewDrawList& view, bool instancing) {
    if (view.clearColor) ClearColor(*view.clearColor);
    glEnable(GL_DEPTH_TEST);
    // glClear obeys the depth mask, so writing must be on before the clear. Clearing depth for
    // each view lets a later view draw over an earlier one.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    meshes_.Draw(view, instancing, textures_);
    sprites_.DrawEffects(view, textures_);
  }

  Gl::TextureStore textures_;
  Gl::MeshPass meshes_;
  Gl::SpritePass sprites_;
};

GlBackend::GlBackend() : passes_(std::make_unique<Passes>()) {}
// Defined here because unique_ptr needs the complete Passes to delete it.
GlBackend::~GlBackend() = default;

bool GlBackend::IsSoftware() {
  constexpr std::array kSoftwareDrivers{"llvmpipe", "softpipe"};
  const std::string_view driver = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  return std::ranges::any_of(kSoftwareDrivers,
                             [&](const char* name) { return driver.find(name) != driver.npos; });
}

void GlBackend::DrawToWindow(const FrameDrawList& frame) {
  passes_->Draw(frame, [&] {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, frame.width, frame.height);
  });
}

Texture GlBackend::DrawToPicture(const FrameDrawList& frame) {
  const Gl::RenderTarget target(frame.width, frame.height);
  passes_->Draw(frame, [&] { target.Bind(); });
  target.Resolve();

  Texture picture(frame.width, frame.height);
  glReadPixels(0, 0, frame.width, frame.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
  const auto row = [&](int y) { return picture.pixels.begin() + y * frame.width; };
  // GL reads the bottom row first, so rows swap around the middle: with height 5, 0 with 4 and 1
  // with 3, while 2 stays.
  for (int y = 0; y < frame.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(frame.height - 1 - y));
  // Blending can leave alpha below full; black adds no colour bits, so this only makes the pixel
  // opaque.
  for (std::uint32_t& pixel : picture.pixels) pixel |= Color::Black().Packed();
  return picture;
}

}  // namespace Engine
