// A status effect as the enemy that carries it sees it. The effects themselves are in modifiers.h.
#pragma once

#include <cstdint>
#include <string_view>

#include "battle/battle_types.h"

class Enemy;

// One bit a status type.
using ModifierMask = std::uint32_t;

template <class... Types>
constexpr ModifierMask ModifierMaskOf(Types... types) {
  return ((ModifierMask{1} << static_cast<int>(types)) | ...);
}

class IModifier {
 public:
  virtual ~IModifier() = default;

  // True when the enemy is to keep this effect; false when it is dead or a live effect has absorbed this one.
  virtual bool Apply(Enemy& target) = 0;
  virtual void Tick(Enemy& target) = 0;
  virtual void OnExpired(Enemy& /*target*/) {}
  virtual bool IsCompleted() const = 0;
  virtual ModifierTypes modifierType() const = 0;

  // Its entry in "Buckets/DebuffBucket"; empty for an effect that does not show.
  std::string_view vfxIdentifier() const;
  // Counts for the weapons' bonus against debuffed enemies.
  bool IsDebuff() const;
};
