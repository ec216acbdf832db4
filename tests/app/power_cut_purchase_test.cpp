// An energy pack bought for money with the power cut at any step of the purchase: the store's note of it, the
// commit of its grant, the store's completion of it, and the start after such a cut, which offers what the
// store still holds and may grant it. Whatever the disk kept of what was not synced, a purchase that was
// shown as bought before the cut is granted once by the next start and never again, one cut before that is
// granted once at most, nothing is set aside and no error is logged.
//
// Starting takes a third of a second here, so each cut of the purchase is tried in 2 of the states it may
// leave (what was synced, and everything whole), and the start is cut on the first state that holds the
// purchase with the store, in what each of its cuts synced. BULWARK_POWER_CUT_STATES=N tries up to N states
// every cut, and BULWARK_POWER_CUT_STARTS=M cuts the start on M of the states that hold the purchase with the
// store, spread from the first to the last. docs/reliability.md gives the long form and its figures.
#include <cstdlib>
#include <set>

#include "app/store_test.h"
#include "menus/store/store_iap_item.h"
#include "services/stand_ins/local_purchases.h"
#include "services/store/in_app_purchase_handler.h"
#include "support/power_cut_disk.h"
#include "support/set_aside.h"

namespace {

using testing::IsEmpty;

constexpr int kEnergy = 80;  // of the pack energy_1

class PowerCutPurchase : public StoreTest {
 protected:
  ~PowerCutPurchase() override {
    if (tally_.states == 0) return;
    std::printf(
        "%d cuts of the purchase, %.0f states possible, %d tried (%d of them after it was shown); the start "
        "cut on %d of them: %d cuts, %.0f states possible, %d tried; %d states unlike the others started "
        "on\n",
        tally_.cuts, tally_.possible, tally_.states, tally_.shown, tally_.startsCut, tally_.startCuts,
        tally_.startPossible, tally_.startStates, tally_.started);
  }

  static std::optional<int> LongForm() {
    const char* states = std::getenv("BULWARK_POWER_CUT_STATES");
    return states && std::atoi(states) > 0 ? std::optional(std::atoi(states)) : std::nullopt;
  }
  static int StatesPerCut() { return LongForm().value_or(2); }
  static int StartsToCut() {
    const char* starts = std::getenv("BULWARK_POWER_CUT_STARTS");
    return starts && std::atoi(starts) > 0 ? std::atoi(starts) : 1;
  }

  std::string Unfinished() const {
    return ReadFile(saveFolder() / LocalPurchases::kUnfinishedFileName).value_or("");
  }

  // Boots, and lets the store offer what it holds until nothing is left pending with it or with the game.
  void StartAndSettle() {
    Boot();
    driver.WaitFor(
        [this] {
          return Ostrel::InAppPurchaseHandler::Initialized() &&
                 Shop().InAppPurchaseContent->childCount() > 0 &&
                 Ostrel::InAppPurchaseHandler::PendingTransactions().empty() && Unfinished().empty();
        },
        5);
    driver.Wait(0.3f);
  }

  // How many times the purchase `transaction` is granted by a start on those files: checked against what the
  // start saved, by a second start, which must grant nothing more and find the store's list empty.
  // States that cuts at different steps leave alike are started on once.
  int GrantsAfterStartingOn(const PowerCutDisk::Files& files, const std::string& transaction) {
    if (const auto known = grants_.find(files); known != grants_.end()) return known->second;
    PowerCutDisk::Lay(files, saveFolder());
    const HastyDisk hasty;
    StartAndSettle();
    const int energy = Held(ENERGY);
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "the first start";
    StartAndSettle();
    EXPECT_EQ(Held(ENERGY), energy) << "not as the first start saved it, or granted again";
    const std::vector<std::string>& granted = Profile().profileData->grantedPurchases;
    const auto noted = std::ranges::count(granted, transaction);
    EXPECT_EQ(Held(ENERGY), kEnergy * noted) << "the energy and the purchases noted as granted disagree";
    EXPECT_EQ(Unfinished(), "") << "still with the store";
    EXPECT_THAT(TakeErrors(), IsEmpty()) << "the second start";
    EXPECT_THAT(FilesSetAside(saveFolder()), IsEmpty());
    const int grants = Held(ENERGY) / kEnergy;
    Restart();
    ++tally_.started;
    return grants_[files] = grants;
  }

  // Each file's name and length, and the store's list whole.
  static std::string Shown(const PowerCutDisk::Files& files) {
    std::string shown;
    for (const auto& [name, bytes] : files) {
      shown += fmt::format("\n  {} ({} bytes{})", name, bytes.size(), bytes.ends_with('\0') ? ", zeros" : "");
      if (name == LocalPurchases::kUnfinishedFileName) shown += fmt::format(": '{}'", bytes);
    }
    return shown;
  }

