/*
 * Plans a battle's drops, releases them as waves fall, and pays them once. Init rolls the stars
 * and cuts each amount into a queue of shares; defeated waves move shares into running totals,
 * which feed earnedDrops. SettleOutcome turns earnedDrops into the payout, and from then on the
 * set payout makes the stage's events do nothing. Each grant also rewrites the profile's record of
 * rewards to show.
 */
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
  // Pointers to members let one static table name the queue and the total of each currency.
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
  // 17 in 5 parts becomes 3, 3, 3, 3 and 5, so the sum is kept.
  shares.back() += number % parts;
  return shares;
}

int DropManager::RandomizeNumStars() {
  const float roll = Random::Value();
  // One roll is held against all chances: 0.1 is within 1.0, 0.3 and 0.15 and gives 3 stars, while
  // 0.5 gives 1.
  return static_cast<int>(std::ranges::count_if(starChances, [&](float chance) { return chance >= roll; }));
}

void DropManager::Init(Game::Stage& stage) {
  waveCount_ = stage.WaveCount;
  // A payout left from an earlier battle would make the wave events and SettleOutcome return
  // early.
  payout.reset();
  stage.AddListener(*this);
  SetupDrops(GetCurrentDrop(stage.StageNumber));
}

void DropManager::SetupDrops(const StageEconomy::Drop& drop) {
  // The stage's star amount caps the roll; at 0 nothing is rolled.
  numStars = drop.star > 0 ? std::min(RandomizeNumStars(), drop.star) : 0;
  StageEconomy::Drop won = drop;
  won.star = numStars;
  maxDrops = StagePayout::DropsOf(won);
  earnedDrops = {{CurrencyTypes::GOLD, {minGold}}};

  const int parts = std::min(waveCount_, kMaxShares);
  // minGold is already in the running total, so only the rest is shared out: 130 gold in 10 parts
  // makes shares of 10 on top of the 30.
  waveDrops_gold = DivideIntIntoParts(drop.gold - minGold, parts);
  waveDrops_exp = DivideIntIntoParts(drop.exp, parts);
  waveDrops_bp = DivideIntIntoParts(drop.blueprint, parts);
  // No more parts than pieces, so 3 materials over 10 waves are three shares of 1 rather than nine
  // of 0 and one of 3.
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
    // A share is certain once the queue is as long as the waves remaining. With 10 waves and index
    // 8, remaining is 2: a queue of 2 pays now, a queue of 1 depends on its chance.
    const bool pays = std::ssize(shares) >= remaining || Random::Value() < share.chance;
    if (pays && !shares.empty()) {
      aggregated += shares.front();
      shares.pop_front();
    }
    // A total of 0 gets no entry, so a currency that has paid nothing is absent from earnedDrops.
    if (aggregated > 0) earnedDrops[share.currency] = {aggregated};
  }
}

void DropManager::OnAllWavesDefeated() {
  // Covers whatever the rolls left in the queues, and brings in the full amounts whatever the
  // order of the shares.
  if (!payout) earnedDrops = maxDrops;
}

const DropManager::Payout& DropManager::SettleOutcome(bool win, int stageNumber, float completion) {
  if (payout) return *payout;
  Ostrel::PlayerProfile& profile = Ostrel::PlayerProfile::instance();
  const Ostrel::Exchange exchange;
  // The stage is won before anything is paid, so that every grant of the payout is reported with the stages
  // won counting this one.
  if (win) profile.progression->CompleteStage(stageNumber, completion);
  payout = StagePayout::Pay(earnedDrops, stageNumber);
  payout->win = win;
  ShowAtNextStart(false);
  return *payout;
}

void DropManager::GrantDoubledDrops() const {
  if (!payout) return;
  Ostrel::PlayerWallet& wallet = *Ostrel::PlayerProfile::instance().wallet;
  const Ostrel::Exchange exchange;
  for (const auto& [currency, drop] : payout->drops) {
    // Only the wallet gains here; the payout keeps its single amounts, which ShowAtNextStart
    // doubles for display.
    if (IsDoubled(currency)) wallet.GainCurrency(drop.amount, currency, drop.subID);
  }
  ShowAtNextStart(true);
}

// Until the result screen has counted it up, a start shows it instead.
void DropManager::ShowAtNextStart(bool doubled) const {
  Ostrel::ProfileData& data = *Ostrel::PlayerProfile::instance().profileData;
  // Emptied first, so the doubled record replaces the one written by SettleOutcome instead of
  // adding to it.
  data.rewardsToShow = {};
  for (const CurrencyTypes currency : StagePayout::kOrder) {
    const auto drop = payout->drops.find(currency);
    // Stars are recorded below as items by their UID, so their amount is left out here.
    if (drop == payout->drops.end() || currency == CurrencyTypes::STARS) continue;
    const int amount = doubled && IsDoubled(currency) ? 2 * drop->second.amount : drop->second.amount;
    data.rewardsToShow.currencies.emplace_back(amount, currency, drop->second.subID);
  }
  for (const Ostrel::ItemPtr& star : payout->stars) data.rewardsToShow.items.push_back(star->itemUID);
  data.Save();
}
