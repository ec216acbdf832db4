// The fourteen status effects. An enemy carries at most one of each; a second only strengthens the first.
//
//   enemy.ApplyModifier(SlowModifier(2, 0.4f));
#pragma once

#include <algorithm>

#include "battle/enemies/enemy.h"
#include "battle/enemies/modifier.h"

class WeaponBase;

// How every effect takes hold. `Self` supplies StackEffect, and the `duration` that resistance shortens.
template <class Self, ModifierTypes Type>
class Modifier : public IModifier {
 public:
  static constexpr ModifierTypes kType = Type;

  bool Apply(Enemy& target) final {
    if (!target.isAlive()) return false;
    Self& self = static_cast<Self&>(*this);
    if constexpr (requires { self.duration; }) self.duration *= 1 - target.GetStatusResistance(Type);

    Self* live = target.GetActiveModifier<Self>();
    if (live) live->StackEffect(self);
    return !live;
  }

  ModifierTypes modifierType() const final { return Type; }
};

// An effect that runs out. Merging keeps the longer of the two durations.
template <class Self, ModifierTypes Type>
class TimedModifier : public Modifier<Self, Type> {
 public:
  explicit TimedModifier(float duration) : duration(duration) {}

  void Tick(Enemy& target) final {
    if (duration <= 0) return;
    duration -= Time::Delta();
    Act(target);
  }
  bool IsCompleted() const final { return duration <= 0; }
  void StackEffect(const TimedModifier& other) { duration = std::max(duration, other.duration); }

  float duration;

 protected:
  // What the effect does in each frame that it lasts.
  virtual void Act(Enemy& /*target*/) {}
};

// The beat of an effect that acts every `tickRate` seconds.
struct ModifierPulse {
  // At most once a frame; the remainder carries over.
  bool TickIsDue();
  void StackPulse(const ModifierPulse& other) { tickRate = std::min(tickRate, other.tickRate); }

  float tickRate = 0;
  float tickTimer = 0;
};

// Damage on a beat. It is dealt by the weapon that caused it, and ceases when that is gone.
struct DamageOverTime : ModifierPulse {
  DamageOverTime(WeaponBase* weapon, float dotDMG, float dmgMod, float tickRate);

  void Deal(Enemy& target, float damage, DamageTypes type, bool ignoreResistances = false) const;
  void StackDamage(const DamageOverTime& other);

  Ref<WeaponBase> weapon;
  float dotDMG;
  float dmgMod;
};

// Does nothing but be there, for the enemy's rules to see.
template <ModifierTypes Type>
class StateModifier final : public TimedModifier<StateModifier<Type>, Type> {
 public:
  using TimedModifier<StateModifier, Type>::TimedModifier;
};

// The same with a strength, of which merging keeps the greater.
template <ModifierTypes Type>
class StrengthModifier final : public TimedModifier<StrengthModifier<Type>, Type> {
 public:
  StrengthModifier(float duration, float effect)
      : StrengthModifier::TimedModifier(duration), effect(effect) {}

  void StackEffect(const StrengthModifier& other) {
    StrengthModifier::TimedModifier::StackEffect(other);
    effect = std::max(effect, other.effect);
  }

  float effect;
};

template <ModifierTypes Type, DamageTypes Damage>
class DamageModifier final : public TimedModifier<DamageModifier<Type, Damage>, Type>, public DamageOverTime {
 public:
  DamageModifier(WeaponBase* weapon, float duration, float dotDMG, float dmgMod, float tickRate)
      : DamageModifier::TimedModifier(duration), DamageOverTime(weapon, dotDMG, dmgMod, tickRate) {}

  void StackEffect(const DamageModifier& other) {
    DamageModifier::TimedModifier::StackEffect(other);
    StackDamage(other);
  }

 private:
  void Act(Enemy& target) override {
    if (TickIsDue()) Deal(target, dotDMG, Damage);
  }
};

using FreezeModifier = StateModifier<ModifierTypes::FREEZE>;
using StunModifier = StateModifier<ModifierTypes::STUN>;
using DisruptedModifier = StateModifier<ModifierTypes::DISRUPTED>;
using ImmobilizedModifier = StateModifier<ModifierTypes::IMMOBILIZED>;

using SlowModifier = StrengthModifier<ModifierTypes::SLOW>;
using SprintModifier = StrengthModifier<ModifierTypes::SPRINT>;
using WeakenedModifier = StrengthModifier<ModifierTypes::WEAKENED>;

using ShreddedModifier = DamageModifier<ModifierTypes::SHREDDED, DamageTypes::BALLISTIC>;
using CryoDotModifier = DamageModifier<ModifierTypes::CRYO_DOT, DamageTypes::CRYO>;

class PoisonedModifier final : public TimedModifier<PoisonedModifier, ModifierTypes::POISONED>,
                               public DamageOverTime {
 public:
  PoisonedModifier(WeaponBase* weapon, float duration, float dotDMG, float dmgMod, float tickRate)
      : TimedModifier(duration), DamageOverTime(weapon, dotDMG, dmgMod, tickRate) {}

  // Call it before the offer. A poison that is merged into a live one does not pass its stun on.
  void AddStunChanceOnTick(float chance, float seconds);
  void StackEffect(const PoisonedModifier& other);

  bool ignoreResistances = false;
  float stunChance = 0;
  float stunDuration = 0;

 private:
  void Act(Enemy& target) override;
};

// Lasts as long as the enemy lives; `dmg` is a fraction of its maximum health.
class FrostbiteModifier final : public Modifier<FrostbiteModifier, ModifierTypes::FROSTBITE>,
                                public DamageOverTime {
 public:
  FrostbiteModifier(WeaponBase* weapon, float dmg, float tickRate)
      : DamageOverTime(weapon, dmg, 1, tickRate) {}

  void Tick(Enemy& target) override;
  bool IsCompleted() const override { return false; }
  void StackEffect(const FrostbiteModifier& other) { StackDamage(other); }
};

// The enemy trembles on the spot.
class ElectrifiedModifier final : public TimedModifier<ElectrifiedModifier, ModifierTypes::ELECTRIFIED> {
 public:
  using TimedModifier::TimedModifier;

  void OnExpired(Enemy& target) override { target.object().Translate(-offset_); }

 private:
  void Act(Enemy& target) override;

  Vec3 offset_;
};

class KnockbackModifier final : public TimedModifier<KnockbackModifier, ModifierTypes::KNOCKBACK> {
 public:
  KnockbackModifier(float duration, Vec3 dir, float force)
      : TimedModifier(duration), direction(dir), force(force) {}

  void StackEffect(const KnockbackModifier& other);

  Vec3 direction;
  float force;

 private:
  void Act(Enemy& target) override;
};

// Restores `healPercent`, a fraction of the maximum health, over its duration.
class SelfHealModifier final : public TimedModifier<SelfHealModifier, ModifierTypes::SELF_HEAL>,
                               public ModifierPulse {
 public:
  SelfHealModifier(float duration, float healPercent);

  void StackEffect(const SelfHealModifier& other);

  float healPerTick;

 private:
  void Act(Enemy& target) override;
};
