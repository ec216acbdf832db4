// Every exchange that the game makes, a claim, a purchase, a battle's payout or a level, cut short by SIGKILL
// as a phone cuts a game short, at a moment between the tap that makes it and the popup that shows it. After
// a restart, each of its grants has been made exactly once or not at all, nothing has been paid for without
// its goods, and no record holds part of it: the five records are all as they were before the exchange, or
// all as an uninterrupted run of the same taps leaves them.
//
// Some kills fall just after a change to the save folder that leaves one of its files in its new state,
// spread evenly over those changes, since that is where saving file by file leaves a mix; the rest fall at
// random moments and just after random changes. Each kind gets four kills; BULWARK_EXCHANGE_KILLS sets how
// many there are in all, spread over the kinds, and the tests print where they fell. docs/reliability.md
// gives the long form.
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/saved_profiles.h"
#include "foundation/text.h"
#include "reliability/drive_process.h"
#include "reliability/drive_run.h"
#include "reliability/environment.h"
#include "services/stand_ins/local_purchases.h"
#include "support/set_aside.h"
#include "support/world_test.h"

namespace Ostrel {
namespace {

namespace fs = std::filesystem;
using Clock = DriveProcess::Clock;
using Seconds = std::chrono::duration<double>;

// For any one run of the game, under the sanitizers on a busy machine.
constexpr auto kPatience = std::chrono::seconds(180);
// Long enough for a start to load the saves, settle a purchase left unfinished and reach the menus.
constexpr const char* kRestart = "wait 5";

// ---------------------------------------------------------------------------------------------------------
// The records as a player counts them.

// One entry for each thing a player would miss, or be given twice: a currency, an item, a stage, a claim, a
// daily cap. Times and counters that only say when something was saved are left out, and so is stamina
// where it comes back while the game runs.
using Ledger = std::map<std::string, std::string>;

// The records in a folder, read by the game's own loading in a world of the test's.
struct Records {
  Ledger ledger;
  std::vector<std::string> errors;    // logged while loading
  std::vector<std::string> setAside;  // files kept aside as damaged
};

std::string Describe(const InventoryItem& item) {
  return fmt::format("{} {} level {} slot {}{}", item.libraryID, item.itemType, item.level, item.slot,
                     item.locked ? " locked" : "");
}

Ledger LedgerOf(const PlayerProfile& profile, bool withStamina) {
  Ledger ledger;
  for (const Currency& currency : profile.wallet->currencies) {
    if (currency.amount == 0 || (!withStamina && currency.GetCurrencyType() == CurrencyTypes::STAMINA))
      continue;
    ledger["currency " + currency.ID] = std::to_string(currency.amount);
  }
  const ProfileData& data = *profile.profileData;
  ledger["experience"] = std::to_string(data.experience);
  for (const ItemPtr& item : profile.inventory->items) ledger["item " + item->itemUID] = Describe(*item);
  for (const ItemPtr& item : profile.inventory->invalidItems)
    ledger["item " + item->itemUID] = "set aside: " + Describe(*item);
  for (std::size_t index = 0; index < profile.loadouts->loadouts.size(); ++index) {
    for (const auto& [slot, positions] : profile.loadouts->loadouts[index].slots) {
      for (std::size_t position = 0; position < positions.items.size(); ++position) {
        if (!positions.items[position].empty())
          ledger[fmt::format("loadout {} {} {}", index, slot, position)] = positions.items[position];
      }
    }
  }
  ledger["active loadout"] = std::to_string(profile.loadouts->activeLoadout);
  for (const StageProgression& stage : profile.progression->stageProgression) {
    ledger[fmt::format("stage {}", stage.stageID)] =
        fmt::format("won {} chests {}", stage.completionPercent, fmt::join(stage.rewardClaimed, " "));
  }
  for (const auto& [chest, claims] : data.starChestClaimCounters)
    ledger["star chest claims " + chest] = std::to_string(claims);
  for (const int gift : data.interactionGiftsClaimed) ledger[fmt::format("gift {}", gift)] += "claimed ";
  // A cap that has counted nothing is as good as none.
  for (const auto& [ad, cap] : data.adFrequencyCapInfoList) {
    if (cap.count > 0)
      ledger["ad cap " + ad] = fmt::format("{} watched {}", cap.count, cap.lastTimeWatched.ToString());
  }
  for (const auto& [product, watched] : data.adDailyOneTimeFrequencyCaps)
    ledger["daily ad " + product] = watched.ToString();
  if (data.boughtFastForward) ledger["bought fast forward"] = "yes";
  if (data.boughtStaminaSpeed) ledger["bought stamina speed"] = "yes";
  return ledger;
}

Records ReadRecords(const fs::path& folder, bool withStamina) {
  Records records;
  records.setAside = FilesSetAside(folder);
  const auto world = WorldOn(folder, &records.errors);
  records.ledger = LedgerOf(PlayerProfile::EnsureInitialized(), withStamina);
  // What the store has charged for and the game has not yet taken in is the player's too.
  if (const auto unfinished = ReadFile(folder / LocalPurchases::kUnfinishedFileName);
      unfinished && !unfinished->empty())
    records.ledger["unfinished purchases"] = ReplaceAll(*unfinished, "\n", " ");
  return records;
}

// Empty when `now` is all `before` or all `after`; otherwise the entries by which it is neither.
std::string Mix(const Ledger& before, const Ledger& after, const Ledger& now) {
  if (now == before || now == after) return {};
  std::set<std::string> names;
  for (const Ledger* ledger : {&before, &after, &now}) {
    for (const auto& [name, value] : *ledger) names.insert(name);
  }
  const auto valueIn = [](const Ledger& ledger, const std::string& name) {
    const auto found = ledger.find(name);
    return found == ledger.end() ? std::string("none") : found->second;
  };
  std::string changed;
  std::string unchanged;
  std::string neither;
  for (const std::string& name : names) {
    const std::string was = valueIn(before, name);
    const std::string became = valueIn(after, name);
    const std::string is = valueIn(now, name);
    if (was == became) {
      if (is != was) neither += fmt::format("\n  {}: {} before and after, {} now", name, was, is);
      continue;
    }
    const std::string line = fmt::format("\n  {}: {} before, {} after", name, was, became);
    if (is == became) {
      changed += line;
    } else if (is == was) {
      unchanged += line;
    } else {
      neither += fmt::format("{}, {} now", line, is);
    }
  }
  return fmt::format("the records hold part of the exchange.\nAs after it:{}\nAs before it:{}\nAs neither:{}",
                     changed.empty() ? " nothing" : changed, unchanged.empty() ? " nothing" : unchanged,
                     neither.empty() ? " nothing" : neither);
}

// Empty when `now` is all `after`; otherwise how it falls short.
std::string Short(const Ledger& before, const Ledger& after, const Ledger& now) {
  if (now == after) return {};
  if (now == before) return "the records are all as before: the whole exchange was lost";
  const std::string mix = Mix(before, after, now);
  return mix.empty() ? "the records are neither as before nor as after" : mix;
}

// ---------------------------------------------------------------------------------------------------------
// The exchanges, each from a prepared save folder by taps a player could make.

// `setup` leads to the moment before the exchange; `perform` makes it and goes on past its popup.
struct Exchange {
  std::string name;
  // In a world on the save folder; none for a new player.
  std::function<void()> prepare;
  std::vector<std::string> setup;
  std::vector<std::string> perform;
  // The stamina bar is part of the exchange, and full before it, so that it does not refill meanwhile.
  bool staminaCounts = false;

