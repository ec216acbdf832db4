// What each stage costs to enter, what its battle drops and what its three chests hold.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"

// A stage that the text lacks is logged and gets modest defaults.
class StageEconomy final : public Component {
 public:
  // Where the packaged data keeps the text that a scene gives to StageEconomyJSON.
  static constexpr std::string_view kDataPath = "Balance/StageEconomy.json";

  struct CompletionChest {
    int id = 0;
    int gold = 0;
    int blueprint = 0;
    int material = 0;
    int platinum = 0;
    int qf_consumable = 0;
  };

  struct Drop {
    int gold = 0;
    int exp = 0;
    int blueprint = 0;
    int material = 0;
    int star = 0;
  };

  struct StageEconomyInfo {
    int stageID = 0;
    int energyCost = 0;
    std::vector<CompletionChest> completionChests;
    Drop drops;
  };

  struct StageEconomyInfoList {
    std::vector<StageEconomyInfo> stageEconomy;
  };

  explicit StageEconomy(std::string json = {}) : StageEconomyJSON(std::move(json)) {}

  static StageEconomy* instance();

  static Drop GetDropsForStage(int stageID);
  static int GetEnergyCostForStage(int stageID);
  static CompletionChest GetChestForStage(int stageID, int rewardLevel);

  // The chances of the ranks from 1 to 7; they sum to 1.
  static std::vector<float> GetStarDropChanceForStage(int stageID);
  // 0 when rounding leaves the draw above the sum of the chances.
  static int GetStarLevelFromDropChance(std::span<const float> chances);
  static int GetRandomStarLevelForStage(int stageID);
  static int GetStageBracket(int stageID);

  std::string StageEconomyJSON;
  StageEconomyInfoList stageEconomyInfoList;

 protected:
  void OnCreate() override;
};
