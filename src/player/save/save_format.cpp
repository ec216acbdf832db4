/*
 * Turns the player's saved records into compact JSON text and back, and reads the stage economy
 * from JSON as well. A Members function hands a record's names and fields to a callback: Writer
 * passes one that appends to a growing text, Reader one that looks the name up in the parsed JSON.
 * Nested records go through Members again, so a member added there is both written and read. The
 * free functions Write and Read wrap the two classes, and Read turns the exceptions of a failed
 * parse or a wrong shape into a ReadResult.
 */
#include "player/save/save_format.h"

#include <concepts>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "foundation/text.h"
#include "player/profile/player_profile.h"
#include "player/stages/stage_economy.h"

namespace Ostrel::SaveFormat {
namespace {

using Json = nlohmann::ordered_json;

// Gives dictionaries a short name that the overloads below can match, so that they are written as
// JSON objects and not mistaken for records.
template <class Key, class Value>
using Dictionary = ProjectTools::SerializableDictionary<Key, Value>;

// Each record names its members once, in the order of its file, for the reader and the writer alike.

template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The concept ignores const, so this one function serves Writer, which passes a const record, and
// Reader, which passes one it can assign to.
void Members(Is<AdFrequencyCapInfo> auto& cap, auto member) {
  member("ID", cap.ID);
  member("dailyMaxCount", cap.dailyMaxCount);
  member("count", cap.count);
  member("lastTimeWatched", cap.lastTimeWatched);
}

void Members(Is<RewardsToShow> auto& rewards, auto member) {
  member("currencies", rewards.currencies);
  member("items", rewards.items);
}

// The record type is named here, unlike in the other overloads, because the body has to ask
// whether it is const.
template <Is<ProfileData> Profile>
void Members(Profile& profile, auto member) {
  member("gameVersion", profile.gameVersion);
  member("adDailyOneTimeFrequencyCaps", profile.adDailyOneTimeFrequencyCaps);
  member("starChestClaimCounters", profile.starChestClaimCounters);
  member("interactionGiftsClaimed", profile.interactionGiftsClaimed);
  member("stageProgression", profile.stageProgression);
  member("adFrequencyCapInfoList", profile.adFrequencyCapInfoList);
  member("playerName", profile.playerName);
  member("experience", profile.experience);
  member("autoModeActive", profile.autoModeActive);
  member("sessionCounter", profile.sessionCounter);
  member("firstInstallDateUTC", profile.firstInstallDateUTC);
  member("fastForwardTimeLeft", profile.fastForwardTimeLeft);
  member("boughtFastForward", profile.boughtFastForward);
  member("boughtStaminaSpeed", profile.boughtStaminaSpeed);
  member("musicOn", profile.musicOn);
  member("soundSFXOn", profile.soundSFXOn);
  member("rewardsToShow", profile.rewardsToShow);
  member("grantedPurchases", profile.grantedPurchases);
  // The level follows from the experience, so it is only ever written.
  if constexpr (std::is_const_v<Profile>) member("level", profile.level());
}

void Members(Is<Currency> auto& currency, auto member) {
  member("ID", currency.ID);
  member("amount", currency.amount);
}

void Members(Is<PlayerWallet> auto& wallet, auto member) {
  member("gameVersion", wallet.gameVersion);
  member("currencies", wallet.currencies);
  member("regenTimestamps", wallet.regenTimestamps);
  member("timerTimestamps", wallet.timerTimestamps);
}

void Members(Is<InventoryItem> auto& item, auto member) {
  member("itemUID", item.itemUID);
  member("libraryID", item.libraryID);
  member("itemType", item.itemType);
  member("level", item.level);
  member("slot", item.slot);
  member("locked", item.locked);
  member("isNew", item.isNew);
}

void Members(Is<InventorySaveData> auto& inventory, auto member) {
  // Must stay the first member. IsBareItemList looks for this name near the start of the text, and
  // an inventory written with the items first would be taken for a bare list.
  member("gameVersion", inventory.gameVersion);
  member("items", inventory.items);
}

void Members(Is<LoadoutSlot> auto& slot, auto member) { member("items", slot.items); }

void Members(Is<Loadout> auto& loadout, auto member) { member("slots", loadout.slots); }

void Members(Is<LoadoutController> auto& controller, auto member) {
  member("gameVersion", controller.gameVersion);
  member("activeLoadout", controller.activeLoadout);
  member("loadouts", controller.loadouts);
}

void Members(Is<StageProgression> auto& stage, auto member) {
  member("stageID", stage.stageID);
  member("completionPercent", stage.completionPercent);
  member("rewardClaimed", stage.rewardClaimed);
}

void Members(Is<PlayerProgression> auto& progression, auto member) {
  member("gameVersion", progression.gameVersion);
  member("stageProgression", progression.stageProgression);
}

// Takes a plain reference, as do the other stage economy overloads below, because these records
// are only read. Writing them would need the const-blind form used above.
void Members(StageEconomy::CompletionChest& chest, auto member) {
  member("id", chest.id);
  member("gold", chest.gold);
  member("blueprint", chest.blueprint);
  member("material", chest.material);
  member("platinum", chest.platinum);
  member("qf_consumable", chest.qf_consumable);
}

void Members(StageEconomy::Drop& drop, auto member) {
  member("gold", drop.gold);
  member("exp", drop.exp);
  member("blueprint", drop.blueprint);
  member("material", drop.material);
  member("star", drop.star);
}

void Members(StageEconomy::StageEconomyInfo& info, auto member) {
  member("stageID", info.stageID);
  member("energyCost", info.energyCost);
  member("completionChests", info.completionChests);
  member("drops", info.drops);
}

void Members(StageEconomy::StageEconomyInfoList& list, auto member) {
  member("stageEconomy", list.stageEconomy);
}

// Writes the text itself, because the library would write 0.1f as 0.10000000149011612.
class Writer {
 public:
  // Appends to the shared text, so the same function serves the outermost record and those nested
  // in it. Two members grow as {"a":1,"b":2, until Close turns the last comma into the brace.
  template <class Record>
  void Write(const Record& record) {
    text += '{';
    Members(record, [this](std::string_view name, const auto& value) { WriteMember(name, value); });
    Close('}');
  }

