/*
 * Turns a health value into the number, colours and widths; the fill takes its new width at once,
 * while OnFrame moves the trail.
 */
#include "battle/hud/player_health_bar.h"

void PlayerHealthBar::OnHealthUpdated(int healthLeft) {
  // 20 health less 50 damage arrives as -30 and is kept as 0.
  currentHealth_ = std::clamp(healthLeft, 0, std::max(maxHealth, 0));
  healthNumber->text = std::to_string(currentHealth_);
  const float fraction = InverseLerp(0, static_cast<float>(maxHealth), static_cast<float>(currentHealth_));
  UpdateColors(fraction);
  UpdateBars(fraction);
}

void PlayerHealthBar::UpdateColors(float fraction) {
  fillWidth->object().Get<Graphic>()->color = fillColors.Evaluate(fraction);
  dmgAnimationWidth->object().Get<Graphic>()->color = dmgColors.Evaluate(fraction);
}

void PlayerHealthBar::UpdateBars(float fraction) {
  fillWidth->_widthScale = fraction * 100;
  trail_.Start(*dmgAnimationWidth, fraction);
}