  std::vector<std::string> script() const {
    std::vector<std::string> commands = setup;
    commands.insert(commands.end(), perform.begin(), perform.end());
    return commands;
  }
  // The index of the first command of the script that begins so.
  std::size_t Find(std::string_view command) const {
    const std::vector<std::string> commands = script();
    const auto found =
        std::ranges::find_if(commands, [&](const auto& line) { return line.starts_with(command); });
    if (found == commands.end()) throw std::logic_error("no command " + std::string(command));
    return found - commands.begin();
  }
};

void PrintTo(const Exchange& exchange, std::ostream* out) { *out << exchange.name; }

void SaveRich() { SaveRichProfile(); }

// With a flawless win of Battle 12, so that it can be fought quickly.
void SaveRichWithAFlawlessWin() { SaveRichProfile().progression->CompleteStage(11, 1); }

void SaveReturning() { SaveReturningProfile(); }

// Near the end of level 4, with five battles won and weapons strong enough to win the sixth quickly. Its 300
// experience takes the player through level 5, which pays platinum, to level 6, which unlocks a weapon.
void SaveNearLevelFive() {
  PlayerProfile& profile = SaveReturningProfile(5, 4);
  profile.profileData->experience = profile.profileData->expTable.expTable.at(3) - 1;
  for (const ItemPtr& item : profile.inventory->items) item->level = 20;
  profile.Save();
}

const std::vector<std::string> kToTheMenus = {"until 30 Campaign", "wait 3"};

std::vector<std::string> InTheMenus(std::vector<std::string> more) {
  std::vector<std::string> commands = kToTheMenus;
  commands.insert(commands.end(), more.begin(), more.end());
  return commands;
}

// The store's packs lie further down its page.
const std::vector<std::string> kToTheStoresPacks =
    InTheMenus({"tap Shop", "wait 2", "drag 270 700 270 200", "wait 2"});

// A returning player's claim of the chest for any win of Battle 1, on the card left of the one shown.
const Exchange kStageChest{.name = "stage chest",
                           .prepare = SaveReturning,
                           .setup = InTheMenus({"drag 150 400 450 400", "wait 1"}),
                           .perform = {"tap 152 570", "until 5 Claim", "wait 0.5", "tap Claim", "wait 1"}};

// A new player's first battle, played from its last wave through the result and the level it brings.
const Exchange kIntroBattle{.name = "won battle",
                            .setup = {"until 30 Wave", "fight 900 4"},
                            .perform = {"fight 600", "until 5 Victory!", "wait 2", "tap OK",
                                        "until 10 Level Up!", "wait 1", "tap Continue", "wait 1"}};

const Exchange kLevelBattle{.name = "level gained in a battle",
                            .prepare = SaveNearLevelFive,
                            .setup = InTheMenus({"tap Fight", "until 10 Wave", "fight 900 10"}),
                            .perform = {"fight 600", "until 5 Victory!", "wait 2", "tap OK",
                                        "until 10 Level Up!", "wait 1", "tap Continue", "wait 1"}};

const std::vector<Exchange> kExchanges = {
    kStageChest,
    kIntroBattle,
    kLevelBattle,
    // By the pause button in the top left corner.
    {.name = "retreat",
     .prepare = SaveRich,
     .setup = InTheMenus({"tap Fight", "until 10 Wave", "wait 3"}),
     .perform = {"tap 46 45", "until 5 Retreat", "wait 0.3", "tap Retreat", "until 5 Defeat", "wait 2",
                 "tap OK", "until 10 Campaign", "wait 2"}},
    {.name = "quick fight",
     .prepare = SaveRichWithAFlawlessWin,
     .setup = kToTheMenus,
     .perform = {"tap Quick Fight", "until 5 Claim", "wait 0.5", "tap Claim", "until 10 Experience Gained",
                 "wait 4"}},
    // 5000 gold for 144 platinum.
    {.name = "store pack",
     .prepare = SaveRich,
     .setup = kToTheStoresPacks,
     .perform = {"tap 144", "until 5 Confirm", "wait 0.3", "tap Confirm", "until 5 Claim", "wait 0.5",
                 "tap Claim", "wait 1"}},
    // A field chest for 40 platinum.
    {.name = "star chest",
     .prepare = SaveRich,
     .setup = InTheMenus({"tap Shop", "wait 2"}),
     .perform = {"tap 40", "until 5 Claim", "wait 0.5", "tap Claim", "wait 1"}},
    {.name = "star chest bundle",
     .prepare = SaveRich,
     .setup = InTheMenus({"tap Shop", "wait 2", "tap Field Chest", "wait 1"}),
     .perform = {"tap 360", "until 5 Claim", "wait 0.5", "tap Claim", "wait 1"}},
    {.name = "energy purchase",
     .prepare = SaveRich,
     .setup = kToTheStoresPacks,
     .perform = {"tap $0.99", "until 5 Buy", "wait 0.3", "tap Buy", "until 5 Claim", "wait 0.5", "tap Claim",
                 "wait 1"}},
    {.name = "stamina refill",
     .prepare = SaveRich,
     .setup = InTheMenus({"tap /MainMenu/Screen/TopBar/Currencies/STAMINA/BuyMore", "wait 1"}),
     .perform = {"tap 50", "until 5 Confirm", "wait 0.3", "tap Confirm", "until 5 Claim", "wait 0.5",
                 "tap Claim", "wait 1"},
     .staminaCounts = true},
    // The gold pack that an advertisement pays for.
    {.name = "ad reward",
     .prepare = SaveRich,
     .setup = kToTheStoresPacks,
     .perform = {"tap 93 201", "until 5 Reward in", "until 10 Claim", "wait 0.5", "tap Claim", "wait 1"}},
    {.name = "weapon research",
     .prepare = SaveRich,
     .setup = InTheMenus({"tap Base", "wait 2"}),
     .perform = {"tap Research", "wait 2"}},
    {.name = "weapon upgrade",
     .prepare = SaveRich,
     .setup = InTheMenus({"tap Base", "wait 2", "tap Auto Cannon", "until 5 Upgrade", "wait 0.5"}),
     .perform = {"tap Upgrade", "wait 3"}},
    {.name = "gear upgrade",
     .prepare = SaveRich,
     .setup = InTheMenus({"tap Gear", "wait 2", "tap Lv.3", "until 5 Upgrade", "wait 0.5"}),
     .perform = {"tap Upgrade", "wait 2"}},
    {.name = "quick upgrade",
     .prepare = SaveRich,
     .setup = InTheMenus({"tap Gear", "wait 2"}),
     .perform = {"tap Quick Upgrade", "wait 2"}},
    {.name = "quick combine",
     .prepare = SaveRich,
     .setup = InTheMenus({"tap Gear", "wait 2"}),
     .perform = {"tap Quick Combine", "until 5 Combine", "wait 0.5", "tap Combine", "until 5 Claim",
                 "wait 0.5", "tap Claim", "wait 1"}},
    {.name = "offer purchase",
     .prepare = SaveRich,
     .setup = InTheMenus({"tap Shop", "wait 2"}),
     .perform = {"tap 900", "until 5 Confirm", "wait 0.3", "tap Confirm", "until 5 Purchase Successful",
                 "wait 0.5", "tap Continue", "wait 1"}},
    // Each of the advertisements that pays for something, once it has loaded.
    // On the result screen, whatever the battle's outcome.
    {.name = "double drops ad",
     .prepare = SaveRichWithAFlawlessWin,
     .setup =
         InTheMenus({"tap Fight", "until 10 Wave", "fight 900 10", "fight 600", "until 5 Rewards", "wait 2"}),
     .perform = {"tap Double", "until 5 Reward in", "until 10 2/3 left", "wait 2", "tap OK",
                 "until 10 Campaign", "wait 2"}},
    {.name = "star chest ad",
     .prepare = SaveRich,
     .setup = InTheMenus({"tap Shop", "until 10 Free", "wait 0.5"}),
     .perform = {"tap Free", "until 5 Reward in", "until 10 Claim", "wait 0.5", "tap Claim", "wait 1"}},
    // By the button beside Research.
    {.name = "tech ad",
     .prepare = SaveRich,
     .setup = InTheMenus({"tap Base", "wait 5", "tap 305 790", "until 5 Free", "wait 0.5"}),
     .perform = {"tap Free", "until 5 Reward in", "until 10 Claim", "wait 0.5", "tap Claim", "wait 1"}},
    {.name = "stamina ad",
     .prepare = SaveRich,
     .setup =
         InTheMenus({"tap /MainMenu/Screen/TopBar/Currencies/STAMINA/BuyMore", "until 10 Free", "wait 0.5"}),
     .perform = {"tap Free", "until 5 Reward in", "until 10 Claim", "wait 0.5", "tap Claim", "wait 1"},
     .staminaCounts = true},
    // From the menu button in the top right corner.
    {.name = "interaction gift",
     .prepare = SaveRich,
     .setup = InTheMenus({"tap 502 135", "wait 1", "tap Gifts", "wait 1"}),
     .perform = {"tap Go", "until 5 Claim", "wait 0.5", "tap Claim", "wait 1"}},
};

// ---------------------------------------------------------------------------------------------------------
// Runs of an exchange, whole and killed.

enum class Cut { Before, Inside, After };

// Where a kill falls: once the command of index `answer` has been answered and the save folder has changed
// `changes` times, after `delay`.
struct Kill {
  std::size_t answer = 0;
  int changes = 0;
  Seconds delay{};
};

void PrintTo(const Kill& kill, std::ostream* out) {
  *out << fmt::format("killed {:.1f} ms after the answer to command {}", kill.delay.count() * 1000,
                      kill.answer + 1);
  if (kill.changes > 0) *out << fmt::format(" and the save folder's change {}", kill.changes);
}

// What an uninterrupted run showed at each answer, and the records that it left after a restart.
struct Played {
  std::vector<Seconds> at;
  std::vector<int> changes;
  std::vector<std::string> changeLog;
  Records records;
};

struct Killed {
  Cut cut = Cut::Before;
  Records records;
};

// Where the kills fell, and how many of them found the records neither as before nor as after.
struct Tally {
  std::array<int, 3> kills{};
  std::array<int, 3> faults{};
  std::string firstFault;

