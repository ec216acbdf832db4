// A soft patch of shadow on the floor under every living enemy, all in one draw call.
#pragma once

#include <vector>

#include "engine/core.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

class Enemy;

class BlobShadows {
 public:
  BlobShadows(const Material& material, float floorHeight);

  void AddShadowedObject(Enemy& enemy);
  void RemoveShadowedObject(const Enemy& enemy);
  void Clear() { shadowedObjects_.clear(); }
  void Draw();

  // One transform for each shadow of the last Draw.
  const std::vector<Mat4>& instanceData() const { return instanceData_; }

 private:
  // An enemy's shadow keeps its size from the enemy's set-up, so that drawing it reads only where it is.
  struct Shadowed {
    Ref<Enemy> enemy;
    Vec3 offset;
    float size = 0;
  };

  void RemoveDestroyedObjects();

  Asset<Material> shadowMaterial_;
  Asset<Mesh> quadMesh_;
  std::vector<Shadowed> shadowedObjects_;
  float drawHeight_;
  std::vector<Mat4> instanceData_;
};
