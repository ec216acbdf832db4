#include "services/services_test.h"
#include "services/store/in_app_purchase_handler.h"
#include "services/store/store_item_handler.h"
#include "support/faulty_disk.h"

namespace {

using namespace Ostrel;
using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class PurchaseTest : public ServicesTest {
 protected:
  void StartHandler() {
    Content::RegisterStandInDialogs();  // again in each world
    buyer = SceneObject::Create("Store").Add<InAppPurchaseHandler>();
    RunSeconds(1);
  }

  void Buy(int index, std::string_view answer) {
    const auto& product = InAppPurchaseHandler::Products()->at(index);
    const std::string id = product.definition.id;
    InAppPurchaseHandler::MakePurchase(
        product, *buyer, [=, this] { outcomes.push_back("bought " + id); },
        [=, this] { outcomes.push_back("failed " + id); });
    RunSeconds(0.5f);
    TapText(answer);
    RunSeconds(0.5f);
  }

  void GrantPending() {
    InAppPurchaseHandler::GrantPendingPurchases(*buyer, [this](const Purchasing::Product& product) {
      outcomes.push_back("granted " + product.definition.id);
      return true;
    });
  }

  // A purchase of energy_2 that the store holds and nobody has granted yet, as after a kill.
  void LeaveAPurchaseUnfinished() {
    StartHandler();
    standIns().purchases.behaviour = StandIn::Behaviour::Stall;
    Buy(1, "Buy");
    Restart();
  }

  std::filesystem::path UnfinishedFile() const { return saveFolder() / LocalPurchases::kUnfinishedFileName; }

  Ref<Component> buyer;
  std::vector<std::string> outcomes;
};

TEST_F(PurchaseTest, EachPurchaseEndsInExactlyOneOutcome) {
  StartHandler();
  GrantPending();
  Buy(0, "Buy");
  Buy(1, "Cancel");
  standIns().purchases.behaviour = StandIn::Behaviour::Fail;
  Buy(2, "Buy");
  EXPECT_THAT(TakeLog(LogLevel::Info),
              testing::IsSupersetOf({"ProcessPurchase: energy_1", "OnPurchaseFailed: UserCancelled"}));

  Restart();
  StartHandler();
  GrantPending();
  EXPECT_THAT(outcomes, ElementsAre("bought energy_1", "failed energy_2", "failed energy_3"));
}

TEST_F(PurchaseTest, APurchasePaidButNotGrantedWaitsOverRestartsAndIsGrantedOnce) {
  StartHandler();
  standIns().purchases.behaviour = StandIn::Behaviour::Stall;
  Buy(1, "Buy");
  for (const bool storeIsUp : {false, true, true}) {
    Restart();
    StartHandler();
    if (storeIsUp) GrantPending();
  }
  EXPECT_THAT(outcomes, ElementsAre("granted energy_2"));
}

// Refused before anything is granted, since it would be lost with the next start; and what the store held
// before is kept.
TEST_F(PurchaseTest, APurchaseThatTheStoreCannotNoteFailsAndItsListStaysAsItWas) {
  using Call = FaultyDisk::Call;
  const std::string file = LocalPurchases::kUnfinishedFileName;
  const std::pair<const char*, FaultyDisk::Rule> faults[] = {
      {"write", FaultyDisk::OnFile(Call::Write, file + ".tmp")},
      {"sync", FaultyDisk::OnFile(Call::Sync, file + ".tmp")},
      {"rename", FaultyDisk::OnFile(Call::Rename, file)},
      // After the new list has taken the file's name.
      {"folder sync", [this, failed = false](Call call, const std::filesystem::path& path) mutable {
         if (call != Call::Sync || path != saveFolder() || std::exchange(failed, true))
           return std::error_code();
         return FaultyDisk::Full();
       }}};
  for (const auto& [step, fault] : faults) {
    SCOPED_TRACE(step);
    outcomes.clear();
    std::filesystem::remove(UnfinishedFile());
    LeaveAPurchaseUnfinished();
    const std::string held = ReadFile(UnfinishedFile()).value();

    StartHandler();
    {
      FaultyDisk disk(fault);
      Buy(0, "Buy");
      EXPECT_EQ(disk.failures, 1);
    }
    EXPECT_THAT(outcomes, ElementsAre("failed energy_1"));
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("Could not save the store's unfinished purchases")));
    EXPECT_EQ(ReadFile(UnfinishedFile()), held);

    Restart();
    StartHandler();
    GrantPending();
    EXPECT_THAT(outcomes, ElementsAre("failed energy_1", "granted energy_2"));
  }
}

