/*
 * Sorts triggers into categories by their number, using a table of range starts.
 */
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

// Drops each run's first argument and joins the members of all runs into one array.
#define OSTREL_LIST_RUN(first, ...) __VA_ARGS__,
constexpr SoundEffectTriggerType kDeclaredMembers[] = {OSTREL_SOUND_EFFECT_TRIGGER_RUNS(OSTREL_LIST_RUN)};
#undef OSTREL_LIST_RUN
// `GetTriggersByCategory` keeps this order, so its rising result depends on it.
static_assert(std::ranges::is_sorted(kDeclaredMembers));

}  // namespace

SoundEffectTriggerCategory GetCategoryForTrigger(SoundEffectTriggerType trigger) {
  SoundEffectTriggerCategory found = General;
  for (const auto& [first, category] : kCategoryFrom) {
    // The last entry not above the number wins, so the table must rise: 945 passes 940 but not 969
    // and gives `LoadoutScreenSounds`. Below 200 `General` stands.
    if (static_cast<int>(trigger) >= first) found = category;
  }
  return found;
}

std::vector<SoundEffectTriggerType> GetTriggersByCategory(SoundEffectTriggerCategory category) {
  // Put in for every category, so the result is never empty.
  std::vector triggers = {Undefined};
  for (const SoundEffectTriggerType trigger : kDeclaredMembers) {
    if (GetCategoryForTrigger(trigger) == category) triggers.push_back(trigger);
  }
  return triggers;
}

}  // namespace Ostrel::SoundEffectTriggerUtils
