// Plays the app in the current world as a person would: by reading its texts and touching its screen.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>

#include "engine/core.h"

inline namespace Engine {
class OffscreenRenderer;
}

// Time is virtual and runs as fast as it can. Points are pixels from the bottom left, as everywhere in the
// engine. What cannot be done throws a std::runtime_error that says why.
class Driver {
 public:
  static constexpr float kFrame = 0.01f;

  // `restartApp` replaces the world with a new run of the app; it is called whenever the app quits.
  explicit Driver(std::function<void()> restartApp);
  ~Driver();

  void Step();
  void Wait(float seconds);
  // False when `done` is still false after that long.
  bool WaitFor(const std::function<bool()>& done, float seconds);
  // Runs until a visible text contains `text`.
  void Until(std::string_view text, float seconds = 10);
  bool Sees(std::string_view text) const;

  // `target` is an object's path, as "/Root/Child", or a visible text. Of several texts it takes one that a
  // tap would reach, then one that matches whole, then the topmost.
  void Tap(std::string_view target);
  void Tap(SceneObject& object);
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  void Back();

  void Shot(const std::filesystem::path& file);

  int quits() const { return quits_; }

 private:
  std::function<void()> restartApp_;
  std::unique_ptr<OffscreenRenderer> renderer_;
  int quits_ = 0;
};
