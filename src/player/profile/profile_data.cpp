#include "player/profile/profile_data.h"

#include "foundation/text/rounding.h"

namespace Ostrel {

void AdFrequencyCapInfo::Refresh() {
  if (DateTime::Today() > lastTimeWatched) count = 0;
}

ProfileData::ProfileData() { expTable.Load(); }

std::unique_ptr<ProfileData> ProfileData::Load() {
  auto profile = SaveFile(profileSavePath).LoadOrMakeNew<ProfileData>();
  for (auto& [id, cap] : profile->adFrequencyCapInfoList) cap.Refresh();
  return profile;
}

void ProfileData::Save() { SaveFile(profileSavePath).Save(*this); }

void ProfileData::DeleteLocalFiles() { SaveFile(profileSavePath).Delete(); }

void ProfileData::IncreaseSessionCounter() {
  sessionCounter = SaturatingAdd(sessionCounter, 1);
  Save();
}

}  // namespace Ostrel
