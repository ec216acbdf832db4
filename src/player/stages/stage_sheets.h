// The sheets that hold the waves of the campaign's stages, read when the first of them is asked for.
#pragma once

#include <string>
#include <vector>

namespace CSV {
class Sheet;
}

namespace StageSheets {

inline constexpr int numStages = 20;

// From "Balance/Stages/Stage-001.csv" on.
std::vector<std::string> StageCsvs();
// By the stage's number from 0; none for any other. The sheet lasts as long as the world.
const CSV::Sheet* Get(int stageNumber);

}  // namespace StageSheets
