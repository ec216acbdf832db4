/*
 * Collects the damage-stage models on creation, spreads health thresholds over them, and at each
 * hit flashes the wall and shows the one model that fits the health left. Init must recompute the
 * thresholds before it resets the meshes, because the choice of model reads them.
 */
#include "battle/visuals/wall_graphic_controller.h"

#include "battle/visuals/damage_flash.h"
#include "engine/animation/animator.h"

// Not at the start call: the intro battle may begin in the frame that loads the map.
void WallGraphicController::OnCreate() {
  if (object().childCount() > 0) {
    for (MeshRenderer* mesh : object().child(0).GetAllInChildren<MeshRenderer>()) meshes_.emplace_back(mesh);
  }
  RefreshHpThresholds();
}

void WallGraphicController::Init(int playerStartHealth) {
  gfxMaxHealth_ = playerStartHealth;
  RefreshHpThresholds();
  ResetMeshes();
}

// The remainder of the division is dropped.
void WallGraphicController::RefreshHpThresholds() {
  const int count = static_cast<int>(meshes_.size());
  hpTresholds_.clear();
  // With 100 health and 3 models this gives 0, 33 and 66. Without models the loop never runs, so
  // nothing is divided by zero.
  for (int i = 0; i < count; ++i) hpTresholds_.push_back(i * (gfxMaxHealth_ / count));
}

void WallGraphicController::OnPlayerTookDamage(const Game::NewPlayer::Player& player) {
  DoDamageFlash();
  ToggleVisibilityBasedOnHealth(player.Health);
}

void WallGraphicController::DoDamageFlash() {
  if (Animator* animator = object().Get<Animator>()) animator->SetTrigger("TakeDamage");
  StartRoutine(DmgFlashRoutine(meshes_));
}

void WallGraphicController::ToggleVisibilityBasedOnHealth(int health) {
  const auto count = std::ssize(hpTresholds_);
  // Searches down from the least damaged model: at health 50, 66 is passed over and 33 fits. At 0
  // or below none fits, and every model is hidden.
  auto shown = count - 1;
  while (shown >= 0 && hpTresholds_[shown] >= health) --shown;
  for (std::ptrdiff_t i = 0; i < count; ++i) meshes_[i]->object().SetActive(i == shown);
}
