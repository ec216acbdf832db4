// The models of everything that flies, pointing along +z. They are far larger than life, to show on a phone.
#pragma once

#include "engine/render/mesh.h"

namespace Content::ShotModels {

Mesh Slug();
Mesh IceSpike();
Mesh IceShard();
Mesh Rocket();
Mesh MiniRocket();
Mesh MortarShell();
Mesh ClusterMissile();
Mesh GasCanister();
Mesh BallLightning();
Mesh HostileBolt();
Mesh Grenade();

}  // namespace Content::ShotModels
