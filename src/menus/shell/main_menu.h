// The root of the menus: the top bar, the four pages and their tabs, and the way out to a battle and back.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/canvas.h"
#include "engine/core.h"
#include "foundation/widgets/ui_deck.h"
#include "menus/shell/menu_page.h"
#include "player/library/currency_info.h"

class FightMenu;
class ShopMenu;

namespace Ostrel {
class CurrencyEntry;
}

class MainMenu final : public Component {
 public:
  static MainMenu* Instance() { return InstanceOf<MainMenu>(); }
  // Switches the event system, if there is a menu.
  static void SetInputEnabled(bool enabled);
  // Whether the product's once-a-day ad is still to be had today.
  static bool PlayerAllowedToViewAd(const std::string& productID);

  // Around a battle. The animation, on real time, ends with FullyHidden or FullyVisible.
  void HideMenus(std::function<void()> whenFullyHidden);
  void ShowMenus();
  void FullyHidden();
  void FullyVisible();
  void OnStageComplete();

  void OnGainedExp(int exp) { expGainedDuringSession += exp; }
  void ShowLevelUpPopup();
  void ShowUnseenRewards();

  void UpdateAllDots();
  Routine UpdateStartingDotsRoutine();

  void OnNavigationButtonPressed(const std::string& menuName);
  void ToggleCurrenciesBasedOnMenu(std::string_view menuName);
  Ostrel::CurrencyEntry* GetCurrencyEntry(const Ostrel::CurrencyInfo& info) const;
  void PlayClickSound();
  void TestShowProfilePopup();

  void BuyMoreCurrency(Ostrel::CurrencyTypes currencyType);
  void BuyMoreGold() { OpenShopAt(Ostrel::CurrencyTypes::GOLD); }
  void BuyMorePlatinum() { OpenShopAt(Ostrel::CurrencyTypes::PLATINUM); }
  void BuyMoreQFCoupons() { OpenShopAt(Ostrel::CurrencyTypes::QF_CONSUMABLE); }
  void BuyMoreCrystals();
  void BuyMoreStamina();
  void ShowShopLockedMessage();

  Ref<Ostrel::Utils::UI::UIDeck> menuDeck;  // "Shop", "Gear", "Fight" and "Base"
  Ref<SceneObject> currencyContainer;
  Ref<Text> playerNameText;
  Ref<SceneObject> shopDot;
  Ref<SceneObject> gearDot;
  Ref<SceneObject> fightDot;
  Ref<SceneObject> baseDot;
  Ref<ShopMenu> shopMenu;
  Ref<MenuPage> gearMenu;
  Ref<FightMenu> fightMenu;
  Ref<MenuPage> baseMenu;
  Ref<EventSystem> eventSystem;
  Ref<Animator> animator;
  Ref<Engine::Canvas> Canvas;

  bool mainMenuVisible = true;
  int expGainedDuringSession = 0;  // since the last battle began
  bool showLvlUp = false;          // the level-up popup opens as soon as the menus are visible

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnBackKey();
  void OpenShopAt(Ostrel::CurrencyTypes currencyType);
  // Tells the player so when it is not.
  bool RequireShopUnlocked();
  void FadeOutMusic(std::string_view clipName);
  void FadeInMusic(std::string_view clipName);

  std::vector<Ref<Ostrel::CurrencyEntry>> currencyEntries;
  std::function<void()> onFullyHidden;
  bool lookForUnseenRewards_ = true;  // once a run
};
