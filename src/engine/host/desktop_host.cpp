/*
 * Turns window events into game input and steps the world at a steady rate. Each pass of the loop
 * handles the waiting events, measures the window, steps and draws the world or, while paused,
 * shows the last frame again, and then sleeps until the next frame is due. The left button is
 * passed on both as a mouse button and as a finger. The pressed_ flag pairs each press with one
 * end, even when the focus is lost or the game pauses in between.
 */
#include "engine/host/desktop_host.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <random>
#include <thread>

#include <SDL.h>

#include "engine/audio/device_output.h"
#include "engine/core/time.h"
#include "engine/core/world.h"
#include "engine/gl/gl_backend.h"
#include "engine/host/gl_window.h"
#include "engine/host/save_folder_lock.h"
#include "engine/input/input.h"

inline namespace Engine {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMouseFinger = 0;
constexpr glm::ivec2 kSmallestWindow{180, 240};
// The rest is for the title bar and the borders.
constexpr float kShareOfDesktop = 0.94f;
constexpr int kDefaultFrameRate = 60;

void OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning("Could not open {}: {}", url, SDL_GetError());
}

// Linux names the process that traces this one, and a trap without one would end the game.
void BreakIfTraced() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("TracerPid:")) {
      if (std::stoi(line.substr(line.find(':') + 1)) != 0) std::raise(SIGTRAP);
      return;
    }
  }
}

std::uint64_t FreshSeed() {
  std::random_device device;
  // The device gives 32 bits at a time, so two draws fill the seed. The first is widened before
  // the shift, since shifting a 32-bit value by 32 is undefined.
  return std::uint64_t{device()} << 32 | device();
}

