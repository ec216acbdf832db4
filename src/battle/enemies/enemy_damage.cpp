// What is done to an enemy: hits, heals, status effects and death.
#include "battle/enemies/enemy.h"
#include "battle/enemies/modifiers.h"
#include "battle/hud/enemy_health_bar.h"
#include "battle/visuals/enemy_graphic_controller.h"
#include "foundation/text/rounding.h"

namespace {

using enum ModifierTypes;

// The two masks differ on purpose of effect: KNOCKBACK stops the walk but not the attacks, and
// DISRUPTED stops the attacks but not the walk.
constexpr ModifierMask kStopsWalking = ModifierMaskOf(FREEZE, KNOCKBACK, ELECTRIFIED, STUN, IMMOBILIZED);
constexpr ModifierMask kBlocksAttacks = ModifierMaskOf(FREEZE, ELECTRIFIED, STUN, DISRUPTED, IMMOBILIZED);

constexpr float kSelfHealThreshold = 0.5f;
constexpr float kSelfHealDuration = 4;
constexpr float kCorpseSeconds = 0.2f;

// The resistance is in percent here, as the enemy's values hold it; GetResistance turns it into a
// fraction.
struct Defence {
  float resistance = 0;
  bool immune = false;
};

Defence DefenceAgainst(DamageTypes type, const EnemyParams& values) {
  switch (type) {
    case DamageTypes::BALLISTIC: return {values.BallisticResistance, values.BallisticImmune};
    case DamageTypes::ENERGY: return {values.EnergyResistance, values.EnergyImmune};
    case DamageTypes::EXPLOSIVE: return {values.ExplosiveResistance, values.ExplosiveImmune};
    case DamageTypes::CRYO: return {values.CryoResistance, values.CryoImmune};
    case DamageTypes::ELECTRONIC: return {values.ElectricalResistance, values.ElectricalImmune};
    case DamageTypes::TOXIC: return {values.ToxicResistance, values.ToxicImmune};
    // A damage type without values of its own meets no resistance and no immunity.
    default: return {};
  }
}

// A negative strength works the other way: a slow of -0.5 speeds the enemy up by half.
template <class T>
float StrengthOf(const Enemy& enemy) {
  const T* modifier = enemy.GetActiveModifier<T>();
  return modifier ? modifier->effect : 0;
}

}  // namespace

float Enemy::GetResistance(DamageTypes dmgType) const {
  return DefenceAgainst(dmgType, EnemyValues).resistance / 100;
}

bool Enemy::IsImmune(DamageTypes dmgType) const { return DefenceAgainst(dmgType, EnemyValues).immune; }

// Turns percent into a fraction, so 25 becomes 0.25. FREEZE and CRYO_DOT share one value, and a
// type that is not listed is not resisted.
float Enemy::GetStatusResistance(ModifierTypes type) const {
  switch (type) {
    case POISONED: return EnemyValues.PoisonedResistance / 100;
    case SHREDDED: return EnemyValues.ShreddedResistance / 100;
    case SLOW: return EnemyValues.SlowResistance / 100;
    case FREEZE:
    case CRYO_DOT: return EnemyValues.FrozenResistance / 100;
    case KNOCKBACK: return EnemyValues.KnockbackResistance / 100;
    case STUN: return EnemyValues.StunResistance / 100;
    case DISRUPTED: return EnemyValues.DisruptedResistance / 100;
    case ELECTRIFIED: return EnemyValues.ElectrifiedResistance / 100;
    default: return 0;
  }
}

// Tests run in order: a dead or immune enemy ends the call before the dodge is rolled, and a dodge
// ends it before any damage is worked out. The test for life also keeps a corpse from dying a
// second time when more hits land before its object is destroyed.
int Enemy::TakeDamage(float baseDmg, float dmgMod, DamageTypes type, bool isCrit, bool ignoreResistance,
                      bool ignoreImmune) {
  if (!isAlive() || (IsImmune(type) && !ignoreImmune)) return 0;
  // A hit that ignores resistance and immunity can still be dodged.
  if (EnemyValues.dodgeChance > Random::Value()) {
    if (enemyListener_) enemyListener_->OnEnemyDodgedAttack(*this);
    return 0;
  }

  const float resistance = ignoreResistance ? 0 : GetResistance(type);
  // Weakness and resistance are added to the factor, not multiplied with it: 40 points at a factor
  // of 1, with a weakness of 0.5 and a resistance of 0.25, take 1.25 * 40 = 50. The floor of 0
  // keeps a resistance above the factor from healing the enemy.
  const float lost = std::max(0.0f, GetWeakenedEffect() + dmgMod - resistance) * baseDmg;
  // Only the reported number is cut to whole points. A loss of 0.6 is reported as 0 but still
  // comes off the health.
  const int dealt = TruncateToInt(lost);
  if (lost > 0) {
    currentHealth -= lost;
    enemyGraphicController_->TakeDamage();
    if (enemyListener_) enemyListener_->OnEnemyTakeDamage(*this, dealt, isCrit);
    UpdateHealthBar();
    // Death comes last, so the listener hears of the damage before it hears of the death.
    if (!isAlive()) Die();
  }
  if (healthPercent() < kSelfHealThreshold) ActivateSelfHeal();
  return dealt;
}