  std::map<PowerCutDisk::Files, int> grants_;
  struct {
    int started = 0;  // on states unlike the ones before
    int cuts = 0;
    double possible = 0;
    int states = 0;
    int shown = 0;
    int startsCut = 0;
    int startCuts = 0;
    double startPossible = 0;
    int startStates = 0;
  } tally_;
};

TEST_F(PowerCutPurchase, APackShownAsBoughtIsGrantedOnceWhereverThePowerIsCut) {
  StartPurchasesAfresh();
  OpenStore();
  TakeErrors();
  StoreIAPItem* pack = nullptr;
  for (int index = 0; index < Shop().InAppPurchaseContent->childCount(); ++index) {
    SceneObject& card = Shop().InAppPurchaseContent->child(index);
    if (card.name == "energy_1") pack = card.Get<StoreIAPItem>();
  }
  ASSERT_TRUE(pack);

  std::optional<PowerCutDisk> disk(std::in_place, saveFolder());
  // The cuts from this one on come after the game was told of the purchase.
  std::optional<int> shownFrom;
  pack->OnIAPurchaseCompleted.Subscribe([&] { shownFrom = disk->cuts(); });
  disk->StartCutting();
  TapOn("energy_1");
  Press("Buy");
  Press("Claim");
  ASSERT_TRUE(shownFrom);
  ASSERT_EQ(Held(ENERGY), kEnergy);
  ASSERT_EQ(Profile().profileData->grantedPurchases.size(), 1u);
  const std::string transaction = Profile().profileData->grantedPurchases.front();
  ASSERT_EQ(Unfinished(), "");
  Restart();

  const PowerCutDisk::Found found = disk->States(StatesPerCut());
  tally_.cuts = disk->cuts();
  tally_.possible = found.possible;
  disk.reset();

  // The states on which the start is cut as well: of those that hold the purchase with the store, which the
  // start offers, the first (it grants the purchase), the last (its grant is saved) and others evenly
  // between.
  std::vector<std::size_t> offered;
  for (std::size_t index = 0; index < found.states.size(); ++index) {
    const auto list = found.states[index].find(LocalPurchases::kUnfinishedFileName);
    if (list != found.states[index].end() && !list->second.empty()) offered.push_back(index);
  }
  std::set<std::size_t> startsToCut;
  const std::size_t starts = std::min<std::size_t>(StartsToCut(), offered.size());
  for (std::size_t start = 0; start < starts; ++start)
    startsToCut.insert(offered[starts == 1 ? 0 : start * (offered.size() - 1) / (starts - 1)]);

  for (std::size_t index = 0; index < found.states.size(); ++index) {
    const PowerCutDisk::Files& files = found.states[index];
    const bool shown = found.lastCut[index] >= *shownFrom;
    SCOPED_TRACE(fmt::format("state {} of {}, cut {} of {}, {}: {}", index + 1, found.states.size(),
                             found.lastCut[index], tally_.cuts, shown ? "shown as bought" : "not yet shown",
                             Shown(files)));
    const int grants = GrantsAfterStartingOn(files, transaction);
    if (shown) {
      EXPECT_EQ(grants, 1);
    } else {
      EXPECT_LE(grants, 1);
    }
    if (HasFailure()) return;
    ++tally_.states;
    tally_.shown += shown;

    if (!startsToCut.contains(index)) continue;
    // The start on that state, cut anywhere: what it left must grant as the start did.
    PowerCutDisk::Lay(files, saveFolder());
    PowerCutDisk::Found afterStart;
    {
      PowerCutDisk startDisk(saveFolder());
      startDisk.StartCutting();
      StartAndSettle();
      TakeErrors();
      Restart();
      afterStart = startDisk.States(LongForm().value_or(1));
      ++tally_.startsCut;
      tally_.startCuts += startDisk.cuts();
      tally_.startPossible += afterStart.possible;
    }
    for (std::size_t cut = 0; cut < afterStart.states.size(); ++cut) {
      SCOPED_TRACE(fmt::format("the start cut, state {} of {}, cut {}: {}", cut + 1, afterStart.states.size(),
                               afterStart.lastCut[cut], Shown(afterStart.states[cut])));
      EXPECT_EQ(GrantsAfterStartingOn(afterStart.states[cut], transaction), grants);
      if (HasFailure()) return;
      ++tally_.startStates;
    }
  }
}

}  // namespace
