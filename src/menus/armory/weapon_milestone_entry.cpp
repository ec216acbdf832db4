/*
 * Shows a milestone as locked or reached, and keeps the lock on one just reached until an
 * animation has broken it. Menu input is off while that animation plays. holdsInput_ records that
 * this entry switched it off, and both the animation's end and OnDisable go through ReleaseInput.
 */
#include "menus/armory/weapon_milestone_entry.h"

#include "foundation/text.h"
#include "menus/armory/upgrade_card_popup.h"
#include "menus/menu_helpers.h"
#include "menus/popups/popup_manager.h"
#include "menus/shell/main_menu.h"
#include "player/upgrades/ingame_upgrade_manager.h"

namespace Ostrel {
namespace {

// The popup's own upgrade animation plays first.
constexpr float kUnlockDelay = 0.75f;

}  // namespace

void WeaponMilestoneEntry::Setup(const Milestone& milestone, int unlockLevel, int weaponLevel,
                                 bool alreadyUnlocked, bool didUpgrade) {
  description->text = milestone.description;
  unlockLevelText->text = ToText(unlockLevel);
  clickableText->onClickHyperlink = std::bind_front(&WeaponMilestoneEntry::OnClickHyperLink, this);

  const bool reached = weaponLevel >= unlockLevel;
  // With an unlock level of 5, a weapon just upgraded to 5 starts out locked and plays the
  // sequence. When the popup is opened anew at level 5, didUpgrade is false and the lock is simply
  // off.
  const bool justReached = reached && !alreadyUnlocked && didUpgrade;
  locked->SetActive(!reached || justReached);
  if (justReached) StartRoutine(UnlockSequence());
}

Routine WeaponMilestoneEntry::UnlockSequence() {
  co_await Seconds(kUnlockDelay);
  holdsInput_ = true;
  MainMenu::SetInputEnabled(false);
  animator->SetTrigger("unlock");
}

void WeaponMilestoneEntry::OnUnlockAnimationFinished() {
  locked->SetActive(false);
  ReleaseInput();
}

// The flag is cleared as it is read, so input comes back once per hold, and an entry that holds
// nothing leaves the input state alone.
void WeaponMilestoneEntry::ReleaseInput() {
  if (std::exchange(holdsInput_, false)) MainMenu::SetInputEnabled(true);
}

void WeaponMilestoneEntry::OnClickHyperLink(const std::string& linkID) {
  PlayMenuClick();
  auto& popup = ShowPopup<UpgradeCardPopup>();
  if (const IngameUpgrade* upgrade = IngameUpgradeManager::instance().GetWeaponUpgrade(linkID)) {
    popup.Setup(*upgrade);
  } else {
    popup.Setup("NOTHING", "This upgrade doesn't exist");
  }
}

}  // namespace Ostrel
