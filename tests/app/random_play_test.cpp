// Random play on a new player's save and a rich one's, with the services up and down. Nothing may crash, no
// balance may go below zero, and afterwards the fight menu must still lead into a battle.
//
// BULWARK_MONKEY_SEEDS and BULWARK_MONKEY_INPUTS make the run longer; docs/reliability.md gives the long
// form.
#include "app/main_menu_test.h"
#include "battle/hud/hud_controller.h"
#include "battle/session/game_session_manager.h"
#include "drive/monkey.h"
#include "player/stages/stage_economy.h"
#include "reliability/environment.h"

namespace {

using Ostrel::Currency;

const int kSeeds = FromEnvironment("BULWARK_MONKEY_SEEDS", 4);
const int kInputs = FromEnvironment("BULWARK_MONKEY_INPUTS", 250);
constexpr int kInputsBetweenChecks = 50;

// The seeds take turns at the four kinds of run.
struct RandomRun {
  int seed;
  bool rich() const { return seed % 2 == 1; }
  bool offline() const { return seed / 2 % 2 == 1; }
};

std::string Describe(const testing::TestParamInfo<RandomRun>& run) {
  return fmt::format("Seed{}{}{}", run.param.seed, run.param.rich() ? "Rich" : "New",
                     run.param.offline() ? "Offline" : "Online");
}

std::vector<RandomRun> Runs() {
  std::vector<RandomRun> runs;
  for (int seed = 1; seed <= kSeeds; ++seed) runs.push_back({seed});
  return runs;
}

class RandomPlayTest : public MainMenuTest, public testing::WithParamInterface<RandomRun> {
 protected:
  static bool InBattle() {
    const GameSessionManager* sessions = InstanceOf<GameSessionManager>();
    return sessions && !sessions->currentSessions.empty();
  }

  static void ExpectNoBalanceBelowZero(int inputs) {
    // Just after a quit, the new run may not have loaded the records yet.
    if (!Ostrel::PlayerProfile::isInitialized() || !Profile().wallet) return;
    for (const Currency& currency : Profile().wallet->currencies) {
      ASSERT_GE(currency.amount, 0) << currency.ID << " after " << inputs << " inputs";
    }
  }

  // Leaves whatever the monkey left open, by the ways a player has, and starts a battle from the fight menu.
  // A battle that cannot be left, as the first one, is played to its end on the first card of every deal.
  // False when that could not be done, with the last screen in `lastScreen`.
  bool StartABattleFromTheFightMenu() {
    for (int attempt = 0; attempt < 400; ++attempt) {
      lastScreen.clear();
      for (const VisibleText& visible : VisibleTexts()) lastScreen += " [" + visible.text + "]";
      try {
        if (TakeAStepTowardsABattle()) return true;
      } catch (const std::runtime_error&) {
        // The screen changed between looking and tapping.
        driver.Wait(0.5f);
      }
    }
    return false;
  }

  bool TakeAStepTowardsABattle() {
    const auto shown = [](const auto& screen) { return screen && screen->object().activeInScene(); };
    const auto pressFirstSeen = [&](std::initializer_list<const char*> texts) {
      for (const char* text : texts) {
        if (!driver.Sees(text)) continue;
        Press(text);
        return true;
      }
      return false;
    };
    // An advertisement ends by itself.
    if (driver.Sees("Reward in") || driver.Sees("Skip, no reward")) {
      driver.Wait(1);
      return false;
    }
    const HUDController* hud = HUDController::instance();
    if (InBattle() && hud && hud->object().activeInScene()) {
      if (shown(hud->upgradeWeaponsPopup) && !hud->upgradeCards.empty()) {
        Press(hud->upgradeCards.front()->object());
      } else if (!pressFirstSeen({"OK", "Continue", "Retreat"}) && shown(hud->pauseButton)) {
        Press(hud->pauseButton->object());
      }
      driver.Wait(1);
      return false;
    }
    const MainMenu* menu = MainMenu::Instance();
    if (!menu || !menu->mainMenuVisible) {
      driver.Wait(0.5f);
    } else if (OpenPopups() > 0) {
      // The back key closes a popup, bar the report of a battle, which goes on with Continue.
      if (!pressFirstSeen({"Continue"})) driver.Back();
      driver.Wait(0.5f);
    } else if (menu->menuDeck->state() != "Fight") {
      Press("Campaign");
    } else if (!Profile().progression->IsStageUnlocked(Fight().GetSelectedStage())) {
      // A locked battle only says that the one before it comes first.
      Swipe(-1);
    } else if (Held(CurrencyTypes::STAMINA) <
               StageEconomy::GetEnergyCostForStage(Fight().GetSelectedStage())) {
      // Out of stamina, a player waits for it to come back.
      driver.Wait(30);
    } else {
      Press("Fight");
      return driver.WaitFor(InBattle, 3);
    }
    return false;
  }

  std::string lastScreen;
};

TEST_P(RandomPlayTest, LeavesNoCrashNoDebtAndNoDeadEnd) {
  const RandomRun run = GetParam();
  if (run.rich()) SaveRichProfile();
  options.servicesOffline = run.offline();
  Boot();

  RandomGenerator random(static_cast<std::uint64_t>(run.seed));
  for (int done = 0; done < kInputs; done += kInputsBetweenChecks) {
    PlayAtRandom(driver, random, std::min(kInputsBetweenChecks, kInputs - done));
    ExpectNoBalanceBelowZero(done + kInputsBetweenChecks);
  }
  EXPECT_TRUE(StartABattleFromTheFightMenu())
      << "the fight menu could not start a battle; the screen shows" << lastScreen;
  // With the services down, every analytics event is reported as lost; nothing else may go wrong.
  std::vector<std::string> errors = TakeErrors();
  std::erase_if(errors, [&](const std::string& error) {
    return run.offline() && error.find("because analytics is not enabled") != error.npos;
  });
  EXPECT_THAT(errors, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayTest, testing::ValuesIn(Runs()), Describe);

}  // namespace
