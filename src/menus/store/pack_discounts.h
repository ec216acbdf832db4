// How a discount entry of the catalog, such as "gold_2_discount", takes the place of its regular pack.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "services/store/store_item_handler.h"

struct PackOnSale {
  using Entry = Ostrel::StoreItemHandler::CurrencyProductInfo;

  // Rounded toward zero. Throws FormatError for a malformed cost.
  int DiscountPercentage() const;

  Entry shown;
  Entry regular;  // the same, unless there is a discount
};

bool IsDiscountID(std::string_view id);
// What stands before "_discount"; a regular pack's ID is its own.
std::string_view RegularPackID(std::string_view id);

// One for each enabled regular pack of a group, in its order.
std::vector<PackOnSale> PacksOnSale(std::span<const PackOnSale::Entry> entries);
