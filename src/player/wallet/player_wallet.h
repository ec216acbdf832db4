// The player's currencies: gained, spent, regenerated over time, and saved after every change.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/storage/date_time.h"
#include "foundation/data/serializable_dictionary.h"
#include "player/library/currency_info.h"
#include "player/library/price.h"
#include "player/save/save_file.h"
#include "player/wallet/currency.h"

namespace Ostrel {

class PlayerWallet : public Tracked {
 public:
  static constexpr std::string_view walletSavePath = "/wallet.save";

  // Also starts the regeneration tick.
  static std::unique_ptr<PlayerWallet> Load();
  void Save();
  static void DeleteLocalFiles();

  // Grants its start value to every currency that the wallet has never held.
  void ApplyStartValues();

  void GainCurrency(int amount, CurrencyTypes type, std::string_view subType = {});
  void GainCurrency(std::string_view currencyID, int amount);

  int GetAmount(CurrencyTypes type, std::string_view subID = {}) const;
  bool CanAfford(int amount, CurrencyTypes type, std::string_view subID = {}) const;
  bool CanAfford(const Price& price) const;
  // All or nothing: false, and no change, when the wallet cannot afford it.
  bool Spend(int amount, CurrencyTypes type, std::string_view subID = {});
  bool Spend(const Price& price);

  // Grants what is due, also for the time the app was closed. Returns the seconds to the next tick.
  float TickCurrencyRegen();
  // As in "05m 07s"; hours are not shown.
  static std::string FormatTime(TimeSpan timeSpan);

  std::string gameVersion{kVersionNotSet};
  std::vector<Currency> currencies;
  ProjectTools::SerializableDictionary<CurrencyTypes, DateTime> regenTimestamps;
  ProjectTools::SerializableDictionary<CurrencyTypes, DateTime> timerTimestamps;

  Event<> onWalletDidChange;
  // Every tick, for each regenerating currency below its maximum: the time to its next unit, ready to show.
  Event<const CurrencyInfo&, const std::string&> onRegenTimer;
  // What analytics is told of: every spending, and every gain but the first of its currency.
  Event<const Currency&> onEarned;
  Event<const Currency&> onSpent;

 private:
  void Regenerate(const CurrencyInfo& info);
  void Commit();
};

}  // namespace Ostrel
