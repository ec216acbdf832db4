/*
 * Answers what a stage costs, drops and holds in its chests, from a list parsed out of JSON when
 * the component is created. The static getters reach that list through InfoFor, which finds the
 * component by instance(), and fall back to fixed values when it yields nothing. Star ranks do not
 * come from the JSON: their chances are computed from a table of weights and the stage's bracket,
 * then handed to RollStarRank.
 */
#include "player/stages/stage_economy.h"

#include <cmath>

#include "engine/core/world.h"
#include "player/inventory/item_types.h"
#include "player/library/star_rank_roll.h"
#include "player/lookup.h"
#include "player/save/save_format.h"

namespace {

constexpr int kDefaultEnergyCost = 5;
constexpr int kStagesPerBracket = 5;

// A rank's weight is multiplied by its growth once for every bracket.
struct RankOdds {
  float weight;
  float growth;
};

// Listed from rank 1 upwards. The last two weights are 0, and no growth lifts them, so those ranks
// have no chance at any bracket.
constexpr RankOdds kRankOdds[Ostrel::kMaxStarRank] = {
    {68.3f, 0.95f}, {20.3f, 1}, {10.4f, 1.1f}, {0.9f, 1.2f}, {0.1f, 1.4f}, {0, 1.6f}, {0, 2},
};

// Null both when no StageEconomy exists and when the list has no such stage, so callers handle the
// two alike.
const StageEconomy::StageEconomyInfo* InfoFor(int stageID) {
  const StageEconomy* economy = StageEconomy::instance();
  if (!economy) return nullptr;
  return Ostrel::FindBy(economy->stageEconomyInfoList.stageEconomy, &StageEconomy::StageEconomyInfo::stageID,
                        stageID);
}

}  // namespace

StageEconomy* StageEconomy::instance() { return InstanceOf<StageEconomy>(); }

void StageEconomy::OnCreate() {
  InstanceOf<StageEconomy>() = this;
  if (Ostrel::SaveFormat::Read(StageEconomyJSON, stageEconomyInfoList) !=
      Ostrel::SaveFormat::ReadResult::Read) {
    Log::Error("failed to load stage economy json");
    // A failed read may leave some stages filled in. Clearing them makes all stages use the
    // defaults instead of a mixture.
    stageEconomyInfoList = {};
  }
}

StageEconomy::Drop StageEconomy::GetDropsForStage(int stageID) {
  if (const StageEconomyInfo* info = InfoFor(stageID)) return info->drops;

  Log::Info("WARNING DROPS FOR STAGE: {} NOT FOUND", stageID);
  return {.gold = 10, .exp = 10, .blueprint = 1};
}

int StageEconomy::GetEnergyCostForStage(int stageID) {
  if (const StageEconomyInfo* info = InfoFor(stageID)) return info->energyCost;

  Log::Info("WARNING ENERGY COST FOR STAGE: {} NOT FOUND", stageID);
  return kDefaultEnergyCost;
}

StageEconomy::CompletionChest StageEconomy::GetChestForStage(int stageID, int rewardLevel) {
  const StageEconomyInfo* info = InfoFor(stageID);
  if (const auto* chest = info ? Ostrel::ElementAt(info->completionChests, rewardLevel) : nullptr)
    return *chest;

  Log::Info("WARNING CHEST FOR STAGE: {} AND REWARD LEVEL: {} NOT FOUND", stageID, rewardLevel);
  return {.gold = 10, .blueprint = 1, .material = 5};
}

std::vector<float> StageEconomy::GetStarDropChanceForStage(int stageID) {
  const auto bracket = static_cast<float>(GetStageBracket(stageID));
  std::vector<float> chances;
  float total = 0;
  // Stages 0 to 4 are in bracket 1, so rank 1 weighs 68.3 * 0.95 = 64.9 out of a total of about
  // 97.8, a chance near 0.66. The division below is needed because growth moves the total away
  // from 100.
  for (const auto& [weight, growth] : kRankOdds)
    total += chances.emplace_back(weight * std::pow(growth, bracket));
  for (float& chance : chances) chance /= total;
  return chances;
}

int StageEconomy::GetStarLevelFromDropChance(std::span<const float> chances) {
  return Ostrel::RollStarRank(chances, 1);
}

int StageEconomy::GetRandomStarLevelForStage(int stageID) {
  return GetStarLevelFromDropChance(GetStarDropChanceForStage(stageID));
}

// Brackets start at 1, so growth applies even to the first stages: 4 gives 1 and 5 gives 2.
int StageEconomy::GetStageBracket(int stageID) { return stageID / kStagesPerBracket + 1; }
