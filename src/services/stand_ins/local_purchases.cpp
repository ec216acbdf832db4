#include "services/stand_ins/local_purchases.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>

#include "engine/storage/durable_file.h"
#include "engine/storage/files.h"
#include "services/stand_ins/stand_in_dialog.h"
#include "services/store/catalog_json.h"

using namespace Purchasing;

namespace {

constexpr std::string_view kCheckMark = " #";
constexpr std::size_t kTransactionDigits = 16;

std::filesystem::path UnfinishedFile() {
  return App::platform().saveFolder / LocalPurchases::kUnfinishedFileName;
}

// FNV-1a, in eight hexadecimal digits.
std::string CheckOf(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619u;
  return fmt::format("{:08x}", hash);
}

// As this store names a purchase of the product: its identifier, a point and sixteen hexadecimal digits.
bool IsTransactionOf(std::string_view transaction, std::string_view product) {
  if (transaction.size() != product.size() + 1 + kTransactionDigits || !transaction.starts_with(product) ||
      transaction[product.size()] != '.')
    return false;
  return std::ranges::all_of(transaction.substr(product.size() + 1),
                             [](char digit) { return std::isxdigit(static_cast<unsigned char>(digit)); });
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

  LoadUnfinished();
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
  // One that the store could not note would be lost with the next start, so it is not taken: the game hears
  // that it failed before it grants anything.
  if (leaveFileAsItIs_)
    return Refuse(product, "PurchasingUnavailable", "The store's list of purchases could not be read");
  std::string transactionID = fmt::format("{}.{:08x}{:08x}", product.definition.id, Random::Range(0, INT_MAX),
                                          Random::Range(0, INT_MAX));
  unfinished_.push_back({product.definition.id, transactionID});
  bool replaced = false;
  if (const std::error_code error = SaveUnfinished(&replaced)) {
    unfinished_.pop_back();
    // Once the new list has taken the file's name, the purchase is refused only when the old list is back in
    // its place; a file that still names it would have the next start report it, so it is kept instead.
    bool oldListBack = !replaced;
    if (replaced && !SaveUnfinished(&oldListBack)) oldListBack = true;
    if (oldListBack)
      return Refuse(product, "PurchasingUnavailable",
                    fmt::format("The purchase could not be recorded: {}", error.message()));
    unfinished_.push_back({product.definition.id, transactionID});
  }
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
  // Should that fail, the file still holds the purchase and the next start reports it again, which the game
  // completes without granting it twice.
  if (!leaveFileAsItIs_) SaveUnfinished();
}

std::optional<LocalPurchases::Unfinished> LocalPurchases::Parse(std::string_view line, bool ended) {
  std::string_view purchase = line;
  const std::size_t mark = line.rfind(kCheckMark);
  const bool checked = mark != line.npos;
  if (checked) {
    purchase = line.substr(0, mark);
    if (line.substr(mark + kCheckMark.size()) != CheckOf(purchase)) return std::nullopt;
  }

  const std::size_t space = purchase.find(' ');
  Unfinished parsed{std::string(purchase.substr(0, space)),
                    space == purchase.npos ? "" : std::string(purchase.substr(space + 1))};
  if (parsed.productID.empty()) return std::nullopt;
  // Without a check only the form tells: a purchase identifier has one length, and earlier builds ended every
  // line, so a last line without its break and without a purchase identifier may have lost one.
  if (!checked &&
      (parsed.transactionID.empty() ? !ended : !IsTransactionOf(parsed.transactionID, parsed.productID)))
    return std::nullopt;
  return parsed;
}

void LocalPurchases::LoadUnfinished() {
  unfinished_.clear();
  leaveFileAsItIs_ = false;
  const std::filesystem::path path = UnfinishedFile();
  std::error_code error;
  const std::optional<std::string> bytes = ReadFile(path, &error);
  if (!bytes) {
    if (!MayExist(path)) return;
    Log::Error("Could not open {}: {}. It will be left as it is, and nothing can be bought.", path.string(),
               error.message());
    leaveFileAsItIs_ = true;
    return;
  }

  int damaged = 0;
  for (std::string_view rest = *bytes; !rest.empty();) {
    const std::size_t end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == rest.npos ? std::string_view() : rest.substr(end + 1);
    if (line.empty()) continue;
    if (std::optional<Unfinished> purchase = Parse(line, end != std::string_view::npos)) {
      unfinished_.push_back(std::move(*purchase));
    } else {
      ++damaged;
    }
  }
  if (damaged == 0) return;

  // A damaged line is no purchase: cut short, it may name one that was granted already. It is kept aside with
  // the file, for whoever looks into what was lost.
  if (const std::error_code notKept = DurableFile(path).KeepAside()) {
    Log::Error(
        "{} has {} damaged {}, which could not be kept aside: {}. It will be left as it is, and nothing "
        "can be bought.",
        path.string(), damaged, damaged == 1 ? "line" : "lines", notKept.message());
    leaveFileAsItIs_ = true;
    return;
  }
  Log::Error("{} had {} damaged {}, taken for no purchase; the file is kept aside as it was.", path.string(),
             damaged, damaged == 1 ? "line" : "lines");
  SaveUnfinished();
}

// As a save file is written, but keeping no backup, which nothing would read.
std::error_code LocalPurchases::SaveUnfinished(bool* replaced) const {
  using Step = DurableFile::Step;
  std::string bytes;
  for (const auto& [productID, transactionID] : unfinished_) {
    const std::string purchase =
        transactionID.empty() ? productID : fmt::format("{} {}", productID, transactionID);
    bytes += fmt::format("{}{}{}\n", purchase, kCheckMark, CheckOf(purchase));
  }

  const DurableFile file(UnfinishedFile());
  Step failed{};
  if (const std::error_code error = file.WriteWithoutBackup(bytes, &failed)) {
    if (replaced) *replaced = failed == Step::SyncFolder;
    Log::Error("Could not save the store's unfinished purchases in {}: {}.", file.path().string(),
               error.message());
    return error;
  }
  return {};
}
