// Save folders of players who have been here before, for end-to-end tests that start in the main menu.
//
//   SaveRichProfile().wallet->GainCurrency(5, Ostrel::CurrencyTypes::TECH);
//   Boot();
#pragma once

#include <string_view>

#include "player/profile/player_profile.h"

// Both write the five records at once, and give the profile for further changes; those need a save of their
// own, unless the operation makes one. The reference is good until the next Launch.

// Has won that many stages with most of the wall left, and owns only what a player of that level is given.
Ostrel::PlayerProfile& SaveReturningProfile(int stagesWon = 1, int level = 1);
// Twelve stages won, level 14 with every weapon, gear and weapons at level 3 to 8, plenty of every currency,
// and seventy stars of all ranks, some of them equipped.
Ostrel::PlayerProfile& SaveRichProfile();

// A star of a kind in the star sheet, already viewed. The inventory is left to be saved.
Ostrel::ItemPtr GiveStar(std::string_view kind, int rank, Ostrel::LoadoutSlotType slot);
