/*
 * Runs particle effects from launch to last particle. Start resets the clock and lists the system
 * with the RenderSystem; each Simulate then moves the living particles, emits new ones and checks
 * whether the system is spent. StopIfSpent takes it off the list and notifies the components of
 * its object. Play, Stop and Clear reach the systems on this object and below it. Particles are
 * kept in the object's space if the effect follows it, otherwise in the world's, and what reads or
 * places them must go by that.
 */
#include "engine/render/particle_system.h"

#include <functional>
#include <memory>
#include <unordered_map>

#include "engine/core/scene_object.h"
#include "engine/render/render_system.h"

inline namespace Engine {
namespace {

// Keeps lifetimes and durations above zero, since both are divided by: a lifetime of 0 becomes a
// rate of 1000 a second.
constexpr float kShortestTime = 1e-3f;

// Where a particle starts and which way it leaves, in its object's space.
struct Launch {
  Vec3 position;
  Vec3 direction;
};

Launch DrawLaunch(const ParticleEffect& effect, RandomGenerator& random) {
  using Shape = ParticleEffect::Shape;
  switch (effect.shape) {
    case Shape::Sphere:
    case Shape::Hemisphere: {
      Vec3 direction = random.OnUnitSphere();
      if (effect.shape == Shape::Hemisphere) direction.y = std::abs(direction.y);
      // The square root moves the starts outwards: a draw of 0.25 starts halfway to the radius.
      // The particle leaves straight away from the centre.
      return {direction * (effect.radius * std::sqrt(random.Value())), direction};
    }
    case Shape::Cone:
    case Shape::Fountain: {
      const Vec2 disc = random.InsideUnitCircle();
      // The lean grows with the distance from the middle: at an angle of 30, a particle that
      // starts halfway out leans 15 degrees.
      const float lean = Length(disc) * effect.angle * kDegreesToRadians;
      const Vec2 start = disc * effect.radius;
      const Vec2 aside = Normalized(disc) * std::sin(lean);
      // A cone opens along z and a fountain along y; the sine and cosine keep the direction at
      // length 1.
      if (effect.shape == Shape::Cone) return {{start, 0}, {aside, std::cos(lean)}};
      return {{start.x, 0, start.y}, {aside.x, std::cos(lean), aside.y}};
    }
    case Shape::Circle: {
      const float angle = random.Range(0.0f, 2 * kPi);
      const Vec3 direction{std::sin(angle), 0, std::cos(angle)};
      return {direction * effect.radius, direction};
    }
    case Shape::Box: return {(Vec3{random.Value(), random.Value(), random.Value()} - 0.5f) * effect.box, kUp};
  }
  return {};
}

float Draw(Spread spread, RandomGenerator& random) {
  // A spread of one value takes no random number.
  return spread.min == spread.max ? spread.min : random.Range(spread.min, spread.max);
}

// The shared effects by a hash of a few of their fields. An entry lapses with the last holder of its effect.
struct SharedEffects {
  std::unordered_map<std::size_t, std::vector<std::weak_ptr<const ParticleEffect>>> byHash;
};

// Equal effects must get equal hashes, so mix in only fields that the comparison of effects also
// looks at. Effects that differ elsewhere share a hash and are told apart in SharedParticleEffect.
std::size_t HashOf(const ParticleEffect& effect) {
  std::size_t hash = 0;
  const auto mix = [&](auto value) { hash = hash * 31 + std::hash<decltype(value)>()(value); };
  mix(static_cast<int>(effect.look));
  mix(static_cast<int>(effect.shape));
  mix(effect.burst);
  mix(effect.rate);
  mix(effect.ratePerUnit);
  mix(effect.duration);
  mix(effect.lifetime.min);
  mix(effect.lifetime.max);
  mix(effect.speed.max);
  mix(effect.size.max);
  mix(effect.radius);
  return hash;
}

}  // namespace

Asset<ParticleEffect> SharedParticleEffect(const ParticleEffect& effect) {
  std::vector<std::weak_ptr<const ParticleEffect>>& equals =
      WorldState<SharedEffects>().byHash[HashOf(effect)];
  // Clears out the lapsed entries first, so that lock() below gives an effect that can be
  // dereferenced.
  std::erase_if(equals, [](const std::weak_ptr<const ParticleEffect>& held) { return held.expired(); });
  for (const std::weak_ptr<const ParticleEffect>& held : equals) {
    if (Asset<ParticleEffect> shared = held.lock(); *shared == effect) return shared;
  }
  Asset<ParticleEffect> made = MakeAsset(effect);
  equals.push_back(made);
  return made;
}

ParticleSystem::ParticleSystem(Asset<ParticleEffect> effect) : effect(std::move(effect)) {}

template <class F>
void ParticleSystem::ForThisAndBelow(F act) {
  object().Visit(
      [&](SceneObject& part) {
        for (const auto& component : part.components()) {
          // The tag is what makes the static cast valid.
          if (component->type_ == TypeTag<ParticleSystem>()) act(static_cast<ParticleSystem&>(*component));
        }
      },
      Search::ActiveOnly);
}

void ParticleSystem::Play() {
  ForThisAndBelow([](ParticleSystem& system) { system.Start(); });
}

void ParticleSystem::Stop() {
  ForThisAndBelow([](ParticleSystem& system) { system.emitting_ = false; });
}

void ParticleSystem::Clear() {
  ForThisAndBelow([](ParticleSystem& system) { system.particles_.clear(); });
}

Bounds ParticleSystem::localBounds() const {
  Bounds bounds;
  if (!effect) return bounds;
  for (const Particle& particle : particles_) {
    // Particles that do not follow the object hold world positions and have to be brought into its
    // space.
    bounds.Encapsulate(effect->followObject ? particle.position : object().ToLocal(particle.position));
  }
  return bounds;
}

void ParticleSystem::OnEnable() {
  if (effect && effect->playOnEnable) Start();
}

void ParticleSystem::OnDisable() {
  emitting_ = false;
  particles_.clear();
  WorldState<RenderSystem>().particleSystems.Remove(place_);
}

void ParticleSystem::Start() {
  // Particles from an earlier run are left alive; only the clock, the burst and the debt start
  // afresh.
  if (!effect || !isActiveAndEnabled()) return;
  emitting_ = burstDue_ = true;
  // Time below zero is the delay still to run: a delay of 0.5 starts at -0.5, and EmitFor emits
  // nothing until it reaches 0.
  time_ = -effect->delay;
  owed_ = 0;
  // A pooled object is placed only after it has been activated.
  lastPosition_.reset();
  WorldState<RenderSystem>().particleSystems.Add(*this, place_);
}

void ParticleSystem::Simulate(float seconds) {
  // The effect can be taken away while the system is listed; this drops its particles and its
  // place.
  if (!effect) return OnDisable();
  // Moving comes first, so a new particle stays where it was launched until the next step.
  Move(seconds);
  if (emitting_) EmitFor(seconds);
  if (!emitting_ && particles_.empty()) StopIfSpent();
}

void ParticleSystem::Move(float seconds) {
  // Spares a system that waits to emit, or to be taken off the list, a read of its effect.
  if (particles_.empty()) return;
  // A drag of 2 over 0.1 seconds keeps 0.8 of the velocity. The floor at 0 stops a particle in a
  // long step instead of throwing it backwards.
  const float kept = std::max(0.0f, 1 - effect->drag * seconds);
  const float fall = effect->gravity * seconds;
  for (std::size_t i = 0; i < particles_.size();) {
    Particle& particle = particles_[i];
    particle.life += particle.lifeRate * seconds;
    if (particle.life >= 1) {
      // The last particle fills the gap, and `i` stays put so that it gets its own move this step.
      // The order of particles is therefore not kept.
      particle = particles_.back();
      particles_.pop_back();
      continue;
    }
    particle.velocity *= kept;
    particle.velocity.y -= fall;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    ++i;
  }
}

void ParticleSystem::EmitFor(float seconds) {
  const Vec3 position = object().shownPosition();
  // The first step after Start has no earlier position and counts as no travel. The position is
  // also noted during the delay, so that distance is not made up for later.
  const Vec3 travelled = position - lastPosition_.value_or(position);
  lastPosition_ = position;

  // Only the part of a step after the delay counts: from -0.1, a step of 0.25 emits for 0.15
  // seconds.
  const float from = std::max(time_, 0.0f);
  time_ += seconds;
  if (time_ < 0) return;

  const float duration = std::max(effect->duration, kShortestTime);
  const float until = effect->loop ? time_ : std::min(time_, duration);
  // Fractions carry over between steps: a rate of 10 at 0.016 seconds owes 0.16 a step, and the
  // seventh step gives the first particle.
  owed_ += effect->rate * (until - from);
  if (effect->ratePerUnit > 0) owed_ += effect->ratePerUnit * Length(travelled);
  // Written so that a position which is not a number cannot reach the conversion.
  owed_ = std::min(static_cast<float>(effect->maxParticles), owed_);
  const int due = static_cast<int>(owed_);
  owed_ -= static_cast<float>(due);

  // The burst goes first and so has first claim on the room left. It is given no travel, so it is
  // not strung out along the path.
  if (std::exchange(burstDue_, false)) Emit(effect->burst, {});
  Emit(due, travelled);

  if (time_ < duration) return;
  // Keeps what ran over, so loops do not drift: 1.05 in a duration of 1 goes on from 0.05. A
  // looping effect has its burst again on the next step, without the delay.
  time_ = std::fmod(time_, duration);
  emitting_ = burstDue_ = effect->loop;
}

void ParticleSystem::Emit(int count, Vec3 travelled) {
  // The result can be zero or less when the system is full, and the division by count below relies
  // on the return.
  count = std::min(count, effect->maxParticles - particleCount());
  if (count <= 0) return;

  RandomGenerator& random = Random::Decoration();
  const Mat4 pose = effect->followObject ? Mat4(1) : object().worldMatrix();
  // Turn and scale without the move, so a scaled object also throws its particles faster.
  const glm::mat3 axes(pose);
  // The length of the x axis stands for the scale of the whole object.
  const float scale = Length(axes[0]);
  // Spreads the particles back along the path of this step: 4 over 2 units lie 0, 0.5, 1 and 1.5
  // behind.
  const Vec3 gap = effect->followObject ? Vec3() : travelled / static_cast<float>(count);
  for (int i = 0; i < count; ++i) {
    const Launch launch = DrawLaunch(*effect, random);
    particles_.push_back({
        .position = TransformPoint(pose, launch.position) - gap * static_cast<float>(i),
        .velocity = axes * launch.direction * Draw(effect->speed, random),
        .lifeRate = 1 / std::max(Draw(effect->lifetime, random), kShortestTime),
        .size = Draw(effect->size, random) * scale,
        .angle = Draw(effect->rotation, random) * kDegreesToRadians,
        .spin = Draw(effect->spin, random) * kDegreesToRadians,
    });
  }
}

void ParticleSystem::StopIfSpent() {
  bool spent = true;
  ForThisAndBelow(
      [&](const ParticleSystem& system) { spent &= !system.emitting_ && system.particles_.empty(); });
  // While a system below is busy this one stays listed, and asks again at its next Simulate.
  if (!spent) return;

  // Must come before the loop, which would otherwise find this system still listed and never give
  // the notice.
  WorldState<RenderSystem>().particleSystems.Remove(place_);
  // Systems that share an object give one notice between them.
  for (const ParticleSystem* sibling : object().GetAll<ParticleSystem>()) {
    if (sibling->place_.listed()) return;
  }
  const std::vector<Component*> all = object().GetAll<Component>();
  // A notified component may destroy others, so the list is copied into references that are tested
  // before each call.
  for (const Ref<Component>& component : std::vector<Ref<Component>>(all.begin(), all.end())) {
    if (component) Guarded([&] { component->OnParticlesStopped(); });
  }
}

}  // namespace Engine
