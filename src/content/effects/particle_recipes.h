// The particles that every effect in the game is mixed from. A recipe is a plain value, so change whatever
// should differ. Sizes and speeds are for an object of scale 1.
//
//   AddParticles(root, {Particles::Flash(kCryo, 2), Particles::Debris(kSteel, 8)});
#pragma once

#include <string>
#include <vector>

#include "content/effects/effect_colors.h"
#include "engine/core.h"
#include "engine/render/particle_system.h"

namespace Content {

// Colour is painted over the picture and only flashes add light to it: added to bright sand, every colour
// would come out the same pale yellow.
namespace Particles {

// One burst each.
ParticleEffect Flash(Color color, float size, float seconds = 0.14f);
ParticleEffect Fireball(Color color, int count, float radius = 1);
ParticleEffect Flames(float size);  // none by itself: give it a rate
ParticleEffect Smoke(Color color, int count, float size, float seconds = 0.9f);
ParticleEffect Sparks(Color color, int count, float speed, float size = 0.14f);
ParticleEffect Debris(Color color, int count, float speed = 5, float size = 0.22f);
ParticleEffect Bolts(Color color, int count, float radius, float size);
// Flat, and `radius` wide when it fades.
ParticleEffect ShockRing(Color color, float radius = 1, float seconds = 0.35f);

// `burst` over and over, `rate` particles a second, until it is stopped.
ParticleEffect Continuous(ParticleEffect burst, float rate);
// `burst` strewn behind a moving object, so many particles to the unit.
ParticleEffect Wake(ParticleEffect burst, float perUnit);

}  // namespace Particles

// Drawn in the order given. Playing or stopping any of them plays or stops them all.
std::vector<Ref<Renderer>> AddParticles(SceneObject& object, const std::vector<ParticleEffect>& effects);

// What goes with an effect each time that it appears.
struct Cue {
  std::string sound;
  float volume = 1;
  bool shake = false;
};

// A one-off effect for the effect pool, to which it returns when its last particle is gone.
void BuildBurst(SceneObject& root, const std::vector<ParticleEffect>& effects, const Cue& cue = {});
Asset<ObjectTemplate> MakeBurst(std::string name, std::vector<ParticleEffect> effects, Cue cue = {});

}  // namespace Content
