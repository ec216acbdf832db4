// A window with a current OpenGL ES 3.0 context.
#pragma once

#include <memory>
#include <string>

#include "engine/math/math.h"

struct SDL_Window;

inline namespace Engine {

// Failures throw std::runtime_error with a line that says what to do.
class GlWindow {
 public:
  enum class Kind { OnDisplay, Offscreen };

  // Hidden at first.
  GlWindow(Kind kind, const std::string& title, glm::ivec2 size);

  SDL_Window* handle() const { return window_.get(); }

 private:
  class Video {
   public:
    explicit Video(Kind kind);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  bool Open(const std::string& title, glm::ivec2 size, int samples);

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace Engine
