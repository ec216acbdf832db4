#include "drive/fight.h"

#include "battle/hud/hud_controller.h"
#include "engine/canvas/inspection.h"

namespace {

// How often the player looks at the battle, and how long a deal has to come to rest before a pick.
constexpr float kGlance = 0.25f;
constexpr float kDealing = 1;

template <class T>
bool Shown(const Ref<T>& screen) {
  return screen && screen->object().activeInScene();
}

WeaponUpgradeCard* FirstCardOnShow(const HUDController& hud) {
  for (const auto& card : hud.upgradeCards) {
    if (card && card->object().activeInScene()) return card.get();
  }
  return nullptr;
}

}  // namespace

void Fight(Driver& driver, float seconds, std::optional<int> deals) {
  HUDController* hud = HUDController::instance();
  if (!hud || !hud->Stage()) throw std::runtime_error("no battle is under way");
  int picks = 0;
  for (float elapsed = 0; !Shown(hud->battleResultScreen) && picks != deals; elapsed += kGlance) {
    if (elapsed > seconds) {
      std::string seen;
      for (const VisibleText& visible : VisibleTexts()) seen += " [" + visible.text + "]";
      std::ranges::replace(seen, '\n', ' ');
      throw std::runtime_error(fmt::format("the battle goes on; the screen shows{}", seen));
    }
    // A boss's reward may open over a deal of cards, and is closed first.
    if (Shown(hud->bossRewardScreen)) {
      if (driver.Sees("Continue")) driver.Tap("Continue");
    } else if (Shown(hud->upgradeWeaponsPopup) && FirstCardOnShow(*hud)) {
      driver.Wait(kDealing);
      elapsed += kDealing;
      WeaponUpgradeCard* card = FirstCardOnShow(*hud);
      if (card && Shown(hud->upgradeWeaponsPopup) && !Shown(hud->bossRewardScreen)) {
        driver.Tap(card->object());
        ++picks;
      }
    }
    driver.Wait(kGlance);
  }
}