  std::string text;

 private:
  void Write(bool value) { text += value ? "true" : "false"; }
  void Write(int value) { text += ToText(value); }
  void Write(const DateTime& value) { Write(value.ToString()); }
  void Write(const ItemPtr& item) { Write(*item); }
  void Write(const std::string& value) {
    // Lets the library do the quoting and escaping. Letters outside ASCII stay as they are, and
    // bytes that are not valid UTF-8 become the replacement character, where the default handler
    // would throw and lose the save.
    text += Json(value).dump(-1, ' ', false, Json::error_handler_t::replace);
  }

  void Write(float value) {
    // JSON has no word for infinity or NaN, and one of them must not cost the whole file.
    const std::string number = ToText(std::isfinite(value) ? value : 0.0f);
    text += number;
    // Keeps a whole number recognisable as a float: 1 becomes 1.0, while 0.5 or a number with an
    // exponent stays as it is.
    if (number.find_first_of(".E") == number.npos) text += ".0";
  }

  // Enum values go into the file as numbers, so renumbering an enum changes the meaning of
  // existing saves. The reader takes names as well.
  template <NamedEnum Enum>
  void Write(const Enum& value) {
    Write(static_cast<int>(value));
  }

  template <class T>
  void Write(const std::vector<T>& list) {
    WriteElements(list);
  }

  template <class T, std::size_t N>
  void Write(const std::array<T, N>& array) {
    WriteElements(array);
  }

  template <class Key, class Value>
  void Write(const Dictionary<Key, Value>& dictionary) {
    text += '{';
    // JSON names are strings, so the key is turned into text first. Reader looks enum keys up by
    // name, which makes the enumerators' names part of the format here.
    for (const auto& [key, value] : dictionary) WriteMember(ToText(key), value);
    Close('}');
  }

  void WriteElements(const auto& elements) {
    text += '[';
    for (const auto& element : elements) {
      Write(element);
      text += ',';
    }
    Close(']');
  }

  void WriteMember(std::string_view name, const auto& value) {
    // The conversion to std::string picks the overload that quotes. A string_view would match the
    // record template, which has no Members for it.
    Write(std::string(name));
    text += ':';
    Write(value);
    text += ',';
  }

  // Every element is followed by a comma, and the last one's gives way to the bracket.
  void Close(char bracket) {
    // An empty list or record ends in its opening bracket, which stays, giving [] or {}. A comma
    // inside a string is never removed, since a string's text ends with its quote.
    if (text.back() == ',') text.pop_back();
    text += bracket;
  }
};

// A value of the wrong JSON type throws. One that is only senseless (null, an unknown name, a short array)
// leaves the default in place, which loses less than giving up the file would.
class Reader {
 public:
  template <class T>
  static void Assign(const Json& json, T& value) {
    // The null check sits here, ahead of the overloads, so that members, array elements and
    // dictionary values treat null alike.
    if (!json.is_null()) Read(json, value);
  }

 private:
  static void Expect(bool condition) {
    if (!condition) throw FormatError("wrong shape");
  }

  template <class Record>
  static void Read(const Json& json, Record& record) {
    Expect(json.is_object());
    Members(record, [&](const char* name, auto& value) {
      // Goes through the record's names, not the text's. A name the text lacks leaves the member
      // untouched, which lets older saves load after a member is added.
      if (const auto found = json.find(name); found != json.end()) Assign(*found, value);
    });
  }

