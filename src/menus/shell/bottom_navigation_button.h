// A tab of the bottom navigation, which stays locked until a stage is unlocked.
#pragma once

#include <string>

#include "engine/animation/animator.h"
#include "foundation/widgets/ui_state_button.h"

class BottomNavigationButton final : public Component {
 public:
  void RefreshLockedStatus();
  void OnButtonChecked() { animator->SetBool("Checked", button->isChecked()); }

  std::string buttonText;
  Ref<Ostrel::Utils::UIStateButton> button;
  Ref<Animator> animator;
  int unlockLevel = 0;

 protected:
  void OnCreate() override;
};
