// How well the player has won each stage and which of its chests they have claimed; saved after every change.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "player/save/save_file.h"

namespace Ostrel {

struct StageProgression {
  static constexpr int kChests = 3;

  bool isCompleted() const { return completionPercent > 0.001f; }
  bool isCompletedPerfect() const { return completionPercent > 1; }

  int stageID = 0;
  float completionPercent = 0;  // the best fraction of the wall's health left at a win
  std::array<bool, kChests> rewardClaimed{};
};

// Stages are numbered from 0.
class PlayerProgression {
 public:
  static constexpr std::string_view progressionSavePath = "/progression.save";

  static std::unique_ptr<PlayerProgression> Load();
  void Save();
  static void DeleteLocalFiles();

  // Keeps the best completion.
  void CompleteStage(int stageID, float completionPercent);
  float GetCompletionPercent(int stageID) const;
  bool IsStageUnlocked(int stageID) const;
  // The number of stages won.
  int GetLastUnlockedStage() const;
  // Counted from 1, and 0 when no stage was won with the wall whole.
  int GetHighestFullyCompletedStage() const;

  bool HasClaimedReward(int stageID, int rewardID) const;
  bool CanClaimReward(int stageID, int rewardID) const;
  void OnClaimedReward(int stageID, int rewardID);

  std::string gameVersion{kVersionNotSet};
  std::vector<StageProgression> stageProgression;
  Event<> onProgressionDidChange;

 private:
  // Saves a change that was checked where it was made.
  void Commit();
};

}  // namespace Ostrel
