/*
 * Pointer events and setters write the flags for hover, press, checked and disabled; Refresh
 * derives one State from them and shows its object. Change only marks the button for redrawing and
 * OnFrame does the work, so several such writes between two frames cost one Refresh. A press runs
 * from OnPointerDown to either OnPointerUp, which goes on to OnClick unless the pointer was
 * dragging, or DropInput, which cancels it. OnClick toggles the checked flag, sends the command
 * and raises onClick last.
 */
#include "foundation/widgets/ui_state_button.h"

#include "engine/canvas/text.h"
#include "foundation/helpers/vector_extensions.h"
#include "foundation/text/strings.h"
#include "foundation/widgets/state_visibility.h"
#include "foundation/widgets/ui_button_label.h"
#include "foundation/widgets/ui_deck.h"
#include "foundation/widgets/ui_event_handler.h"
#include "foundation/widgets/ui_radio_button_group.h"

namespace Ostrel::Utils {

void UIStateButton::SetLabel(std::string text) {
  _labelText = std::move(text);
  RefreshLabels();
}

void UIStateButton::RefreshLabels() {
  for (auto* label : object().GetAllInChildren<UIButtonLabel>(Search::IncludeInactive))
    label->SetText(_labelText);
}

std::vector<Text*> UIStateButton::labels() const {
  std::vector<Text*> texts;
  for (const auto* label : object().GetAllInChildren<UIButtonLabel>(Search::IncludeInactive)) {
    texts.push_back(label->object().Get<Text>());
  }
  return texts;
}

bool UIStateButton::isRadioButton() const { return isCheckable && radioButtonGroup; }

void UIStateButton::SetIsDisabled(bool disabled) {
  Change(_bDisabled, disabled);
  if (!disabled) return;
  SetIsHovering(false);
  SetIsPressed(false);
}

void UIStateButton::SetIsChecked(bool checked) {
  Change(_bChecked, checked);
  // The flag is written first, so listeners see the new value; a radio group may uncheck its other
  // members inside this call.
  onButtonWasChecked.Raise(*this, checked);
}

void UIStateButton::SetDisabled(bool disabled) {
  _bDisabled = disabled;
  Refresh();
}

void UIStateButton::SetChecked(bool checked) {
  if (!isCheckable) return;
  SetIsChecked(checked);
  Refresh();
}

void UIStateButton::OnClick() {
  if (_bDisabled) return;

  // Clicking the checked member of a radio group leaves it checked unless canUncheck is set, but
  // the command and onClick below still go out.
  const bool staysChecked = isRadioButton() && isChecked() && !canUncheck;
  if (isCheckable && !staysChecked) {
    SetIsChecked(!isChecked());
    onChecked.Raise(_bChecked);
  }
  // "open;buy(1, 2)" triggers open, then buy with "1" and "2".
  for (const std::string& piece : Split(command, ';')) UIEventHandler::TriggerEvent(piece);
  onClick.Raise();
}

void UIStateButton::DropInput() {
  if (EndPress()) onButtonDropped.Raise();
}

void UIStateButton::Refresh() {
  const State state = CurrentState();
  // PushDownContent(true) lifts content that is already down, so Refresh has to start from the
  // raised position. Otherwise every second redraw of a checked button would put its content back
  // up.
  PushDownContent(false);
  if (state == State::Pressed || state == State::Checked) PushDownContent(true);

  // Comparing objects, not states, keeps an object that serves two states visible in both.
  const SceneObject* shown = VisualOf(state);
  for (SceneObject* visual : {normalState, pressedState, checkedState, hoverState, disabledState}) {
    ShowState(visual, visual == shown);
  }
  _bShouldRefresh = false;
}

void UIStateButton::ShowState(SceneObject* stateObject, bool show) const {
  if (stateObject) SetStateVisible(*stateObject, show, isScaleMode);
}

void UIStateButton::PushDownContent(bool down) {
  if (!content || (!down && !_bContentIsOffset)) return;

  const Vec3 position = content->localPosition();
  // Read once, at the first push, when this class has not yet moved the content. With an original
  // y of 10 and an offset of -4 it goes to 6 and then back to 10, so repeated presses add up no
  // error.
  if (!_fContentOriginalY) _fContentOriginalY = position.y;
  _bContentIsOffset = !_bContentIsOffset;
  const float y = *_fContentOriginalY + (_bContentIsOffset ? fContentPressedOffsetY : 0);
  content->SetLocalPosition(Vector3Extensions::WithY(position, y));
}

void UIStateButton::OnCreate() {
  if (radioButtonGroup) radioButtonGroup->RegisterButton(this);
}

void UIStateButton::OnEnable() {
  _bHover = false;
  _bPressed = false;
  // A deck here would fight the button over the same children.
  if (auto* deck = object().Get<UI::UIDeck>()) deck->SetEnabled(false);
  Refresh();
}

void UIStateButton::OnFrame() {
  if (_bShouldRefresh) Refresh();
}

void UIStateButton::OnDestroy() {
  if (radioButtonGroup) radioButtonGroup->UnregisterButton(this);
}

void UIStateButton::OnPointerEnter(const PointerEvent&) {
  if (!_bDisabled) SetIsHovering(true);
}

void UIStateButton::OnPointerExit(const PointerEvent&) {
  SetIsHovering(false);
  DropInput();
}

void UIStateButton::OnPointerDown(const PointerEvent&) {
  if (_bDisabled) return;
  SetIsPressed(true);
  _bPendingPress = true;
  onButtonDown.Raise();
}

void UIStateButton::OnPointerUp(const PointerEvent& event) {
  if (!EndPress()) return;
  onButtonUp.Raise();
  if (!event.dragging) OnClick();
}

// Disabled outranks pressed, then come checked and hover. A press without a pressedState is passed
// over, so such a button keeps its checked, hover or normal look.
UIStateButton::State UIStateButton::CurrentState() const {
  if (_bDisabled) return disabledState ? State::Disabled : State::Normal;
  if (_bPressed && pressedState) return State::Pressed;
  if (isChecked()) return State::Checked;
  return _bHover && hoverState ? State::Hover : State::Normal;
}

SceneObject* UIStateButton::VisualOf(State state) const {
  switch (state) {
    case State::Normal: return normalState;
    case State::Hover: return hoverState;
    case State::Pressed: return pressedState;
    case State::Checked: return checkedState ? checkedState : pressedState;
    case State::Disabled: return disabledState;
  }
  return nullptr;
}

void UIStateButton::Change(bool& flag, bool value) {
  // The |= keeps an earlier mark when a later write changes nothing.
  _bShouldRefresh |= flag != value;
  flag = value;
}

bool UIStateButton::EndPress() {
  // _bPendingPress outlives SetIsDisabled, which clears only _bPressed. A button disabled during a
  // press thus still raises onButtonUp on release, and OnClick returns early if it is still
  // disabled.
  if (!isPressed() && !_bPendingPress) return false;
  SetIsPressed(false);
  _bPendingPress = false;
  return true;
}

}  // namespace Ostrel::Utils
