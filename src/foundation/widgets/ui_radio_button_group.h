// Keeps a set of state buttons mutually exclusive: checking one unchecks the others.
#pragma once

#include <string_view>
#include <vector>

#include "foundation/widgets/ui_state_button.h"

namespace Ostrel::Utils {

class UIRadioButtonGroup final : public Component {
 public:
  Ref<UIStateButton> currentlyCheckedButton;
  // When a member has been checked by a click or through its own setters, after the others are unchecked.
  Event<UIStateButton&> onRadioButtonWasPressed;

  // In the order in which they registered.
  std::vector<UIStateButton*> buttons() const;
  void RegisterButton(UIStateButton* button);
  void UnregisterButton(UIStateButton* button);

  // Checks one member and unchecks the rest; anything but a member unchecks them all. Raises neither the
  // buttons' onChecked nor onRadioButtonWasPressed.
  void CheckButton(UIStateButton* button);
  void CheckButtonByName(std::string_view name) { CheckButton(FindButton(name)); }
  void UncheckAll() { CheckButton(nullptr); }
  // Throws std::logic_error when no member's object bears that name.
  UIStateButton& GetButton(std::string_view name) const;

  void OnButtonWasChecked(UIStateButton& button, bool checked);

 private:
  bool IsMember(const UIStateButton* button) const;
  UIStateButton* FindButton(std::string_view name) const;

  std::vector<Ref<UIStateButton>> _buttons;
  bool _bIgnoreEvents = false;  // while the group itself writes its members' flags
};

}  // namespace Ostrel::Utils
