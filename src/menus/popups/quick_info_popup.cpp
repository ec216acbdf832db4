#include "menus/popups/quick_info_popup.h"

namespace Ostrel {

void QuickInfoPopup::Initialize(Callback onComplete) {
  Popup::Initialize(std::move(onComplete));
  ShowAt(0);
}

void QuickInfoPopup::SetText(std::string popupText) {
  if (text) text->text = std::move(popupText);
}

void QuickInfoPopup::SetText(std::string popupText, Color color) {
  SetText(std::move(popupText));
  if (text) text->color = color;
}

void QuickInfoPopup::OnFrame() {
  lifeTimer += DeltaOf(timeBase);
  const float progress = Clamp01(lifeTimer / animationDuration);
  ShowAt(progress);
  if (progress >= 1) ClosePopup();
}

// It rises for a third of its life, fades in for an eighth and out for a quarter.
void QuickInfoPopup::ShowAt(float progress) {
  popup->SetAnchoredPosition(startPos + (endPos - startPos) * Clamp01(3 * progress));
  canvasGroup->alpha = Clamp01(8 * progress) * Clamp01(4 - 4 * progress);
}

}  // namespace Ostrel
