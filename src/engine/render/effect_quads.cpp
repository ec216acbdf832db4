/*
 * Builds the quads of particles and trails for one view and appends them in the order of the Add
 * calls. Positions are first brought into the space the view is drawn in: the world, or that of
 * the subject. A particle becomes one quad around its centre, while a trail first becomes a path
 * in path_, a buffer used again for each trail, and then a strip of joined quads. Additive and
 * ordinary effects differ only in the alpha stored with their colours.
 */
#include "engine/render/effect_quads.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/effect_atlas.h"

inline namespace Engine {
namespace {

constexpr float kCrackleSpacing = 0.55f;
constexpr float kMostCracklesInSegment = 64;
constexpr double kCracklesPerSecond = 24;

std::uint32_t Premultiplied(Color color, Blend blend) {
  const float alpha = Clamp01(color.a);
  return color.Shaded(alpha).WithAlpha(blend == Blend::Additive ? 0 : alpha).Packed();
}

}  // namespace

// The viewpoint and the quads are held by reference and must outlive this object.
EffectQuads::EffectQuads(const Viewpoint& viewpoint, const SceneObject* subject,
                         std::vector<ViewDrawList::EffectQuad>& quads)
    : viewpoint_(viewpoint),
      subject_(subject),
      fromWorld_(subject ? glm::inverse(subject->worldMatrix()) : Mat4(1)),
      quads_(quads) {}

void EffectQuads::Add(const ParticleSystem& system) {
  using Facing = ParticleEffect::Facing;
  const ParticleEffect& effect = *system.effect;
  const bool transformed = effect.followObject || subject_;
  // Only a system that follows its object below a subject needs a matrix of its own.
  Mat4 within;
  const Mat4* space = &fromWorld_;
  if (effect.followObject) {
    const SceneObject& object = system.object();
    // `within` is declared outside this block because `space` goes on pointing to it throughout
    // the loop.
    space = subject_ ? &(within = MatrixWithin(object, *subject_)) : &object.worldMatrix();
  }
  // Size follows the scale of the x axis alone, so a particle stays square under an uneven scale.
  const float halfScale = Length(Vec3((*space)[0])) / 2;
  const Rect cell = EffectAtlas::CellOf(effect.look);
  const bool flat = effect.facing == Facing::Ground;
  const bool alongVelocity = effect.facing == Facing::Velocity;
  const bool additive = effect.blend == Blend::Additive;
  const Vec3 right = flat ? kRight : viewpoint_.right;
  const Vec3 up = flat ? kForward : viewpoint_.up;
  const float stretch = alongVelocity ? effect.stretch : 1;

  for (const ParticleSystem::Particle& particle : system.particles_) {
    Vec3 center = transformed ? TransformPoint(*space, particle.position) : particle.position;
    float half = particle.size * halfScale * effect.sizeOverLife.Evaluate(particle.life);
    if (!flat) {
      // Drawn nearer and smaller, which looks the same but keeps the ground from slicing through it.
      const Vec3 ray = center - viewpoint_.eye;
      const float distance = glm::dot(ray, viewpoint_.forward);
      // A particle this close would be pulled to the eye or behind it, and a distance of 0 would
      // break the division below.
      if (distance <= half) continue;
      // At distance 10 with a half size of 1, the pull is 0.1: the centre moves to distance 9 and
      // the half size becomes 0.9, which covers the same part of the view.
      const float pull = half / distance;
      center -= ray * pull;
      half -= half * pull;
    }

    Vec2 heading;
    if (alongVelocity) {
      const Vec3 velocity = transformed ? glm::mat3(*space) * particle.velocity : particle.velocity;
      heading = Normalized(Vec2(glm::dot(velocity, right), glm::dot(velocity, up)));
    }
    // Taken by particles that don't face along their velocity, and by those that stand still or
    // fly straight along the view. An angle of 0 points up.
    if (heading == Vec2()) heading = {std::sin(particle.angle), std::cos(particle.angle)};

    const Vec3 along = (right * heading.x + up * heading.y) * (half * stretch);
    const Vec3 across = (right * heading.y - up * heading.x) * half;
    // Premultiplied here rather than by a call, since this runs for every particle of the frame.
    const Color tinted = effect.color.Evaluate(particle.life) * system.tint;
    const float alpha = Clamp01(tinted.a);
    const std::uint32_t color = tinted.Shaded(alpha).WithAlpha(additive ? 0 : alpha).Packed();
    quads_.push_back({{{center - across - along, cell.min, color},
                       {center - across + along, {cell.min.x, cell.max.y}, color},
                       {center + across + along, cell.max, color},
                       {center + across - along, {cell.max.x, cell.min.y}, color}}});
  }
}

void EffectQuads::Add(const TrailRenderer& trail) {
  TracePath(trail);
  float length = 0;
  // Measured on the finished path, jitter included, so that `covered / length` below ends at 1.
  for (std::size_t i = 1; i < path_.size(); ++i) length += Distance(path_[i - 1].position, path_[i].position);
  // Also leaves out trails without points and those whose points all coincide.
  if (!(length > 0)) return;

  const Rect cell = EffectAtlas::RibbonCell();
  const float v = cell.center().y;
  float covered = 0;
  ViewDrawList::EffectQuad quad;
  for (std::size_t i = 0; i < path_.size(); ++i) {
    const Vec3 position = path_[i].position;
    const Vec3 before = path_[i > 0 ? i - 1 : i].position;
    const Vec3 after = path_[i + 1 < path_.size() ? i + 1 : i].position;
    covered += Distance(before, position);

    // The path runs from the oldest point to the head, so the width starts at endWidth.
    const float width = Lerp(trail.endWidth, trail.startWidth, covered / length) * trail.widthScale;
    // At right angles to both the path and the line of sight, so the ribbon turns its broad side
    // to the eye.
    const Vec3 across = Normalized(glm::cross(after - before, position - viewpoint_.eye)) * (width / 2);
    const std::uint32_t color =
        Premultiplied(trail.color.Evaluate(InverseLerp(0, trail.time, path_[i].age)), trail.blend);
    // The last edge of the previous quad becomes the first of this one, which leaves no gap at a
    // bend. The first point only supplies an edge, so n points give n - 1 quads.
    quad = {quad[3],
            quad[2],
            {position + across, {cell.max.x, v}, color},
            {position - across, {cell.min.x, v}, color}};
    if (i > 0) quads_.push_back(quad);
  }
}

// The crackle's seed mixes the trail's slot with a count that rises 24 times a second. Until it
// rises, the same points give the same crackle, in whichever view they are drawn.
void EffectQuads::TracePath(const TrailRenderer& trail) {
  path_.clear();
  if (trail.points_.empty()) return;

  // A generator of its own, since drawing must leave the world as it is.
  RandomGenerator crackle(static_cast<std::uint64_t>(Time::Now() * kCracklesPerSecond) << 32 |
                          trail.handle().slot);
  const auto reach = [&](TrailRenderer::Point to) {
    if (subject_) to.position = TransformPoint(fromWorld_, to.position);
    if (trail.jitter > 0 && !path_.empty()) {
      // A copy, since the pushes below may move the path's memory.
      const TrailRenderer::Point from = path_.back();
      // A stretch of 2 is cut into 4 steps, which adds 3 jittered points; one of 0.55 or less adds
      // none. The recorded points themselves stay in place.
      const float steps =
          std::min(kMostCracklesInSegment, std::ceil(Distance(from.position, to.position) / kCrackleSpacing));
      for (float step = 1; step < steps; ++step) {
        path_.push_back(
            {Lerp(from.position, to.position, step / steps) + crackle.InsideUnitSphere() * trail.jitter,
             Lerp(from.age, to.age, step / steps)});
      }
    }
    path_.push_back(to);
  };

  for (const TrailRenderer::Point& point : trail.points_) reach(point);
  const Vec3 head = trail.object().shownPosition();
  // Joins the trail to where its object is shown now, ahead of the last recorded point. A trail
  // that has stopped emitting no longer follows its object.
  if (trail.emitting && head != trail.points_.back().position) reach({head});
}

}  // namespace Engine
