#include "player/profile/player_profile.h"

#include "engine/core/world.h"
#include "foundation/text/rounding.h"
#include "player/lookup.h"
#include "player/upgrades/ingame_upgrade_manager.h"
#include "services/reporting/analytics_service.h"
#include "services/reporting/attribution_service.h"
#include "services/store/in_app_purchase_handler.h"

namespace Ostrel {
namespace {

// Before analytics is enabled, the adapter refuses the event with an error line.
auto ReportThrough(decltype(&AnalyticsService::EarnCurrency) send) {
  return [send](const Currency& currency) {
    const PlayerProfile& profile = PlayerProfile::instance();
    (AnalyticsService::Instance().*send)(currency.ID, currency.amount, profile.level(),
                                         profile.progression->GetLastUnlockedStage());
  };
}

constexpr std::size_t kPurchasesRemembered = 20;

// The first of these columns with an amount is a level's reward. That of crystals pays energy.
constexpr std::pair<int Price::*, CurrencyTypes> kRewardColumns[] = {
    {&Price::gold, CurrencyTypes::GOLD},       {&Price::platinum, CurrencyTypes::PLATINUM},
    {&Price::Tech, CurrencyTypes::TECH},       {&Price::stamina, CurrencyTypes::STAMINA},
    {&Price::crystals, CurrencyTypes::ENERGY},
};

}  // namespace

PlayerProfile& PlayerProfile::instance() { return WorldState<PlayerProfile>(); }

bool PlayerProfile::isInitialized() {
  const PlayerProfile& profile = instance();
  return profile.profileData && profile.wallet && profile.inventory && profile.loadouts;
}

PlayerProfile& PlayerProfile::EnsureInitialized() {
  if (!isInitialized()) instance().Initialize();
  return instance();
}

void PlayerProfile::Initialize() {
  ItemLibrary::instance().Load();
  // What the loading puts right or makes new, in any of the records, is one commit, and no handler's.
  Exchange::MakeApart([this] {
    profileData = ProfileData::Load();
    wallet = PlayerWallet::Load();
    inventory = std::make_unique<PlayerInventory>();
    inventory->Load();
    loadouts = LoadoutController::Load();
    inventory->SeatWornTwins(*loadouts);
    progression = PlayerProgression::Load();
  });
  IngameUpgradeManager::instance().Load();

  wallet->onEarned.Subscribe(ReportThrough(&AnalyticsService::EarnCurrency));
  wallet->onSpent.Subscribe(ReportThrough(&AnalyticsService::SpendCurrency));
  AttributionService::SetFirstInstallTimeSource(
      [] { return instance().profileData->firstInstallDateUTC.instant(); });
  InAppPurchaseHandler::KeepLedger({
      .wasGranted =
          [](const std::string& transaction) {
            const std::vector<std::string>& granted = instance().profileData->grantedPurchases;
            return std::ranges::find(granted, transaction) != granted.end();
          },
      .grant =
          [](const std::string& transaction, const std::function<bool()>& grant) {
            bool granted = false;
            const bool saved = Exchange::Make([&] {
              granted = grant();
              if (!granted) return;
              std::vector<std::string>& noted = instance().profileData->grantedPurchases;
              noted.push_back(transaction);
              // A store reports again only what it has not completed. One it still holds pending, as when its
              // grant's save failed, is kept however many come after it, and so is this one.
              const std::vector<std::string> pending = InAppPurchaseHandler::PendingTransactions();
              while (noted.size() > kPurchasesRemembered) {
                const auto oldest = std::find_if(noted.begin(), noted.end() - 1, [&](const std::string& id) {
                  return std::ranges::find(pending, id) == pending.end();
                });
                if (oldest == noted.end() - 1) break;
                noted.erase(oldest);
              }
              instance().profileData->Save();
            });
            return granted && saved;
          },
      .allSaved = &Exchange::AllSaved,
  });
}

void PlayerProfile::Save() {
  Exchange::Make([this] {
    profileData->Save();
    wallet->Save();
    inventory->Save();
    loadouts->Save();
  });
}

void PlayerProfile::DeleteLocalFiles() {
  ProfileData::DeleteLocalFiles();
  PlayerInventory::DeleteLocalFiles();
  LoadoutController::DeleteLocalFiles();
  PlayerWallet::DeleteLocalFiles();
  PlayerProgression::DeleteLocalFiles();
}

int PlayerProfile::level() const { return profileData ? profileData->level() : 1; }

void PlayerProfile::GainExp(int exp) {
  const int levelBefore = level();
  profileData->experience = SaturatingAdd(profileData->experience, exp);
  if (level() > levelBefore) OnLevelUp.Raise();
  for (int reached = levelBefore + 1; reached <= level(); ++reached) {
    if (const std::optional<Currency> reward = LevelReward(reached)) {
      wallet->GainCurrency(reward->ID, reward->amount);
    }
  }
  onGainExp.Raise(exp);
  profileData->Save();
}

std::optional<Currency> PlayerProfile::LevelReward(int level) const {
  if (FindBy(ItemLibrary::instance().weaponList, &LibraryWeapon::unlockLevel, level)) return std::nullopt;
  const std::optional<Price> row = profileData->expTable.GetReward(level);
  if (!row) return std::nullopt;
  // A row without any amount pays nothing, under a name of its own.
  Currency reward;
  reward.ID = Currency::TypeToID(CurrencyTypes::UNKNOWN);
  for (const auto& [column, currency] : kRewardColumns) {
    if ((*row).*column > 0) {
      reward.ID = Currency::TypeToID(currency);
      reward.amount = (*row).*column;
      break;
    }
  }
  return reward;
}

float PlayerProfile::GetLevelupProgress() const {
  return profileData->expTable.LookupLevelupProgress(profileData->experience);
}

float PlayerProfile::GetLevelupProgressFromPrevLvl() const {
  return profileData->expTable.LookupLevelupProgressFromPrevLvl(profileData->experience);
}

int PlayerProfile::GetLevelBeforeExp(int exp) const {
  return profileData->expTable.LookupLevel(ExperienceBefore(exp));
}

float PlayerProfile::GetLevelupProgressBeforeExp(int exp) const {
  return profileData->expTable.LookupLevelupProgress(ExperienceBefore(exp));
}

int PlayerProfile::ExperienceBefore(int exp) const {
  return std::max(SaturatingSubtract(profileData->experience, exp), 0);
}

}  // namespace Ostrel
