// What a battle pays: a share of its drops for each defeated wave, and all of them for a win.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "battle/session/listeners.h"
#include "engine/core.h"
#include "player/stages/stage_economy.h"
#include "player/wallet/currency.h"

class DropManager final : public Component, public Game::IStageListener {
 public:
  struct DropValue {
    int amount = 0;
    std::string subID;  // empty until the result screen has chosen the material or blueprint
  };
  using Drops = std::map<Ostrel::CurrencyTypes, DropValue>;

  // What even a battle lost at once pays.
  static constexpr int minGold = 30;

  static DropManager& Instance();
  // Equal parts, with the remainder in the last; a single one for no parts.
  static std::deque<int> DivideIntIntoParts(int number, int parts);

  // Plans the drops, and listens to the stage from here on.
  void Init(Game::Stage& stage);
  StageEconomy::Drop GetCurrentDrop(int stageNumber) const {
    return StageEconomy::GetDropsForStage(stageNumber);
  }

  void OnWaveDefeated(int waveIndex) override;
  void OnAllWavesDefeated() override { earnedDrops = maxDrops; }

  Drops maxDrops;
  Drops earnedDrops;

 private:
  // One currency's way to the player.
  struct Payout {
    Ostrel::CurrencyTypes currency;
    float chance;  // of a share, while fewer shares than waves are left
    std::deque<int> shares;
    int aggregated = 0;
  };

  static int RandomizeNumStars();
  void SetupDrops(const StageEconomy::Drop& drop);

  int waveCount_ = 0;
  std::vector<Payout> payouts_;
};
