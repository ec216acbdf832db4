/*
 * Listens to onButtonWasChecked of each member and, when another one becomes checked, unchecks the
 * rest. Because that event is raised on every write of the flag, the group's own writes come back
 * to OnButtonWasChecked, and _bIgnoreEvents makes it drop them. CheckButton does its whole change
 * under that flag, while a member checked from outside leads to events for the listeners of the
 * group and of the other buttons.
 */
#include "foundation/widgets/ui_radio_button_group.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace Ostrel::Utils {
namespace {

// Clears the flag again even when a listener throws, which would otherwise leave the group deaf for good.
class ScopedFlag {
 public:
  explicit ScopedFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~ScopedFlag() { flag_ = false; }

 private:
  bool& flag_;
};

}  // namespace

std::vector<UIStateButton*> UIRadioButtonGroup::buttons() const {
  std::vector<UIStateButton*> members(_buttons.begin(), _buttons.end());
  std::erase(members, nullptr);
  return members;
}

void UIRadioButtonGroup::RegisterButton(UIStateButton* button) {
  // Refusing a duplicate keeps it at one entry and one subscription per button.
  if (!button || IsMember(button)) return;
  _buttons.emplace_back(button);
  button->onButtonWasChecked.Subscribe(*this, &UIRadioButtonGroup::OnButtonWasChecked);
}

void UIRadioButtonGroup::UnregisterButton(UIStateButton* button) {
  if (!IsMember(button)) return;
  std::erase(_buttons, button);
  button->onButtonWasChecked.Unsubscribe(*this);
}

void UIRadioButtonGroup::CheckButton(UIStateButton* button) {
  if (button && button == currentlyCheckedButton) return;

  const ScopedFlag ignoring(_bIgnoreEvents);
  UIStateButton* const chosen = IsMember(button) ? button : nullptr;
  if (chosen) {
    chosen->SetIsChecked(true);
    currentlyCheckedButton = chosen;
  }
  for (UIStateButton* member : buttons()) {
    if (member != chosen) member->SetIsChecked(false);
  }
  // With no member chosen, currentlyCheckedButton keeps naming the old button while the members
  // are unchecked, and becomes null only here.
  currentlyCheckedButton = chosen;
}

UIStateButton& UIRadioButtonGroup::GetButton(std::string_view name) const {
  if (UIStateButton* button = FindButton(name)) return *button;
  throw std::logic_error(fmt::format("The radio group has no button named '{}'.", name));
}

void UIRadioButtonGroup::OnButtonWasChecked(UIStateButton& button, bool checked) {
  if (_bIgnoreEvents || !checked || &button == currentlyCheckedButton) return;

  currentlyCheckedButton = button;
  {
    const ScopedFlag ignoring(_bIgnoreEvents);
    for (UIStateButton* member : buttons()) {
      if (member == &button) continue;
      member->SetIsChecked(false);
      member->onChecked.Raise(false);
    }
  }
  // The flag is down again, so a listener may check another member and the group reacts. If A was
  // checked and B is clicked, A's onChecked(false) comes first, then this event, then B's
  // onChecked(true).
  onRadioButtonWasPressed.Raise(button);
}

bool UIRadioButtonGroup::IsMember(const UIStateButton* button) const {
  return button && std::ranges::count(_buttons, button, &Ref<UIStateButton>::get) > 0;
}

UIStateButton* UIRadioButtonGroup::FindButton(std::string_view name) const {
  for (UIStateButton* member : buttons()) {
    if (member->object().name == name) return member;
  }
  return nullptr;
}

}  // namespace Ostrel::Utils
