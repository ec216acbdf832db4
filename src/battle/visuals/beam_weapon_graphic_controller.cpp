#include "battle/visuals/beam_weapon_graphic_controller.h"

#include "battle/enemies/enemy.h"

namespace {

// Three points a unit above each enemy, which bend from the way the beam comes to the way it goes on.
std::vector<Vec3> PathThrough(Vec3 startPoint, std::span<const Ref<Enemy>> targets) {
  std::vector<Vec3> enemies;
  for (const Enemy* target : targets) {
    if (target) enemies.push_back(target->position());
  }

  std::vector<Vec3> path{startPoint};
  Vec3 incoming = -kForward;
  for (std::size_t i = 0; i < enemies.size(); ++i) {
    const Vec3 point = enemies[i] + kUp;
    const Vec3 outgoing = i + 1 < enemies.size() ? Normalized(enemies[i + 1] + kUp - enemies[i]) : incoming;
    path.push_back(point - (incoming * 0.66f + outgoing * 0.33f) * 0.5f);
    path.push_back(point);
    path.push_back(point + (incoming * 0.33f + outgoing * 0.66f) * 0.5f);
    incoming = outgoing;
  }
  return path;
}

}  // namespace

void BeamWeaponGraphicController::Activate(float duration, Vec3 startPoint,
                                           std::span<const Ref<Enemy>> targets) {
  if (targets.empty()) return;
  object().SetActive(true);
  lifeTimer_ = duration;

  const std::vector<Vec3> path = PathThrough(startPoint, targets);
  for (const auto& trail : trails) {
    trail->Clear();
    trail->time = lifeTime;
    trail->startWidth = trail->endWidth = width;
    trail->emitting = true;
    for (const Vec3& point : path) trail->AddPosition(point);
    // A trail reaches to its object, so that waits at the end of the path.
    trail->object().SetPosition(path.back());
  }
}

void BeamWeaponGraphicController::OnFrame() {
  if (lifeTimer_ <= 0) return;
  lifeTimer_ -= Time::Delta();
  if (lifeTimer_ <= 0) object().SetActive(false);
}
