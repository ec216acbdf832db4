#include "player/inventory/inventory_item.h"

#include <optional>

#include "engine/core/world.h"

namespace Ostrel {
namespace {

// A stream of its own, so that the identifiers follow from the seed like the rest of the game, yet drawing
// one changes no outcome and no look.
struct UIDSource {
  std::optional<RandomGenerator> random;
};

}  // namespace

std::string NewUID() {
  std::optional<RandomGenerator>& random = WorldState<UIDSource>().random;
  if (!random) {
    RandomGenerator copyOfShared = World::Current().sharedRandom;
    random.emplace(std::uint64_t{copyOfShared.Next()} << 32 ^ 0x7569642d73726321);
  }
  std::string uid =
      fmt::format("{:08x}{:08x}{:08x}{:08x}", random->Next(), random->Next(), random->Next(), random->Next());
  for (const int hyphen : {8, 13, 18, 23}) uid.insert(hyphen, "-");
  return uid;
}

InventoryItem::InventoryItem(std::string libID, ItemType itmType, LoadoutSlotType slot)
    : itemUID(NewUID()), libraryID(std::move(libID)), itemType(itmType), slot(slot) {}

}  // namespace Ostrel
