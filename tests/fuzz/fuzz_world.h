// What every reader under fuzzing needs: a world whose log goes nowhere, made once for the whole run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core.h"
#include "engine/storage/files.h"

inline void EnsureFuzzWorld() {
  static World* world = [] {
    auto* made = new World(Platform{.dataFolder = DataFolderBesideProgram()});
    made->logSink = [](const LogEntry&) {};
    return made;
  }();
  (void)world;
}

inline std::string_view BytesOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}
