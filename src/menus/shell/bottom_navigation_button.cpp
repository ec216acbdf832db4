/*
 * Locks or frees a navigation tab by stage progress, at creation and on each progression change,
 * then has the main menu refresh its dots.
 */
#include "menus/shell/bottom_navigation_button.h"

#include "foundation/text.h"
#include "menus/shell/main_menu.h"
#include "player/profile/player_profile.h"

void BottomNavigationButton::OnCreate() {
  Ostrel::PlayerProfile::instance().progression->onProgressionDidChange.Subscribe(
      *this, &BottomNavigationButton::RefreshLockedStatus);
  RefreshLockedStatus();

  // A tab that starts out checked raises its own events, so their listeners run as after a press.
  if (!button->isChecked()) return;
  button->onClick.Raise();
  button->onChecked.Raise(true);
}

void BottomNavigationButton::RefreshLockedStatus() {
  const bool unlocked = Ostrel::PlayerProfile::instance().progression->IsStageUnlocked(unlockLevel);
  button->SetDisabled(!unlocked);
  button->SetLabel(unlocked ? buttonText : "Unlock after Battle " + ToText(unlockLevel));
  // Needs MainMenu to have registered its instance, which it does in OnCreate.
  MainMenu::Instance()->UpdateAllDots();
}
