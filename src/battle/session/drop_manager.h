// What a battle pays: a share of its drops for each defeated wave, and all of them for a win. The first
// outcome fixes the payout and grants it, with the stage's completion, as one exchange; nothing after it
// changes what the battle pays.
#pragma once

#include <array>
#include <deque>
#include <optional>

#include "battle/session/listeners.h"
#include "engine/core.h"
#include "player/stages/stage_economy.h"
#include "player/stages/stage_payout.h"
#include "player/wallet/currency.h"

class DropManager final : public Component, public Game::IStageListener {
 public:
  using DropValue = StagePayout::DropValue;
  using Drops = StagePayout::Drops;
  // The battle's payout as its outcome fixed it, and as the player already holds it.
  using Payout = StagePayout;

  // What even a battle lost at once pays.
  static constexpr int minGold = 30;
  // How many stars a win may pay: each chance at least as high as the roll adds one.
  static constexpr std::array starChances{1.0f, 0.3f, 0.15f, 0.075f, 0.025f};

  static DropManager& Instance();
  // Equal parts, with the remainder in the last; a single one for no parts.
  static std::deque<int> DivideIntIntoParts(int number, int parts);

  // Plans the drops, and listens to the stage from here on.
  void Init(Game::Stage& stage);
  StageEconomy::Drop GetCurrentDrop(int stageNumber) const {
    return StageEconomy::GetDropsForStage(stageNumber);
  }

  // The first call fixes what the battle pays and grants it, in one commit with the completion of a won stage
  // (`completion` being the wall's health left) and whatever else the profile had to save. Later calls, and
  // the stage's events after the first, change nothing.
  const Payout& SettleOutcome(bool win, int stageNumber, float completion);
  // The double-drops reward: gold, materials and blueprints once more, of the same sub-types. A start shows
  // them doubled from here on, until the result screen has been left.
  void GrantDoubledDrops() const;
  static bool IsDoubled(Ostrel::CurrencyTypes currency) {
    return currency == Ostrel::CurrencyTypes::GOLD || currency == Ostrel::CurrencyTypes::MATERIALS ||
           currency == Ostrel::CurrencyTypes::BLUEPRINTS;
  }

  void OnWaveDefeated(int waveIndex) override;
  void OnAllWavesDefeated() override;

  Drops maxDrops;
  Drops earnedDrops;
  // Set by the battle's first outcome.
  std::optional<Payout> payout;

  // Shares not yet paid, per currency, and what each has paid so far.
  std::deque<int> waveDrops_gold, waveDrops_exp, waveDrops_bp, waveDrops_mat, waveDrops_stars;
  int aggregatedGold = 0, aggregatedExp = 0, aggregatedBp = 0, aggregatedMat = 0, aggregatedStars = 0;
  // The star amount of a won battle.
  int numStars = 0;

 private:
  static int RandomizeNumStars();
  void SetupDrops(const StageEconomy::Drop& drop);
  // What a start shows of the payout, should the game end before the result screen has counted it up.
  void ShowAtNextStart(bool doubled) const;

  int waveCount_ = 0;
};
