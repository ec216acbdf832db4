/*
 * Keeps a list of currency amounts, changes it through gains and payments, and tops up
 * regenerating currencies from a ticker. Changes to the amounts end in Commit, which saves the
 * wallet and then tells the listeners. Load registers the tick, which compares the clock with a
 * stored time for each currency, so regeneration needs no count of ticks.
 */
#include "player/wallet/player_wallet.h"

#include "foundation/text.h"
#include "foundation/time/custom_ticker.h"
#include "player/lookup.h"
#include "player/profile/player_profile.h"

namespace Ostrel {
namespace {

constexpr float kTickSeconds = 1;
constexpr float kBoughtStaminaSpeedup = 10;
// Keeps the arithmetic on dates in range, whatever the sheet says.
constexpr double kLongestRegenSeconds = 1e9;

TimeSpan RegenInterval(const CurrencyInfo& info) {
  const ProfileData* profile = PlayerProfile::instance().profileData.get();
  const bool spedUp = info.currencyType == CurrencyTypes::STAMINA && profile && profile->boughtStaminaSpeed;
  const double seconds = spedUp ? info.regen / kBoughtStaminaSpeedup : info.regen;
  // The cap comes before the rounding, so that a huge number of seconds cannot overflow TimeSpan.
  // The lower bound of one unit matters as well, since Regenerate divides by the interval. With
  // the speed bought, a stamina regen of 300 seconds becomes 30.
  const std::chrono::duration<double> interval(std::min(seconds, kLongestRegenSeconds));
  return std::max(std::chrono::round<TimeSpan>(interval), TimeSpan(1));
}

}  // namespace

std::unique_ptr<PlayerWallet> PlayerWallet::Load() {
  auto wallet = SaveFile(walletSavePath).LoadOrMakeNew<PlayerWallet>();
  CustomTicker::instance().RegisterTicker({*wallet, &PlayerWallet::TickCurrencyRegen});
  wallet->ApplyStartValues();
  return wallet;
}

void PlayerWallet::Save() { SaveFile(walletSavePath).Save(*this); }

void PlayerWallet::DeleteLocalFiles() { SaveFile(walletSavePath).Delete(); }

void PlayerWallet::ApplyStartValues() {
  for (const CurrencyInfo& info : ItemLibrary::instance().currencyInfoList) {
    // An entry spent down to 0 stays in the list, so its start value is not granted a second time.
    if (info.startValue > 0 && !FindBy(currencies, &Currency::GetCurrencyType, info.currencyType)) {
      GainCurrency(info.startValue, info.currencyType);
    }
  }
}

void PlayerWallet::GainCurrency(int amount, CurrencyTypes type, std::string_view subType) {
  GainCurrency(Currency::TypeToID(type, subType), amount);
}

void PlayerWallet::GainCurrency(std::string_view currencyID, int amount) {
  Currency gain;
  gain.ID = currencyID;
  gain.amount = amount;

  Exchange::CheckChange(walletSavePath, "{} {:+}", gain.ID, amount);
  if (Currency* entry = FindBy(currencies, &Currency::ID, gain.ID)) {
    // A sum beyond the range of int stops at its limit instead of wrapping round. The event below
    // still carries the amount asked for.
    entry->amount = SaturatingAdd(entry->amount, amount);
    Commit();
    onEarned.Raise(gain);
  } else {
    currencies.push_back(gain);
    Commit();
  }
}

int PlayerWallet::GetAmount(CurrencyTypes type, std::string_view subID) const {
  const Currency* entry = FindBy(currencies, &Currency::ID, Currency::TypeToID(type, subID));
  return entry ? entry->amount : 0;
}

bool PlayerWallet::CanAfford(int amount, CurrencyTypes type, std::string_view subID) const {
  // A currency without an entry counts as 0, so a cost of 0 is affordable here even then. Spend
  // then returns true without a change or an event.
  return GetAmount(type, subID) >= amount;
}

bool PlayerWallet::CanAfford(const Price& price) const {
  return std::ranges::all_of(price.ToCurrencies(), [this](const Currency& cost) {
    const auto fallsShort = [&](const Currency& entry) {
      return entry.ID == cost.ID && entry.amount < cost.amount;
    };
    // The lookup is needed because none_of is also true when the wallet has no entry for the cost.
    // A price without costs is affordable.
    return FindBy(currencies, &Currency::ID, cost.ID) && std::ranges::none_of(currencies, fallsShort);
  });
}

bool PlayerWallet::Spend(int amount, CurrencyTypes type, std::string_view subID) {
  if (!CanAfford(amount, type, subID)) return false;

  const Currency cost(amount, type, subID);
  if (Currency* entry = FindBy(currencies, &Currency::ID, cost.ID)) {
    Exchange::CheckChange(walletSavePath, "{} spent {}", cost.ID, amount);
    entry->amount = SaturatingSubtract(entry->amount, amount);
    Commit();
    onSpent.Raise(cost);
  }
  return true;
}

bool PlayerWallet::Spend(const Price& price) {
  if (!CanAfford(price)) return false;

  // Events wait until the loop is over: a listener that gained a new currency would grow the list
  // while it is being walked.
  std::vector<Currency> spent;
  Exchange::CheckChange(walletSavePath, "price {} paid", price.ID);
  for (const Currency& cost : price.ToCurrencies()) {
    for (Currency& entry : currencies) {
      if (entry.ID != cost.ID) continue;
      entry.amount -= cost.amount;
      spent.push_back(cost);
    }
  }
  for (const Currency& cost : spent) onSpent.Raise(cost);
  Commit();
  return true;
}

float PlayerWallet::TickCurrencyRegen() {
  Exchange::MakeApart([this] {
    for (const CurrencyInfo& info : ItemLibrary::instance().currencyInfoList) {
      if (info.regen > 0) Regenerate(info);
    }
  });
  return kTickSeconds;
}

void PlayerWallet::Regenerate(const CurrencyInfo& info) {
  const DateTime now = DateTime::Now();
  const TimeSpan interval = RegenInterval(info);
  const auto lastStep = regenTimestamps.find(info.currencyType);
  // A clock that was once set ahead leaves a time still to come, which would stop regeneration until then.
  // Counting from now grants nothing, so it is no way round the wait.
  if (lastStep != regenTimestamps.end() && lastStep->second > now + interval) lastStep->second = now;
  const DateTime firstDue = lastStep != regenTimestamps.end() ? lastStep->second + interval : now;
  // Whole intervals past the first due time, plus that first one. With an interval of 30 seconds
  // and the last step 90 seconds ago, the first was due 60 seconds ago, so 60 / 30 + 1 = 3 are
  // due. Without a stored time the first is due now, which gives 1.
  const std::int64_t due = firstDue <= now ? (now - firstDue) / interval + 1 : 0;
  // An amount above the maximum, say 120 of 100, leaves room 0 and not -20, so regeneration never
  // takes anything away.
  const int room = std::max(SaturatingSubtract(info.regenMax, GetAmount(info.currencyType)), 0);

  if (room > 0) onRegenTimer.Raise(info, FormatTime(firstDue + due * interval - now));
  if (due == 0) return;

  // The time moves on even when there is no room, so that no backlog builds up at the maximum.
  regenTimestamps[info.currencyType] = now;
  // With 3 due and room for 2, 2 are granted. With no room this still runs with 0, and its Commit
  // saves the new time.
  GainCurrency(std::min(TruncateToInt(due), room), info.currencyType);
}

std::string PlayerWallet::FormatTime(TimeSpan timeSpan) {
  // One hour, two minutes and five seconds split into 1, 2 and 5, and give "02m 05s".
  const std::chrono::hh_mm_ss time(timeSpan);
  return FormatText("{0:D2}m {1:D2}s", time.minutes().count(), time.seconds().count());
}

void PlayerWallet::Commit() {
  SaveFile(walletSavePath).SaveChecked(*this);
  onWalletDidChange.Raise();
}

}  // namespace Ostrel
