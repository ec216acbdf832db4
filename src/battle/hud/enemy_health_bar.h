// The health bar that follows a boss across the screen.
#pragma once

#include "engine/canvas/graphic.h"
#include "engine/core.h"

class EnemyHealthBar final : public Component {
 public:
  static constexpr const char* kTemplatePath = "UI/HUD/EnemyHealthbar";

  void ShowHealthBar(SceneObject& enemyTrans, int maxHealth);
  void OnHealthUpdated(int newHp);

  Ref<Image> fillImage;
  float offsetY = 100;  // canvas units above the boss

 protected:
  void OnLateFrame() override;

 private:
  Ref<SceneObject> enemyTransform_;  // none once the bar has stopped following
  int enemyMaxHp_ = 1;
};