  void Count(const Kill& kill, Cut cut, const std::string& fault) {
    ++kills[static_cast<int>(cut)];
    if (fault.empty()) return;
    if (faults[0] + faults[1] + faults[2] == 0) firstFault = testing::PrintToString(kill) + ": " + fault;
    ++faults[static_cast<int>(cut)];
  }
  int all() const { return kills[0] + kills[1] + kills[2]; }
  int allFaults() const { return faults[0] + faults[1] + faults[2]; }
};

class ExchangeKillTest : public testing::Test {
 protected:
  void Prepare(const Exchange& exchange) {
    exchange_ = &exchange;
    if (exchange.prepare) {
      const auto world = WorldOn(prepared_.path());
      exchange.prepare();
    }
  }

  fs::path CopyOfPrepared(const TemporaryFolder& place) const {
    fs::path folder = place.path() / "saves";
    fs::create_directories(folder);
    fs::copy(prepared_.path(), folder, fs::copy_options::recursive);
    return folder;
  }

  // Starts the game again on the folder, lets it settle whatever the last run left, quits, and reads the
  // records.
  Records Restart(const fs::path& folder) const {
    const DriveRun run = RunDrive({"--save-dir", folder.string()}, fmt::format("{}\n", kRestart));
    EXPECT_FALSE(run.crashed()) << run.errors;
    EXPECT_TRUE(run.succeeded()) << run.output << run.errors;
    Records records = ReadRecords(folder, exchange_->staminaCounts);
    EXPECT_THAT(records.setAside, testing::IsEmpty()) << "a kill must not damage a save";
    EXPECT_THAT(records.errors, testing::IsEmpty());
    return records;
  }

