// What the game keeps aside as damaged in a save folder: NAME.damaged, NAME.damaged-2 and so on.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// The names of the files kept aside in `folder`, in order.
inline std::vector<std::string> FilesSetAside(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::string name = entry.path().filename().string();
    if (name.find(".damaged") != std::string::npos) names.push_back(std::move(name));
  }
  std::ranges::sort(names);
  return names;
}
