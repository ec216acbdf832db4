// The kinds of damage, status effect, shot and lingering effect that enemies, weapons and pools all speak of.
#pragma once

enum class DamageTypes {
  ANY = -1,
  BALLISTIC,
  ENERGY,
  EXPLOSIVE,
  CRYO,
  ELECTRONIC,
  TOXIC,
  REFLECT,
  NUM_TYPES
};

enum class ModifierTypes {
  POISONED,
  SHREDDED,
  SLOW,
  FREEZE,
  KNOCKBACK,
  STUN,
  WEAKENED,
  CRYO_DOT,
  DISRUPTED,
  ELECTRIFIED,
  IMMOBILIZED,
  FROSTBITE,
  SELF_HEAL,
  SPRINT,
};

enum class ProjectileTypes {
  AUTO_CANNON,
  CRYO_BULLET,
  ROCKET,
  MORTAR,
  CLUSTER_MISSILE,
  TOXIC_ROUND,
  RPG,
  HAND_GRENADE,
  AUTO_CANNON_MINI,
  CRYO_BULLET_MINI,
  CRYO_SHRAPNEL,
  ROCKET_MINI,
  ELECTRIC_WAVE_MINI,
  AUTO_CANNON_EXTRA,
  CRYO_BULLET_EXTRA,
  NUM_PROJECTILES,
};

enum class LingeringEffectTypes {
  GAS_CLOUD,
  SCATTER_FIELD,
  ION_CANNON,
  BLACK_HOLE,
  ELECTRIC_WAVE,
  NUM_TYPES
};