void Enemy::ActivateSelfHeal() {
  // Works once in an enemy's life, so falling below half health again after the heal does not
  // start another.
  if (haveActivatedSelfHeal_ || EnemyValues.selfHeal <= 0) return;
  haveActivatedSelfHeal_ = true;
  ApplyModifier(SelfHealModifier(kSelfHealDuration, EnemyValues.selfHeal));
  // Lasts as long as the heal, and its type is in both masks above, so the enemy neither walks nor
  // attacks meanwhile.
  ApplyModifier(ImmobilizedModifier(kSelfHealDuration));
}

void Enemy::RestoredHealth(float amount) {
  // A heal cannot bring back the dead, and a negative amount cannot be used to take health away.
  if (amount <= 0 || !isAlive()) return;
  currentHealth += amount;
  if (enemyListener_) enemyListener_->OnEnemyRestoredHealth(*this, TruncateToInt(amount));
  UpdateHealthBar();
}

void Enemy::Die() {
  enemyGraphicController_->Death();
  if (enemyListener_) enemyListener_->OnEnemyDied(*this);
  // The object outlives the death by a moment, and its frames go on showing status changes, but it
  // no longer moves, attacks or ticks its effects.
  object().Destroy(kCorpseSeconds);
  RemoveHealthBar();
}

void Enemy::ShowHealthBar() {
  const auto bar = Resources::Load<ObjectTemplate>(EnemyHealthBar::kTemplatePath);
  // Without the template the boss simply has no bar, and later updates and the removal find null
  // and do nothing.
  if (!bar) return;
  enemyHealthBar = bar->Instantiate<EnemyHealthBar>();
  enemyHealthBar->ShowHealthBar(object(), TruncateToInt(currentHealth));
}

void Enemy::UpdateHealthBar() {
  if (enemyHealthBar) enemyHealthBar->OnHealthUpdated(TruncateToInt(currentHealth));
}

void Enemy::RemoveHealthBar() {
  if (enemyHealthBar) enemyHealthBar->object().Destroy();
  // Cleared because the removal runs again when the enemy's own object is destroyed.
  enemyHealthBar = nullptr;
}

// By index and backwards, because a tick may append an effect, which then waits for the next frame.
void Enemy::TickModifiers() {
  for (auto i = std::ssize(modifiers_) - 1; i >= 0; --i) {
    // This reference outlasts an append that moves the vector's storage, because the vector holds
    // pointers and the effect itself stays where it is.
    IModifier& modifier = *modifiers_[i];
    modifier.Tick(*this);
    if (!modifier.IsCompleted()) continue;
    modifier.OnExpired(*this);
    // Comes after OnExpired, since erasing destroys the effect. Appended effects go to the end, so
    // i still points at this one.
    modifiers_.erase(modifiers_.begin() + i);
  }
}

IModifier* Enemy::FindModifier(ModifierTypes type) const {
  // With several effects of one type, the one applied first is found, and it alone sets the
  // strength.
  const auto found = std::ranges::find(modifiers_, type, &IModifier::modifierType);
  return found == modifiers_.end() ? nullptr : found->get();
}

ModifierMask Enemy::activeModifiers() const {
  ModifierMask mask = 0;
  for (const auto& modifier : modifiers_) mask |= ModifierMaskOf(modifier->modifierType());
  return mask;
}

bool Enemy::CanAttack() const { return !(activeModifiers() & kBlocksAttacks); }

bool Enemy::HaveAnyDebuff() const { return std::ranges::any_of(modifiers_, &IModifier::IsDebuff); }

float Enemy::GetSlowEffect() const {
  if (activeModifiers() & kStopsWalking) return 0;
  // A slow of 0.3 with a sprint of 2 gives 1 - 0.3 + 2 = 2.7 times the normal speed. The slow is
  // capped at 1, so a stronger one cannot make the enemy walk backwards.
  return 1 - std::min(StrengthOf<SlowModifier>(*this), 1.0f) + StrengthOf<SprintModifier>(*this);
}

float Enemy::GetWeakenedEffect() const { return StrengthOf<WeakenedModifier>(*this); }

std::vector<std::string_view> Enemy::GetStatusEffecVFXList() const {
  std::vector<std::string_view> identifiers;
  for (const auto& modifier : modifiers_ | std::views::reverse) {
    // Effects without an identifier are left out, so the list may be shorter than the number of
    // active effects.
    if (!modifier->vfxIdentifier().empty()) identifiers.push_back(modifier->vfxIdentifier());
  }
  return identifiers;
}
