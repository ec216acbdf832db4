// The popups that list what the player has just received.
#pragma once

#include <span>
#include <string>

#include "engine/animation/animator.h"
#include "menus/popups/popup.h"
#include "player/library/library_item.h"
#include "player/wallet/currency.h"

namespace Ostrel {

// The trigger "hide" plays the animation that ends with ClosePopup.
class ClaimPopup : public Popup {
 public:
  Ref<SceneObject> claimableItemsContainer;
  Asset<ObjectTemplate> currencyPrefab;
  Ref<Animator> animator;

 protected:
  void OnCreate() override;
  void AddCurrencyIcon(CurrencyTypes currency, int amount, std::string subType, bool animation);
};

class ClaimItemsPopup final : public ClaimPopup {
 public:
  // For what a start hands the player unasked, a battle's unseen payout and a purchase paid while the game
  // was away: the popup that already lists one of them, unless the player is closing it, or else a new one. A
  // second would replace the first before the player had seen it.
  static ClaimItemsPopup& ShowOrAddToOpen();

  // These only list; the opener grants. Of items, only stars are listed.
  void AddItems(std::span<const ItemPtr> itemList);
  void AddItem(const ItemPtr& item);
  void AddCurrency(CurrencyTypes currency, int amount, std::string subType = {});
  void AddExp(int amount);

  // Lists the amount and puts it in the wallet, when it is above 0.
  void Grant(CurrencyTypes currency, int amount, const std::string& subType = {});
  // The same for a random gear slot's materials, and for a random owned weapon's blueprints.
  void GrantRandomMaterials(int amount);
  void GrantRandomBlueprints(int amount);

  void PlayCloseAnimation() {
    closing_ = true;
    animator->SetTrigger("hide");
  }
  // With experience listed, both have the level-up popup follow.
  using Popup::ClosePopup;
  void ClosePopup() override;
  void ForceClose() override;

  Asset<ObjectTemplate> starItemPrefab;
  Asset<ObjectTemplate> expIconPrefab;

 private:
  bool hasExp = false;
  bool closing_ = false;
};

class ClaimCurrenciesPopup final : public ClaimPopup {
 public:
  void AddCurrency(CurrencyTypes type, int amount, std::string subType = {});
  void PlayCloseAnimation();
};

}  // namespace Ostrel
