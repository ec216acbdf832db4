// Sparks, smoke and fire: short-lived sprites that an object emits. All of them cost a few draw calls
// together.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/resources.h"
#include "engine/math/curve.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"

inline namespace Engine {

// A value drawn anew for each particle; a single number converts to one.
struct Spread {
  constexpr Spread(float value = 0) : min(value), max(value) {}
  constexpr Spread(float min, float max) : min(min), max(max) {}
  constexpr bool operator==(const Spread&) const = default;

  float min;
  float max;
};

struct ParticleEffect {
  enum class Look { Glow, Puff, Spark, Ring, Shard, Star, Plus, Bolt };
  enum class Shape {
    Sphere,      // from inside `radius`, outwards
    Hemisphere,  // its upper half
    Cone,        // along +z, within `angle` of it
    Fountain,    // along +y, within `angle` of it, from a disc of `radius`
    Circle,      // from the rim of `radius` in the x-z plane, outwards
    Box,         // from inside `box`, along +y
  };
  enum class Facing { Camera, Velocity, Ground };

  Look look = Look::Glow;
  Blend blend = Blend::Additive;
  Facing facing = Facing::Camera;
  float stretch = 1;  // length over width when facing along the velocity

  float delay = 0;
  float duration = 0.1f;  // of the emission
  bool loop = false;
  int burst = 0;          // at the start of each duration
  float rate = 0;         // a second
  float ratePerUnit = 0;  // for each unit that the object moves
  int maxParticles = 200;

  Shape shape = Shape::Sphere;
  float radius = 0;
  float angle = 20;
  Vec3 box{1};

  Spread lifetime{0.5f};
  Spread speed;
  Spread size{0.3f};
  Spread rotation{0, 360};
  Spread spin;        // degrees a second
  float gravity = 0;  // units a second squared, downwards; negative rises
  float drag = 0;     // the share of its speed that a particle loses a second

  Gradient color = {{0, Color::White()}, {1, Color::White().WithAlpha(0)}};  // over a particle's life
  Curve sizeOverLife = Curve::Constant(1);

  bool followObject = false;  // particles move with the object instead of staying where they were emitted
  bool playOnEnable = true;

  bool operator==(const ParticleEffect&) const = default;
};

// The one asset of the world for effects equal to `effect`, for as long as a system or anyone else holds it.
// Systems that share their effect read one copy between them, which a frame of many systems feels.
Asset<ParticleEffect> SharedParticleEffect(const ParticleEffect& effect);

// Runs on game time and draws from the decoration generator. The object's scale applies to shape, speed and
// size. Deactivating the object clears it. When it and the systems below it have stopped emitting and their
// last particle is gone, the components of its object get OnParticlesStopped.
class ParticleSystem final : public Renderer {
 public:
  explicit ParticleSystem(Asset<ParticleEffect> effect);

  // All three act on the particle systems below this object too. Play starts the emission afresh; Stop lets
  // the live particles run out.
  void Play();
  void Stop();
  void Clear();

  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  Bounds localBounds() const override;

  Asset<ParticleEffect> effect;
  Color tint;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class EffectQuads;
  friend class RenderSystem;

  // In the world, or in the object's space when it follows the object.
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float life = 0;  // from 0 at birth to 1
    float lifeRate = 0;
    float size = 0;
    float angle = 0;  // in radians
    float spin = 0;
  };

  void Start();
  void Simulate(float seconds);
  void Move(float seconds);
  void EmitFor(float seconds);
  // Spread along the way that the object has come since the last frame.
  void Emit(int count, Vec3 travelled);
  void StopIfSpent();
  template <class F>
  void ForThisAndBelow(F act);

  std::vector<Particle> particles_;
  std::optional<Vec3> lastPosition_;
  float time_ = 0;  // into the present duration; negative during the delay
  float owed_ = 0;  // the fraction of a particle that the rates have left over
  bool emitting_ = false;
  bool burstDue_ = false;
};

}  // namespace Engine
