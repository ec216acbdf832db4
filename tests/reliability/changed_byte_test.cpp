// A save file with one byte changed, as a failing card or a slip of a tool changes it. The game loads it as
// the record it was, or keeps it aside as damaged and loads its backup; it never takes it for another record,
// as it would when a changed digit is still a number or a changed member name is one it does not know.
//
// Without BULWARK_DAMAGE_ALL only every 25th byte is changed, besides the one of the case that was reported;
// docs/reliability.md gives the long form, which changes every byte in two ways.
#include <fstream>

#include "app/saved_profiles.h"
#include "reliability/environment.h"
#include "support/world_test.h"

namespace Ostrel {
namespace {

namespace fs = std::filesystem;
using enum CurrencyTypes;

constexpr const char* kFiles[] = {"profile.save", "wallet.save", "inventory.save", "loadout.save",
                                  "progression.save"};
constexpr int kShortFormStride = 25;

void Write(const fs::path& path, std::string_view bytes) { std::ofstream(path, std::ios::binary) << bytes; }

// A returning player with something in every kind of field: sub-typed currencies, a worn star, a claimed
// chest, counters and caps. Each record is then changed and saved once more, so that its backup is another
// version.
void SaveVariedProfile() {
  PlayerProfile& profile = SaveReturningProfile(3, 4);
  Ostrel::Exchange::Make([&] { profile.wallet->GainCurrency(1234, GOLD); });
  Ostrel::Exchange::Make([&] { profile.wallet->GainCurrency(56, MATERIALS, "hat"); });
  Ostrel::Exchange::Make([&] { profile.wallet->GainCurrency(7, BLUEPRINTS, "weapon.mortar"); });
  const ItemPtr star = GiveStar("CritRate", 3, LoadoutSlotType::HAT);
  profile.loadouts->GetActiveLoadout().EquipInFirstAvaliblePosition(*star);
  Ostrel::Exchange::Make([&] { profile.progression->OnClaimedReward(0, 0); });
  ProfileData& data = *profile.profileData;
  data.starChestClaimCounters["chest_field"] = 3;
  data.interactionGiftsClaimed.push_back(2);
  data.adFrequencyCapInfoList["BattleScreenX2Ad"] = {
      .ID = "BattleScreenX2Ad", .dailyMaxCount = 3, .count = 1, .lastTimeWatched = DateTime::Now()};
  data.adDailyOneTimeFrequencyCaps["gold_1"] = DateTime::Now();
  Ostrel::Exchange::Make([&] { profile.Save(); });

  data.experience += 25;
  Ostrel::Exchange::Make([&] { data.Save(); });
  profile.wallet->currencies.front().amount += 10;
  Ostrel::Exchange::Make([&] { profile.wallet->Save(); });
  ++star->level;
  Ostrel::Exchange::Make([&] { profile.inventory->Save(); });
  profile.loadouts->activeLoadout = 1;
  Ostrel::Exchange::Make([&] { profile.loadouts->Save(); });
  Ostrel::Exchange::Make([&] { profile.progression->CompleteStage(3, 0.6f); });
}

// Each record as the game holds it once loaded, in the form it would be saved in.
std::map<std::string, std::string> Load(const fs::path& folder) {
  const auto world = WorldOn(folder);
  const PlayerProfile& profile = PlayerProfile::EnsureInitialized();
  InventorySaveData inventory{.items = profile.inventory->items};
  inventory.items.insert(inventory.items.end(), profile.inventory->invalidItems.begin(),
                         profile.inventory->invalidItems.end());
  return {{"profile.save", SaveFormat::Write(*profile.profileData)},
          {"wallet.save", SaveFormat::Write(*profile.wallet)},
          {"inventory.save", SaveFormat::Write(inventory)},
          {"loadout.save", SaveFormat::Write(*profile.loadouts)},
          {"progression.save", SaveFormat::Write(*profile.progression)}};
}

bool AnySetAside(const fs::path& folder, std::string_view file) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.path().filename().string().starts_with(fmt::format("{}.damaged", file))) return true;
  }
  return false;
}

