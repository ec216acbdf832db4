/*
 * Reads the store's item catalog into lists that the game can query. Initialize loads the JSON and
 * passes three of its arrays to ReadList, which calls a reader for each entry; a group nests a
 * second ReadList for its packs. A missing key gives an empty text, 0, false or an empty list,
 * whereas a value of the wrong type throws and drops the entry.
 */
#include "services/store/store_item_handler.h"

#include "services/store/catalog_json.h"

namespace Ostrel {
namespace {

using nlohmann::json;

// `read` gives a whole entry or throws, so no half-built one gets into the list.
template <class Entry>
std::vector<Entry> ReadList(const json& object, const char* key, Entry (*read)(const json&)) {
  std::vector<Entry> entries;
  CatalogJson::ForEachEntry(object, key, [&](const json& entry) { entries.push_back(read(entry)); });
  return entries;
}

StoreItemHandler::CurrencyProductInfo ReadPack(const json& entry) {
  StoreItemHandler::CurrencyProductInfo pack;
  pack.id = entry.value("id", "");
  pack.titel = entry.value("titel", "");
  pack.cost = entry.value("cost", "");
  pack.quantity = CatalogJson::Integer(entry, "quantity");
  pack.enabled = entry.value("enabled", false);
  return pack;
}

StoreItemHandler::StoreProduct ReadGroup(const json& entry) {
  StoreItemHandler::StoreProduct group;
  group.type = entry.value("type", "");
  // A pack that throws is caught by this inner list, so the group keeps its other packs.
  group.products = ReadList(entry, "products", ReadPack);
  return group;
}

StoreItemHandler::StoreChestProductInfo ReadChest(const json& entry) {
  StoreItemHandler::StoreChestProductInfo chest;
  chest.id = entry.value("id", "");
  chest.icon = entry.value("icon", "");
  chest.title = entry.value("title", "");
  chest.cost1 = entry.value("cost1", "");
  chest.cost2 = entry.value("cost2", "");
  chest.ad = CatalogJson::Integer(entry, "ad");
  chest.attempts = entry.value("attempts", "");
  chest.dropchance = entry.value("dropchance", std::vector<float>());
  return chest;
}

StoreItemHandler::StoreOfferInfo ReadOffer(const json& entry) {
  StoreItemHandler::StoreOfferInfo offer;
  offer.id = entry.value("id", "");
  offer.title = entry.value("title", "");
  offer.cost = entry.value("cost", "");
  return offer;
}

}  // namespace

void StoreItemHandler::Initialize() {
  const json catalog = CatalogJson::Load(StoreItemsJSON);
  storeProducts.storeCurrencyProducts = ReadList(catalog, "storeCurrencyProducts", ReadGroup);
  storeChestProducts.starChests = ReadList(catalog, "starChests", ReadChest);
  storeOffers.offers = ReadList(catalog, "offers", ReadOffer);
  // Set even when the file was missing: it says that loading was tried, and the lists are then
  // empty.
  initialized_ = true;
}

}  // namespace Ostrel
