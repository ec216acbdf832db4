/*
 * Keeps a bar above a boss and fills it by the share of health left, until health reaches zero and
 * it stops following.
 */
#include "battle/hud/enemy_health_bar.h"

#include "battle/visuals/game_camera.h"

void EnemyHealthBar::ShowHealthBar(SceneObject& enemyTrans, int maxHealth) {
  // At least 1, because OnHealthUpdated divides by it.
  enemyMaxHp_ = std::max(maxHealth, 1);
  enemyTransform_ = enemyTrans;
  fillImage->fillAmount = 1;
}

void EnemyHealthBar::OnHealthUpdated(int newHp) {
  fillImage->fillAmount = Clamp01(static_cast<float>(newHp) / static_cast<float>(enemyMaxHp_));
  if (newHp <= 0) enemyTransform_ = nullptr;
}

void EnemyHealthBar::OnLateFrame() {
  const GameCamera* camera = GameCamera::Instance();
  if (!enemyTransform_ || !camera) return;
  const Vec3 boss = camera->Camera->WorldToScreenPoint(enemyTransform_->position());
  object().SetPosition({boss.x, boss.y + offsetY * object().worldScale().y, 0});
}
