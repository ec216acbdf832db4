// Shows the wall as one of its damage-stage models, and flashes it when it is hit.
#pragma once

#include <vector>

#include "battle/wall/player.h"
#include "engine/core.h"
#include "engine/render/renderer.h"

// The models are the mesh renderers at and below the object's first child, the most damaged first. The
// animator on the same object has the trigger "TakeDamage".
class WallGraphicController final : public Component {
 public:
  void Init(int playerStartHealth);
  // The only place where it learns the health, so a heal shows at the next hit.
  void OnPlayerTookDamage(const Game::NewPlayer::Player& player);
  void ResetMeshes() { ToggleVisibilityBasedOnHealth(gfxMaxHealth_); }
  void DoDamageFlash();

  // One a model, rising in even steps from 0: a model shows while its threshold is below the health and the
  // next one's is not.
  const std::vector<int>& hpTresholds() const { return hpTresholds_; }

 protected:
  void OnCreate() override;

 private:
  void RefreshHpThresholds();
  void ToggleVisibilityBasedOnHealth(int health);

  int gfxMaxHealth_ = 100;
  std::vector<Ref<MeshRenderer>> meshes_;
  std::vector<int> hpTresholds_;
};
