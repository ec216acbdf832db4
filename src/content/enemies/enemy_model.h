// A machine as data: a body and a few limbs, each saying how it moves. The animation follows from that.
#pragma once

#include <vector>

#include "content/models/parts.h"
#include "engine/animation/animator_graph.h"

namespace Content {

// The colours that tell a kind from the others, and an elite from its kind.
struct Livery {
  Color armour;
  Surface trim;
  bool elite = false;
};

// Modelled at the size of the common kind, standing on y = 0 and facing +z.
struct EnemyModel {
  enum class Motion {
    Stride,   // a leg that swings from the hip
    Scuttle,  // a pair of legs, one on each side
    Roll,     // a wheel
    Spin,     // a rotor, which never rests
    Whirl,    // the same about the forward axis
    Strike,   // an arm that is raised and brought down
    Thrust,   // jabs forward
    Recoil,   // a gun
  };
  enum class Carriage { Walks, Drives, Hovers };

  struct Limb {
    Motion motion;
    Asset<Mesh> mesh;
    Placement joint;
    float phase = 0;  // in the cycle of a stride
  };

  Asset<Mesh> body;
  std::vector<Limb> limbs;
  Vec3 muzzle;  // where shots leave or blows land
  Carriage carriage = Carriage::Walks;
  float stride = 1.2f;  // the ground covered in one cycle of the limbs
};

// The child "Body" and the limbs below it, the body's renderer first.
std::vector<Ref<MeshRenderer>> AddEnemyModel(SceneObject& object, const EnemyModel& model,
                                             const Placement& placement);

// For an animator on that object, with the parameters that EnemyGraphicController sets.
AnimatorGraph EnemyGraph(const EnemyModel& model, float scale, bool ranged);

}  // namespace Content
