// The player's experience, name, settings, counters and daily caps. Whoever changes a field saves the record.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/date_time.h"
#include "foundation/data/serializable_dictionary.h"
#include "player/profile/experience_table.h"
#include "player/save/save_file.h"
#include "player/wallet/currency.h"

namespace Ostrel {

// Limits a rewarded ad to so many a day.
struct AdFrequencyCapInfo {
  // Starts the count afresh when the last ad was watched before today.
  void Refresh();

  std::string ID;
  int dailyMaxCount = 0;
  int count = 0;
  DateTime lastTimeWatched;
};

// What a battle paid and the player has not yet seen counted up. The payout itself is granted with the
// battle's outcome; a start that finds this shows it.
struct RewardsToShow {
  bool empty() const { return currencies.empty() && items.empty(); }

  std::vector<Currency> currencies;  // experience as EXPERIENCE
  std::vector<std::string> items;    // the itemUIDs of the star items
};

class ProfileData {
 public:
  static constexpr std::string_view profileSavePath = "/profile.save";

  ProfileData();

  static std::unique_ptr<ProfileData> Load();
  void Save();
  static void DeleteLocalFiles();

  int level() const { return expTable.LookupLevel(experience); }
  void IncreaseSessionCounter();

  std::string gameVersion{kVersionNotSet};
  // By product: when its once-a-day ad was last watched.
  ProjectTools::SerializableDictionary<std::string, DateTime> adDailyOneTimeFrequencyCaps;
  // By product: the claims towards a star chest's guaranteed rarity.
  ProjectTools::SerializableDictionary<std::string, int> starChestClaimCounters;
  std::vector<int> interactionGiftsClaimed;
  std::vector<int> stageProgression;  // unused, but part of the file
  ProjectTools::SerializableDictionary<std::string, AdFrequencyCapInfo> adFrequencyCapInfoList;
  ExperienceTable expTable;
  std::string playerName;
  int experience = 0;
  bool autoModeActive = false;
  int sessionCounter = 0;
  DateTime firstInstallDateUTC = DateTime::UtcNow();
  float fastForwardTimeLeft = 0;
  bool boughtFastForward = false;
  bool boughtStaminaSpeed = false;
  bool musicOn = true;
  bool soundSFXOn = true;
  RewardsToShow rewardsToShow;
  // The newest purchases granted for real money, by the store's names for them.
  std::vector<std::string> grantedPurchases;
};

}  // namespace Ostrel
