/*
 * Checks that owned items keep their identity over restarts, that stars combine only when spare,
 * and that owned weapons supply balance values. A typical case changes records within an exchange
 * or writes inventory.save by hand, restarts, and reads the outcome through inventory() and the
 * loadouts. An item that the library or the player's level does not allow moves to invalidItems
 * instead of items. Loadouts refer to items by identifier alone, so the two lists and the loadouts
 * have to agree after each start.
 */
#include "player/player_test.h"

namespace Ostrel {
namespace {

using enum LoadoutSlotType;
using testing::ElementsAre;
using PlayerInventoryTest = PlayerTest;

TEST_F(PlayerInventoryTest, UpgradedWeaponsOutlastALostProfile) {
  Changed([&] { profile().GainExp(300); });
  inventory().GetWeaponByID("Weapon.Ray")->level = 3;
  Changed([&] { inventory().Save(); });
  ProfileData::DeleteLocalFiles();

  // Without its experience the player is back at level 1, where only the Gun is unlocked. The Ray,
  // upgraded to level 3, is set aside, while the Bow, still as it was granted, is not kept. The
  // second start shows that a set-aside weapon outlasts a start that had no use for it.
  for (int start = 0; start < 2; ++start) {
    Restart();
    EXPECT_EQ(inventory().GetAvalibleWeapons().size(), 1u);
    EXPECT_EQ(inventory().invalidItems.size(), 1u);
  }
  Changed([&] { profile().GainExp(300); });
  Restart();

  EXPECT_EQ(inventory().GetWeaponByID("Weapon.Ray")->level, 3);
  EXPECT_EQ(inventory().GetAvalibleWeapons().size(), 3u);
  EXPECT_TRUE(inventory().invalidItems.empty());
}

TEST_F(PlayerInventoryTest, AnItemWithoutALibraryEntryWaitsUntilItHasOneAgain) {
  const std::string uid = GiveStar("Comet", 5)->itemUID;
  Changed([&] { inventory().Save(); });
  Restart();
  EXPECT_FALSE(inventory().GetItemWithUID(uid));
  // This save is made while the star is set aside, so set-aside items have to be written too, or
  // the star would be gone before the library knows it again.
  Changed([&] { inventory().Save(); });

  WriteDataFile("Inventory/stars.csv", "ID,GearSlot,MinimumRank\nComet,HAT,1\n");
  Restart();
  EXPECT_TRUE(inventory().GetItemWithUID(uid));
}

TEST_F(PlayerInventoryTest, IdentifiersFollowTheSeedYetNeverRepeatOnesThatAreOwned) {
  const auto starsAfterARun = [&] {
    Restart();
    GiveStar("Power", 1);
    GiveStar("Aim", 1);
    Changed([&] { inventory().Save(); });
    std::vector<std::string> uids;
    for (const ItemPtr& item : inventory().items) uids.push_back(item->itemUID);
    return uids;
  };
  const std::vector<std::string> first = starsAfterARun();
  // The same seed on the same folder draws the same identifiers again, and the taken ones are drawn anew.
  const std::vector<std::string> second = starsAfterARun();
  EXPECT_EQ(std::set(second.begin(), second.end()).size(), second.size());
  EXPECT_EQ(std::vector(second.begin(), second.begin() + std::ssize(first)), first);

  // With no owned identifiers left to avoid, the seed draws those of the first run once more.
  PlayerProfile::DeleteLocalFiles();
  ProfileData::DeleteLocalFiles();
  EXPECT_EQ(starsAfterARun(), first);
}

TEST_F(PlayerInventoryTest, AStarReadWithoutAnIdentifierGetsOneOfItsOwn) {
  // Nothing else in the file needs mending, so only the new identifiers make it be written again.
  std::string items = R"({"itemUID":"kept","libraryID":"Weapon.Gun","itemType":"WEAPON"})";
  for (const LoadoutSlotType slot : kWearableSlots)
    items += fmt::format(R"(,{{"itemUID":"{0}","libraryID":"{0}","itemType":"GEAR","slot":"{0}"}})", slot);
  // The identifier is missing, null, empty, missing and empty again, so five stars need a new one,
  // and two that lack it in the same way must not end up equal.
  for (const char* uid : {"", R"("itemUID":null,)", R"("itemUID":"",)", "", R"("itemUID":"",)"})
    items += fmt::format(R"(,{{{}"libraryID":"Power","level":2,"slot":"VEST"}})", uid);
  WriteSaveFile("inventory.save", "[" + items + "]");
  LoadoutController& loadouts = *profile().loadouts;

  std::set<std::string> uids;
  for (const ItemPtr& item : inventory().items) {
    uids.insert(item->itemUID);
    EXPECT_FALSE(loadouts.IsItemEquippedInAnyLoadout(*item));
  }
  EXPECT_EQ(uids.size(), inventory().items.size());
  EXPECT_FALSE(uids.contains(""));
  EXPECT_TRUE(uids.contains("kept"));

  const ItemPtr star = inventory().items.back();
  loadout().EquipItem(*star, 2);
  EXPECT_EQ(loadout().UnequipItem(*star), 2);
  // A group takes five spare stars of one rank and slot, so the star had to be unequipped first.
  ASSERT_EQ(inventory().GetQuickCombineGroups().size(), 1u);
  EXPECT_THAT(SaveText("inventory.save").value(), testing::HasSubstr(star->itemUID));
}

TEST_F(PlayerInventoryTest, ItemsReadWithOneIdentifierAreEquippedAndCombinedApart) {
  std::string items = R"({"itemUID":"twin","libraryID":"Weapon.Gun","itemType":"WEAPON"})";
  for (int i = 0; i < 6; ++i) items += R"(,{"itemUID":"twin","libraryID":"Power","level":2,"slot":"VEST"})";
  WriteSaveFile("inventory.save", R"({"gameVersion":"1","items":[)" + items + "]}");
  const auto stars = [] {
    std::vector<ItemPtr> stars;
    std::ranges::copy_if(inventory().items, std::back_inserter(stars),
                         [](const ItemPtr& item) { return item->itemType == ItemType::STAR; });
    return stars;
  };
  const std::string worn = stars().at(3)->itemUID;
  loadout().EquipItem(*inventory().GetItemWithUID(worn), 0);
  // Only the loadouts are saved here, so the worn star is found after the restart only if the
  // first start already wrote the identifiers it gave out.
  Changed([&] { profile().loadouts->Save(); });
  Restart();

  // The first to hold an identifier keeps it; the stars keep theirs from the first start on.
  EXPECT_EQ(inventory().GetItemWithUID("twin")->itemType, ItemType::WEAPON);
  std::set<std::string> uids;
  for (const ItemPtr& star : stars()) {
    uids.insert(star->itemUID);
    EXPECT_EQ(profile().loadouts->IsItemEquippedInAnyLoadout(*star), star->itemUID == worn);
  }
  EXPECT_EQ(uids.size(), 6u);
  EXPECT_TRUE(uids.contains(worn));
  const std::vector<QuickCombineGroup> groups = inventory().GetQuickCombineGroups();
  ASSERT_EQ(groups.size(), 1u);
  EXPECT_EQ(groups[0].itemList.size(), 5u);
  const ItemPtr twin = stars().front();
  // The active loadout wears another of the former twins in its own position 0, so this star would
  // count as equipped there if the two still shared an identifier.
  EXPECT_EQ(profile().loadouts->loadouts[1].EquipInFirstAvaliblePosition(*twin), 0);
  EXPECT_FALSE(loadout().IsItemEquipped(*twin));
}

// A twin that the library no longer knows is set aside; the one that stays keeps what the loadouts wore.
TEST_F(PlayerInventoryTest, AWornItemKeepsItsIdentifierFromATwinThatIsSetAside) {
  WriteSaveFile(
      "inventory.save",
      R"({"gameVersion":"1","items":[{"itemUID":"twin","libraryID":"Power","level":2,"slot":"VEST"}]})");
  const ItemPtr power = inventory().GetItemWithUID("twin");
  loadout().EquipItem(*power, 0);
  Changed([&] { profile().loadouts->Save(); });
  // Saved ahead of it by a build whose library had that star.
  auto gone = std::make_shared<InventoryItem>(*power);
  gone->libraryID = "Gone";
  // Placed ahead of the Power star, the copy would win the identifier if only the order in the
  // file counted, and the saved loadout would then point to an item that is set aside.
  inventory().items.insert(inventory().items.begin(), gone);
  Changed([&] { inventory().Save(); });
  Restart();

  const ItemPtr worn = inventory().GetItemWithUID("twin");
  ASSERT_TRUE(worn);
  EXPECT_EQ(worn->libraryID, "Power");
  EXPECT_TRUE(loadout().IsItemEquipped(*worn));
  ASSERT_EQ(inventory().invalidItems.size(), 1u);
  EXPECT_NE(inventory().invalidItems[0]->itemUID, "twin");
}

// A loadout finds its stars by identifier. Of the twins read with one that a vest position wore, whichever
// comes first in the file, the position keeps the twin that fits it, and the others get their own.
struct Twin {
  std::string libraryID;
  ItemType type;
  LoadoutSlotType slot;

