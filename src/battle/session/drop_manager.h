// What a battle pays: a share of its drops for each defeated wave, and all of them for a win. The first
// outcome fixes the payout and grants it, with the stage's completion, as one exchange; nothing after it
// changes what the battle pays.
#pragma once

#include <array>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/session/listeners.h"
#include "engine/core.h"
#include "player/inventory/inventory_item.h"
#include "player/stages/stage_economy.h"
#include "player/wallet/currency.h"

class DropManager final : public Component, public Game::IStageListener {
 public:
  struct DropValue {
    int amount = 0;
    std::string subID;  // empty until the payout has chosen the material or blueprint
  };
  using Drops = std::map<Ostrel::CurrencyTypes, DropValue>;

  // The battle's payout as its outcome fixed it, and as the player already holds it.
  struct Payout {
    bool win = false;
    Drops drops;                         // the sub-types of materials and blueprints chosen
    std::vector<Ostrel::ItemPtr> stars;  // the star items made of the drop's star amount
  };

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
  // The double-drops reward: gold, materials and blueprints once more, of the same sub-types.
  void GrantDoubledDrops() const;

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
  Payout FixPayout(bool win, int stageNumber);

  int waveCount_ = 0;
};
