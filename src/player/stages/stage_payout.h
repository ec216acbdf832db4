// What a stage pays for a battle or a quick fight, granted in the order in which the result screen counts it
// up: gold, then the experience with the levels it reaches and what they bring, then materials, blueprints
// and stars, whose kinds are drawn at the level that the experience gave. So a battle that unlocks a weapon
// can pay that weapon's blueprints.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "player/inventory/inventory_item.h"
#include "player/stages/stage_economy.h"
#include "player/wallet/currency.h"

struct StagePayout {
  struct DropValue {
    int amount = 0;
    std::string subID;  // empty until the payout has chosen the material or blueprint
  };
  using Drops = std::map<Ostrel::CurrencyTypes, DropValue>;

  // The order in which a payout is granted and shown.
  static constexpr std::array kOrder{Ostrel::CurrencyTypes::GOLD, Ostrel::CurrencyTypes::EXPERIENCE,
                                     Ostrel::CurrencyTypes::MATERIALS, Ostrel::CurrencyTypes::BLUEPRINTS,
                                     Ostrel::CurrencyTypes::STARS};

  // A stage record's drops, without those of no amount. Its star amount is the most stars the payout makes.
  static Drops DropsOf(const StageEconomy::Drop& drop);
  // Grants `drops`, within the caller's exchange, and says what was paid. Materials and blueprints without a
  // sub-type get a random one; the stars are between one and the star amount, of ranks drawn for
  // `stageNumber`. The draws come in the order of the grants: the material's kind, the blueprint's, how many
  // stars, then each star's rank and kind.
  static StagePayout Pay(Drops drops, int stageNumber);

  bool win = false;
  Drops drops;                         // the sub-types of materials and blueprints chosen
  std::vector<Ostrel::ItemPtr> stars;  // the star items made of the drop's star amount
};
