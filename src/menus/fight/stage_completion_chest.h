// One of a stage's three chests, earned by a win with enough of the wall left. A tap claims or previews it.
#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas.h"
#include "foundation/widgets/ui_deck.h"

class StageCompletionChest final : public Component {
 public:
  enum class ChestLevel { LEVEL_1, LEVEL_2, LEVEL_3 };

  void Initialize(int stage);
  void UpdateVisuals();
  void SetButtonEnabled(bool enabled) { button->SetEnabled(enabled); }
  void OnButtonClicked();

  void OnClaimable();
  void OnClaimed();
  void DisableAnimator() { animator->SetEnabled(false); }

  Ref<Button> button;
  Ref<SceneObject> check;
  Ref<Image> icon;
  Ref<SceneObject> iconOutline;
  Ref<Ostrel::Utils::UI::UIDeck> dotdeck;  // "Claimed" or "Unclaimed"
  Ref<Animator> animator;
  ChestLevel chestLevel = ChestLevel::LEVEL_1;

  int stageNr = 0;
  bool claimable = false;
  bool claimed = false;

 protected:
  void OnEnable() override { UpdateVisuals(); }

 private:
  int index() const { return static_cast<int>(chestLevel); }
  void Claim();
  void Preview();
};
