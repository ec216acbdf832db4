// Reads the bytes as each kind of save file, and writes back whatever was read.
#include <cstdlib>

#include "fuzz_world.h"
#include "player/profile/player_profile.h"
#include "player/save/save_format.h"
#include "player/stages/stage_economy.h"

using namespace Ostrel;

namespace {

// Whatever was read is written so that it reads back the same.
template <class Record>
void ReadAndWrite(std::string_view text) {
  Record record;
  if (SaveFormat::Read(text, record) != SaveFormat::ReadResult::Read) return;
  const std::string written = SaveFormat::Write(record);
  Record again;
  if (SaveFormat::Read(written, again) != SaveFormat::ReadResult::Read) std::abort();
  if (SaveFormat::Write(again) != written) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnsureFuzzWorld();
  const std::string_view text = BytesOf(data, size);
  ReadAndWrite<ProfileData>(text);
  ReadAndWrite<PlayerWallet>(text);
  ReadAndWrite<InventorySaveData>(text);
  ReadAndWrite<LoadoutController>(text);
  ReadAndWrite<PlayerProgression>(text);
  StageEconomy::StageEconomyInfoList economy;
  (void)SaveFormat::Read(text, economy);
  return 0;
}