  static void ExpectAllAnswered(const DriveProcess& game, std::size_t commands) {
    EXPECT_EQ(game.answers().size(), commands) << game.output() << game.errors();
    EXPECT_THAT(game.answers(), testing::Each(testing::Eq("ok"))) << game.output() << game.errors();
  }

  // Plays the commands on the folder to their end, and quits as a player would. Each command is given once
  // the one before has been answered, so that the game is still when its moment and its changes are taken.
  Played Play(const fs::path& folder, const std::vector<std::string>& commands) const {
    Played run;
    {
      DriveProcess game(folder, {commands.front()});
      const auto deadline = Clock::now() + kPatience;
      for (std::size_t answer = 0; answer < commands.size(); ++answer) {
        if (!game.WaitForAnswer(answer, deadline)) break;
        run.at.push_back(Clock::now() - game.started());
        run.changes.push_back(game.changes());
        if (answer + 1 < commands.size()) game.Send({commands[answer + 1]});
      }
      ExpectAllAnswered(game, commands.size());
      run.changeLog = game.changeLog();
      game.Finish();
      EXPECT_THAT(game.errors(), testing::Not(testing::HasSubstr("Sanitizer")));
      // Among them, two records saved apart by a handler that forgot its exchange.
      EXPECT_THAT(game.errors(), testing::Not(testing::HasSubstr("error: ")));
    }
    run.records = Restart(folder);
    return run;
  }

