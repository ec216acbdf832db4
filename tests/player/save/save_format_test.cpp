/*
 * Pins down the text of the save files: what is written for given values, and what is made of
 * older, incomplete or senseless input. Tests write a file by hand, let the records load it on
 * first use, and then check the values in memory or the text written back. Files must be laid out
 * before the first access to a record, because a record that is already loaded does not show them.
 */
#include "player/player_test.h"

namespace Ostrel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using SaveFormatTest = PlayerTest;

// The UID is built from the library ID, so a loadout can refer to Item("Aim", ...) as "uid-Aim".
// Type and slot are written as plain numbers, which lets a test pass ones that no enum value has.
std::string Item(std::string_view libraryID, int type, int level, int slot) {
  return fmt::format(
      R"({{"itemUID":"uid-{0}","libraryID":"{0}","itemType":{1},"level":{2},"slot":{3},"locked":true,"isNew":false}})",
      libraryID, type, level, slot);
}

TEST_F(SaveFormatTest, HandWrittenFilesAreWrittenBackByteForByte) {
  // Saving stamps the running version into each record and writes times with the zone's offset, so
  // both must match the "1.2" and the +01:00 in the texts below.
  world().platform.appVersion = "1.2";
  WallClock::SetZoneOffset(1h);

  std::string items =
      Item("Weapon.Gun", 2, 3, 8) + "," + Item("Weapon.Bow", 2, 1, 8) + "," + Item("Aim", 0, 2, 0);
  for (const LoadoutSlotType slot : kWearableSlots)
    items += "," + Item(EnumName(slot), 1, 2, static_cast<int>(slot));
  // The texts gather values that are easily changed on the way: seven decimals of a second, a time
  // without a zone, escapes and a non-ASCII letter in a name, the largest int, floats such as
  // 0.33333334 and 1.0, and empty slots. The order of the members counts too.
  const std::pair<std::string, std::string> files[] = {
      {"profile.save",
       R"({"gameVersion":"1.2","adDailyOneTimeFrequencyCaps":{"z":"2026-01-30T23:59:00.1234567+01:00","a":"0001-01-01T00:00:00"},)"
       R"("starChestClaimCounters":{"chest":4},"interactionGiftsClaimed":[2,1],"stageProgression":[],)"
       R"("adFrequencyCapInfoList":{"x2":{"ID":"x2","dailyMaxCount":3,"count":2,"lastTimeWatched":"2026-01-31T00:00:00+01:00"}},)"
       R"("playerName":"Zoë \"Z\"\n","experience":175,"autoModeActive":true,"sessionCounter":7,)"
       R"("firstInstallDateUTC":"2025-12-24T08:30:00.5Z","fastForwardTimeLeft":0.1,"boughtFastForward":false,)"
       R"("boughtStaminaSpeed":true,"musicOn":false,"soundSFXOn":true,)"
       R"("rewardsToShow":{"currencies":[{"ID":"gold","amount":52}],"items":["18c2e1d4-0000-4000-8000-000000000001"]},)"
       R"("grantedPurchases":["energy_2.00000001"],"level":2})"},
      {"wallet.save",
       R"({"gameVersion":"1.2","currencies":[{"ID":"stamina","amount":0},{"ID":"gold","amount":2147483647},)"
       R"({"ID":"materials:hat","amount":3}],"regenTimestamps":{"STAMINA":"2026-01-31T12:59:00+01:00"},"timerTimestamps":{}})"},
      {"inventory.save", R"({"gameVersion":"1.2","items":[)" + items + "," + Item("Gone", 0, 5, 1) + "]}"},
      {"loadout.save",
       R"({"gameVersion":"1.2","activeLoadout":1,"loadouts":[{"slots":{}},{"slots":{"VEST":{"items":["","","","",""]},)"
       R"("HAT":{"items":["","uid-Aim","","",""]}}},{"slots":{}}]})"},
      {"progression.save",
       R"({"gameVersion":"1.2","stageProgression":[{"stageID":1,"completionPercent":0.33333334,"rewardClaimed":[true,false,false]},)"
       R"({"stageID":0,"completionPercent":1.0,"rewardClaimed":[true,false,true]}]})"},
  };
  for (const auto& [name, text] : files) WriteSaveFile(name, text);

  // Loads the records before their files are deleted, and checks that "uid-Aim" in the second
  // place of HAT leads to the item of level 2.
  EXPECT_EQ(loadout().GetItem(LoadoutSlotType::HAT, 1)->level, 2);
  // With the files gone, whatever is compared below must have been written from memory.
  PlayerProfile::DeleteLocalFiles();
  profile().Save();
  profile().progression->Save();

  for (const auto& [name, text] : files) EXPECT_EQ(SaveText(name), text);
}

