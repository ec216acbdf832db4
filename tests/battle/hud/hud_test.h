// The fixture of the heads-up display's tests: the whole game, in a battle whose enemies the test supplies.
#pragma once

#include "app/game_test.h"
#include "battle/battle_test.h"
#include "battle/hud/hud_controller.h"
#include "menus/shell/main_menu.h"
#include "player/profile/player_profile.h"

class HudTest : public GameTest, protected BattleAccess {
 protected:
  static constexpr Vec3 kMidLane{0, 0.5f, -12};

  // Past the intro battle, unless `intro` says otherwise, with a first stage of four waves of one kill each,
  // none of which comes by itself. The intro is that stage too.
  void SetUp() override {
    std::string rows;
    for (int wave = 1; wave <= 4; ++wave) rows += fmt::format("{0},{0}000,1,Enemy.Walker,1,0,,\n", wave);
    WriteDataFile(kFirstStagePath, StageSheet(rows));
    if (!intro) {
      Ostrel::Exchange::Make(
          [&] { Ostrel::PlayerProfile::EnsureInitialized().profileData->IncreaseSessionCounter(); });
    }
    Boot();
  }

  // What the player holds of a battle's kinds of drop: gold, experience, materials, blueprints and stars, as
  // the records loaded now hold them.
  static std::vector<int> Holdings() {
    const Ostrel::PlayerProfile& player = Ostrel::PlayerProfile::EnsureInitialized();
    const auto total = [&](Ostrel::CurrencyTypes type) {
      int sum = 0;
      for (const Ostrel::Currency& held : player.wallet->currencies)
        sum += held.GetCurrencyType() == type ? held.amount : 0;
      return sum;
    };
    const auto stars =
        std::ranges::count(player.inventory->items, Ostrel::ItemType::STAR, &Ostrel::InventoryItem::itemType);
    return {total(Ostrel::CurrencyTypes::GOLD), player.profileData->experience,
            total(Ostrel::CurrencyTypes::MATERIALS), total(Ostrel::CurrencyTypes::BLUEPRINTS),
            static_cast<int>(stars)};
  }

  // Holdings since `before`.
  static std::vector<int> GainedSince(const std::vector<int>& before) {
    std::vector<int> gained = Holdings();
    std::ranges::transform(gained, before, gained.begin(), std::minus());
    return gained;
  }

  void Fight() {
    MainMenu::Instance()->HideMenus([] { GameSessionManager::Instance().StartSession(0, 1); });
    ASSERT_TRUE(driver.WaitFor([] { return hud().Stage() != nullptr; }, 5));
    driver.Wait(0.1f);
  }

  static void KillOne(std::string_view type = "Enemy.Walker") { Kill(Spawn(type, kMidLane)); }

  void DefeatWave() {
    KillOne();
    driver.Wait(0.7f);
  }

  void PickCard() {
    driver.Tap(hud().upgradeCards[0]->object());
    driver.Wait(0.8f);
  }

  // Up to the kill that wins.
  void Win() {
    while (stage().UndefeatedWaveIndex < stage().WaveCount - 1) {
      DefeatWave();
      PickCard();
    }
    KillOne();
  }

  void WatchAd(std::string_view button) {
    driver.Tap(button);
    driver.Until("Stand-in Ad");
    ASSERT_TRUE(driver.WaitFor([&] { return !driver.Sees("Stand-in Ad"); }, 5));
    driver.Wait(0.7f);
  }

  void LeaveResult() {
    driver.Tap("OK");
    ASSERT_TRUE(driver.WaitFor([] { return Scenes::Active().name() == "MainMenu"; }, 1));
  }

  static HUDController& hud() { return *HUDController::instance(); }
  static Ostrel::PlayerProfile& profile() { return Ostrel::PlayerProfile::instance(); }
  static bool paused() { return Time::Scale() == 0; }
  static int cardsTaken() { return static_cast<int>(weapons().weaponUpgrades.size()); }

  // Set before SetUp to start as a new player does, in the intro battle.
  bool intro = false;
};
