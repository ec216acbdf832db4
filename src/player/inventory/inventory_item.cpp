#include "player/inventory/inventory_item.h"

#include <random>

namespace Ostrel {
namespace {

// Not from the world's generators: two runs with the same seed would hand out the same identifiers.
std::string NewUID() {
  std::random_device device;
  std::string uid = fmt::format("{:08x}{:08x}{:08x}{:08x}", device(), device(), device(), device());
  for (const int hyphen : {8, 13, 18, 23}) uid.insert(hyphen, "-");
  return uid;
}

}  // namespace

InventoryItem::InventoryItem(std::string libID, ItemType itmType, LoadoutSlotType slot)
    : itemUID(NewUID()), libraryID(std::move(libID)), itemType(itmType), slot(slot) {}

}  // namespace Ostrel
