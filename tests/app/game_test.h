// The fixture of the end-to-end tests: the whole game, played through the driver.
#pragma once

#include <cstdio>
#include <cstdlib>

#include "app/game.h"
#include "drive/driver.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/inspection.h"
#include "support/analytics_up.h"
#include "support/world_test.h"

// Nothing runs until Launch, so a test can first prepare the save folder or the data.
//
// With BULWARK_SHOTS=folder in the environment every Look saves a screenshot there, and BULWARK_SIZE=768x1024
// plays at another window size.
class GameTest : public WorldTest {
 protected:
  // For the world that prepares the save folder; each launch has a boot of its own.
  GameTest() { BringUpAnalytics(); }

  // Starts the game in a new world, on the same save folder; the loading screen is up when this returns.
  void Launch() {
    Restart();
    if (const char* size = std::getenv("BULWARK_SIZE")) {
      std::sscanf(size, "%dx%d", &world().platform.screenWidth, &world().platform.screenHeight);
    }
    StartGame(options);
  }

  // Launches, and waits until the loading screen has gone and the game takes taps.
  void Boot() {
    Launch();
    ASSERT_TRUE(driver.WaitFor([] { return !Scenes::Find("LoadingScreen") && EventSystem::Current(); }, 10));
  }

  // Checks that every text on the screen fits its place.
  void Look(std::string_view name) {
    for (const VisibleText& visible : VisibleTexts()) {
      EXPECT_FALSE(visible.overflows)
          << name << ": '" << visible.text << "' overflows " << visible.object->Path();
    }
    if (const char* folder = std::getenv("BULWARK_SHOTS")) {
      driver.Shot(fmt::format("{}/{}-{}x{}.png", folder, name, Screen::Width(), Screen::Height()));
    }
  }

  // The first active T of all scenes; throws when there is none.
  template <class T>
  static T& The() {
    return *Ref<T>(Scenes::FindFirst<T>());
  }

  GameOptions options;
  Driver driver{[this] { Launch(); }};
};
