#include "agents/physics/body_store.h"

#include "agents/physics/interaction_layers.h"

namespace Game::Physics {

int BodyStore::Append() {
  const auto grow = [](auto&... lists) { (lists.emplace_back(), ...); };
  grow(previousPositions, currentPositions, inverseMasses, compliances, velocities, gravity, targetVelocities,
       sizes, shapes, collisionLayer);
  Clear(size() - 1);
  return size() - 1;
}

void BodyStore::Disable(int i) {
  shapes[i] = InternalShape::Deleted;
  collisionLayer[i] = InteractionLayers::NoneLayer;
  velocities[i] = targetVelocities[i] = Vec3(0);
  gravity[i] = kDefaultGravity;
  inverseMasses[i] = 0;
}

void BodyStore::Clear(int i) {
  Disable(i);
  previousPositions[i] = currentPositions[i] = Vec3(0);
  compliances[i] = 0;
  sizes[i] = Vec4(0);
}

}  // namespace Game::Physics
