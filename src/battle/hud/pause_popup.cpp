/*
 * Adds the earned currencies' icons one by one in kDropOrder, skipping empty amounts and waiting
 * real seconds between them.
 */
#include "battle/hud/pause_popup.h"

Routine PausePopup::SpawnRewardPreviews() {
  for (const Ostrel::CurrencyTypes currency : kDropOrder) {
    if (!dropList().contains(currency) || dropList()[currency].amount <= 0) continue;
    AddDropIcon(currency, dropList()[currency].amount);
    co_await RealSeconds(dropDelay);
  }
}