  // The setup alone, and the whole script, on copies of the prepared folder.
  void Measure() {
    const TemporaryFolder beforePlace;
    before_ = Play(CopyOfPrepared(beforePlace), exchange_->setup);
    const TemporaryFolder afterPlace;
    after_ = Play(CopyOfPrepared(afterPlace), exchange_->script());
    ASSERT_FALSE(HasFailure()) << "the uninterrupted runs went wrong";
    ASSERT_NE(before_.records.ledger, after_.records.ledger) << "the exchange changed nothing";
  }

  int changesBefore() const { return before_.changes.back(); }
  int changesAfter() const { return after_.changes.back(); }

  // Runs the script on the folder until the kill, then restarts the game there.
  Killed KillOnce(const fs::path& folder, const Kill& kill) const {
    Killed killed;
    {
      // The rest of the script once the game is still after the answer that the kill counts from.
      const std::vector<std::string> script = exchange_->script();
      DriveProcess game(folder, {script.begin(), script.begin() + kill.answer + 1});
      const auto deadline = Clock::now() + kPatience;
      EXPECT_TRUE(game.WaitForAnswer(kill.answer, deadline)) << game.output() << game.errors();
      EXPECT_EQ(game.changes(), after_.changes[kill.answer])
          << "the game saved otherwise than in the measured run";
      game.Send({script.begin() + kill.answer + 1, script.end()});
      if (kill.changes > 0) game.WaitForChanges(kill.changes, deadline);
      game.WaitUntil(Clock::now() + std::chrono::duration_cast<Clock::duration>(kill.delay));
      EXPECT_TRUE(game.Kill()) << "the game ended before the kill: " << game.output() << game.errors();
      EXPECT_THAT(game.answers(), testing::Each(testing::Eq("ok"))) << game.output() << game.errors();
      EXPECT_THAT(game.errors(), testing::Not(testing::HasSubstr("Sanitizer")));
      const int made = game.changes() - changesBefore();
      const int all = changesAfter() - changesBefore();
      killed.cut = made <= 0 ? Cut::Before : made >= all ? Cut::After : Cut::Inside;
    }
    killed.records = Restart(folder);
    return killed;
  }

