/*
 * Builds the catalogue from the inventory sheets in Load and answers later lookups from the lists
 * it filled. Most lookups hand out pointers into those lists, while a currency found by type or ID
 * is copied. A random star takes a rank, such as RandomizeStarRarity gives, and
 * CreateRandomStarItem then picks a kind that exists at that rank and makes an owned item of it.
 * Gear and weapons hold only price IDs and come back to GetPrice through UpgradePriceAt.
 */
#include "player/library/item_library.h"

#include "engine/core/world.h"
#include "foundation/helpers/list_extensions.h"
#include "foundation/text.h"
#include "player/inventory/inventory_item.h"
#include "player/library/inventory_sheets.h"
#include "player/library/star_rank_roll.h"

namespace Ostrel {
namespace {

// Chances in percent, rank 1 first. The running sums are 60, 75, 90, 99.9 and so on up to 100, so
// a draw of 80 gives rank 3. They must add up to the total that RandomizeStarRarity passes.
constexpr std::array<float, kMaxStarRank> kRarityPercents = {60, 15, 15, 9.9f, 0.09f, 0.009f, 0.001f};

// One of the kinds that exist at that rank and that `fits` accepts, all equally likely.
template <class Predicate>
const LibraryStar* PickStarKind(const std::vector<LibraryStar>& kinds, int rank, Predicate fits) {
  std::vector<const LibraryStar*> candidates;
  for (const LibraryStar& kind : kinds) {
    if (kind.minRank <= rank && rank <= kind.maxRank && fits(kind)) candidates.push_back(&kind);
  }
  // Only the pointers are shuffled; the library's list keeps its order, and the result points into
  // it.
  ArrayExtensions::Shuffle(candidates);
  return candidates.empty() ? nullptr : candidates.front();
}

// The rank becomes the item's level. A slot of ANY is turned into a random wearable one while the
// item is made.
ItemPtr CreateStar(const LibraryStar& kind, int rank, LoadoutSlotType slot) {
  ItemPtr star = kind.CreateNewInventoryItem(slot);
  star->level = rank;
  return star;
}

}  // namespace

ItemLibrary& ItemLibrary::instance() { return WorldState<ItemLibrary>(); }

// Each list is replaced, not extended, so a repeated call adds no duplicates but ends the life of
// entries that earlier pointers refer to.
void ItemLibrary::Load() {
  priceList.clear();
  for (const CSV::Row& row : ReadSheetRows(pricesCSVFile, "prices")) priceList.push_back(Price::FromRow(row));
  starList.clear();
  for (const CSV::Row& row : ReadSheetRows(starCSVFile, "stars"))
    starList.push_back(LibraryStar::FromRow(row));
  LoadGear();
  LoadWeapons();
  currencyInfoList = CurrencyInfo::Load();
  weaponMilestones.Load();
}

void ItemLibrary::LoadGear() {
  const std::vector<CSV::Row> rows = ReadSheetRows(gearCSVFile, "gear");
  gearList.clear();
  // One entry for each member of the slot enum; all are built from the same rows, and each picks
  // out its own columns.
  for (const auto& slot : kEnumMembers<LoadoutSlotType>)
    gearList.push_back(LibraryGear::FromRows(slot.value, rows));
  // The base attack belongs to the player, not to a slot or level, so only the first row's value
  // counts.
  playerBaseAttack = rows.empty() ? 0 : rows.front().GetInt("Base_Attack");
}

void ItemLibrary::LoadWeapons() {
  const std::vector<CSV::Row> rows = ReadSheetRows(weaponsCSVFile, "weapon");
  weaponList.clear();
  // A row that names a weapon begins its block. The rows below it with no weapon name are passed
  // over here, because FromRows reads them itself from the span that runs to the end of the sheet.
  // The stat rows of a disabled weapon are passed over in the same way.
  for (auto row = rows.begin(); row != rows.end(); ++row) {
    if (!row->GetString("weapon").empty() && row->GetBool("enabled")) {
      weaponList.push_back(LibraryWeapon::FromRows({row, rows.end()}));
    }
  }
}

const Price* ItemLibrary::GetPrice(std::string_view priceID) const {
  const Price* price = FindBy(priceList, &Price::ID, priceID);
  if (!price) Log::Error("could not find the price: {}", priceID);
  return price;
}

const LibraryWeapon* ItemLibrary::GetWeaponByIdx(int idx) const { return ElementAt(weaponList, idx); }

const LibraryWeapon* ItemLibrary::GetNextWeaponUnlock(int playerLevel) const {
  return FindBy(weaponList, &LibraryWeapon::unlockLevel, playerLevel);
}

ItemPtr ItemLibrary::CreateRandomStarItem(int level, int playerLevel) const {
  const auto isUnlocked = [&](const LibraryStar& kind) { return kind.levelReq <= playerLevel; };
  if (const LibraryStar* kind = PickStarKind(starList, level, isUnlocked))
    return CreateStar(*kind, level, kind->possibleSlot);

  Log::Error("No valid star to create for rank: {}", level);
  return nullptr;
}

ItemPtr ItemLibrary::CreateRandomStarItem(int level, LoadoutSlotType slot) const {
  // ANY is settled before the filter, so the kind and the finished star agree on one slot. Left as
  // ANY, it would match only the kinds that fit every slot.
  if (slot == LoadoutSlotType::ANY) slot = RandomWearableSlot();
  const auto fitsSlot = [&](const LibraryStar& kind) {
    return kind.possibleSlot == LoadoutSlotType::ANY || kind.possibleSlot == slot;
  };
  if (const LibraryStar* kind = PickStarKind(starList, level, fitsSlot))
    return CreateStar(*kind, level, slot);

  Log::Error("No valid star to create for rank: {} and Slot:{}", level, slot);
  return nullptr;
}

int ItemLibrary::RandomizeStarRarity() { return RollStarRank(kRarityPercents, 100); }

CurrencyInfo ItemLibrary::GetCurrencyInfo(CurrencyTypes type) const {
  // The enum member's name serves as the sheet ID, so the two must agree except in case.
  return GetCurrencyInfo(EnumName(type));
}

CurrencyInfo ItemLibrary::GetCurrencyInfo(std::string_view id) const {
  for (const CurrencyInfo& info : currencyInfoList) {
    if (EqualsIgnoreCase(info.type, id)) return info;
  }
  return CurrencyInfo::Unknown();
}

const CurrencyInfo* ItemLibrary::GetCurrencyInfo(int index) const {
  return ElementAt(currencyInfoList, index);
}

}  // namespace Ostrel
