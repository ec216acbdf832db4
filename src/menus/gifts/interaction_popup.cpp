/*
 * Opens the gift popup and fills it with one entry for each loaded gift, in the list's order.
 * Without a loader it stays empty.
 */
#include "menus/gifts/interaction_popup.h"

#include "menus/gifts/interaction_gift.h"
#include "menus/gifts/interaction_gift_loader.h"
#include "menus/popups/popup_manager.h"

void InteractionPopup::Setup() {
  const auto* list = InteractionGiftLoader::GetInterActionGifts();
  if (!list) return;

  const auto entry = Resources::Load<ObjectTemplate>(kEntryPath);
  // Entries are only added, so Setup is meant to run once for each popup.
  for (const InteractionGiftLoader::Gift& gift : list->interactionGifts) {
    entry->Instantiate<InteractionGift>(Gifts).Initialize(gift.id, gift.currencyName(), gift.amount(),
                                                          gift.text, gift.onetime, gift.link);
  }
}

void InteractionGiftButton::OnButtonClicked() { ShowPopup<InteractionPopup>().Setup(); }