class DesktopHost {
 public:
  DesktopHost(const HostOptions& options, const Platform& platform)
      : window_(GlWindow::Kind::OnDisplay, options.title, {platform.screenWidth, platform.screenHeight}),
        world_(platform, FreshSeed()),
        title_(options.title) {
    world_.platform.openUrl = OpenInBrowser;
    world_.platform.debuggerBreak = BreakIfTraced;
    // The callback holds this, so the host must not move while the world lives.
    if (platform.isDebugBuild) world_.platform.debugPause = [this] { Pause(); };
    // The window is still hidden, so the player does not see it change size. A size asked for in
    // the options is left alone.
    if (!options.size) ShrinkToDesktop();
    SDL_SetWindowMinimumSize(window_.handle(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_ShowWindow(window_.handle());
    SDL_GL_SetSwapInterval(1);
    // Or the click that brings the window to the front would be lost.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_StopTextInput();
    // Gives the world the real size in pixels before the game starts, as it may differ from the
    // size asked for.
    MeasureWindow();
    OpenAudioDevice();
  }

  void Run() {
    Clock::time_point last = Clock::now();
    Clock::time_point due = last;
    while (!world_.quitRequested) {
      for (SDL_Event event; SDL_PollEvent(&event);) Handle(event);
      MeasureWindow();

      const Clock::time_point now = Clock::now();
      // The exchange stores the new time and gives back the old one. It also runs while paused, so
      // the first step after a pause does not get the whole pause as elapsed time.
      const float elapsed = std::chrono::duration<float>(now - std::exchange(last, now)).count();
      if (paused_) {
        DrawAgain();
      } else {
        world_.Step(elapsed, [this] { Draw(); });
      }

      // Counted from when the last frame was due, so that oversleeping does not lower the rate.
      const int rate = Time::TargetFrameRate() > 0 ? Time::TargetFrameRate() : kDefaultFrameRate;
      // At 50 frames a second, a frame due at 100 ms that wakes at 103 ms is followed by one due
      // at 120 ms, not 123. When a frame took too long, the current time wins, so missed frames
      // are dropped instead of being caught up in a burst.
      due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
      std::this_thread::sleep_until(due);
    }
  }

 private:
  void ShrinkToDesktop() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_.handle()), &desktop) != 0) return;
    const Vec2 wanted(Screen::Width(), Screen::Height());
    // The smaller ratio keeps the proportions: 1000x2000 on a desktop of 2000x1000 gives 1.88 and
    // 0.47, so about 470x940. The limit of 1 below keeps a small window from being enlarged.
    const Vec2 room = Vec2(desktop.w, desktop.h) * kShareOfDesktop / wanted;
    const glm::ivec2 size = wanted * std::min({room.x, room.y, 1.0f});
    SDL_SetWindowSize(window_.handle(), size.x, size.y);
    SDL_SetWindowPosition(window_.handle(), desktop.x + (desktop.w - size.x) / 2,
                          desktop.y + (desktop.h - size.y) / 2);
  }

  void MeasureWindow() {
    glm::ivec2 points;
    glm::ivec2 pixels;
    SDL_GetWindowSize(window_.handle(), &points.x, &points.y);
    SDL_GL_GetDrawableSize(window_.handle(), &pixels.x, &pixels.y);
    // Keeps the last good measurements when a size is zero, and prevents the division by zero that
    // would follow.
    if (std::min({points.x, points.y, pixels.x, pixels.y}) <= 0) return;

    pixelsPerPoint_ = Vec2(pixels) / Vec2(points);
    world_.platform.screenWidth = pixels.x;
    world_.platform.screenHeight = pixels.y;
    // Starts from the default dpi each time. This runs every frame, so scaling the current value
    // would multiply it again and again.
    world_.platform.dpi = Platform().dpi * pixelsPerPoint_.y;
  }

  // From a point of the window, counted from its top left.
  Vec2 ToScreen(int x, int y) const {
    // The half aims at the middle of the point. The y axis is turned over because the game counts
    // from the bottom: at one pixel per point and a height of 800, y = 0 becomes 799.5.
    const Vec2 pixel = (Vec2(x, y) + 0.5f) * pixelsPerPoint_;
    return {pixel.x, static_cast<float>(Screen::Height()) - pixel.y};
  }

  void Handle(const SDL_Event& event) {
    if (HeldByPause(event)) return;
    switch (event.type) {
      case SDL_QUIT: return App::Quit();
      case SDL_MOUSEMOTION: return MoveMouse(ToScreen(event.motion.x, event.motion.y));
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP: return HandleButton(event.button);
      case SDL_MOUSEWHEEL: return Input::MouseWheel(event.wheel.preciseY);
      case SDL_KEYDOWN: return HandleKey(event.key);
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetFocused(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) SetFocused(false);
    }
  }

  void MoveMouse(Vec2 position) const {
    Input::MouseMove(position);
    // The finger exists only while the button is down; otherwise just the mouse moves.
    if (pressed_) Input::FingerMove(kMouseFinger, position);
  }

  void HandleButton(const SDL_MouseButtonEvent& event) {
    const bool down = event.state == SDL_PRESSED;
    // Records the new state and drops an event that does not change it, such as the release of a
    // press that a lost focus has already ended. Other buttons leave pressed_ untouched.
    if (event.button != SDL_BUTTON_LEFT || std::exchange(pressed_, down) == down) return;

    const Vec2 position = ToScreen(event.x, event.y);
    Input::MouseMove(position);
    Input::MouseButton(down);
    down ? Input::FingerDown(kMouseFinger, position) : Input::FingerUp(kMouseFinger, position);
  }

  static void HandleKey(const SDL_KeyboardEvent& event) {
    // A key that is held down counts as one press.
    if (event.repeat) return;
    if (event.keysym.sym == SDLK_ESCAPE || event.keysym.sym == SDLK_AC_BACK) Input::PressKey(Key::Escape);
    if (event.keysym.sym == SDLK_MENU || event.keysym.sym == SDLK_APPLICATION) Input::PressKey(Key::Menu);
  }

  void SetFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    // The release may go to another window and never arrive here, so the press ends now. The
    // finger is cancelled, not lifted.
    if (!focused && std::exchange(pressed_, false)) {
      Input::MouseButton(false);
      Input::CancelFingers();
    }
    Guarded([&] { App::onFocusChanged().Raise(focused); });
  }

  // The game stands still with its last frame on the screen, after the frame that asked, as in an editor.
  void Pause() {
    if (std::exchange(paused_, true)) return;
    // HeldByPause will swallow the real release, so the press has to end before the pause begins.
    if (std::exchange(pressed_, false)) {
      Input::MouseButton(false);
      Input::CancelFingers();
    }
    SDL_SetWindowTitle(window_.handle(), fmt::format("{} (paused: F5 goes on)", title_).c_str());
    Log::Info("Paused for a developer to look at the error above; press F5 to go on");
  }

  // While the game is paused, the keys and the mouse do nothing but F5.
  bool HeldByPause(const SDL_Event& event) {
    if (!paused_) return false;
    switch (event.type) {
      case SDL_KEYDOWN:
        if (event.key.keysym.sym == SDLK_F5) {
          paused_ = false;
          SDL_SetWindowTitle(window_.handle(), title_.c_str());
        }
        return true;
      case SDL_KEYUP:
      case SDL_MOUSEMOTION:
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
      case SDL_MOUSEWHEEL: return true;
      // Quit and window events still get through, so a paused game can be closed and keeps track
      // of its focus.
      default: return false;
    }
  }

  void Draw() {
    if (Minimized()) return;
    // The list is kept in a member so that DrawAgain can show the same frame without asking the
    // world.
    FillFrameDrawList(frame_);
    backend_.DrawToWindow(frame_);
    SDL_GL_SwapWindow(window_.handle());
  }

  // Draws the whole frame anew because the content of the back buffer is undefined after a swap.
  void DrawAgain() {
    if (Minimized()) return;
    backend_.DrawToWindow(frame_);
    SDL_GL_SwapWindow(window_.handle());
  }

  bool Minimized() const { return SDL_GetWindowFlags(window_.handle()) & SDL_WINDOW_MINIMIZED; }

  // The order matters: the window comes first because the backend needs its GL context, and as
  // members are destroyed in reverse, it also goes last.
  GlWindow window_;
  GlBackend backend_;
  World world_;
  FrameDrawList frame_;
  std::string title_;
  Vec2 pixelsPerPoint_{1};
  bool pressed_ = false;
  bool focused_ = true;
  bool paused_ = false;
};

}  // namespace

int RunOnDesktop(const HostOptions& options, const std::function<void()>& start) {
  try {
    const Platform platform = MakePlatform(options);
    // Declared before the host, so the folder is locked before the world exists and released only
    // after the world is gone.
    const SaveFolderLock lock(platform.saveFolder);
    DesktopHost host(options, platform);
    // Runs once the host has made the world and the window, and before the first frame.
    start();
    host.Run();
    return EXIT_SUCCESS;
  } catch (const std::exception& exception) {
    Log::WriteToStandardError({LogLevel::Error, exception.what()});
    return EXIT_FAILURE;
  }
}

}  // namespace Engine
