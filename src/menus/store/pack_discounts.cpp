/*
 * Matches catalog entries by ID, so that a discounted pack can be shown while its regular one
 * stays at hand for comparing costs.
 */
#include "menus/store/pack_discounts.h"

#include <algorithm>
#include <cstdint>

#include "foundation/text.h"
#include "menus/store/store_cost.h"

int PackOnSale::DiscountPercentage() const {
  // 64 bits leave room for the multiplication by 100. Costs of 200 and 150 give 50 * 100 / 200 =
  // 25.
  const std::int64_t full = StoreCost::Parse(regular.cost).amount;
  const std::int64_t reduced = StoreCost::Parse(shown.cost).amount;
  return full == 0 ? 0 : static_cast<int>((full - reduced) * 100 / full);
}

bool IsDiscountID(std::string_view id) { return Contains(id, "discount"); }

std::string_view RegularPackID(std::string_view id) { return id.substr(0, id.find("_discount")); }

std::vector<PackOnSale> PacksOnSale(std::span<const PackOnSale::Entry> entries) {
  std::vector<PackOnSale> packs;
  for (const auto& regular : entries) {
    if (!regular.enabled || IsDiscountID(regular.id)) continue;
    // The first match wins, and a discount without an enabled regular pack never appears.
    const auto discount = std::ranges::find_if(entries, [&](const auto& entry) {
      return entry.enabled && IsDiscountID(entry.id) && RegularPackID(entry.id) == regular.id;
    });
    packs.push_back({discount == entries.end() ? regular : *discount, regular});
  }
  return packs;
}
