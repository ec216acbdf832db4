#include "engine/render/mesh_batcher.h"

#include <algorithm>

#include "engine/core/time.h"

inline namespace Engine {
namespace {

// Stripes that pass a point in a second at a tread speed of 1.
constexpr double kTreadStripeRate = 3;

}  // namespace

void MeshBatcher::Begin(const Viewpoint& viewpoint) {
  planes_ = {};
  const std::array<Plane, 6> planes = viewpoint.Planes();
  for (std::size_t i = 0; i < planes.size(); ++i) {
    Planes& four = planes_[i / 4];
    four.x[i % 4] = planes[i].normal.x;
    four.y[i % 4] = planes[i].normal.y;
    four.z[i % 4] = planes[i].normal.z;
    four.offset[i % 4] = planes[i].offset;
  }
  now_ = Time::Now();
  chains_.fill(kNone);
  groupCount_ = 0;
  instances_.clear();
  groupOf_.clear();
}

// Tests the sphere around the bounds, which is cheaper than the box and errs only towards drawing. Four
// planes at a time, each worked out as Plane::DistanceTo does, so that the answer is the same to the bit.
// Like GroupOf, made part of Add, which is all that calls it: the call would cost a good part of what it
// does.
[[gnu::always_inline]] inline bool MeshBatcher::IsInView(const Bounds& bounds, const Mat4& m) const {
  const Vec3 center = TransformPoint(m, bounds.center);
  const float sqrScale = std::max({SqrLength(Vec3(m[0])), SqrLength(Vec3(m[1])), SqrLength(Vec3(m[2]))});
  const float radius = std::sqrt(SqrLength(bounds.extents) * sqrScale);
  const auto reaches = [&](const Planes& four) {
    return four.x * center.x + four.y * center.y + four.z * center.z + four.offset >= -radius;
  };
  const auto both = reaches(planes_[0]) & reaches(planes_[1]);
  return both[0] && both[1] && both[2] && both[3];
}

// Made part of Add, as IsInView is.
[[gnu::always_inline]] inline int MeshBatcher::GroupOf(const Asset<Mesh>& mesh,
                                                       const Asset<Material>& material, bool fading,
                                                       bool mirrored) {
  int& chain = chains_[reinterpret_cast<std::uintptr_t>(mesh.get()) / sizeof(Mesh) % kChains];
  for (int i = chain; i != kNone; i = groups_[i].nextInChain) {
    const ViewDrawList::Batch& batch = groups_[i].batch;
    if (batch.mesh == mesh && batch.material == material && batch.fading == fading &&
        batch.mirrored == mirrored) {
      return i;
    }
  }

  if (groupCount_ == std::ssize(groups_)) groups_.emplace_back();
  Group& group = groups_[groupCount_];
  group.batch = {mesh, material, fading, mirrored};
  group.count = 0;
  group.nextInChain = std::exchange(chain, groupCount_);
  return groupCount_++;
}

void MeshBatcher::Add(const Asset<Mesh>& mesh, const Asset<Material>& material, const Mat4& m,
                      const MaterialProperties& properties) {
  if (properties.tint.a <= 0 || !IsInView(mesh->bounds, m)) return;

  const bool fading = properties.tint.a < 1 && material->blend == Blend::Opaque;
  const bool mirrored = glm::dot(glm::cross(Vec3(m[0]), Vec3(m[1])), Vec3(m[2])) < 0;
  const double stripes = now_ * kTreadStripeRate * properties.treadSpeed;
  const int group = GroupOf(mesh, material, fading, mirrored);
  ++groups_[group].count;
  groupOf_.push_back(static_cast<std::uint32_t>(group));
  instances_.push_back({
      .rows = {{{m[0].x, m[1].x, m[2].x, m[3].x},
                {m[0].y, m[1].y, m[2].y, m[3].y},
                {m[0].z, m[1].z, m[2].z, m[3].z}}},
      .tint = properties.tint,
      .damageBlend = properties.damageBlend,
      .treadShift = stripes == 0 ? 0 : static_cast<float>(stripes - std::floor(stripes)),
  });
}

void MeshBatcher::End(ViewDrawList& view) {
  view.batches.clear();
  std::uint32_t first = 0;
  for (Group& group : std::span(groups_).first(groupCount_)) {
    group.batch.firstInstance = group.nextPlace = first;
    group.batch.instanceCount = group.count;
    first += group.count;
    view.batches.push_back(std::move(group.batch));
  }
  SortInstances();
  std::swap(view.instances, instances_);
  std::ranges::sort(view.batches, {}, [](const ViewDrawList::Batch& batch) {
    return std::tuple(!batch.opaque(), batch.material->order, batch.material->blend, batch.firstInstance);
  });
}

// Groups the instances, each keeping the order it was added in. Each cycle of moves is followed with one
// instance held aside, so that every instance is copied once.
void MeshBatcher::SortInstances() {
  sources_.resize(groupOf_.size());
  for (std::uint32_t i = 0; i < groupOf_.size(); ++i) sources_[groups_[groupOf_[i]].nextPlace++] = i;
  for (std::uint32_t start = 0; start < sources_.size(); ++start) {
    if (sources_[start] == start) continue;
    const ViewDrawList::Instance held = instances_[start];
    std::uint32_t place = start;
    for (std::uint32_t from = sources_[place]; from != start; from = sources_[place]) {
      instances_[place] = instances_[from];
      sources_[place] = place;
      place = from;
    }
    instances_[place] = held;
    sources_[place] = place;
  }
}

}  // namespace Engine
