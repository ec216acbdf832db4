#include "agents/physics/physics_engine.h"

#include <algorithm>

namespace Game::Physics {

void PhysicsEngine::Adopt(const std::shared_ptr<PhysicsObject>& object) {
  if (availableObjects_.empty()) {
    availableObjects_.push_back(store_.Append());
    physicsObjects_.emplace_back();
    histogram_.Add(0);
    spatialHashTable_.UpdateObjectSizeRange(histogram_);
  }
  const int index = availableObjects_.back();
  availableObjects_.pop_back();

  physicsObjects_[index] = object;
  store_.shapes[index] = BodyShapeToInternal(object->Shape());
  store_.collisionLayer[index] = InteractionLayers::DefaultLayer;
  object->engine_ = this;
  object->index_ = index;
}

void PhysicsEngine::Delete(PhysicsObject& physicsObject) {
  const int index = physicsObject.Index();
  if (index < 0 || index >= store_.size()) {
    Log::Error("PhysicsObject index out of range");
  } else if (ObjectAt(index) != &physicsObject) {
    Log::Error("PhysicsObject reference mismatch");
  } else if (store_.shapes[index] != InternalShape::Deleted) {
    store_.Disable(index);
    physicsObject.BodyOwner = nullptr;
    deletedObjects_.push_back(index);
  }
}

void PhysicsEngine::ResetDeletedObjects() {
  for (auto k = std::ssize(deletedObjects_) - 1; k >= 0; --k) {
    const int index = deletedObjects_[k];
    if (physicsObjects_[index]->HasContact()) continue;

    physicsObjects_[index] = nullptr;
    SetSize(index, Vec4(0));
    store_.Clear(index);
    deletedObjects_.erase(deletedObjects_.begin() + k);
    availableObjects_.push_back(index);
  }
}

void PhysicsEngine::SetSize(int index, Vec4 size) {
  histogram_.Remove(std::max(0.0f, store_.sizes[index].w));
  histogram_.Add(std::max(0.0f, size.w));
  store_.sizes[index] = size;
  spatialHashTable_.UpdateObjectSizeRange(histogram_);
}

void PhysicsEngine::Reset() {
  store_ = {};
  physicsObjects_.clear();
  deletedObjects_.clear();
  availableObjects_.clear();
  layers.Reset();
  spatialHashTable_ = SpatialHashTable(layers);
  histogram_.Clear();
  accumulatedTime_ = 0;
  contacts_.clear();
  previousContacts_.clear();
}

void PhysicsEngine::SetLayerInteraction(std::string_view layerA, std::string_view layerB, bool enabled) {
  const int a = GetLayer(layerA);
  const int b = GetLayer(layerB);
  if (a == InteractionLayers::NoneLayer || b == InteractionLayers::NoneLayer) {
    Log::Error("Layer(s) not found: {} {}", layerA, layerB);
    return;
  }
  layers.SetInteraction(a, b, enabled);
}

}  // namespace Game::Physics