// A byte as a slip would change it: a digit into the next digit, a letter into the next letter, anything
// else by its lowest bit. Most of these leave the file a well-formed record.
char Slip(char byte) {
  if (byte >= '0' && byte <= '9') return static_cast<char>('0' + (byte - '0' + 1) % 10);
  if (byte >= 'a' && byte <= 'z') return static_cast<char>('a' + (byte - 'a' + 1) % 26);
  if (byte >= 'A' && byte <= 'Z') return static_cast<char>('A' + (byte - 'A' + 1) % 26);
  return static_cast<char>(byte ^ 1);
}

class ChangedByteTest : public testing::Test {
 protected:
  ChangedByteTest() {
    {
      const auto world = WorldOn(saves_.path());
      SaveVariedProfile();
    }
    current_ = Load(saves_.path());
    for (const char* file : kFiles) {
      const TemporaryFolder place;
      const fs::path folder = CopyOfSaves(place);
      fs::copy_file(folder / fmt::format("{}.bak", file), folder / file,
                    fs::copy_options::overwrite_existing);
      backup_[file] = Load(folder).at(file);
    }
  }

  fs::path CopyOfSaves(const TemporaryFolder& into) const {
    fs::path folder = into.path() / "saves";
    fs::copy(saves_.path(), folder, fs::copy_options::recursive);
    return folder;
  }

  std::string Bytes(std::string_view file) const { return ReadFile(saves_.path() / file).value(); }

  // Empty when the folder, with `file` holding `bytes`, loads well; otherwise what went wrong.
  std::string Fault(std::string_view file, const std::string& bytes) const {
    const TemporaryFolder place;
    const fs::path folder = CopyOfSaves(place);
    Write(folder / file, bytes);
    const std::map<std::string, std::string> loaded = Load(folder);
    std::string fault;
    for (const auto& [name, text] : loaded) {
      if (text == current_.at(name)) continue;
      if (name == file && text == backup_.at(name) && AnySetAside(folder, file)) continue;
      fault += fmt::format(" {} loaded as {}", name,
                           name != file               ? "another record"
                           : text == backup_.at(name) ? "its backup, without keeping the file aside"
                                                      : "another record, silently");
    }
    return fault;
  }

  TemporaryFolder saves_;
  std::map<std::string, std::string> current_;
  std::map<std::string, std::string> backup_;
};

// One letter of a currency's member name, "amount" read as "amounq", once left the currency at 0.
TEST_F(ChangedByteTest, AMemberNameWithALetterChangedIsNotTakenForAnotherRecord) {
  std::string wallet = Bytes("wallet.save");
  const std::size_t name = wallet.find("\"amount\"");
  ASSERT_NE(name, std::string::npos);
  wallet[name + 6] = 'q';
  EXPECT_EQ(Fault("wallet.save", wallet), "");
}

TEST_F(ChangedByteTest, EveryByteChangedLoadsAsItsRecordOrGivesWayToTheBackup) {
  const bool all = std::getenv("BULWARK_DAMAGE_ALL") != nullptr;
  RandomGenerator random(29);
  int changes = 0;
  int faults = 0;
  std::string examples;
  for (std::size_t index = 0; index < std::size(kFiles); ++index) {
    const char* file = kFiles[index];
    const std::string bytes = Bytes(file);
    for (std::size_t position = 0; position < bytes.size(); ++position) {
      // The short form starts each file at another place in the stride.
      if (!all && (position + 7 * index) % kShortFormStride != 0) continue;
      // The long form also puts a byte of any value there.
      std::vector<char> replacements = {Slip(bytes[position])};
      if (all) replacements.push_back(static_cast<char>(random.Range(0, 256)));
      for (const char replacement : replacements) {
        if (replacement == bytes[position]) continue;
        std::string changed = bytes;
        changed[position] = replacement;
        ++changes;
        const std::string fault = Fault(file, changed);
        if (fault.empty()) continue;
        if (faults++ < 5) {
          examples +=
              fmt::format("\n  {} byte {} ('{}' as '{}', in ...{}...):{}", file, position, bytes[position],
                          replacement, bytes.substr(position < 12 ? 0 : position - 12, 24), fault);
        }
      }
    }
  }
  RecordProperty("changes", changes);
  std::printf("%d bytes changed, %d of them loaded as another record\n", changes, faults);
  EXPECT_EQ(faults, 0) << "of " << changes << " changed bytes; the first:" << examples;
}

}  // namespace
}  // namespace Ostrel
