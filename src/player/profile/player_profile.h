// The root of the player's state: its five saved records, and the player's level.
#pragma once

#include <memory>
#include <optional>

#include "engine/core/event.h"
#include "player/inventory/player_inventory.h"
#include "player/loadouts/loadout_controller.h"
#include "player/profile/profile_data.h"
#include "player/stages/player_progression.h"
#include "player/wallet/player_wallet.h"

namespace Ostrel {

class PlayerProfile {
 public:
  static PlayerProfile& instance();
  static bool isInitialized();
  // For whoever may be the first to need the records.
  static PlayerProfile& EnsureInitialized();

  // Loads the item library, the five records and the upgrade cards.
  void Initialize();
  // All but the progression, which saves itself, as one commit.
  void Save();
  static void DeleteLocalFiles();

  int level() const;
  // Each level that the gain reaches pays its reward. A change of the records, made within the exchange of
  // whatever earned the experience.
  void GainExp(int exp);
  // What reaching the level pays: none where a weapon unlocks instead, or past the table's last row.
  std::optional<Currency> LevelReward(int level) const;
  float GetLevelupProgress() const;
  float GetLevelupProgressFromPrevLvl() const;
  // As they were before the last `exp` points.
  int GetLevelBeforeExp(int exp) const;
  float GetLevelupProgressBeforeExp(int exp) const;

  // Empty until Initialize has run; from then on they last as long as the world.
  std::unique_ptr<ProfileData> profileData;
  std::unique_ptr<PlayerInventory> inventory;
  std::unique_ptr<LoadoutController> loadouts;
  std::unique_ptr<PlayerWallet> wallet;
  std::unique_ptr<PlayerProgression> progression;

  Event<int> onGainExp;
  // Once a gain, however many levels it crosses, and before onGainExp.
  Event<> OnLevelUp;

 private:
  int ExperienceBefore(int exp) const;
};

}  // namespace Ostrel
