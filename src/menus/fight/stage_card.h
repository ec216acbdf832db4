// One stage in the carousel: its picture, its three chests and the button that tells more about it.
#pragma once

#include <functional>
#include <vector>

#include "engine/canvas.h"
#include "engine/core.h"
#include "foundation/widgets/ui_state_button.h"
#include "menus/fight/stage_completion_chest.h"

class StageCard final : public Component {
 public:
  static constexpr const char* kTemplatePath = "UI/Menu/StageCard";

  // Both in pixels.
  static float screenCenterX() { return static_cast<float>(Screen::Width() / 2); }
  float distanceFromCenter() const;

  void Initialize(int stageNr);
  void SetLockedVisuals();
  void SetCompletionRewardsEnabled(bool enabled);
  void OnClickInfo();

  int StageID = 0;        // from 0
  bool Selected = false;  // the carousel's to write
  bool locked = false;

  Ref<Text> StageName;
  Ref<Ostrel::Utils::UIStateButton> infoButton;
  Ref<Image> bg;
  Ref<SceneObject> lockMark;
  std::function<Asset<Sprite>(int stageNr)> pictureOfStage;
  std::vector<Ref<StageCompletionChest>> Rewards;
  float minScale = 0.8f;  // from a screen's width away
  float maxScale = 1;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
};
