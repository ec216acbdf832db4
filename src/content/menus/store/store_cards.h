// The templates of the cards on the store page. Their sections give them their size.
#pragma once

#include "foundation/assets/buckets.h"

namespace Content {

Asset<ObjectTemplate> CurrencyPackCard();
Asset<ObjectTemplate> EnergyPackCard();
Asset<ObjectTemplate> StarChestCard();
Asset<Ostrel::Utils::PrefabBucket> OfferCards();

}  // namespace Content
