/*
 * Loads the stages' CSV sheets together, on the first call of Get, and keeps them as state of the
 * world.
 */
#include "player/stages/stage_sheets.h"

#include "engine/core/world.h"
#include "foundation/csv/io.h"
#include "player/lookup.h"

namespace StageSheets {
namespace {

struct LoadedSheets {
  LoadedSheets() {
    for (const std::string& path : StageCsvs()) {
      // An empty sheet is logged but keeps its place, so later stages do not shift: stage 4 is
      // always the sheet from Stage-005.
      const CSV::Sheet& sheet = stageSheets.emplace_back(CSV::IO::Read(TextAssetFile(path)));
      if (sheet.IsEmpty()) Log::Error("Empty or invalid stage sheet: {}", path);
    }
  }

  std::vector<CSV::Sheet> stageSheets;
};

}  // namespace

std::vector<std::string> StageCsvs() {
  std::vector<std::string> paths;
  for (int number = 1; number <= numStages; ++number)
    paths.push_back(fmt::format("Balance/Stages/Stage-{:03}.csv", number));
  return paths;
}

const CSV::Sheet* Get(int stageNumber) {
  return Ostrel::ElementAt(WorldState<LoadedSheets>().stageSheets, stageNumber);
}

}  // namespace StageSheets
