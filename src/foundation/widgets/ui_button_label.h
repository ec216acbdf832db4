// Marks a text below a state button as one that shows the button's label.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace Ostrel::Utils {

class UIButtonLabel final : public Component {
 public:
  bool localized = true;  // whether the label is one to translate; the game translates none yet

  // Logs an error when the object has no text component.
  void SetText(std::string text);

 protected:
  void OnEnable() override;
};

}  // namespace Ostrel::Utils
