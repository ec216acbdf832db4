// The figures of a whole campaign that the balance is judged by, printed after its battles.
#pragma once

#include <ostream>

#include "campaign/campaign_player.h"

void PrintReport(const CampaignPlayer& player, std::ostream& out);
