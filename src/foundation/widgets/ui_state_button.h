// The button of every screen: a hit area that draws nothing itself and shows one of its state objects at a
// time.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/core/event.h"
#include "engine/core/scene_object.h"

inline namespace Engine {
class Text;
}

namespace Ostrel::Utils {

class UIRadioButtonGroup;

// The SetIs... setters redraw at the button's next frame; SetChecked and SetDisabled redraw at once.
class UIStateButton final : public Graphic, public PointerHandler {
 public:
  // Any of these may be missing.
  Ref<SceneObject> normalState;
  Ref<SceneObject> hoverState;
  Ref<SceneObject> pressedState;  // also the checked look, when there is no checkedState
  Ref<SceneObject> checkedState;
  Ref<SceneObject> disabledState;
  // Moves by fContentPressedOffsetY while the button is pressed or checked.
  Ref<SceneObject> content;
  float fContentPressedOffsetY = 0;

  // Sent to UIEventHandler on a click, piece by piece between ";".
  std::string command;
  // Joined when the button is created.
  Ref<UIRadioButtonGroup> radioButtonGroup;
  bool isCheckable = false;
  bool canUncheck = false;  // a click may uncheck a checked radio button
  bool isScaleMode = true;  // states are switched by scale instead of by activation

  Event<> onButtonDown;
  Event<> onButtonUp;
  Event<> onButtonDropped;
  Event<> onClick;
  // After a click has toggled the button, and with false when its group unchecks it for another's sake.
  Event<bool> onChecked;
  // On every write of the checked flag, changed or not.
  Event<UIStateButton&, bool> onButtonWasChecked;

  const std::string& label() const { return _labelText; }
  void SetLabel(std::string text);
  // Writes the label to every UIButtonLabel below the button, inactive ones too.
  void RefreshLabels();
  // The text components of those labels; null for a label that has none.
  std::vector<Text*> labels() const;

  bool isDisabled() const { return _bDisabled; }
  bool isPressed() const { return _bPressed && !_bDisabled; }
  bool isHovering() const { return _bHover && !_bDisabled; }
  bool isChecked() const { return isCheckable && _bChecked && !_bDisabled; }
  bool isRadioButton() const;
  // Disabling also ends the hover and the press.
  void SetIsDisabled(bool disabled);
  void SetIsPressed(bool pressed) { Change(_bPressed, pressed); }
  void SetIsHovering(bool hovering) { Change(_bHover, hovering); }
  void SetIsChecked(bool checked);

  bool IsDisabled() const { return _bDisabled; }
  void SetDisabled(bool disabled);
  // Does nothing unless the button is checkable.
  void SetChecked(bool checked);

  // The click, also for screens that press the button on the player's behalf.
  void OnClick();
  // Cancels a press in progress.
  void DropInput();

  void Refresh();
  void ShowState(SceneObject* stateObject, bool show = true) const;
  void HideState(SceneObject* stateObject) const { ShowState(stateObject, false); }
  // Pushing content that is already down lets it up again.
  void PushDownContent(bool down);

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;
  void OnDestroy() override;
  void OnPointerEnter(const PointerEvent&) override;
  void OnPointerExit(const PointerEvent&) override;
  void OnPointerDown(const PointerEvent&) override;
  void OnPointerUp(const PointerEvent& event) override;

 private:
  enum class State { Normal, Hover, Pressed, Checked, Disabled };

  State CurrentState() const;
  SceneObject* VisualOf(State state) const;
  void Change(bool& flag, bool value);
  // False when no press was in progress.
  bool EndPress();

  std::string _labelText;
  std::optional<float> _fContentOriginalY;  // from the first push on
  bool _bContentIsOffset = false;
  bool _bChecked = false;
  bool _bDisabled = false;
  bool _bHover = false;
  bool _bPressed = false;
  bool _bPendingPress = false;  // began here, and has been neither released nor dropped
  bool _bShouldRefresh = true;
};

}  // namespace Ostrel::Utils
