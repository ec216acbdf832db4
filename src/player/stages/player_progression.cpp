/*
 * Keeps the player's best result for each stage and the chests claimed for it, in a list that
 * gains a record at the first recorded result. A stage without a record counts as 0, so the
 * queries need no special case for it. CompleteStage and OnClaimedReward follow one order: test
 * whether anything changes, register the change with Exchange::CheckChange, alter the list, then
 * Commit. Commit and Save both store the file before raising the event, so listeners run after the
 * save call has returned.
 */
#include "player/stages/player_progression.h"

#include "engine/core/log.h"
#include "player/lookup.h"
#include "player/stages/stage_sheets.h"

namespace Ostrel {
namespace {

constexpr float kAnyWin = 0.0001f;
constexpr float kHalfWall = 0.5f;
constexpr float kWholeWall = 1;

// With half the wall left, 0.5, chests 0 and 1 are earned and chest 2 is not. Any other chest
// number is refused, which also keeps OnClaimedReward inside the rewardClaimed array.
bool EarnsChest(float completion, int chest) {
  switch (chest) {
    case 0: return completion > kAnyWin;
    case 1: return completion >= kHalfWall;
    case 2: return completion >= kWholeWall;
    default: return false;
  }
}

}  // namespace

std::unique_ptr<PlayerProgression> PlayerProgression::Load() {
  return SaveFile(progressionSavePath).LoadOrMakeNew<PlayerProgression>();
}

void PlayerProgression::Save() {
  SaveFile(progressionSavePath).Save(*this);
  onProgressionDidChange.Raise();
}

void PlayerProgression::Commit() {
  SaveFile(progressionSavePath).SaveChecked(*this);
  onProgressionDidChange.Raise();
}

void PlayerProgression::DeleteLocalFiles() { SaveFile(progressionSavePath).Delete(); }

void PlayerProgression::CompleteStage(int stageID, float completionPercent) {
  StageProgression* stage = FindBy(stageProgression, &StageProgression::stageID, stageID);
  // An equal or worse result ends here, without a save or an event.
  if (stage && completionPercent <= stage->completionPercent) return;
  Exchange::CheckChange(progressionSavePath, "stage {} completed at {}", stageID, completionPercent);
  if (!stage) {
    stageProgression.push_back({.stageID = stageID, .completionPercent = completionPercent});
  } else {
    stage->completionPercent = completionPercent;
  }
  Commit();
}

float PlayerProgression::GetCompletionPercent(int stageID) const {
  const StageProgression* stage = FindBy(stageProgression, &StageProgression::stageID, stageID);
  return stage ? stage->completionPercent : 0;
}

bool PlayerProgression::IsStageUnlocked(int stageID) const {
  // Stage 0 has nothing before it and is open from the start; stage 3 needs wins in 0, 1 and 2.
  for (int earlier = 0; earlier < stageID; ++earlier) {
    if (GetCompletionPercent(earlier) <= 0) return false;
  }
  return true;
}

// When stages are won in order this is also the number of the next stage: wins in 0 to 2 give 3.
// With every stage won it equals numStages, which is no stage's number.
int PlayerProgression::GetLastUnlockedStage() const {
  int won = 0;
  for (int stage = 0; stage < StageSheets::numStages; ++stage) won += GetCompletionPercent(stage) > 0;
  return won;
}

int PlayerProgression::GetHighestFullyCompletedStage() const {
  // Searches from the top, so gaps below do not matter: a whole wall in stage 4 gives 5 even if
  // stage 2 was won with less.
  int count = StageSheets::numStages;
  while (count > 0 && GetCompletionPercent(count - 1) < kWholeWall) --count;
  return count;
}

bool PlayerProgression::HasClaimedReward(int stageID, int rewardID) const {
  const StageProgression* stage = FindBy(stageProgression, &StageProgression::stageID, stageID);
  return stage && rewardID >= 0 && rewardID < StageProgression::kChests && stage->rewardClaimed[rewardID];
}

bool PlayerProgression::CanClaimReward(int stageID, int rewardID) const {
  return !HasClaimedReward(stageID, rewardID) && EarnsChest(GetCompletionPercent(stageID), rewardID);
}

void PlayerProgression::OnClaimedReward(int stageID, int rewardID) {
  if (!CanClaimReward(stageID, rewardID)) {
    Log::Error("stage:{} -  reward:{} :: this reward should not be claimable!", stageID, rewardID);
    return;
  }
  Exchange::CheckChange(progressionSavePath, "chest {} of stage {} claimed", rewardID, stageID);
  // A record is sure to exist, since a stage without one has completion 0 and earns no chest.
  for (StageProgression& stage : stageProgression) {
    if (stage.stageID == stageID) stage.rewardClaimed[rewardID] = true;
  }
  Commit();
}

}  // namespace Ostrel