  bool operator==(const Twin&) const = default;
};

void PrintTo(const Twin& twin, std::ostream* out) {
  *out << twin.libraryID << ' ' << EnumName(twin.type) << ' ' << EnumName(twin.slot);
}

struct WornTwins {
  // GoogleTest takes this as part of the test's name, so it must be unique and hold only letters,
  // digits or underscores.
  const char* name;
  Twin first;
  Twin worn;       // worn in a vest position of the active loadout
  bool firstWorn;  // the first is worn in a hat position of another loadout
};

class WornTwinTest : public PlayerInventoryTest, public testing::WithParamInterface<WornTwins> {};

TEST_P(WornTwinTest, EachPositionKeepsTheTwinThatFitsIt) {
  const auto make = [](const Twin& twin) {
    auto item = std::make_shared<InventoryItem>(twin.libraryID, twin.type, twin.slot);
    item->itemUID = "twin";
    return item;
  };
  const ItemPtr first = make(GetParam().first);
  const ItemPtr worn = make(GetParam().worn);
  Exchange::Make([&] {
    inventory().items.insert(inventory().items.begin(), {first, worn});
    inventory().Save();
    loadout().EquipItem(*worn, 1);
    if (GetParam().firstWorn) profile().loadouts->loadouts[1].EquipItem(*first, 0);
    profile().loadouts->Save();
  });
  Restart();

  // Set-aside items count, as the position wears the twin again once the library knows it.
  std::vector<ItemPtr> held = inventory().items;
  held.insert(held.end(), inventory().invalidItems.begin(), inventory().invalidItems.end());
  // Follows the identifier held in a position to the item that has it and describes that item, so
  // that it can be compared with the parameter. The result is empty when no held item has that
  // identifier.
  const auto wearer = [&](int loadout, LoadoutSlotType slot, int position) -> std::optional<Twin> {
    const std::string& uid = profile().loadouts->loadouts[loadout].slots[slot].items[position];
    const auto found = std::ranges::find(held, uid, &InventoryItem::itemUID);
    if (found == held.end()) return std::nullopt;
    return Twin{(*found)->libraryID, (*found)->itemType, (*found)->slot};
  };
  EXPECT_EQ(wearer(0, VEST, 1), GetParam().worn);
  if (GetParam().firstWorn) {
    // Both positions were saved holding "twin", yet the identifiers must end up distinct, so at
    // least one position has to take over the new identifier of its star.
    EXPECT_EQ(wearer(1, HAT, 0), GetParam().first);
  }
  std::set<std::string> uids;
  for (const ItemPtr& item : held) uids.insert(item->itemUID);
  EXPECT_EQ(uids.size(), held.size());
  // As the file holds it, for the build before this one too.
  const std::string saved = SaveText("inventory.save").value();
  // The first and the last find agree only if the quoted identifier is in the file at most once.
  EXPECT_EQ(saved.find(R"("twin")"), saved.rfind(R"("twin")"));
}

const Twin kVestStar{"Power", ItemType::STAR, VEST};

// In each case the first item does not fit the vest position: hat stars differ by slot, even where
// the kind itself may go anywhere, the weapon by type and slot, and the VEST gear piece by type
// alone. "Gone" is in no sheet, so there the rightful wearer is itself set aside and must still
// keep the identifier.
INSTANTIATE_TEST_SUITE_P(
    FirstInTheFile, WornTwinTest,
    testing::Values(WornTwins{"AHatStar", {"Aim", ItemType::STAR, HAT}, kVestStar, false},
                    WornTwins{"AHatStarOfAKindForAnySlot", {"Power", ItemType::STAR, HAT}, kVestStar, false},
                    WornTwins{"AWeapon", {"Weapon.Gun", ItemType::WEAPON, NONE}, kVestStar, false},
                    WornTwins{"AGearPieceOfThatSlot", {"VEST", ItemType::GEAR, VEST}, kVestStar, false},
                    WornTwins{"AHatStarBesideAWornOneSetAside",
                              {"Aim", ItemType::STAR, HAT},
                              {"Gone", ItemType::STAR, VEST},
                              false},
                    WornTwins{"AHatStarWornInAnotherLoadout", {"Aim", ItemType::STAR, HAT}, kVestStar, true}),
    [](const auto& info) { return std::string(info.param.name); });

void PrintTo(const WornTwins& twins, std::ostream* out) { *out << twins.name; }

TEST_F(PlayerInventoryTest, OnlySpareStarsOfOneRankAndSlotCombine) {
  for (int i = 0; i < 11; ++i) GiveStar(i % 2 ? "Power" : "Aim", 2, VEST);
  for (int i = 0; i < 5; ++i) GiveStar("Power", kMaxStarRank, VEST);
  // Four spare hats are one too few for a group; the locked one and the worn one would each make
  // it five if they counted.
  for (int i = 0; i < 4; ++i) GiveStar("Power", 2, HAT);
  GiveStar("Power", 2, HAT)->locked = true;
  profile().loadouts->loadouts[2].EquipItem(*GiveStar("Power", 2, HAT), 0);
  const std::size_t owned = inventory().items.size();

  std::vector<QuickCombineGroup> groups = inventory().GetQuickCombineGroups();
  ASSERT_EQ(groups.size(), 1u);
  // Kinds mix: six Aim and five Power stars share rank 2 and VEST. Of these 11, two lots of five
  // are used up for two stars of rank 3, so the inventory shrinks by 10 - 2 = 8.
  EXPECT_EQ(groups[0].numItemsToSacrifice(), 10);
  const std::vector<ItemPtr> made = Changed([&] { return inventory().PreformQuickCombine(groups); });
  Restart();

  ASSERT_EQ(made.size(), 2u);
  // The test itself does not save after combining, so the new star is found here only if combining
  // did.
  EXPECT_EQ(inventory().GetItemWithUID(made[1]->itemUID)->level, 3);
  EXPECT_EQ(made[1]->slot, VEST);
  EXPECT_EQ(inventory().items.size(), owned - 8);
}

TEST_F(PlayerInventoryTest, ACombineThatCanMakeNoStarConsumesNone) {
  // Five VEST stars of rank 3 ask for one of rank 4, but Power ends at rank 3, and Aim, which
  // reaches 4, fits only HAT.
  for (int i = 0; i < 5; ++i) GiveStar("Power", 3, VEST);
  const std::vector<ItemPtr> before = inventory().items;

  EXPECT_TRUE(
      Changed([&] { return inventory().GetQuickCombineGroups().at(0).Combine(inventory(), true); }).empty());
  EXPECT_EQ(inventory().items, before);
  EXPECT_THAT(TakeErrors(), ElementsAre("No valid star to create for rank: 4 and Slot:VEST"));
}

TEST_F(PlayerInventoryTest, OwnedWeaponsServeAsBalanceAtTheirLevel) {
  inventory().GetWeaponByID("Weapon.Gun")->level = 2;

  const auto bundle = inventory().TryGetBalance("Weapon.Gun.Bullet").value();

  // The Gun's damage row reads 10, 12, 15, so level 2 gives 12, although the name asked for goes
  // on past the weapon with ".Bullet".
  EXPECT_EQ(std::get<float>(*bundle.TryGetValue("Damage")), 12);
  EXPECT_THAT(TakeErrors(), ElementsAre("'range' is not mapped to a Balance column."));
  EXPECT_FALSE(inventory().TryGetBalance("Weapon.Bow"));
  EXPECT_FALSE(inventory().TryGetBalance("Weapon"));
  EXPECT_THAT(inventory().AvailableTypes(), ElementsAre(bundle.TypeName()));
}

}  // namespace
}  // namespace Ostrel
