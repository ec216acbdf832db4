// What the reliability tests share: their settings, which the long forms raise, and the programs they run.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/storage/files.h"

inline int FromEnvironment(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text ? std::max(1, std::atoi(text)) : fallback;
}

// A program of this build, which sits beside the tests as the data folder does.
inline std::filesystem::path ProgramBesideTests(const char* name) {
  return DataFolderBesideProgram().parent_path() / name;
}
