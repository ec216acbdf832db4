// The wall's health: a fill that jumps, and a trail that follows it.
#pragma once

#include "battle/hud/width_slide.h"
#include "engine/canvas/text.h"
#include "engine/core.h"
#include "engine/math/curve.h"

class PlayerHealthBar final : public Component {
 public:
  void OnHealthUpdated(int healthLeft);
  void TakeDamage(int damage) { OnHealthUpdated(currentHealth_ - damage); }
  int currentHealth() const { return currentHealth_; }

  // By the fraction of health left. They tint the graphics on the objects of the two widths.
  Gradient fillColors;
  Gradient dmgColors;
  Ref<UIWidthHeightPercent> dmgAnimationWidth;
  Ref<UIWidthHeightPercent> fillWidth;
  Ref<Text> healthNumber;
  int maxHealth = 1;
  float animationDuration = 0.5f;  // game seconds

 protected:
  void OnCreate() override { OnHealthUpdated(maxHealth); }
  void OnFrame() override { trail_.Advance(*dmgAnimationWidth, Time::Delta(), animationDuration); }

 private:
  void UpdateColors(float fraction);
  void UpdateBars(float fraction);

  int currentHealth_ = 0;
  WidthSlide trail_;
};
