#include "battle/session/drop_manager.h"

#include "battle/session/stage.h"
#include "player/profile/player_profile.h"

namespace {

using Ostrel::CurrencyTypes;

constexpr int kMaxShares = 10;

// One currency's way to the player, wave by wave.
struct Share {
  CurrencyTypes currency;
  float chance;  // of a share, while fewer shares than waves are left
  std::deque<int> DropManager::*shares;
  int DropManager::*aggregated;
};

}  // namespace

DropManager& DropManager::Instance() {
  Ref<DropManager>& instance = InstanceOf<DropManager>();
  if (!instance) instance = SceneObject::Create("DropManager").Add<DropManager>();
  return *instance;
}

std::deque<int> DropManager::DivideIntIntoParts(int number, int parts) {
  parts = std::max(parts, 1);
  std::deque<int> shares(parts, number / parts);
  shares.back() += number % parts;
  return shares;
}

int DropManager::RandomizeNumStars() {
  const float roll = Random::Value();
  return static_cast<int>(std::ranges::count_if(starChances, [&](float chance) { return chance >= roll; }));
}

void DropManager::Init(Game::Stage& stage) {
  waveCount_ = stage.WaveCount;
  payout.reset();
  stage.AddListener(*this);
  SetupDrops(GetCurrentDrop(stage.StageNumber));
}

void DropManager::SetupDrops(const StageEconomy::Drop& drop) {
  using enum CurrencyTypes;
  numStars = drop.star > 0 ? std::min(RandomizeNumStars(), drop.star) : 0;

  maxDrops = {{GOLD, {drop.gold}},
              {EXPERIENCE, {drop.exp}},
              {MATERIALS, {drop.material}},
              {BLUEPRINTS, {drop.blueprint}},
              {STARS, {numStars}}};
  std::erase_if(maxDrops, [](const auto& entry) { return entry.second.amount <= 0; });
  earnedDrops = {{GOLD, {minGold}}};

  const int parts = std::min(waveCount_, kMaxShares);
  waveDrops_gold = DivideIntIntoParts(drop.gold - minGold, parts);
  waveDrops_exp = DivideIntIntoParts(drop.exp, parts);
  waveDrops_bp = DivideIntIntoParts(drop.blueprint, parts);
  waveDrops_mat = DivideIntIntoParts(drop.material, std::min(drop.material, waveCount_));
  waveDrops_stars = DivideIntIntoParts(numStars, std::min(numStars, waveCount_));
  aggregatedGold = minGold;
  aggregatedExp = aggregatedBp = aggregatedMat = aggregatedStars = 0;
}

void DropManager::OnWaveDefeated(int waveIndex) {
  if (payout) return;
  using enum CurrencyTypes;
  static constexpr Share kShares[] = {
      {GOLD, 0.75f, &DropManager::waveDrops_gold, &DropManager::aggregatedGold},
      {EXPERIENCE, 0.5f, &DropManager::waveDrops_exp, &DropManager::aggregatedExp},
      {BLUEPRINTS, 0.75f, &DropManager::waveDrops_bp, &DropManager::aggregatedBp},
      {MATERIALS, 0.25f, &DropManager::waveDrops_mat, &DropManager::aggregatedMat},
      {STARS, 0.25f, &DropManager::waveDrops_stars, &DropManager::aggregatedStars},
  };
  const int remaining = waveCount_ - waveIndex;
  for (const Share& share : kShares) {
    std::deque<int>& shares = this->*share.shares;
    int& aggregated = this->*share.aggregated;
    const bool pays = std::ssize(shares) >= remaining || Random::Value() < share.chance;
    if (pays && !shares.empty()) {
      aggregated += shares.front();
      shares.pop_front();
    }
    if (aggregated > 0) earnedDrops[share.currency] = {aggregated};
  }
}

void DropManager::OnAllWavesDefeated() {
  if (!payout) earnedDrops = maxDrops;
}

// The draws come in the order in which the result screen shows the drops: the material's kind, the
// blueprint's, how many stars, and then each star's rank and kind.
DropManager::Payout DropManager::FixPayout(bool win, int stageNumber) {
  Ostrel::PlayerInventory& inventory = *Ostrel::PlayerProfile::instance().inventory;
  const int playerLevel = Ostrel::PlayerProfile::instance().level();
  Payout fixed{.win = win, .drops = earnedDrops};
  std::erase_if(fixed.drops, [](const auto& entry) { return entry.second.amount <= 0; });
  if (auto found = fixed.drops.find(CurrencyTypes::MATERIALS); found != fixed.drops.end())
    found->second.subID = inventory.GetRandomMaterialID();
  if (auto found = fixed.drops.find(CurrencyTypes::BLUEPRINTS); found != fixed.drops.end())
    found->second.subID = inventory.GetRandomBlueprintID();
  if (const auto found = fixed.drops.find(CurrencyTypes::STARS); found != fixed.drops.end()) {
    const int count = Random::Range(1, found->second.amount + 1);
    for (int star = 0; star < count; ++star) {
      const int rarity = StageEconomy::GetRandomStarLevelForStage(stageNumber);
      // A rank that no star kind has yet is skipped.
      if (Ostrel::ItemPtr item = Ostrel::ItemLibrary::instance().CreateRandomStarItem(rarity, playerLevel))
        fixed.stars.push_back(std::move(item));
    }
  }
  return fixed;
}

const DropManager::Payout& DropManager::SettleOutcome(bool win, int stageNumber, float completion) {
  if (payout) return *payout;
  payout = FixPayout(win, stageNumber);

  Ostrel::PlayerProfile& profile = Ostrel::PlayerProfile::instance();
  const Ostrel::Exchange exchange;
  for (const auto& [currency, drop] : payout->drops) {
    if (currency == CurrencyTypes::EXPERIENCE) {
      profile.GainExp(drop.amount);
    } else if (currency != CurrencyTypes::STARS) {
      profile.wallet->GainCurrency(drop.amount, currency, drop.subID);
    }
  }
  for (const Ostrel::ItemPtr& star : payout->stars) profile.inventory->ReceiveItem(star, true);
  if (win) profile.progression->CompleteStage(stageNumber, completion);

  // Until the result screen has counted it up, a start shows it instead.
  Ostrel::RewardsToShow& shown = profile.profileData->rewardsToShow;
  shown = {};
  for (const auto& [currency, drop] : payout->drops) {
    if (currency != CurrencyTypes::STARS) shown.currencies.emplace_back(drop.amount, currency, drop.subID);
  }
  for (const Ostrel::ItemPtr& star : payout->stars) shown.items.push_back(star->itemUID);
  profile.profileData->Save();
  return *payout;
}

void DropManager::GrantDoubledDrops() const {
  if (!payout) return;
  Ostrel::PlayerWallet& wallet = *Ostrel::PlayerProfile::instance().wallet;
  const Ostrel::Exchange exchange;
  for (const auto& [currency, drop] : payout->drops) {
    if (currency == CurrencyTypes::GOLD || currency == CurrencyTypes::MATERIALS ||
        currency == CurrencyTypes::BLUEPRINTS)
      wallet.GainCurrency(drop.amount, currency, drop.subID);
  }
}
