#include "services/sound_triggers/sound_effect_trigger.h"

namespace Ostrel::SoundEffectTriggerUtils {
namespace {

using enum SoundEffectTriggerType;
using enum SoundEffectTriggerCategory;

// Each category holds the numbers from its own up to the next entry's.
constexpr std::pair<int, SoundEffectTriggerCategory> kCategoryFrom[] = {
    {200, PlayerSounds},
    {300, WeaponSounds},
    {600, Pickups},
    {800, General},
    {850, UISounds},
    {930, UnboxingScreenSounds},
    {940, LoadoutScreenSounds},
    {969, UISounds},
    {970, CraftingScreenSounds},
    {979, ResultScreenSounds},
    {1000, BuffSounds},
    {1200, UISounds},
    {1300, General},
    {1400, Tutorial},
    {1499, General},
};

// The first and the last member of each run of consecutive numbers, in rising order.
constexpr std::pair<SoundEffectTriggerType, SoundEffectTriggerType> kDeclaredRuns[] = {
    {RoundCountdown, WallRepaired},         {PlayerSpawned, OverdriveRefused},
    {CannonEquipped, TeslaEmpty},           {CoinDropped, CrateExpired},
    {ButtonPressed, SettingsLeft},          {PopupOpened, PopupCancelled},
    {ChestLanded, PrizeCollected},          {GearSelected, LoadoutUnlocked},
    {NotificationShown, NotificationShown}, {CraftStarted, CombineFailed},
    {VictoryShown, RecordBroken},           {HasteApplied, BurnExpired},
    {PurchaseStarted, GiftClaimed},         {WindGust, Siren},
    {TutorialStarted, TutorialFinished},
};

}  // namespace

SoundEffectTriggerCategory GetCategoryForTrigger(SoundEffectTriggerType trigger) {
  SoundEffectTriggerCategory found = General;
  for (const auto& [first, category] : kCategoryFrom) {
    if (static_cast<int>(trigger) >= first) found = category;
  }
  return found;
}

std::vector<SoundEffectTriggerType> GetTriggersByCategory(SoundEffectTriggerCategory category) {
  std::vector triggers = {Undefined};
  for (const auto& [first, last] : kDeclaredRuns) {
    for (int number = static_cast<int>(first); number <= static_cast<int>(last); ++number) {
      const auto trigger = static_cast<SoundEffectTriggerType>(number);
      if (GetCategoryForTrigger(trigger) == category) triggers.push_back(trigger);
    }
  }
  return triggers;
}

}  // namespace Ostrel::SoundEffectTriggerUtils
