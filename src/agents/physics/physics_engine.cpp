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
  PhysicsObject::SetIndex(*object, index);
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
    Internal_SetSize(index, Vec4(0));
    store_.Clear(index);
    deletedObjects_.erase(deletedObjects_.begin() + k);
    availableObjects_.push_back(index);
  }
}

void PhysicsEngine::Internal_SetSize(int index, Vec4 size) {
  histogram_.Remove(std::max(0.0f, store_.sizes.at(index).w));
  histogram_.Add(std::max(0.0f, size.w));
  store_.sizes[index] = size;
  spatialHashTable_.UpdateObjectSizeRange(histogram_);
}

void PhysicsEngine::Internal_SetIsTrigger(int index, bool isTrigger) {
  InternalShape& shape = store_.shapes.at(index);
  const int solid = static_cast<int>(shape) & ~kTriggerBit;
  if (shape != InternalShape::Deleted)
    shape = static_cast<InternalShape>(isTrigger ? solid | kTriggerBit : solid);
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
