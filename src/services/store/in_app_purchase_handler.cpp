/*
 * Sells products through the store's SDK and lets a purchase be completed only after it has been
 * granted. On creation the handler starts the SDK's core, then reads the catalog and registers
 * itself as the listener that the SDK calls back. ProcessPurchase hands a purchase to Grant, which
 * turns to the waiting buyer or else to the granter set by GrantPendingPurchases, through the
 * ledger if there is one. What is not granted waits in pending_ until GrantPendingPurchases offers
 * it again.
 */
#include "services/store/in_app_purchase_handler.h"

#include "services/reporting/attribution_service.h"
#include "services/sdk/sdks.h"
#include "services/store/catalog_json.h"

namespace Ostrel {
namespace {

using namespace Purchasing;
using nlohmann::json;

PurchaseSdk& Sdk() { return *Sdks::Current().purchases; }

InAppPurchaseHandler* HandlerOrError() {
  InAppPurchaseHandler* handler = InstanceOf<InAppPurchaseHandler>();
  if (!handler) Log::Error("InAppPurchaseHandler not intialized");
  return handler;
}

ProductDefinition ReadProduct(const json& entry) {
  ProductDefinition product;
  product.id = entry.value("id", "");
  product.type = static_cast<ProductType>(CatalogJson::Integer(entry, "type"));
  // Keyed by the store's own id: an entry with store "GooglePlay" and id "gems" becomes
  // storeIDs["gems"] = {"GooglePlay"}. A repeated id keeps the last entry, and a malformed one is
  // dropped while the product stays.
  CatalogJson::ForEachEntry(entry, "storeIDs", [&](const json& storeId) {
    const std::string store = storeId.value("store", "");
    product.storeIDs[storeId.value("id", "")] = {store};
  });
  CatalogJson::ForEachEntry(entry, "payouts", [&](const json& fields) {
    Payout payout;
    payout.type = fields.value("t", "");
    payout.subtype = fields.value("st", "");
    // The default 0.0 makes the result a double; with a plain 0 a quantity of 1.5 would be read as
    // 1.
    payout.quantity = fields.value("q", 0.0);
    payout.data = fields.value("d", "");
    product.payouts.push_back(payout);
  });
  return product;
}

Configuration ReadCatalog() {
  Configuration configuration{.store = "GooglePlay"};
  CatalogJson::ForEachEntry(CatalogJson::Load(InAppPurchaseHandler::kCatalogPath), "products",
                            [&](const json& entry) { configuration.products.push_back(ReadProduct(entry)); });
  return configuration;
}

}  // namespace

bool InAppPurchaseHandler::Initialized() {
  const InAppPurchaseHandler* handler = InstanceOf<InAppPurchaseHandler>();
  // An empty list of products counts as initialized too: the optional tells only whether
  // OnInitialized has run.
  return handler && handler->products_;
}

const std::vector<Product>* InAppPurchaseHandler::Products() {
  const InAppPurchaseHandler* handler = HandlerOrError();
  return handler && handler->products_ ? &*handler->products_ : nullptr;
}

void InAppPurchaseHandler::OnCreate() {
  InstanceOf<InAppPurchaseHandler>() = this;
  // The component may be gone by the time the core is ready, hence the Ref that is tested first.
  Sdk().StartCore("production", [self = Ref(this)] {
    if (self) self->StartRoutine(self->LoadCatalog());
  });
}

Routine InAppPurchaseHandler::LoadCatalog() {
  co_await NextFrame();
  OnIAPCatalogLoaded(ReadCatalog());
}

void InAppPurchaseHandler::OnIAPCatalogLoaded(const Configuration& configuration) {
  Sdk().Initialize(this, configuration);
}

void InAppPurchaseHandler::OnInitialized(const std::vector<Product>& products) { products_ = products; }

void InAppPurchaseHandler::OnInitializeFailed(const std::string& reason, const std::string& message) {
  Log::Info("Failed to initialize Inapp purchase: {0}", message.empty() ? reason : message);
}

void InAppPurchaseHandler::MakePurchase(const Product& product, Tracked& buyer,
                                        std::function<void()> OnPurchaseCompleted,
                                        std::function<void()> OnPurchaseFailed) {
  Log::Info("MakePurchase: {}", product.definition.id);
  InAppPurchaseHandler* handler = HandlerOrError();
  if (!Initialized()) {
    if (OnPurchaseFailed) OnPurchaseFailed();
    return;
  }
  // Recorded before the SDK is called, since ProcessPurchase and OnPurchaseFailed look for this
  // record even if they run inside InitiatePurchase. Initialized has already ruled out a null
  // handler. A purchase still in progress is replaced and its callbacks are dropped.
  handler->purchase_ = {product.definition.id, buyer, std::move(OnPurchaseCompleted),
                        std::move(OnPurchaseFailed)};
  Sdk().InitiatePurchase(product);
}

// Emptying the record keeps the callbacks to a single run. For another product the record stays
// and the result has no buyer, so the caller runs neither callback.
InAppPurchaseHandler::Purchase InAppPurchaseHandler::TakePurchaseOf(const Product& product) {
  return purchase_.productId == product.definition.id ? std::exchange(purchase_, {}) : Purchase{};
}

ProcessingResult InAppPurchaseHandler::ProcessPurchase(const Product& product) {
  Log::Info("ProcessPurchase: {}", product.definition.id);
  if (Grant(product)) return ProcessingResult::Complete;
  pending_.push_back(product);
  return ProcessingResult::Pending;
}

void InAppPurchaseHandler::KeepLedger(Ledger ledger) { WorldState<Ledger>() = std::move(ledger); }

std::vector<std::string> InAppPurchaseHandler::PendingTransactions() {
  std::vector<std::string> transactions;
  if (const InAppPurchaseHandler* handler = InstanceOf<InAppPurchaseHandler>()) {
    for (const Product& product : handler->pending_) transactions.push_back(product.transactionID);
  }
  return transactions;
}

bool InAppPurchaseHandler::Grant(const Product& product) {
  const Ledger& ledger = WorldState<Ledger>();
  const std::string& transaction = product.transactionID;
  if (!transaction.empty() && ledger.wasGranted && ledger.wasGranted(transaction)) {
    Log::Info("The purchase {} was granted already.", transaction);
    TakePurchaseOf(product);
    // By this run, maybe, with a save that has failed so far.
    return !ledger.allSaved || ledger.allSaved();
  }

  // Taken before the grant runs, so that a callback which starts the next purchase does not have
  // its new record taken away.
  const Purchase purchase = TakePurchaseOf(product);
  const auto grant = [&] {
    if (purchase.buyer && purchase.OnPurchaseCompleted) {
      purchase.OnPurchaseCompleted();
      return true;
    }
    return granter_ && grant_(product);
  };
  // One that a store of an earlier build reported without a transaction cannot be told from another, so it
  // is completed whether or not its grant is saved, as before: reported again, it would be granted again.
  const bool granted = !transaction.empty() && ledger.grant ? ledger.grant(transaction, grant) : grant();
  // The ledger can answer false after the grant has run, when only the save failed. The next offer
  // then finds wasGranted true, skips the grant and depends on allSaved alone.
  if (!granted) {
    if (!transaction.empty() && ledger.wasGranted && ledger.wasGranted(transaction))
      Log::Info("The purchase {} stays pending until its grant is saved.", transaction);
    return false;
  }
  AttributionService::Instance().InAppPurchase(product, false);
  return true;
}

void InAppPurchaseHandler::GrantPendingPurchases(Tracked& owner, std::function<bool(const Product&)> grant) {
  InAppPurchaseHandler* handler = HandlerOrError();
  if (!handler) return;
  handler->granter_ = owner;
  handler->grant_ = std::move(grant);
  // Each stays among the pending until it is completed, so that a grant made meanwhile sees all of them.
  for (const Product& product : std::vector(handler->pending_)) {
    if (!handler->Grant(product)) continue;
    Sdk().ConfirmPendingPurchase(product);
    // Looked up afresh because Grant may have changed the list. The product id counts too, as
    // transactions can be empty: of two such entries with the ids "a" and "b", confirming "b" must
    // leave "a".
    const auto same = std::ranges::find_if(handler->pending_, [&](const Product& waiting) {
      return waiting.transactionID == product.transactionID && waiting.definition.id == product.definition.id;
    });
    if (same != handler->pending_.end()) handler->pending_.erase(same);
  }
}

void InAppPurchaseHandler::OnPurchaseFailed(const Product& product, const std::string& reason,
                                            const std::string& message) {
  Log::Info("OnPurchaseFailed: {}", message.empty() ? reason : message);
  const Purchase purchase = TakePurchaseOf(product);
  if (purchase.buyer && purchase.OnPurchaseNOTCompleted) purchase.OnPurchaseNOTCompleted();
}

}  // namespace Ostrel
