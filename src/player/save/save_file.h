// How a record of the player's state is kept in a file of the save folder.
#pragma once

#include <functional>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Ostrel {

// The version stamp of a record that has never been saved.
inline constexpr std::string_view kVersionNotSet = "not set";

}  // namespace Ostrel
