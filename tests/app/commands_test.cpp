/*
 * Feeds lines of commands to RunCommands and checks the answers it writes. Each test plays on a
 * small screen of two buttons. The driver's callback rebuilds that screen in a new world, while
 * the tap count lives in the fixture and carries on.
 */
#include "drive/commands.h"

#include <sstream>

#include "content/ui/kit.h"
#include "support/world_test.h"

namespace {

using namespace Content;
using testing::MatchesRegex;

class CommandsTest : public WorldTest {
 protected:
  CommandsTest() { BuildScreen(); }

  // "Go" counts its taps in its label, and "Leave" quits.
  void BuildScreen() {
    MakeTemplate("Screen", [this](SceneObject& root) {
      ScreenCanvas(root, 0).Add<EventSystem>();
      const auto go = TextButton(root, "Go", "Go").At(Anchor::kTopLeft, {}, {400, 200});
      go.OnClick([this, go] { go->SetLabel(fmt::format("Go {}", ++taps)); });
      TextButton(root, "Leave", "Leave").OnClick(App::Quit);
    })->Instantiate();
  }

  std::string Run(const std::string& commands) {
    std::istringstream in(commands);
    std::ostringstream out;
    succeeded = RunCommands(driver, 1, in, out);
    return out.str();
  }

  int taps = 0;
  bool succeeded = false;
  Driver driver{[this] {
    Restart();
    BuildScreen();
  }};
};

TEST_F(CommandsTest, TapsByTextPathAndPointAndReadsTheScreenFromTheTopLeft) {
  // Six commands answer "ok" before the texts, and the empty line gets no answer. The label must
  // end at 3: one tap each by text, path and point, and none for the drag.
  EXPECT_THAT(Run("wait 0.1\ntap Go\ntap /Screen/Go\n\ntap 20 20\ndrag 20 20 90 20\nuntil 1 Go 3\ntexts\n"),
              MatchesRegex("(ok\n){6}[0-9]{2} [0-9]{2} [0-9]+ [0-9]+ Go 3\n[0-9 ]+ Leave\nok\n"));
  EXPECT_TRUE(succeeded);
}

TEST_F(CommandsTest, AFailedCommandSaysWhyAndTheRestGoOn) {
  // Only "back" succeeds, yet one failure among seven makes the whole run return false.
  EXPECT_THAT(Run("dance\nwait soon\ntap Nothing\ntap /Nowhere\nuntil 0.2 Never\nfight 10\nback\n"),
              MatchesRegex("(error: [^\n]+\n){6}ok\n"));
  EXPECT_FALSE(succeeded);
}

TEST_F(CommandsTest, TheMonkeyFindsTheControlsAndOutlivesAQuit) {
  EXPECT_EQ(Run("monkey 60\n"), "ok\n");
  EXPECT_GT(taps, 5);
  EXPECT_GT(driver.quits(), 5);
}

}  // namespace