TEST_F(SaveFormatTest, MissingMembersKeepTheirDefaultsAndUnknownOnesAreIgnored) {
  WriteSaveFile("profile.save",
                "\xEF\xBB\xBF"
                R"({"experience":100,"level":30,"playerName":null,"pet":{"legs":[4]}})");
  const ProfileData& data = *profile().profileData;

  // The level follows from the experience: 100 gives level 2, and the stored 30 is ignored. The
  // byte order mark in front must not stop the parser.
  EXPECT_EQ(data.level(), 2);
  EXPECT_TRUE(data.musicOn);
  EXPECT_EQ(data.firstInstallDateUTC.ToString(), "2026-01-31T12:00:00Z");
}

// The older form also names the item type in words instead of by number. Reading the weapon is
// enough to have the file rewritten; the test asks for no save.
TEST_F(SaveFormatTest, ABareListOfItemsIsReadAndRewrittenInTheNewerForm) {
  WriteSaveFile("inventory.save",
                R"([{"itemUID":"u","libraryID":"Weapon.Gun","itemType":"WEAPON","level":3}])");

  EXPECT_EQ(inventory().GetWeaponByID("Weapon.Gun")->level, 3);
  EXPECT_THAT(SaveText("inventory.save").value(), testing::StartsWith(R"({"gameVersion":)"));
}

// JSON has no NaN, and a lone 0xFF byte is not UTF-8. What is stored in their place is left open;
// the rest of the record must survive.
TEST_F(SaveFormatTest, ValuesThatJsonCannotHoldDoNotSpoilTheFile) {
  profile().profileData->fastForwardTimeLeft = std::numeric_limits<float>::quiet_NaN();
  profile().profileData->playerName = "bad \xFF byte";
  Changed([&] { profile().GainExp(120); });
  Restart();

  EXPECT_EQ(profile().profileData->experience, 120);
}

// Each text is valid JSON with values outside their range: a level of 0 or 2147483647, a slot of
// -1 or 42, a sixth item where a slot has five places, a negative active loadout. Loading must
// neither fail nor use them as an index.
TEST_F(SaveFormatTest, SenselessValuesReadNothingOutOfRange) {
  WriteSaveFile("inventory.save", "[null," + Item("Weapon.Gun", 2, 9999, 8) + "," + Item("HAT", 1, 0, 0) +
                                      "," + Item("Power", 0, 2147483647, 42) + "," + Item("Aim", 0, 0, -1) +
                                      "," + Item("?", 9, 1, 0) + "]");
  WriteSaveFile("loadout.save",
                R"({"activeLoadout":-4,"loadouts":[{"slots":{"CAPE":{},"VEST":{"items":["uid-Power"]},)"
                R"("HAT":{"items":["uid-Aim","uid-HAT","lost",null,"","sixth"]}}}]})");
  WriteSaveFile("progression.save",
                R"({"stageProgression":[{"stageID":0,"completionPercent":1e99,"rewardClaimed":[true]}]})");
  WriteSaveFile("wallet.save", R"({"currencies":[{"ID":"gold","amount":1e30}]})");

  EXPECT_EQ(inventory().GetTotalAttackPower(), 1000);
  EXPECT_TRUE(loadout().GetLoadoutSummary().entries.empty());
  // The file has one loadout, and the list is filled up to three.
  EXPECT_EQ(profile().loadouts->loadouts.size(), 3u);
  EXPECT_TRUE(inventory().GetQuickCombineGroups().empty());
  EXPECT_TRUE(inventory().GetItemWithUID("uid-?"));
  // 1e30 does not fit an int and is held at the largest one, 2147483647, instead of wrapping
  // round.
  EXPECT_EQ(wallet().GetAmount(CurrencyTypes::GOLD), std::numeric_limits<int>::max());
  // The file's single true is kept, and the two missing chests are added as unclaimed.
  EXPECT_THAT(profile().progression->stageProgression.at(0).rewardClaimed, ElementsAre(true, false, false));
}

}  // namespace
}  // namespace Ostrel
