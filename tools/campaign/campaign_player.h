// A player who goes through the whole campaign from a new profile with nothing but what the game gives: it
// picks cards by a simple rule, claims chests, spends what it has earned, retries a stage it has lost and
// rests when it has no stamina. It buys nothing and watches no ads.
#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "drive/driver.h"

class HUDController;

class CampaignPlayer {
 public:
  enum class CardRule { kPreferred, kFirst, kRandom };

  struct Options {
    std::uint64_t seed = 1;  // for the random card rule
    CardRule cards = CardRule::kPreferred;
    bool upgrades = true;    // between battles
    int triesPerStage = 12;  // then the player gives up
    int stages = 20;
  };

  // One weapon in one battle.
  struct WeaponDamage {
    std::string weapon;
    int level = 1;
    long long damage = 0;
    float secondsEquipped = 0;
  };

  struct Battle {
    int number = 0;   // from 1
    int stage = 0;    // from 0
    int attempt = 1;  // 0 for a stage that was won before and is played again for its spoils
    bool won = false;
    float seconds = 0;
    float wallLeft = 0;  // a fraction
    int playerLevel = 1;
    std::vector<WeaponDamage> weapons;
  };

  CampaignPlayer(Driver& driver, Options options, std::ostream& out);

  // Plays until the last stage is won or a stage has beaten the player too often.
  void Run();

  const std::vector<Battle>& battles() const { return battles_; }
  int stagesWon() const;
  float hoursRested() const { return restedSeconds_ / 3600; }
  // The stage (from 1) being played when each weapon first came into the inventory.
  const std::map<std::string, int>& weaponUnlockStage() const { return weaponUnlockStage_; }
  // The battle after which each tab of the menu first opened.
  const std::map<std::string, int>& tabUnlockBattle() const { return tabUnlockBattle_; }

 private:
  void WaitForMenus();
  void PlayBattle(int stage, int attempt);
  void PickCard(HUDController& hud);
  void CloseRewardPopups();
  void ClaimChests();
  void Spend();
  void Research();
  void UpgradeCheapest();
  void EquipStars();
  void OpenTab(const std::string& label);
  void RestForStamina(int cost);
  void SelectStage(int stage);
  void NoteUnlocks();

  Driver& driver_;
  Options options_;
  std::ostream& out_;
  RandomGenerator cardRandom_;
  std::vector<Battle> battles_;
  std::map<std::string, int> weaponUnlockStage_;
  std::map<std::string, int> tabUnlockBattle_;
  std::map<int, int> triesAt_;  // of each stage before it was won
  float restedSeconds_ = 0;
};
