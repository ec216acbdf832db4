/*
 * Routes the presses in the drop-down menu to their popups and keeps its gift dot in step with a
 * flag that the fight menu owns. The button at the end opens the popup and at once places it at
 * the button's own anchor.
 */
#include "menus/settings/hamburger_popup.h"

#include "menus/fight/fight_menu.h"
#include "menus/gifts/interaction_popup.h"
#include "menus/menu_helpers.h"
#include "menus/popups/popup_manager.h"
#include "menus/settings/settings_popup.h"
#include "menus/shell/main_menu.h"
#include "player/profile/player_profile.h"

void HamburgerPopup::OnStart() {
  UpdateDots();
  // The main menu has subscribed earlier, so the fight menu's flag is fresh by the time it is read here.
  Ostrel::PlayerProfile::instance().wallet->onWalletDidChange.Subscribe(*this, &HamburgerPopup::UpdateDots);
}

void HamburgerPopup::Setup(const SceneObject& anchor) {
  // Only x and y follow the anchor; the depth is fixed at 0 whatever the anchor's own z is.
  object().SetPosition({anchor.position().x, anchor.position().y, 0});
}

// Copies the flag without recomputing it, so the result is only as fresh as the fight menu's last
// UpdateDots.
void HamburgerPopup::UpdateDots() {
  socialDot->SetActive(MainMenu::Instance()->fightMenu->socialGiftDotVisible);
}

void HamburgerPopup::OnSocialRewardButtonClicked() {
  PlayMenuClick();
  ShowPopup<InteractionPopup>().Setup();
}

void HamburgerPopup::OnSettingsButtonClicked() {
  PlayMenuClick();
  ShowPopup<SettingsPopup>();
  Log::Info("TODO: Settings Popup");
}

void HamburgerPopup::OnMailButtonClicked() {
  PlayMenuClick();
  Log::Info("TODO: Mail Popup");
}

void HamburgerButton::OnButtonClicked() {
  PlayMenuClick();
  ShowPopup<HamburgerPopup>().Setup(*popupAnchor);
}