// The new list has taken the file's name when the folder's sync fails, and the old one is put back in its
// place. Should that fail too, the file still names the purchase, which the next start would report: the
// purchase is kept then, and bought once. Only once the old list has the name is it refused.
TEST_F(PurchaseTest, APurchaseWhoseListCannotBePutBackIsKeptAndBoughtOnce) {
  using Call = FaultyDisk::Call;
  const std::filesystem::path file = UnfinishedFile();
  const std::filesystem::path temporary = file.string() + ".tmp";
  struct Case {
    const char* step;  // of putting the old list back
    Call call;
    std::filesystem::path path;
    const char* outcome;
  };
  const Case cases[] = {
      {"write", Call::Write, temporary, "bought energy_1"},
      {"sync", Call::Sync, temporary, "bought energy_1"},
      {"rename", Call::Rename, file, "bought energy_1"},
      {"folder sync", Call::Sync, saveFolder(), "failed energy_1"},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.step);
    outcomes.clear();
    std::filesystem::remove(file);
    StartHandler();
    {
      // The first folder sync fails, after the new list's rename; then the step of the put-back, once.
      FaultyDisk disk([&, stage = 0](Call call, const std::filesystem::path& path) mutable {
        if (stage == 0 && call == Call::Sync && path == saveFolder()) return ++stage, FaultyDisk::Full();
        if (stage == 1 && call == test.call && path == test.path) return ++stage, FaultyDisk::Full();
        return std::error_code();
      });
      Buy(0, "Buy");
      EXPECT_EQ(disk.failures, 2);
    }
    EXPECT_THAT(TakeErrors(), Each(HasSubstr("Could not save the store's unfinished purchases")));

    for (int start = 0; start < 2; ++start) {
      Restart();
      StartHandler();
      GrantPending();
    }
    EXPECT_THAT(outcomes, ElementsAre(test.outcome));
    EXPECT_EQ(ReadFile(file).value_or(""), "");
  }
}

// Cut short, a line may name a purchase that was granted already; changed, one that never was. Either is
// kept aside and stands for none. Whole lines of earlier builds are purchases still.
TEST_F(PurchaseTest, ADamagedLineStandsForNoPurchaseAndIsKeptAside) {
  LeaveAPurchaseUnfinished();
  const std::string written = ReadFile(UnfinishedFile()).value();
  ASSERT_THAT(written, testing::StartsWith("energy_2 energy_2."));
  const std::string earlier = "energy_1 energy_1.55dc3a0b17e6f2c4";
  std::string changed = written;
  changed[20] = changed[20] == '0' ? '1' : '0';  // a digit of the purchase's identifier

  struct Case {
    const char* what;
    std::string file;
    std::vector<std::string> granted;
    bool damaged;
  };
  const Case cases[] = {
      {"as written", written, {"granted energy_2"}, false},
      {"an earlier build's", "energy_3\n" + earlier + "\n", {"granted energy_3", "granted energy_1"}, false},
      {"an earlier build's, cut at the line break", earlier, {"granted energy_1"}, false},
      {"an earlier build's, cut short", "energy_3\n" + earlier.substr(0, 23), {"granted energy_3"}, true},
      {"the earliest build's, perhaps cut short", "energy_3", {}, true},
      {"cut short", written.substr(0, written.size() - 4), {}, true},
      {"changed", changed, {}, true},
      {"zeros", std::string(written.size(), '\0'), {}, true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.what);
    for (const auto& entry :
         std::vector<std::filesystem::directory_entry>(std::filesystem::directory_iterator(saveFolder()), {}))
      std::filesystem::remove(entry);
    WriteSaveFile(LocalPurchases::kUnfinishedFileName, test.file);
    outcomes.clear();
    for (int start = 0; start < 2; ++start) {
      Restart();
      StartHandler();
      GrantPending();
    }
    EXPECT_EQ(outcomes, test.granted);
    EXPECT_EQ(std::filesystem::exists(UnfinishedFile().string() + ".damaged"), test.damaged);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(test.damaged ? 1 : 0));
  }
}

TEST_F(PurchaseTest, ALateAnswerNeverRunsTheCallbackOfAnotherProduct) {
  StartHandler();
  GrantPending();
  standIns().purchases.delay = 5;
  Buy(0, "Buy");
  Buy(2, "Cancel");
  RunSeconds(6);
  EXPECT_THAT(outcomes, ElementsAre("granted energy_1", "failed energy_3"));
}

TEST_F(PurchaseTest, ACatalogThatIsNotJsonCountsAsEmpty) {
  WriteDataFile(InAppPurchaseHandler::kCatalogPath, "{\"products\": [");
  StartHandler();
  EXPECT_FALSE(InAppPurchaseHandler::Initialized() || InAppPurchaseHandler::Products());
  EXPECT_EQ(TakeErrors().size(), 1u);
  EXPECT_THAT(TakeLog(LogLevel::Info), Contains("Failed to initialize Inapp purchase: NoProductsAvailable"));

  WriteDataFile("Store/StoreItems.json", "nonsense");
  const auto& items = SceneObject::Create("Items").Add<StoreItemHandler>();
  EXPECT_TRUE(items.Initialized());
  EXPECT_THAT(items.GetOffers(), IsEmpty());
  EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(PurchaseTest, MissingCatalogFieldsTakeDefaultsAndABadEntryCostsOnlyItself) {
  WriteDataFile("Store/StoreItems.json", R"({
    "storeCurrencyProducts": [{"type": "gold", "products": [
      {"id": "huge", "quantity": 1e30}, {"id": "plain", "titel": "Sack", "cost": "platinum,5", "quantity": 9}]}],
    "starChests": [{"id": "typo", "dropchance": "all"}, {"id": "chest", "dropchance": [70, 30]}]})");
  const auto& items = SceneObject::Create("Items").Add<StoreItemHandler>();
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("'huge'"), HasSubstr("'typo'")));
  EXPECT_THAT(items.GetCurrencyProducts().at(0).products,
              ElementsAre(testing::FieldsAre("plain", "Sack", "platinum,5", 9, false)));
  EXPECT_THAT(items.GetChestProducts().at(0).dropchance, ElementsAre(70, 30));
  EXPECT_THAT(items.GetOffers(), IsEmpty());
}

}  // namespace
