/*
 * Places a text box at the middle of the screen's width, below a given icon, and fits its height
 * to the text. Setup uses the fitter that OnCreate stores, so OnCreate has to run first.
 */
#include "menus/gear/currency_description_popup.h"

#include <limits>

#include "engine/canvas.h"

namespace Ostrel {
namespace {

constexpr float kDropBelowIcon = 80;

}  // namespace

void CurrencyDescriptionPopup::OnCreate() {
  // A screen 1080 pixels wide at a scale of 2 gives 270 units. Equal minimum and maximum widths
  // leave only the height to vary.
  const float halfScreen = Screen::Width() / 2.0f / CanvasScale();
  sizeFromTextFitter = object().Get<SizeFromText>();
  sizeFromTextFitter->MaxSize = {halfScreen, std::numeric_limits<float>::infinity()};
  sizeFromTextFitter->MinSize = {halfScreen, 0};
}

void CurrencyDescriptionPopup::Setup(const SceneObject& currency, std::string description) {
  object().SetPosition({Screen::Width() / 2.0f, currency.position().y - kDropBelowIcon * CanvasScale(), 0});
  Text->text = std::move(description);
  sizeFromTextFitter->Refresh();
}

// Below an icon near the bottom, a long text would leave the screen.
void CurrencyDescriptionPopup::OnLateFrame() {
  const float bottom = RectOf(object()).ScreenRect().min.y;
  if (bottom < 0) object().Translate({0, -bottom, 0});
}

}  // namespace Ostrel
