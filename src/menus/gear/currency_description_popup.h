// A box of text below a tapped currency icon: half the screen wide, and as high as its text.
#pragma once

#include <string>

#include "foundation/layout/size_from_text.h"
#include "menus/popups/popup.h"

namespace Ostrel {

class CurrencyDescriptionPopup final : public Popup {
 public:
  void Setup(const SceneObject& currency, std::string description);

  Ref<Engine::Text> Text;

 protected:
  void OnCreate() override;
  void OnLateFrame() override;

 private:
  // Pixels a canvas unit.
  float CanvasScale() const { return object().worldScale().x; }

  Ref<SizeFromText> sizeFromTextFitter;
};

}  // namespace Ostrel
