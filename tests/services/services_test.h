// A world with the stand-ins' dialogs, and a way to read what the reporting stand-ins were sent.
#pragma once

#include "content/stand_ins/stand_in_dialogs.h"
#include "foundation/text.h"
#include "services/stand_ins/stand_ins.h"
#include "support/gestures.h"
#include "support/world_test.h"

class ServicesTest : public WorldTest {
 protected:
  ServicesTest() { Content::RegisterStandInDialogs(); }

  static StandIns& standIns() { return StandIns::Current(); }

  // The journal's lines since they were last taken.
  std::vector<std::string> TakeReports() {
    const auto file = saveFolder() / EventJournal::kFileName;
    std::vector<std::string> lines = Split(ReadFile(file).value_or(""), '\n');
    lines.pop_back();
    std::filesystem::remove(file);
    return lines;
  }
};
