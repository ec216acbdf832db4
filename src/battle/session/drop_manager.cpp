#include "battle/session/drop_manager.h"

#include "battle/session/stage.h"

namespace {

constexpr std::array kStarChances{1.0f, 0.3f, 0.15f, 0.075f, 0.025f};
constexpr int kMaxShares = 10;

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
  return static_cast<int>(std::ranges::count_if(kStarChances, [&](float chance) { return chance >= roll; }));
}

void DropManager::Init(Game::Stage& stage) {
  waveCount_ = stage.WaveCount;
  stage.AddListener(*this);
  SetupDrops(GetCurrentDrop(stage.StageNumber));
}

void DropManager::SetupDrops(const StageEconomy::Drop& drop) {
  using enum Ostrel::CurrencyTypes;
  const int numStars = drop.star > 0 ? std::min(RandomizeNumStars(), drop.star) : 0;

  maxDrops = {{GOLD, {drop.gold}},
              {EXPERIENCE, {drop.exp}},
              {MATERIALS, {drop.material}},
              {BLUEPRINTS, {drop.blueprint}},
              {STARS, {numStars}}};
  std::erase_if(maxDrops, [](const auto& entry) { return entry.second.amount <= 0; });
  earnedDrops = {{GOLD, {minGold}}};

  const int parts = std::min(waveCount_, kMaxShares);
  payouts_ = {
      {GOLD, 0.75f, DivideIntIntoParts(drop.gold - minGold, parts), minGold},
      {EXPERIENCE, 0.5f, DivideIntIntoParts(drop.exp, parts)},
      {BLUEPRINTS, 0.75f, DivideIntIntoParts(drop.blueprint, parts)},
      {MATERIALS, 0.25f, DivideIntIntoParts(drop.material, std::min(drop.material, waveCount_))},
      {STARS, 0.25f, DivideIntIntoParts(numStars, std::min(numStars, waveCount_))},
  };
}

void DropManager::OnWaveDefeated(int waveIndex) {
  const int remaining = waveCount_ - waveIndex;
  for (Payout& payout : payouts_) {
    const bool pays = std::ssize(payout.shares) >= remaining || Random::Value() < payout.chance;
    if (pays && !payout.shares.empty()) {
      payout.aggregated += payout.shares.front();
      payout.shares.pop_front();
    }
    if (payout.aggregated > 0) earnedDrops[payout.currency] = {payout.aggregated};
  }
}
