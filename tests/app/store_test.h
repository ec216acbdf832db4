// The fixture of the store's end-to-end tests: a returning player with 200 platinum and 1000 gold.
#pragma once

#include "app/game_test.h"
#include "app/saved_profiles.h"
#include "menus/popups/popup_manager.h"
#include "menus/shell/main_menu.h"
#include "menus/store/shop_menu.h"
#include "services/stand_ins/stand_ins.h"

class StoreTest : public GameTest {
 protected:
  using enum Ostrel::CurrencyTypes;

  static constexpr const char* kCatalogPath = "Store/StoreItems.json";

  StoreTest() {
    SaveReturningProfile(3, 4);
    Hold(PLATINUM, 200);
    Hold(GOLD, 1000);
  }

  static Ostrel::PlayerProfile& Profile() { return Ostrel::PlayerProfile::instance(); }
  static int Held(Ostrel::CurrencyTypes currency) { return Profile().wallet->GetAmount(currency); }
  static void Hold(Ostrel::CurrencyTypes currency, int amount) {
    Ostrel::Exchange::Make([&] {
      Profile().wallet->Spend(Held(currency), currency);
      Profile().wallet->GainCurrency(amount, currency);
    });
  }
  // No energy, and no purchase for money noted as granted: the stand-in store draws the same purchase
  // identifiers in every run of the same seed, which the ledger would take for purchases granted already.
  static void StartPurchasesAfresh() {
    Ostrel::Exchange::Make([] {
      Hold(Ostrel::CurrencyTypes::ENERGY, 0);
      Profile().profileData->grantedPurchases.clear();
      Profile().profileData->Save();
    });
  }
  static ShopMenu& Shop() { return *MainMenu::Instance()->shopMenu; }
  static std::size_t OpenPopups() { return Ostrel::PopupManager::instance()->activePopups.size(); }

  // Starts the game anew, and goes to the filled store.
  void OpenStore() {
    Boot();
    driver.Tap(Shop().mainButton->object());
    ASSERT_TRUE(driver.WaitFor([] { return Shop().StarChestContent->childCount() > 0; }, 5));
    driver.Wait(0.3f);
  }

  // A part of the card of that catalog entry.
  static SceneObject& Part(std::string_view id, std::string_view name) {
    Ref<SceneObject> found;
    Shop().object().Visit([&](SceneObject& card) {
      if (card.name != id) return;
      card.Visit([&](SceneObject& part) { found = part.name == name ? Ref(&part) : found; });
    });
    return *found;
  }

  // Drags the list until the part is in view.
  void TapOn(std::string_view id, std::string_view name = "Buy") {
    SceneObject& part = Part(id, name);
    const Rect page = RectOf(Shop().object()).ScreenRect();
    const float reach = page.size().y / 3;
    for (int drags = 0; drags < 20; ++drags) {
      const Rect bounds = RectOf(part).ScreenRect();
      if (bounds.min.y >= page.min.y && bounds.max.y <= page.max.y) break;
      const float rise = std::clamp(page.center().y - bounds.center().y, -reach, reach);
      driver.Drag(page.center(), page.center() + Vec2(0, rise));
      Shop().object().GetInChildren<ScrollView>()->StopMovement();
      driver.Wait(0.5f);
    }
    driver.Tap(part);
    driver.Wait(0.3f);
  }

  // Waits for a button of that label, and for what a tap on it opens or closes.
  void Press(std::string_view label) {
    driver.Until(label);
    driver.Wait(0.3f);
    driver.Tap(label);
    driver.Wait(0.3f);
  }
};
