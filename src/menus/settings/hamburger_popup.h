// The small menu of gifts, settings and mail, and the button from which it drops.
#pragma once

#include "engine/animation/animator.h"
#include "menus/popups/popup.h"

class HamburgerPopup final : public Ostrel::Popup {
 public:
  void Setup(const SceneObject& anchor);
  void UpdateDots();

  void OnSocialRewardButtonClicked();
  void OnSettingsButtonClicked();
  void OnMailButtonClicked();
  void PlayCloseAnimation() { animator->SetTrigger("outro"); }

  Ref<SceneObject> socialDot;
  Ref<Animator> animator;

 protected:
  void OnStart() override;
};

class HamburgerButton final : public Component {
 public:
  void OnButtonClicked();

  Ref<SceneObject> popupAnchor;
};
