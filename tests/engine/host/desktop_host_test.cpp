/*
 * Checks the desktop host in two ways. Bad folders and a taken save folder are tried directly and
 * must be refused with one line of advice. Whole games run through RunOnDesktop, where a
 * component's routine plays the user by pushing SDL events into the queue that the host reads.
 * RunOnDesktop returns only once the game has ended, so results are gathered by reference and
 * compared after it.
 */
#include "engine/host/desktop_host.h"

#include <chrono>
#include <fstream>
#include <thread>

#include <SDL2/SDL.h>

#include "engine/host/save_folder_lock.h"
#include "showcase.h"
#include "support/world_test.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// Clicks at a point of the window as the system would, and closes the window if the game goes on.
class Visitor final : public Component {
 public:
  Routine ClickAndLeave(int x, int y) {
    co_await NextFrame();
    // A click is a press and a release, so both are sent, at the same point.
    for (const bool down : {true, false}) {
      SDL_Event event{.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                                 .button = SDL_BUTTON_LEFT,
                                 .state = down,
                                 .x = x,
                                 .y = y}};
      SDL_PushEvent(&event);
    }
    // Gives the game a few frames to handle the click before the window closes.
    for (int frame = 0; frame < 4; ++frame) co_await NextFrame();
    SDL_Event close{.type = SDL_QUIT};
    SDL_PushEvent(&close);
  }
};

// Asks for a pause, as a script error does, while a developer presses F5 a little later.
class Developer final : public Component {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kLookingTime = std::chrono::milliseconds(300);

  Routine PauseAndGoOn() {
    co_await NextFrame();
    // The press has to come from another thread: the pause holds up this routine until F5 arrives.
    // SDL_PushEvent may be called from any thread.
    presser_ = std::jthread([] {
      std::this_thread::sleep_for(kLookingTime);
      SDL_Event f5{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .keysym = {.sym = SDLK_F5}}};
      SDL_PushEvent(&f5);
    });
    App::RequestDebugPause();
    const Clock::time_point asked = Clock::now();
    // Resumes only after the pause, so the difference from asked is how long the game stood still.
    co_await NextFrame();
    pause = Clock::now() - asked;
    App::Quit();
  }

  Clock::duration pause{};

 private:
  // A jthread joins when destroyed, so the thread can't outlive the component.
  std::jthread presser_;
};

class DesktopHostTest : public testing::Test {
 protected:
  // Matches an exception whose message holds the advice and fits on one line.
  static auto SaysWhatToDo(const char* advice) {
    return ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(advice), Not(HasSubstr("\n"))));
  }

  // Must stay above options_, whose initializer reads its path.
  TemporaryFolder folder_;
  HostOptions options_{.title = "Showcase", .saveFolder = folder_.path() / "saves"};
};

TEST_F(DesktopHostTest, BadFoldersAreRefusedWithAdvice) {
  HostOptions noData = options_;
  noData.dataFolder = folder_.path() / "nothing";
  EXPECT_THAT([&] { MakePlatform(noData); }, SaysWhatToDo("--data-dir"));

  // Takes the folder's name with a plain file, so no folder can be made there.
  std::ofstream(*options_.saveFolder) << "a file in the folder's place";
  EXPECT_THAT([&] { MakePlatform(options_); }, SaysWhatToDo("--save-dir"));
}

TEST_F(DesktopHostTest, OneGameAtATimeHasTheSaveFolder) {
  const std::filesystem::path saves = MakePlatform(options_).saveFolder;
  {
    const SaveFolderLock first(saves);
    EXPECT_THAT([&] { SaveFolderLock second(saves); }, SaysWhatToDo("already running"));
    // RunOnDesktop reports the taken folder by its exit code instead of throwing, and must not get
    // as far as calling the start function.
    EXPECT_NE(RunOnDesktop(options_, [] { FAIL(); }), 0);
  }
  // The first lock ended with the block above, so the folder can be had again. The check after it
  // shows that locking leaves nothing behind among the saves.
  EXPECT_NO_THROW(SaveFolderLock{saves});
  EXPECT_TRUE(std::filesystem::is_empty(saves));
}

TEST_F(DesktopHostTest, AClickPressesTheButtonAndClosingTheWindowQuits) {
  // The offscreen driver needs no display, and the override priority makes this win over the
  // environment's choice.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  options_.size = {270, 480};
  std::vector<std::string> events;
  const auto start = [&] {
    BuildShowcase().onClick.Subscribe([&] { events.push_back("click"); });
    App::onQuit().Subscribe([&] { events.push_back("quit"); });
    auto& visitor = SceneObject::Create("Visitor").Add<Visitor>();
    // The middle of the button: half of 270 across, and 240 + 820 / 4 = 445 down, at four canvas
    // units to a pixel.
    visitor.StartRoutine(visitor.ClickAndLeave(135, 445));
  };
  EXPECT_EQ(RunOnDesktop(options_, start), 0);
  EXPECT_THAT(events, testing::ElementsAre("click", "quit"));
}

TEST_F(DesktopHostTest, ADevelopmentBuildPausesWhenAskedUntilF5) {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  options_.size = {270, 480};
  options_.isDebugBuild = true;
  Developer::Clock::duration pause{};
  const auto start = [&] {
    auto& developer = SceneObject::Create("Developer").Add<Developer>();
    developer.StartRoutine(developer.PauseAndGoOn());
    // Copies the measured time out while the component can still be read. The Ref follows the
    // component without owning it.
    App::onQuit().Subscribe([&, ref = Ref(&developer)] { pause = ref->pause; });
  };
  EXPECT_EQ(RunOnDesktop(options_, start), 0);
  EXPECT_GE(pause, Developer::kLookingTime);
}

// It waits in a real window for a real click, so the suite leaves it out. CI runs it through
// scripts/click-real-window.sh, which clicks with the system's mouse on a virtual X display; by hand, run it
// with --gtest_also_run_disabled_tests and click the button.
TEST_F(DesktopHostTest, DISABLED_TheButtonOfARealWindowIsPressed) {
  bool pressed = false;
  const auto start = [&] {
    BuildShowcase().onClick.Subscribe([&] {
      pressed = true;
      App::Quit();
    });
  };
  EXPECT_EQ(RunOnDesktop(options_, start), 0);
  EXPECT_TRUE(pressed);
}

}  // namespace
