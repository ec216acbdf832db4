// The file that holds one record of the player's state, and its recovery when it is damaged.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include <fmt/format.h>

#include "engine/core/event.h"
#include "engine/core/platform.h"
#include "engine/storage/durable_file.h"
#include "player/save/save_format.h"

namespace Ostrel {

// The version stamp of a record that has never been saved.
inline constexpr std::string_view kVersionNotSet = "not set";

// One exchange of the game: a chest claimed, a battle's payout, a purchase. Whatever the records save while
// one is open reaches the disk as a single commit when the last one closes, so that a kill at any moment
// leaves all of it or none. Outside an exchange, each save is a commit of its own.
//
// A record changes only inside an exchange, or apart (below); each place where one changes says so with
// CheckChange, and a change anywhere else is an error in the log at once, naming the record and the change.
//
// A commit that fails keeps what it held in memory and tries it again with the next one, so the exchange
// stays in play; SaveStatus tells the player. A grant that must know whether it is on the disk, as one paid
// with money, asks Close, or makes its exchange with Make:
//
//   const bool saved = Exchange::Make([&] { wallet.GainCurrency(energy, CurrencyTypes::ENERGY); });
class Exchange {
 public:
  Exchange();
  // Closes it, if Close has not.
  ~Exchange();
  Exchange(const Exchange&) = delete;
  Exchange& operator=(const Exchange&) = delete;

  // Commits, if this is the last exchange open: true when everything saved so far is on the disk. One within
  // another goes to the disk only with the outer one, so it answers false.
  bool Close();

  // Opens an exchange, runs `grant` in it and closes it, with Close's answer.
  template <class Grant>
  static bool Make(Grant&& grant) {
    Exchange exchange;
    std::forward<Grant>(grant)();
    return exchange.Close();
  }

  // A change apart: one that is no player's doing but runs on a clock of its own, the loading and the
  // wallet's regeneration. It is a single commit, as an exchange is, and what it changes needs no exchange.
  // Nothing else is apart.
  template <class Change>
  static bool MakeApart(Change&& change) {
    return Make(std::forward<Change>(change));
  }

  static bool IsOpen();
  // Whether everything saved so far is on the disk. Unlike an exchange, asking commits nothing.
  static bool AllSaved();

  // Called where `record` (a save file's name, as "/wallet.save") changes, before the change: an error in the
  // log unless an exchange is open or the change is apart. `change` says what changes, as "gold +50".
  template <class... Args>
  static void CheckChange(std::string_view record, fmt::format_string<Args...> change, Args&&... args) {
    if (!IsOpen()) ReportChangeOutside(record, fmt::format(change, std::forward<Args>(args)...));
  }

 private:
  static void ReportChangeOutside(std::string_view record, std::string_view change);

  bool open_ = true;
};

// Whether the saves reach the disk. On a full disk every commit fails; the first one of a run of failures
// raises onFailed, and the first that succeeds after them onResumed, so that the player is told once.
struct SaveStatus {
  static SaveStatus& instance();

  bool failing = false;
  Event<> onFailed;
  Event<> onResumed;
};

// The files of the five records are committed together through a journal beside them, "records.commit": a
// start completes a commit that a kill cut short, and a file that is not what its last commit wrote is
// damaged. A folder without a journal loads as it stands, and gets one with its first commit.
//
// Every failure is logged, and none stops the game.
class SaveFile {
 public:
  // `name` is appended to the save folder's path, as in "/wallet.save".
  explicit SaveFile(std::string_view name);

  // None when the record has to be made new. A damaged file is kept aside and its backup is loaded. So is the
  // backup of a file that cannot be opened, and since that file may be whole, nothing is saved over it.
  template <class Record>
  std::unique_ptr<Record> Load() const {
    std::unique_ptr<Record> record;
    Read([&](std::string_view text) {
      record = std::make_unique<Record>();
      const SaveFormat::ReadResult result = SaveFormat::Read(text, *record);
      if (result != SaveFormat::ReadResult::Read) record.reset();
      return result != SaveFormat::ReadResult::Malformed;
    });
    return record;
  }

  template <class Record>
  std::unique_ptr<Record> LoadOrMakeNew() const {
    std::unique_ptr<Record> record = Load<Record>();
    if (record) return record;
    record = std::make_unique<Record>();
    KnowNew(SaveFormat::Write(*record));
    return record;
  }

  // Stamps the record with the app's version first. For a record whose fields its caller changed: what the
  // text changes is checked as Exchange::CheckChange does, by the members that differ from the text last
  // loaded or saved.
  template <class Record>
  void Save(Record& record) const {
    record.gameVersion = App::platform().appVersion;
    Write(SaveFormat::Write(record), Check::TheText);
  }

  // The same for a change that was checked where it was made.
  template <class Record>
  void SaveChecked(Record& record) const {
    record.gameVersion = App::platform().appVersion;
    Write(SaveFormat::Write(record), Check::Done);
  }

  void Delete() const;

  static constexpr std::string_view kJournalName = "records.commit";

 private:
  // False for a text that is damaged.
  using Parser = std::function<bool(std::string_view text)>;

  void Read(const Parser& parse) const;
  // The text of a record made new, against which its first save is told.
  void KnowNew(std::string text) const;
  void Recover(const Parser& parse, std::string_view fault) const;
  enum class Check { TheText, Done };
  void Write(std::string text, Check check) const;
  std::string name() const { return file_.path().filename().string(); }

  DurableFile file_;
};

}  // namespace Ostrel
