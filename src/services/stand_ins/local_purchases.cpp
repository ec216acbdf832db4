#include "services/stand_ins/local_purchases.h"

#include <climits>
#include <fstream>

#include "engine/storage/files.h"
#include "services/stand_ins/stand_in_dialog.h"
#include "services/store/catalog_json.h"

using namespace Purchasing;

namespace {

std::filesystem::path UnfinishedFile() {
  return App::platform().saveFolder / LocalPurchases::kUnfinishedFileName;
}

// A product without a listing is not for sale.
std::vector<Product> ListedProducts(const Configuration& configuration) {
  std::vector<Product> products;
  const auto listings = CatalogJson::Load(LocalPurchases::kListingsPath);
  CatalogJson::ForEachEntry(listings, "listings", [&](const nlohmann::json& listing) {
    const auto definition =
        std::ranges::find(configuration.products, listing.value("id", ""), &ProductDefinition::id);
    if (definition == configuration.products.end()) return;
    const double price = listing.value("price", 0.0);
    products.push_back({*definition, listing.value("title", ""), fmt::format("${:.2f}", price), price});
  });
  return products;
}

}  // namespace

void LocalPurchases::StartCore(const std::string&, std::function<void()> started) {
  AnswerLater(std::move(started));
}

void LocalPurchases::Initialize(Ref<IStoreListener> listener, const Configuration& configuration) {
  listener_ = listener;
  AnswerLater([this, configuration] {
    if (listener_) Connect(configuration);
  });
}

void LocalPurchases::Connect(const Configuration& configuration) {
  if (!works()) return listener_->OnInitializeFailed("PurchasingUnavailable", "");
  const std::vector<Product> products = ListedProducts(configuration);
  if (products.empty()) return listener_->OnInitializeFailed("NoProductsAvailable", "");

  unfinished_.clear();
  std::ifstream file(UnfinishedFile());
  for (std::string line; std::getline(file, line);) {
    const std::size_t space = line.find(' ');
    unfinished_.push_back({line.substr(0, space), space == line.npos ? "" : line.substr(space + 1)});
  }

  listener_->OnInitialized(products);
  for (const Unfinished& purchase : unfinished_) {
    const auto product = std::ranges::find(products, purchase.productID,
                                           [](const Product& listed) { return listed.definition.id; });
    if (product != products.end()) Report(*product, purchase.transactionID);
  }
}

void LocalPurchases::InitiatePurchase(const Product& product) {
  const std::string message =
      fmt::format("<b>{}</b><br>{}<br><br>This is a stand-in store: no money is charged.",
                  product.localizedTitle, product.localizedPriceString);
  const auto answered = [this, product](bool accepted) {
    if (!accepted) return Refuse(product, "UserCancelled");
    if (behaviour == Behaviour::Fail) return Refuse(product, "PaymentDeclined", "The payment was declined");
    Charge(product);
  };
  if (!StandInDialog::Ask("Test Purchase", message, "Buy", "Cancel", answered))
    Refuse(product, "PurchasingUnavailable");
}

void LocalPurchases::Charge(const Product& product) {
  std::string transactionID = fmt::format("{}.{:08x}{:08x}", product.definition.id, Random::Range(0, INT_MAX),
                                          Random::Range(0, INT_MAX));
  unfinished_.push_back({product.definition.id, transactionID});
  SaveUnfinished();
  Report(product, std::move(transactionID));
}

void LocalPurchases::Report(Product product, std::string transactionID) {
  product.transactionID = std::move(transactionID);
  AnswerLater([this, product] {
    if (listener_ && listener_->ProcessPurchase(product) == ProcessingResult::Complete)
      ConfirmPendingPurchase(product);
  });
}

void LocalPurchases::Refuse(const Product& product, std::string reason, std::string message) {
  AnswerLater([=, this] {
    if (listener_) listener_->OnPurchaseFailed(product, reason, message);
  });
}

void LocalPurchases::ConfirmPendingPurchase(const Product& product) {
  const auto found = std::ranges::find_if(unfinished_, [&](const Unfinished& purchase) {
    return purchase.productID == product.definition.id && purchase.transactionID == product.transactionID;
  });
  if (found == unfinished_.end()) return;
  unfinished_.erase(found);
  SaveUnfinished();
}

void LocalPurchases::SaveUnfinished() const {
  std::ofstream file(UnfinishedFile());
  for (const auto& [productID, transactionID] : unfinished_) {
    file << productID;
    if (!transactionID.empty()) file << ' ' << transactionID;
    file << '\n';
  }
}
