/*
 * Reads packaged JSON catalogs so that bad data costs as little as possible: an unreadable catalog
 * becomes an empty object, and an entry whose reader throws is logged and skipped while the others
 * are still read.
 */
#include "services/store/catalog_json.h"

#include <climits>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace CatalogJson {

using nlohmann::json;

json Load(std::string_view path) {
  // With exceptions off, text that does not parse gives a discarded value, which is not an object
  // and so fails the next test.
  json catalog = json::parse(PackagedData::Read(path).value_or(""), nullptr, false);
  if (catalog.is_object()) return catalog;
  Log::Error("The catalog {} is missing or is not valid JSON", path);
  return json::object();
}

void ForEachEntry(const json& object, const char* key, const std::function<void(const json&)>& read) {
  const auto entries = object.find(key);
  if (entries == object.end()) return;
  if (!entries->is_array()) return Log::Error("The catalog's \"{}\" is not a list", key);

  for (const json& entry : *entries) {
    try {
      read(entry);
    } catch (const std::exception& fault) {
      const auto id = entry.find("id");
      const std::string name = id != entry.end() && id->is_string() ? id->get<std::string>() : "";
      Log::Error("Left out the entry '{}' of the catalog's \"{}\": {}", name, key, fault.what());
    }
  }
}

int Integer(const json& object, const char* key) {
  const double number = object.value(key, 0.0);
  // Tested before the cast, which is undefined for a double outside int's range. 3.0 passes, 2.5
  // throws, and inside ForEachEntry that drops just the one entry. A missing key gives 0.
  if (number != std::floor(number) || number < INT_MIN || number > INT_MAX) {
    throw std::runtime_error(fmt::format("\"{}\" is not a whole number", key));
  }
  return static_cast<int>(number);
}

}  // namespace CatalogJson
