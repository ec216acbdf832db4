// The things that lie about in the desert, each standing on y = 0.
#pragma once

#include "content/models/parts.h"

namespace Content::Props {

// Layers of rock, stepped back towards the top.
void Mesa(MeshBuilder& b, float radius, float height, int seed);
void Boulders(MeshBuilder& b, float radius, int seed);
void Shrub(MeshBuilder& b, int seed);

void Cactus(MeshBuilder& b);
void TankTrap(MeshBuilder& b);
void Barrels(MeshBuilder& b);
void WreckedTruck(MeshBuilder& b);
// The head and hand of a machine far larger than any that still walks.
void FallenGiant(MeshBuilder& b);
void Pylon(MeshBuilder& b);
// One of the pair between which the machines come.
void Beacon(MeshBuilder& b);

// Flames and smoke, in a new child.
void AddFire(SceneObject& object, Vec3 at);

}  // namespace Content::Props
