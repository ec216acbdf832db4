// The toast: a short text that rises, fades and closes itself, on game time unless it is told otherwise.
#pragma once

#include <string>

#include "engine/canvas.h"
#include "menus/popups/popup.h"

namespace Ostrel {

class QuickInfoPopup final : public Popup {
 public:
  void Initialize(Callback onComplete) override;

  void SetText(std::string popupText);
  void SetText(std::string popupText, Color color);

  Ref<Text> text;
  Ref<CanvasGroup> canvasGroup;
  Ref<RectTransform> popup;
  float animationDuration = 2;
  TimeBase timeBase = TimeBase::Game;
  Vec2 startPos{0, 130};
  Vec2 endPos{0, 350};

 protected:
  void OnFrame() override;

 private:
  void ShowAt(float progress);

  float lifeTimer = 0;
};

}  // namespace Ostrel
