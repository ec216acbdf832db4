#include "engine/host/gl_window.h"

#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/gl/gl_backend.h"

#ifdef __SANITIZE_ADDRESS__
// The graphics driver keeps caches in its globals. Were it unloaded, the leak check would take them for lost.
extern "C" int dlclose(void* /*library*/) noexcept { return 0; }
// The software driver also loses a buffer of its own when a window closes, and so does the desktop bus that a
// real window on X connects to.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\nleak:libdbus-1.so"; }
#endif

inline namespace Engine {
namespace {

constexpr int kSamples = 4;

// Without a display SDL falls back on a driver whose windows nobody can see.
bool FellBackToNoDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
  if (kind == Kind::Offscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // SDL would turn an interrupt into a quit event, which only a window's loop reads.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  } else if (!SDL_getenv("XDG_RUNTIME_DIR")) {
    // Wayland cannot work without that folder, and trying it prints a line of its own.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
  }
  // Through GLX a driver without GL ES 3 ends the process with an X error; through EGL it is refused
  // politely.
  SDL_SetHintWithPriority(SDL_HINT_VIDEO_X11_FORCE_EGL, "1", SDL_HINT_DEFAULT);
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  if (started && !FellBackToNoDisplay()) return;

  if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  throw std::runtime_error(
      kind == Kind::Offscreen
          ? fmt::format("Cannot draw without a display ({}); install libegl1 and libgl1-mesa-dri.",
                        SDL_GetError())
          : "There is no display to open a window on; start the game from a desktop, or set DISPLAY.");
}

GlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(Kind kind, const std::string& title, glm::ivec2 size)
    : video_(kind), window_(nullptr, SDL_DestroyWindow), context_(nullptr, SDL_GL_DeleteContext) {
  if (kind == Kind::OnDisplay && Open(title, size, kSamples) && !GlBackend::IsSoftware()) return;
  if (Open(title, size, 0)) return;
  throw std::runtime_error(
      fmt::format("OpenGL ES 3.0 is not available ({}); install libegl1, libgles2 and libgl1-mesa-dri, or "
                  "update the graphics "
                  "driver.",
                  SDL_GetError()));
}

bool GlWindow::Open(const std::string& title, glm::ivec2 size, int samples) {
  context_.reset();
  window_.reset();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);

  window_.reset(SDL_CreateWindow(
      title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
      SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (window_) context_.reset(SDL_GL_CreateContext(window_.get()));
  return context_ != nullptr;
}

}  // namespace Engine
