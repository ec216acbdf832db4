// The fixture of the tests that play the shell and the fight page.
#pragma once

#include "app/game_test.h"
#include "app/saved_profiles.h"
#include "foundation/text.h"
#include "menus/fight/fight_menu.h"
#include "menus/gear/inventory_item_icon.h"
#include "menus/icons/currency_icon_universal.h"
#include "menus/icons/exp_icon.h"
#include "menus/popups/popup_manager.h"
#include "menus/rewards/claim_popups.h"
#include "menus/shell/main_menu.h"

namespace Ostrel {
inline void PrintTo(const Currency& currency, std::ostream* out) {
  *out << currency.amount << ' ' << currency.ID;
}
}  // namespace Ostrel

class MainMenuTest : public GameTest {
 protected:
  using CurrencyTypes = Ostrel::CurrencyTypes;

  static Ostrel::PlayerProfile& Profile() { return Ostrel::PlayerProfile::instance(); }
  static int Held(CurrencyTypes currency) { return Profile().wallet->GetAmount(currency); }
  static FightMenu& Fight() { return *MainMenu::Instance()->fightMenu; }
  static StageCard& Card(int stage) { return *Fight().stageCards.at(stage); }
  static std::size_t OpenPopups() { return Ostrel::PopupManager::instance()->activePopups.size(); }

  // Of the reward icons on the screen, in order.
  static std::vector<CurrencyTypes> ListedCurrencies() {
    std::vector<CurrencyTypes> listed;
    for (const auto* icon : Scenes::FindAll<CurrencyIconUniversal>()) listed.push_back(icon->currency);
    return listed;
  }

  // Taps, and lets what that opens or closes come to rest.
  template <class Target>
  void Press(Target&& target) {
    driver.Tap(std::forward<Target>(target));
    driver.Wait(0.4f);
  }

  // Drags the carousel on by one card, or back for -1.
  void Swipe(float direction) {
    const Rect card = RectOf(Card(Fight().GetSelectedStage()).object()).ScreenRect();
    const Vec2 middle = (card.min + card.max) / 2.0f;
    const Vec2 reach{direction * (card.max.x - card.min.x) * 0.35f, 0};
    driver.Drag(middle + reach, middle - reach);
    driver.Wait(1);
  }
};
