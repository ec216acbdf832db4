// The numbered sound-effect triggers. The range that a number lies in gives its category.
#pragma once

namespace Ostrel {

// Runs of consecutive numbers in rising order, each its first number and then its members. The enum and the
// list of its members are both made from this one table.
// clang-format off
#define OSTREL_SOUND_EFFECT_TRIGGER_RUNS(RUN)                                                              \
  /* Rounds */                                                                                             \
  RUN(1, RoundCountdown, RoundStarted, RoundHalfway, RoundEnding, RoundWon, RoundLost, WaveCountdown,      \
      WaveStarted, WaveHalfway, WaveEnding, WaveWon, WaveLost, OvertimeCountdown, OvertimeStarted,         \
      OvertimeHalfway, OvertimeEnding, OvertimeWon, OvertimeLost, BossWarned, BossArrived, BossDefeated,   \
      WallBreached, WallRepaired)                                                                          \
  /* Player characters and their abilities */                                                              \
  RUN(200, PlayerSpawned, PlayerFootstep, PlayerJumped, PlayerLanded, PlayerHurt, PlayerHealed,            \
      PlayerDowned, PlayerRevived, PlayerCheered, PlayerTaunted, DashReady, DashCast, DashEnded,           \
      DashRefused, BarrierReady, BarrierCast, BarrierEnded, BarrierRefused, AirstrikeReady, AirstrikeCast, \
      AirstrikeEnded, AirstrikeRefused, OverdriveReady, OverdriveCast, OverdriveEnded, OverdriveRefused)   \
  /* Weapons */                                                                                            \
  RUN(300, CannonEquipped, CannonCharged, CannonFired, CannonHit, CannonMissed, CannonReloaded,            \
      CannonEmpty, CryoEquipped, CryoCharged, CryoFired, CryoHit, CryoMissed, CryoReloaded, CryoEmpty,     \
      RocketEquipped, RocketCharged, RocketFired, RocketHit, RocketMissed, RocketReloaded, RocketEmpty,    \
      MortarEquipped, MortarCharged, MortarFired, MortarHit, MortarMissed, MortarReloaded, MortarEmpty,    \
      GasEquipped, GasCharged, GasFired, GasHit, GasMissed, GasReloaded, GasEmpty, ShrapnelEquipped,       \
      ShrapnelCharged, ShrapnelFired, ShrapnelHit, ShrapnelMissed, ShrapnelReloaded, ShrapnelEmpty,        \
      MineEquipped, MineCharged, MineFired, MineHit, MineMissed, MineReloaded, MineEmpty, PulseEquipped,   \
      PulseCharged, PulseFired, PulseHit, PulseMissed, PulseReloaded, PulseEmpty, IonEquipped, IonCharged, \
      IonFired, IonHit, IonMissed, IonReloaded, IonEmpty, TeslaEquipped, TeslaCharged, TeslaFired,         \
      TeslaHit, TeslaMissed, TeslaReloaded, TeslaEmpty)                                                    \
  /* Pickups */                                                                                            \
  RUN(600, CoinDropped, CoinCollected, CoinExpired, CrystalDropped, CrystalCollected, CrystalExpired,      \
      AmmoDropped, AmmoCollected, AmmoExpired, MedkitDropped, MedkitCollected, MedkitExpired,              \
      BlueprintDropped, BlueprintCollected, BlueprintExpired, CrateDropped, CrateCollected, CrateExpired)  \
  /* Interface screens */                                                                                  \
  RUN(850, ButtonPressed, ButtonReleased, ButtonRefused, TabPressed, TabReleased, TabRefused,              \
      TogglePressed, ToggleReleased, ToggleRefused, SliderPressed, SliderReleased, SliderRefused,          \
      MenuEntered, MenuLeft, ShopEntered, ShopLeft, SettingsEntered, SettingsLeft)                         \
  RUN(903, PopupOpened, PopupClosed, PopupConfirmed, PopupCancelled)                                       \
  /* Unboxing */                                                                                           \
  RUN(930, ChestLanded, ChestShaken, ChestOpened, PrizeRevealed, RarePrizeRevealed, PrizeCollected)        \
  /* Loadouts */                                                                                           \
  RUN(940, GearSelected, GearEquipped, GearRemoved, GearLocked, GearUnlocked, StarSelected, StarEquipped,  \
      StarRemoved, StarLocked, StarUnlocked, LoadoutSelected, LoadoutEquipped, LoadoutRemoved,             \
      LoadoutLocked, LoadoutUnlocked)                                                                      \
  RUN(969, NotificationShown)                                                                              \
  /* Crafting */                                                                                           \
  RUN(970, CraftStarted, CraftFinished, CraftFailed, CombineStarted, CombineFinished, CombineFailed)       \
  /* Results */                                                                                            \
  RUN(979, VictoryShown, DefeatShown, ScoreCounted, ExperienceCounted, LevelGained, RewardShown,           \
      RewardDoubled, RecordBroken)                                                                         \
  /* Buffs */                                                                                              \
  RUN(1000, HasteApplied, HasteTicked, HasteExpired, ShieldApplied, ShieldTicked, ShieldExpired,           \
      RegenerationApplied, RegenerationTicked, RegenerationExpired, SlowApplied, SlowTicked, SlowExpired,  \
      FreezeApplied, FreezeTicked, FreezeExpired, StunApplied, StunTicked, StunExpired, PoisonApplied,     \
      PoisonTicked, PoisonExpired, ShredApplied, ShredTicked, ShredExpired, WeakenApplied, WeakenTicked,   \
      WeakenExpired, BurnApplied, BurnTicked, BurnExpired)                                                 \
  /* Purchases */                                                                                          \
  RUN(1200, PurchaseStarted, PurchaseCompleted, PurchaseFailed, GiftClaimed)                               \
  /* Ambience */                                                                                           \
  RUN(1300, WindGust, DistantThunder, RadioChatter, Siren)                                                 \
  /* Tutorial prompts */                                                                                   \
  RUN(1400, TutorialStarted, PromptWelcome, PromptWall, PromptWave, PromptCard, PromptWeapon, PromptBoss,  \
      PromptPause, PromptSpeed, PromptResult, PromptChest, PromptArmory, PromptGear, PromptStars,          \
      PromptCombine, PromptLoadout, PromptShop, PromptStamina, PromptVictory, PromptDefeat,                \
      TutorialFinished)
// clang-format on

#define OSTREL_DECLARE_RUN(first, head, ...) head = first, __VA_OPT__(__VA_ARGS__, )
// Inside a run only position sets a number. RUN(300, ...) holds ten weapons of seven members each,
// so CannonEquipped is 300, CryoEquipped 307 and RocketFired 316. A member put in the middle of a
// run moves the later ones of that run up by one, so a number kept outside the code would then
// name another trigger; one added at the end moves none. The underlying type is fixed as int, so a
// number from a gap between runs, such as 24, can still be cast to this type; it then equals no
// member.
enum class SoundEffectTriggerType : int {
  // Stands outside the table, so a list made from the table does not contain it. Zero is also what
  // a value-initialised SoundEffectTriggerType holds, so a trigger that was never chosen compares
  // equal to Undefined and to no real one. The first run starts at 1 and leaves this number free:
  // RoundCountdown is 1, and the run counts up to WallRepaired at 23. A run that began at 0 would
  // make its first member indistinguishable from Undefined.
  Undefined = 0,
  // The first member of a run gets the number and the rest follow bare, so RUN(903, ...) gives
  // PopupOpened = 903 and, by counting, PopupCancelled = 906. RUN(969, NotificationShown) has no
  // further members; __VA_OPT__ then drops the second part, which would otherwise leave a stray
  // comma. C++ lets two enumerators share a number, so a run that grows into the next one raises
  // no error. The room left differs: 969 is followed at once by CraftStarted at 970, crafting ends
  // at 975 with the results from 979, and those end at 986 with the buffs from 1000.
  OSTREL_SOUND_EFFECT_TRIGGER_RUNS(OSTREL_DECLARE_RUN)
};
#undef OSTREL_DECLARE_RUN

}  // namespace Ostrel
