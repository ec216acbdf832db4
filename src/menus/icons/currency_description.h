// What a tap on a reward icon tells the player.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/scene_object.h"
#include "player/wallet/currency.h"

// A coloured line for each star rank that the stage drops more than once in a hundred times.
std::string GenerateDropChanceString(int stageID);

// The description of the currency's row, or of the sub-type's when there is one. That of stars names their
// quantity and the stage's chances.
std::string DescribeCurrency(Ostrel::CurrencyTypes currency, std::string_view subType,
                             std::string_view quantity, int stageID);

void ShowDescriptionUnder(SceneObject& icon, std::string description);