  static void Read(const Json& json, bool& value) { value = json.get<bool>(); }
  // Fetched as a double so that TruncateToInt, and not the library's own cast, decides how a
  // fraction or a huge number becomes an int.
  static void Read(const Json& json, int& value) { value = TruncateToInt(json.get<double>()); }
  static void Read(const Json& json, std::string& value) { value = json.get<std::string>(); }
  static void Read(const Json& json, ItemPtr& item) {
    // Makes a new item before filling it, so an item that others may already share is not changed.
    Read(json, *(item = std::make_shared<InventoryItem>()));
  }

  static void Read(const Json& json, float& value) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // Converting a double beyond the float range is undefined, so 1e300 becomes the largest float
    // instead.
    value = static_cast<float>(std::clamp(json.get<double>(), -kLargest, kLargest));
  }

  static void Read(const Json& json, DateTime& value) {
    const std::optional<DateTime> parsed = DateTime::Parse(json.get<std::string>());
    // A date that does not parse fails the whole read, unlike an unknown enum name, which keeps
    // the value already there.
    Expect(parsed.has_value());
    value = *parsed;
  }

  template <NamedEnum Enum>
  static void Read(const Json& json, Enum& value) {
    // A number is cast as it stands, with no check that an enumerator has that value. A string is
    // matched by name whatever its case.
    value = json.is_string() ? TryParseEnum<Enum>(json.get<std::string>(), LetterCase::Ignore).value_or(value)
                             : static_cast<Enum>(TruncateToInt(json.get<double>()));
  }

  template <class T>
  static void Read(const Json& json, std::vector<T>& list) {
    Expect(json.is_array());
    for (const Json& element : json) {
      // Appends to what the list already holds, so reading twice into the same record would double
      // its lists. Null elements are dropped before a place is made for them, so a list of items
      // gains no empty pointer, which Writer would dereference.
      if (!element.is_null()) Read(element, list.emplace_back());
    }
  }

  template <class T, std::size_t N>
  static void Read(const Json& json, std::array<T, N>& array) {
    Expect(json.is_array());
    // Surplus elements are ignored and missing ones keep their value: [true,false] read into three
    // flags sets the first two and leaves the third.
    for (std::size_t i = 0; i < std::min(N, json.size()); ++i) Assign(json[i], array[i]);
  }

  template <class Key, class Value>
  static void Read(const Json& json, Dictionary<Key, Value>& dictionary) {
    Expect(json.is_object());
    for (const auto& [name, element] : json.items()) {
      if constexpr (NamedEnum<Key>) {
        // A name that matches no enumerator is passed over, so one entry that is no longer known
        // does not cost the rest.
        if (const auto key = TryParseEnum<Key>(name, LetterCase::Ignore)) Assign(element, dictionary[*key]);
      } else {
        Assign(element, dictionary[name]);
      }
    }
  }
};

// Inventories were once saved as a bare array of items; the newer form opens with its version stamp.
bool IsBareItemList(std::string_view text) {
  // Enough for the start that Writer gives an inventory: the brace, the quotes and the name take
  // 14 characters.
  constexpr int kOpeningLength = 20;
  return !Contains(text.substr(0, kOpeningLength), "gameVersion");
}

}  // namespace

template <class Record>
std::string Write(const Record& record) {
  Writer writer;
  writer.Write(record);
  // The move is needed because a member of a local object is not moved by a plain return, and the
  // text would be copied.
  return std::move(writer.text);
}

template <class Record>
ReadResult Read(std::string_view text, Record& record) {
  try {
    const Json json = Json::parse(text);
    // Only a text that is just null ends here. Text that does not parse, an empty one included,
    // throws and becomes Malformed.
    if (json.is_null()) return ReadResult::Null;

    // Decided at compile time, because the other records read here need not have an items member.
    if constexpr (std::same_as<Record, InventorySaveData>) {
      if (IsBareItemList(text)) {
        // Only the items are filled, so gameVersion keeps the value it had before the read.
        Reader::Assign(json, record.items);
        return ReadResult::Read;
      }
    }
    Reader::Assign(json, record);
    return ReadResult::Read;
  } catch (const Json::exception&) {
    return ReadResult::Malformed;
  } catch (const FormatError&) {
    return ReadResult::Malformed;
  }
}

// The templates are defined in this file alone, so a record used elsewhere needs its line here or
// the program will not link.
template std::string Write(const ProfileData&);
template std::string Write(const PlayerWallet&);
template std::string Write(const InventorySaveData&);
template std::string Write(const LoadoutController&);
template std::string Write(const PlayerProgression&);

template ReadResult Read(std::string_view, ProfileData&);
template ReadResult Read(std::string_view, PlayerWallet&);
template ReadResult Read(std::string_view, InventorySaveData&);
template ReadResult Read(std::string_view, LoadoutController&);
template ReadResult Read(std::string_view, PlayerProgression&);
template ReadResult Read(std::string_view, StageEconomy::StageEconomyInfoList&);

}  // namespace Ostrel::SaveFormat