  // A kill at a random moment between the answers to the commands `from` and `to` of the script.
  Kill AtRandomMoment(std::size_t from, std::size_t to) {
    const double window = (after_.at[to] - after_.at[from]).count();
    return {.answer = from, .delay = Seconds(random_.Range(0.0f, 1.0f) * window)};
  }

  // A kill just after a random one of the changes between those answers.
  Kill AtRandomChange(std::size_t from, std::size_t to) {
    const int first = after_.changes[from];
    const int count = after_.changes[to] - first;
    if (count <= 0) return AtRandomMoment(from, to);
    return {.answer = from, .changes = first + random_.Range(1, count + 1)};
  }

  // Kills just after changes between those answers that leave a file of the folder in its new state, spread
  // evenly over them. After the last, the saving is over.
  std::vector<Kill> AtReplacements(std::size_t from, std::size_t to, int most) const {
    std::vector<int> replacements;
    for (int change = after_.changes[from]; change < after_.changes[to]; ++change) {
      const std::string& line = after_.changeLog[change];
      const bool named = line.starts_with("moved to ") || line.starts_with("written ");
      if (named && !line.ends_with(".tmp")) replacements.push_back(change + 1);
    }
    if (!replacements.empty()) replacements.pop_back();
    std::vector<Kill> kills;
    const int count = std::min(most, static_cast<int>(replacements.size()));
    for (int kill = 0; kill < count; ++kill) {
      const std::size_t at = count == 1 ? 0 : kill * (replacements.size() - 1) / (count - 1);
      kills.push_back({.answer = from, .changes = replacements[at]});
    }
    return kills;
  }

