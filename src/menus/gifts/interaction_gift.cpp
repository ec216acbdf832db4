/*
 * Pays out a gift when its button is clicked and sends the player to its link. Initialize fills
 * the entry from one row of the gift list, and disables the button if the profile already holds
 * the gift's id. OnClicked records the claim, pays, opens the page and leaves a routine to show
 * the reward later.
 */
#include "menus/gifts/interaction_gift.h"

#include "menus/gifts/interaction_gift_loader.h"
#include "menus/icons/currency_icon_universal.h"
#include "menus/menu_helpers.h"
#include "menus/popups/popup_manager.h"
#include "menus/rewards/claim_popups.h"
#include "player/profile/player_profile.h"

namespace {

// Time for the outside page to open, so that the reward greets the player on their return.
constexpr float kClaimPopupDelay = 2;

}  // namespace

void InteractionGift::OnCreate() {
  // Initialize uses this button, so the component must have been created before it is called.
  button = object().Get<Ostrel::Utils::UIStateButton>();
  button->onClick.Subscribe(*this, &InteractionGift::OnClicked);
}

void InteractionGift::Initialize(int giftID, std::string currencyName, int giftAmount, std::string text,
                                 int isOnetime, std::string giftLink) {
  id = giftID;
  giftType = std::move(currencyName);
  amount = giftAmount;
  onetime = isOnetime == 1;
  link = std::move(giftLink);
  type = ParseEnum<Ostrel::CurrencyTypes>(giftType, LetterCase::Ignore);

  button->SetLabel(std::move(text));
  currencyPrefab->Instantiate<CurrencyIconUniversal>(GiftIcon).Setup(type, amount, "", false, iconScale);
  if (InteractionGiftLoader::IsClaimed(id)) button->SetDisabled(true);
}

void InteractionGift::OnClicked() {
  const Ostrel::Exchange exchange;
  PlayMenuClick();
  auto& profile = Ostrel::PlayerProfile::instance();
  // The saved id is what IsClaimed looks for, so the button also starts disabled the next time the
  // list is built.
  profile.profileData->interactionGiftsClaimed.push_back(id);
  profile.profileData->Save();
  profile.wallet->GainCurrency(amount, type);
  button->SetDisabled(true);
  App::OpenUrl(link);
  StartRoutine(ShowClaimPopup());
}

Routine InteractionGift::ShowClaimPopup() {
  co_await Seconds(kClaimPopupDelay);
  ShowPopup<Ostrel::ClaimItemsPopup>().AddCurrency(type, amount);
}
