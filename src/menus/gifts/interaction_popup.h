// The list of gifts, and a button that opens it.
#pragma once

#include "engine/animation/animator.h"
#include "menus/popups/popup.h"

class InteractionPopup final : public Ostrel::Popup {
 public:
  static constexpr const char* kEntryPath = "UI/Menu/InteractionGift";

  void Setup();
  void PlayCloseAnimation() { animator->SetTrigger("hide"); }

  Ref<SceneObject> Gifts;
  Ref<Animator> animator;
};

class InteractionGiftButton final : public Component {
 public:
  void OnButtonClicked();
};