  // Up to half, and at least three, just after replacements; the rest at random moments and random changes
  // in turn.
  std::vector<Kill> Plan(int kills, std::size_t from, std::size_t to) {
    std::vector<Kill> plan = AtReplacements(from, to, std::max(3, kills / 2));
    for (int kill = 0; std::ssize(plan) < kills; ++kill)
      plan.push_back(kill % 2 == 0 ? AtRandomMoment(from, to) : AtRandomChange(from, to));
    return plan;
  }

  std::size_t marker() const { return exchange_->setup.size() - 1; }
  std::size_t end() const { return exchange_->script().size() - 1; }

  // Prints where the kills fell, and expects that none went wrong.
  void Report(const Tally& tally) {
    const std::string line = fmt::format(
        "{}: {} kills, {} before the exchange's first change to the saves, {} among its changes, {} after; "
        "{} "
        "found wanting ({}, {} and {})",
        exchange_->name, tally.all(), tally.kills[0], tally.kills[1], tally.kills[2], tally.allFaults(),
        tally.faults[0], tally.faults[1], tally.faults[2]);
    RecordProperty("kills", line);
    std::printf("%s\n", line.c_str());
    EXPECT_EQ(tally.allFaults(), 0) << "of " << tally.all() << " kills; the first was " << tally.firstFault;
  }

