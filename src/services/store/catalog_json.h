// Reading the store's JSON files, so that one bad entry costs only itself. For source files only.
#pragma once

#include <functional>
#include <string_view>

#include <nlohmann/json.hpp>

namespace CatalogJson {

// A packaged file that is missing or holds no JSON object logs one error and counts as empty.
nlohmann::json Load(std::string_view path);

// Calls `read` for each entry of the array under `key`. An entry for which it throws is named in an error.
void ForEachEntry(const nlohmann::json& object, const char* key,
                  const std::function<void(const nlohmann::json&)>& read);

// 0 when the key is missing; throws for anything but a whole number of 32 bits.
int Integer(const nlohmann::json& object, const char* key);

}  // namespace CatalogJson
