// What the rules of the upgrade cards need to know of the battle under way.
#pragma once

#include <optional>
#include <string_view>

namespace Ostrel {

// The player's weapons implement it. Weapons go by their library IDs, as in "Weapon.Mortar".
class IUpgradeContext {
 public:
  virtual ~IUpgradeContext() = default;

  // How often the card with that ID has been taken.
  virtual int NumUpgradesOfType(std::string_view id) const = 0;
  virtual bool HaveEquippedWeapon(std::string_view weaponID) const = 0;
  // The cards applied to that weapon; 0 when it is not equipped.
  virtual int UpgradeCounterOf(std::string_view weaponID) const = 0;
  // Health over start health; none without a live wall.
  virtual std::optional<float> WallHealthFraction() const = 0;
};

}  // namespace Ostrel
