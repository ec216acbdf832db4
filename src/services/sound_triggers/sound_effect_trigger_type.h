// The numbered sound-effect triggers. The range that a number lies in gives its category.
#pragma once

namespace Ostrel {

// A new run of numbers must also be listed in sound_effect_trigger.cpp.
// clang-format off
enum class SoundEffectTriggerType : int {
  Undefined = 0,

  // Rounds
  RoundCountdown = 1, RoundStarted, RoundHalfway, RoundEnding, RoundWon, RoundLost, WaveCountdown,
  WaveStarted, WaveHalfway, WaveEnding, WaveWon, WaveLost, OvertimeCountdown, OvertimeStarted,
  OvertimeHalfway, OvertimeEnding, OvertimeWon, OvertimeLost, BossWarned, BossArrived, BossDefeated,
  WallBreached, WallRepaired,

  // Player characters and their abilities
  PlayerSpawned = 200, PlayerFootstep, PlayerJumped, PlayerLanded, PlayerHurt, PlayerHealed, PlayerDowned,
  PlayerRevived, PlayerCheered, PlayerTaunted, DashReady, DashCast, DashEnded, DashRefused, BarrierReady,
  BarrierCast, BarrierEnded, BarrierRefused, AirstrikeReady, AirstrikeCast, AirstrikeEnded,
  AirstrikeRefused, OverdriveReady, OverdriveCast, OverdriveEnded, OverdriveRefused,

  // Weapons
  CannonEquipped = 300, CannonCharged, CannonFired, CannonHit, CannonMissed, CannonReloaded, CannonEmpty,
  CryoEquipped, CryoCharged, CryoFired, CryoHit, CryoMissed, CryoReloaded, CryoEmpty, RocketEquipped,
  RocketCharged, RocketFired, RocketHit, RocketMissed, RocketReloaded, RocketEmpty, MortarEquipped,
  MortarCharged, MortarFired, MortarHit, MortarMissed, MortarReloaded, MortarEmpty, GasEquipped, GasCharged,
  GasFired, GasHit, GasMissed, GasReloaded, GasEmpty, ShrapnelEquipped, ShrapnelCharged, ShrapnelFired,
  ShrapnelHit, ShrapnelMissed, ShrapnelReloaded, ShrapnelEmpty, MineEquipped, MineCharged, MineFired,
  MineHit, MineMissed, MineReloaded, MineEmpty, PulseEquipped, PulseCharged, PulseFired, PulseHit,
  PulseMissed, PulseReloaded, PulseEmpty, IonEquipped, IonCharged, IonFired, IonHit, IonMissed, IonReloaded,
  IonEmpty, TeslaEquipped, TeslaCharged, TeslaFired, TeslaHit, TeslaMissed, TeslaReloaded, TeslaEmpty,

  // Pickups
  CoinDropped = 600, CoinCollected, CoinExpired, CrystalDropped, CrystalCollected, CrystalExpired,
  AmmoDropped, AmmoCollected, AmmoExpired, MedkitDropped, MedkitCollected, MedkitExpired, BlueprintDropped,
  BlueprintCollected, BlueprintExpired, CrateDropped, CrateCollected, CrateExpired,

  // Interface screens
  ButtonPressed = 850, ButtonReleased, ButtonRefused, TabPressed, TabReleased, TabRefused, TogglePressed,
  ToggleReleased, ToggleRefused, SliderPressed, SliderReleased, SliderRefused, MenuEntered, MenuLeft,
  ShopEntered, ShopLeft, SettingsEntered, SettingsLeft,
  PopupOpened = 903, PopupClosed, PopupConfirmed, PopupCancelled,

  // Unboxing
  ChestLanded = 930, ChestShaken, ChestOpened, PrizeRevealed, RarePrizeRevealed, PrizeCollected,

  // Loadouts
  GearSelected = 940, GearEquipped, GearRemoved, GearLocked, GearUnlocked, StarSelected, StarEquipped,
  StarRemoved, StarLocked, StarUnlocked, LoadoutSelected, LoadoutEquipped, LoadoutRemoved, LoadoutLocked,
  LoadoutUnlocked,
  NotificationShown = 969,

  // Crafting
  CraftStarted = 970, CraftFinished, CraftFailed, CombineStarted, CombineFinished, CombineFailed,

  // Results
  VictoryShown = 979, DefeatShown, ScoreCounted, ExperienceCounted, LevelGained, RewardShown, RewardDoubled,
  RecordBroken,

  // Buffs
  HasteApplied = 1000, HasteTicked, HasteExpired, ShieldApplied, ShieldTicked, ShieldExpired,
  RegenerationApplied, RegenerationTicked, RegenerationExpired, SlowApplied, SlowTicked, SlowExpired,
  FreezeApplied, FreezeTicked, FreezeExpired, StunApplied, StunTicked, StunExpired, PoisonApplied,
  PoisonTicked, PoisonExpired, ShredApplied, ShredTicked, ShredExpired, WeakenApplied, WeakenTicked,
  WeakenExpired, BurnApplied, BurnTicked, BurnExpired,

  // Purchases
  PurchaseStarted = 1200, PurchaseCompleted, PurchaseFailed, GiftClaimed,

  // Ambience
  WindGust = 1300, DistantThunder, RadioChatter, Siren,

  // Tutorial prompts
  TutorialStarted = 1400, PromptWelcome, PromptWall, PromptWave, PromptCard, PromptWeapon, PromptBoss,
  PromptPause, PromptSpeed, PromptResult, PromptChest, PromptArmory, PromptGear, PromptStars, PromptCombine,
  PromptLoadout, PromptShop, PromptStamina, PromptVictory, PromptDefeat, TutorialFinished,
};
// clang-format on

}  // namespace Ostrel