  const Exchange* exchange_ = nullptr;
  TemporaryFolder prepared_;
  Played before_;
  Played after_;
  RandomGenerator random_{13};
};

class EveryExchange : public ExchangeKillTest, public testing::WithParamInterface<Exchange> {};

// A short form of four kills of each kind; the long form shares BULWARK_EXCHANGE_KILLS among them.
int KillsOfEachKind() {
  const int kinds = static_cast<int>(kExchanges.size());
  return std::max(4, (FromEnvironment("BULWARK_EXCHANGE_KILLS", 1) + kinds - 1) / kinds);
}

TEST_P(EveryExchange, IsFoundWholeOrNotBegunAfterAKill) {
  Prepare(GetParam());
  ASSERT_NO_FATAL_FAILURE(Measure());
  Tally tally;
  for (const Kill& kill : Plan(KillsOfEachKind(), marker(), end())) {
    const TemporaryFolder place;
    const Killed killed = KillOnce(CopyOfPrepared(place), kill);
    tally.Count(kill, killed.cut, Mix(before_.records.ledger, after_.records.ledger, killed.records.ledger));
  }
  Report(tally);
}

std::string TestName(const testing::TestParamInfo<Exchange>& info) {
  std::string name;
  for (const std::string& word : Split(info.param.name, ' ')) name += ToTitleCase(word);
  return name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryExchange, testing::ValuesIn(kExchanges), TestName);

// ---------------------------------------------------------------------------------------------------------
// The faults that players reported.

// What the first chest of Battle 1 holds.
int GoldInFirstChest() {
  const auto economy =
      nlohmann::json::parse(ReadFile(DataFolderBesideProgram() / "Balance/StageEconomy.json").value());
  return economy.at("stageEconomy").at(0).at("completionChests").at(0).at("gold").get<int>();
}

// A kill within 4 ms of the claim's first change to the save folder once left the gold paid and the chest
// still to be claimed, so that it paid again. Each kill here is followed by a claim where one is offered,
// which must end as a single claim does.
TEST_F(ExchangeKillTest, AStageChestCutShortJustAfterItsClaimPaysOnce) {
  Prepare(kStageChest);
  ASSERT_NO_FATAL_FAILURE(Measure());
  const Ledger& before = before_.records.ledger;
  const Ledger& after = after_.records.ledger;
  const int gold = GoldInFirstChest();
  ASSERT_EQ(std::stoi(after.at("currency gold")), std::stoi(before.at("currency gold")) + gold);

  std::vector<Kill> plan = Plan(4, marker(), end());
  for (int kill = 0; kill < 4; ++kill) {
    plan.push_back(
        {.answer = marker(), .changes = changesBefore() + 1, .delay = Seconds(random_.Range(0.0f, 0.004f))});
  }
  Tally tally;
  for (const Kill& kill : plan) {
    const TemporaryFolder place;
    const fs::path folder = CopyOfPrepared(place);
    const Killed killed = KillOnce(folder, kill);
    Ledger claimed = killed.records.ledger;
    if (claimed.at("stage 0").find("chests false") != std::string::npos)
      claimed = Play(folder, exchange_->script()).records.ledger;
    const int paid = (std::stoi(claimed.at("currency gold")) - std::stoi(before.at("currency gold"))) / gold;
    tally.Count(kill, killed.cut,
                paid == 1 ? Short(before, after, claimed) : fmt::format("the chest paid {} times", paid));
  }
  Report(tally);
  EXPECT_GT(tally.kills[static_cast<int>(Cut::Inside)], 0)
      << "no kill fell between the claim's changes, so this proves nothing";
}

// A kill on the result screen of the intro battle, within two seconds of "Victory!", once kept none of its
// 100 experience. The outcome is decided before the screen shows, so every kill there finds all of the
// battle.
TEST_F(ExchangeKillTest, AWonBattleCutShortOnItsResultScreenKeepsAllItsDrops) {
  Prepare(kIntroBattle);
  ASSERT_NO_FATAL_FAILURE(Measure());
  EXPECT_EQ(after_.records.ledger.at("experience"), "100");
  EXPECT_THAT(after_.records.ledger.at("stage 0"), testing::StartsWith("won "));

  const std::size_t victory = exchange_->Find("until 5 Victory!");
  Tally tally;
  for (const Kill& kill : Plan(6, victory, victory + 1)) {
    const TemporaryFolder place;
    const Killed killed = KillOnce(CopyOfPrepared(place), kill);
    tally.Count(kill, killed.cut,
                Short(before_.records.ledger, after_.records.ledger, killed.records.ledger));
  }
  Report(tally);
}

// Every level pays its own reward, in the battle that reaches it. Once a level's reward was paid only when
// the level-up popup opened in the menus, so that a kill before it lost the reward, and of several levels at
// once only the last one's was paid: from level 4 to 6, level 5's platinum went missing.
TEST_F(ExchangeKillTest, ALevelGainedInABattlePaysEachLevelsRewardOnce) {
  Prepare(kLevelBattle);
  ASSERT_NO_FATAL_FAILURE(Measure());
  const Ledger& before = before_.records.ledger;
  const Ledger& after = after_.records.ledger;

  // The battle pays no platinum or tech of its own, so these come from the levels alone.
  std::map<std::string, int> rewards;
  {
    const auto world = WorldOn(prepared_.path());
    const ExperienceTable& table = PlayerProfile::EnsureInitialized().profileData->expTable;
    for (int level = table.LookupLevel(std::stoi(before.at("experience"))) + 1;
         level <= table.LookupLevel(std::stoi(after.at("experience"))); ++level) {
      const std::optional<Price> reward = table.GetReward(level);
      for (const Currency& currency : reward ? reward->ToCurrencies() : std::vector<Currency>())
        rewards[currency.ID] += currency.amount;
    }
  }
  ASSERT_GT(rewards["platinum"], 0) << "the battle should pass a level that pays platinum";
  const auto amount = [](const Ledger& ledger, const std::string& currency) {
    const auto found = ledger.find("currency " + currency);
    return found == ledger.end() ? 0 : std::stoi(found->second);
  };
  for (const auto& [currency, reward] : rewards)
    EXPECT_EQ(amount(after, currency) - amount(before, currency), reward) << currency;

  // From the result screen on, the levels and their rewards are the player's.
  Tally tally;
  for (const Kill& kill : Plan(6, exchange_->Find("until 5 Victory!"), end())) {
    const TemporaryFolder place;
    const Killed killed = KillOnce(CopyOfPrepared(place), kill);
    tally.Count(kill, killed.cut, Short(before, after, killed.records.ledger));
  }
  Report(tally);
}

}  // namespace
}  // namespace Ostrel
