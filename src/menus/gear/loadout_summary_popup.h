// Lists what the stars of a loadout add up to, a line for each kind.
#pragma once

#include "menus/popups/popup.h"
#include "player/loadouts/loadout.h"

namespace Ostrel {

class LoadoutSummaryPopup final : public Popup {
 public:
  void Setup(const Loadout& loadout);

  Asset<ObjectTemplate> lineTemplate;  // has a text in it
  Ref<SceneObject> listParrent;
  Ref<SceneObject> emptyListHint;
};

}  // namespace Ostrel
