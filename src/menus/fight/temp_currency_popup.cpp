/*
 * Grants fixed amounts of currency or experience to the player's profile, each grant inside an
 * Exchange. PopulateBlueprintList adds a button for each weapon in the library, and a tap on it
 * grants blueprints with the weapon's ID as their subtype.
 */
#include "menus/fight/temp_currency_popup.h"

#include "foundation/widgets/ui_state_button.h"
#include "player/profile/player_profile.h"

namespace Ostrel {
namespace {

constexpr int kCurrencyGrant = 200;
constexpr int kExpGrant = 100;

}  // namespace

void TempCurrencyPopup::Initialize(Callback onComplete) {
  Popup::Initialize(std::move(onComplete));
  PopulateBlueprintList();
}

void TempCurrencyPopup::PopulateBlueprintList() {
  for (const LibraryWeapon& weapon : ItemLibrary::instance().weaponList) {
    const Ref button = blueprintBtnTemplate->Instantiate(blueprintList).GetInChildren<Utils::UIStateButton>();
    button->SetLabel(weapon.displayName);
    button->onClick.Subscribe(*this, [this, id = weapon.ID] { OnClickPurchaseBluePrints(id); });
  }
}

void TempCurrencyPopup::OnClickPurchaseExp() {
  Exchange::Make([] { PlayerProfile::instance().GainExp(kExpGrant); });
}

void TempCurrencyPopup::OnClickClose() {
  GenericResult result;
  // Closing undoes none of the grants already made; the result merely reports a cancel.
  result.wasCanceled = true;
  ClosePopup(result);
}

void TempCurrencyPopup::Purchase(CurrencyTypes currency, std::string_view subtype) {
  // The function captures by reference, so it has to run before Make returns.
  Exchange::Make([&] { PlayerProfile::instance().wallet->GainCurrency(kCurrencyGrant, currency, subtype); });
}

}  // namespace Ostrel
