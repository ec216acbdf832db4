/*
 * Shows the profile's level and level-up progress, redrawn on every experience gain while the
 * component is enabled.
 */
#include "menus/shell/mini_profile_info.h"

#include "foundation/text.h"
#include "player/profile/player_profile.h"

namespace Ostrel {

void MiniProfileInfo::Refresh() {
  const PlayerProfile& profile = PlayerProfile::instance();
  levelText->text = ToText(profile.level());
  levelProgress->fillAmount = profile.GetLevelupProgress();
}

void MiniProfileInfo::OnEnable() {
  PlayerProfile::instance().onGainExp.Subscribe(*this, &MiniProfileInfo::Refresh);
  // Catches up on gains that came while it was disabled and not subscribed.
  Refresh();
}

void MiniProfileInfo::OnDisable() { PlayerProfile::instance().onGainExp.Unsubscribe(*this); }

}  // namespace Ostrel
