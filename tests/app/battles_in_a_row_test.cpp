// Battle after battle from the fight menu, each fought for a while and then left: once the first few have
// filled the caches, the scene objects and the memory in use stay where they were.
//
// BULWARK_BATTLES sets how many battles; docs/reliability.md gives the long form.
#include <cstdlib>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// From AddressSanitizer's runtime, whose own allocator leaves malloc's figures empty.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

#include "app/main_menu_test.h"
#include "battle/hud/hud_controller.h"
#include "battle/session/game_session_manager.h"
#include "reliability/environment.h"

namespace {

using Ostrel::CurrencyTypes;

constexpr int kWarmUp = 3;
// The pause popup keeps an icon for each kind of drop of the last battle, so the count moves by a few.
constexpr int kObjectSlack = 60;
// Memory that is allowed to come and go between battles: pools that grow to their high-water mark, a log.
constexpr std::size_t kMemorySlack = 4 << 20;

std::size_t MemoryInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  return mallinfo2().uordblks;
#endif
}

class BattlesInARowTest : public MainMenuTest {
 protected:
  static bool InBattle() {
    const GameSessionManager* sessions = InstanceOf<GameSessionManager>();
    return sessions && !sessions->currentSessions.empty();
  }

  static std::string Screen() {
    std::string seen = "the screen shows";
    for (const VisibleText& visible : VisibleTexts()) seen += " [" + visible.text + "]";
    return seen;
  }

  // Takes the first card of a deal that is up, once the cards have come in. Gives whether a deal was up.
  bool PickACardIfDealt(const HUDController& hud) {
    if (!hud.upgradeWeaponsPopup->object().activeInScene()) return false;
    driver.Wait(1);
    SceneObject& card = hud.upgradeCards.front()->object();
    if (card.activeInScene()) Press(card);
    return true;
  }

  // From the fight menu into a battle, and back once it has run for a while.
  void FightAndRetreat() {
    Press("Fight");
    ASSERT_TRUE(driver.WaitFor(InBattle, 5)) << Screen();
    const HUDController& hud = *HUDController::instance();
    for (int second = 0; second < 15; ++second) {
      driver.Wait(1);
      PickACardIfDealt(hud);
    }
    // A deal of cards, or the wave's end that brings one, can come at any moment and holds the pause back.
    for (int tries = 0; tries < 10 && !driver.Sees("Retreat"); ++tries) {
      if (!PickACardIfDealt(hud)) {
        Press(hud.pauseButton->object());
        driver.Wait(0.5f);
      }
    }
    Press("Retreat");
    driver.Until("OK");
    driver.Wait(1);
    Press("OK");
    ASSERT_TRUE(
        driver.WaitFor([] { return MainMenu::Instance() && MainMenu::Instance()->mainMenuVisible; }, 5));
    // The experience gained, and whatever else the return brings up, such as a level-up a moment later.
    driver.Wait(2);
    for (int popups = 0; popups < 10 && OpenPopups() > 0; ++popups) {
      if (driver.Sees("Continue")) {
        Press("Continue");
      } else {
        driver.Back();
      }
      driver.Wait(1);
    }
    driver.Wait(1);
  }
};

TEST_F(BattlesInARowTest, LeaveTheObjectCountAndTheMemoryFlat) {
  const int battles = std::max(kWarmUp + 2, FromEnvironment("BULWARK_BATTLES", 10));
  Ostrel::Exchange::Make(
      [&] { SaveRichProfile().wallet->GainCurrency(10 * battles, CurrencyTypes::STAMINA); });
  Boot();
  driver.Wait(1);

  int objectsAfterWarmUp = 0;
  std::size_t memoryAfterWarmUp = 0;
  int mostObjects = 0;
  std::size_t mostMemory = 0;
  for (int battle = 1; battle <= battles; ++battle) {
    SCOPED_TRACE(fmt::format("battle {}", battle));
    FightAndRetreat();
    if (HasFatalFailure()) return;

    const int objects = world().objectCount();
    const std::size_t memory = MemoryInUse();
    if (battle <= kWarmUp) {
      objectsAfterWarmUp = std::max(objectsAfterWarmUp, objects);
      memoryAfterWarmUp = std::max(memoryAfterWarmUp, memory);
    } else {
      mostObjects = std::max(mostObjects, objects);
      mostMemory = std::max(mostMemory, memory);
    }
    if (std::getenv("BULWARK_BATTLES_REPORT")) {
      std::printf("battle %d: %d objects, %.2f MB in use\n", battle, objects, memory / 1048576.0);
    }
  }
  EXPECT_LE(mostObjects, objectsAfterWarmUp + kObjectSlack);
  EXPECT_LE(mostMemory, memoryAfterWarmUp + kMemorySlack);
}

}  // namespace
