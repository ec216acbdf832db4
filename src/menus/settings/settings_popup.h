// The settings: the switches for music, sound and haptics, the language picker, and the ways to reach us.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "engine/canvas/text.h"
#include "foundation/text/enum_names.h"
#include "foundation/widgets/ui_deck.h"
#include "foundation/widgets/ui_state_button.h"
#include "menus/popups/popup.h"

class SettingsPopup final : public Ostrel::Popup {
 public:
  enum class Languages { en, ru };

  // Both take effect at once and are saved.
  void OnClickToggleMusic() { ToggleMusic(musicToggleButton->isChecked()); }
  void ToggleMusic(bool on);
  void OnClickToggleSFX() { ToggleSound(sfxToggleButton->isChecked()); }
  void ToggleSound(bool on);

  // Haptics and language change only their own look.
  void OnClickToggleHaptics() { ToggleHaptics(hapticToggleButton->isChecked()); }
  void ToggleHaptics(bool on);
  void NextLanguage();
  void PrevLanguage();
  void UpdateLanguage(int index);

  void OnPPLinkClicked();
  void OnSocialPageButtonPressed();
  void OnCommunityChatButtonPressed();
  void OnSupportButtonPressed();
  void OnManageConsentPressed();
  void PlayCloseAnimation() { animator->SetTrigger("hide"); }

  // Each switch has an animator with the bool "Checked".
  Ref<Ostrel::Utils::UIStateButton> musicToggleButton;
  Ref<Ostrel::Utils::UIStateButton> sfxToggleButton;
  Ref<Ostrel::Utils::UIStateButton> hapticToggleButton;
  Ref<Ostrel::Utils::UI::UIDeck> languageIconDeck;  // a state a language
  Ref<Text> versionString;
  Ref<SceneObject> consentButton;
  std::string socialPageLink;
  std::string communityChatLink;
  std::string ppLink;
  Ref<Animator> animator;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  int currentLangIndex = 0;
};

ENUM_NAMES(SettingsPopup::Languages, en, ru);
