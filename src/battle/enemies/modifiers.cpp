/*
 * Carries out the status effects: what each does on its beat and how a second one merges into the
 * first. Modifier::Apply shortens an offered effect by resistance, then has it kept or passes it
 * to the live one's StackEffect. For timed effects Tick counts the duration down and calls Act,
 * where those with a beat ask TickIsDue first.
 */
#include "battle/enemies/modifiers.h"

#include "battle/weapons/weapon_base.h"
#include "foundation/helpers/math_tools.h"

namespace {

constexpr float kTremble = 0.05f;
constexpr float kHealTicksPerSecond = 4;

}  // namespace

std::string_view IModifier::vfxIdentifier() const {
  using enum ModifierTypes;
  switch (modifierType()) {
    case POISONED: return "Debuff.Poisoned";
    case SHREDDED: return "Debuff.Shredded";
    case FREEZE: return "Debuff.Frozen";
    case STUN: return "Debuff.Stunned";
    case ELECTRIFIED: return "Debuff.Electrified";
    case DISRUPTED: return "Debuff.Distrupted";
    case SELF_HEAL: return "Buff.Heal";
    default: return "";
  }
}

bool IModifier::IsDebuff() const {
  using enum ModifierTypes;
  // Knockback, immobilized, weakened, sprint and self-heal are not in the mask, so they do not
  // count.
  return ModifierMaskOf(modifierType()) &
         ModifierMaskOf(POISONED, SHREDDED, CRYO_DOT, FROSTBITE, SLOW, FREEZE, STUN, ELECTRIFIED, DISRUPTED);
}

// With a `tickRate` of 0.5 and frames of 0.2, the third call reaches 0.6, is due and leaves 0.1.
bool ModifierPulse::TickIsDue() {
  tickTimer += Time::Delta();
  if (tickTimer <= tickRate) return false;
  tickTimer -= tickRate;
  return true;
}

DamageOverTime::DamageOverTime(WeaponBase* weapon, float dotDMG, float dmgMod, float tickRate)
    : ModifierPulse{tickRate}, weapon(weapon), dotDMG(dotDMG), dmgMod(dmgMod) {}

void DamageOverTime::Deal(Enemy& target, float damage, DamageTypes type, bool ignoreResistances) const {
  if (weapon) weapon->DealDamage(target, damage, dmgMod, type, ignoreResistances);
}

// Each figure takes its own maximum, so the result may pair one effect's damage with the other's
// factor. The live effect keeps its weapon and its timer.
void DamageOverTime::StackDamage(const DamageOverTime& other) {
  dotDMG = std::max(dotDMG, other.dotDMG);
  dmgMod = std::max(dmgMod, other.dmgMod);
  StackPulse(other);
}

void PoisonedModifier::AddStunChanceOnTick(float chance, float seconds) {
  stunChance = chance;
  stunDuration = seconds;
}

void PoisonedModifier::StackEffect(const PoisonedModifier& other) {
  TimedModifier::StackEffect(other);
  StackDamage(other);
  ignoreResistances |= other.ignoreResistances;
}

void PoisonedModifier::Act(Enemy& target) {
  if (!TickIsDue()) return;
  Deal(target, dotDMG, DamageTypes::TOXIC, ignoreResistances);
  // Rolled on each beat after the damage; Apply refuses a target that has just died.
  if (stunChance > 0 && stunChance > Random::Value()) target.ApplyModifier(StunModifier(stunDuration));
}

void FrostbiteModifier::Tick(Enemy& target) {
  if (TickIsDue()) Deal(target, dotDMG * target.maxHealth, DamageTypes::CRYO);
}

void ElectrifiedModifier::Act(Enemy& target) {
  // Moving by the difference takes back the last offset, so the trembling never adds up to a
  // drift.
  const Vec3 previous = std::exchange(offset_, MathTools::RandomVector(1, 1, 1) * kTremble);
  target.object().Translate(offset_ - previous);
}

void KnockbackModifier::StackEffect(const KnockbackModifier& other) {
  TimedModifier::StackEffect(other);
  force = std::max(force, other.force);
  direction = Normalized(direction + other.direction);
}

void KnockbackModifier::Act(Enemy& target) { target.object().Translate(direction * force * Time::Delta()); }

// Healing 0.2 over 2 seconds gives 0.2 / (2 * 4) = 0.025 a beat. Resistance shortens the duration
// later, which means fewer beats, not larger ones.
SelfHealModifier::SelfHealModifier(float duration, float healPercent)
    : TimedModifier(duration),
      ModifierPulse{1 / kHealTicksPerSecond},
      healPerTick(healPercent / (duration * kHealTicksPerSecond)) {}

void SelfHealModifier::StackEffect(const SelfHealModifier& other) {
  TimedModifier::StackEffect(other);
  StackPulse(other);
  healPerTick = std::max(healPerTick, other.healPerTick);
}

void SelfHealModifier::Act(Enemy& target) {
  if (TickIsDue()) target.RestoredHealth(target.maxHealth * healPerTick);
}
