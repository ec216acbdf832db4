// For tests that hold what a payout's icons list against what the records saved: a tally of each currency
// by its identifier, of "experience", and of each star by its own identifier.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core.h"
#include "menus/gear/inventory_item_icon.h"
#include "menus/icons/currency_icon_universal.h"
#include "menus/icons/exp_icon.h"
#include "player/profile/player_profile.h"

using Tally = std::map<std::string, int>;

// As the records loaded now hold it.
inline Tally HeldTally() {
  const Ostrel::PlayerProfile& player = Ostrel::PlayerProfile::EnsureInitialized();
  Tally held{{"experience", player.profileData->experience}};
  for (const Ostrel::Currency& currency : player.wallet->currencies) held[currency.ID] = currency.amount;
  for (const Ostrel::ItemPtr& item : player.inventory->items) {
    if (item->itemType == Ostrel::ItemType::STAR) held[item->itemUID] = 1;
  }
  return held;
}

// What has changed since `before`, of the records loaded now.
inline Tally ChangedSince(const Tally& before) {
  Tally changed;
  for (const auto& [id, amount] : HeldTally()) {
    const auto was = before.find(id);
    if (const int gain = amount - (was == before.end() ? 0 : was->second)) changed[id] = gain;
  }
  return changed;
}

// The weapon whose picture a blueprint icon shows.
inline std::string ShownWeapon(const CurrencyIconUniversal& icon) {
  for (const Ostrel::LibraryWeapon& weapon : Ostrel::ItemLibrary::instance().weaponList) {
    if (icon.blueprintIcon->sprite == icon.blueprintIconBucket->Get(weapon.blueprintIconName()))
      return weapon.ID;
  }
  return "none";
}

// What the icons under `container` list.
inline Tally Listed(const SceneObject& container) {
  Tally listed;
  for (SceneObject* icon : container.children()) {
    if (const auto* currency = icon->Get<CurrencyIconUniversal>()) {
      const bool blueprints = currency->currency == Ostrel::CurrencyTypes::BLUEPRINTS;
      const std::string subType = blueprints ? ShownWeapon(*currency) : currency->currencySubType;
      listed[Ostrel::Currency::TypeToID(currency->currency, subType)] += std::stoi(currency->Quantity->text);
    } else if (const auto* exp = icon->Get<ExpIcon>()) {
      listed["experience"] += std::stoi(exp->Quantity->text);
    } else if (const auto* star = icon->GetInChildren<Ostrel::InventoryItemIcon>()) {
      listed[star->inventoryItem->itemUID] += 1;
    }
  }
  return listed;
}

// The kinds of the icons under `container`, in their order: a result screen's drops or a claim popup's list,
// whose star icons sit on an entry or below it.
inline std::vector<Ostrel::CurrencyTypes> ListedKinds(const SceneObject& container) {
  std::vector<Ostrel::CurrencyTypes> kinds;
  for (SceneObject* icon : container.children()) {
    if (const auto* currency = icon->Get<CurrencyIconUniversal>()) {
      kinds.push_back(currency->currency);
    } else if (icon->Get<ExpIcon>()) {
      kinds.push_back(Ostrel::CurrencyTypes::EXPERIENCE);
    } else if (icon->GetInChildren<Ostrel::InventoryItemIcon>()) {
      kinds.push_back(Ostrel::CurrencyTypes::STARS);
    }
  }
  return kinds;
}
