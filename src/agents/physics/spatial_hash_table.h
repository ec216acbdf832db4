// The broad phase: a grid of cubic cells, hashed into buckets and rebuilt by a counting sort.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "agents/physics/histogram.h"
#include "agents/physics/interaction_layers.h"
#include "engine/math/math.h"

namespace Game::Physics {

// How far a body reaches from its centre along an axis. A box's bounding radius falls short of that, so the
// broad phase goes by this instead.
inline float Reach(const Vec4& size) { return std::max({size.w, size.x, size.y, size.z}); }

class SpatialHashTable {
 public:
  explicit SpatialHashTable(const InteractionLayers& layers) : layers_(&layers) {}

  float CellSpacing() const { return spacing_; }
  // Bucket b holds the entries from Indices()[b] up to Indices()[b + 1].
  const std::vector<int>& Indices() const { return startIndices_; }
  const std::vector<int>& Entries() const { return entries_; }
  // Bodies that reach further than a cell bypass the grid, and are offered to every query.
  const std::vector<int>& LargeObjects() const { return largeObjects_; }
  const std::vector<int>& CollisionLayersInTable() const { return collisionLayersInTable_; }

  // Both need a table that has buckets.
  int HashCoords(int x, int y, int z) const;
  int HashPos(const Vec3& position) const {
    return HashCoords(Cell(position.x), Cell(position.y), Cell(position.z));
  }

  // The table only grows.
  void ResizeTable(int numObjects);
  // A cell is as wide as the median bounding radius, rounded up to its bin.
  void UpdateObjectSizeRange(const Histogram& histogram) { spacing_ = histogram.GetThreashold(0.5f); }

  void Create(std::span<const Vec3> positions, std::span<const Vec4> sizes, std::span<const int> layers);
  // Refills `result` with the bodies that may be within `radius`. They are candidates only: of any layer,
  // some far away, some more than once. A negative layer stands for one that touches all.
  void Query(const Vec3& position, float radius, int layer, std::vector<int>& result) const;

  // Every body of the table has a place: the bodies of the grid theirs in Entries(), and the large ones the
  // places after those, in their order.
  int GridCount() const { return tableSize_ > 0 ? startIndices_.back() : 0; }
  // The places of the candidates of a query, as runs from `begin` up to `end`, in the order that Query lists
  // them: a bucket's bodies lie side by side.
  struct Run {
    int begin, end;
  };
  void Query(const Vec3& position, float radius, int layer, std::vector<Run>& result) const;

 private:
  int Cell(float coordinate) const;
  // The bucket of the combined hash of a cell's coordinates.
  int Bucket(std::uint32_t hash) const;
  bool IsLarge(const Vec4& size) const { return Reach(size) > spacing_; }
  // A body is filed under its centre, and reaches at most one spacing from there.
  std::array<int, 6> CellRange(const Vec3& position, float radius) const;
  void QueryGrid(const Vec3& position, float radius, std::vector<Run>& result) const;

  const InteractionLayers* layers_;
  float spacing_ = 1;
  int tableSize_ = 0;
  // For taking the remainder by the table size without a division, which a query does for every cell.
  std::uint64_t tableSizeReciprocal_ = 0;
  std::vector<int> startIndices_{0};
  std::vector<int> entries_;
  std::vector<int> largeObjects_;
  std::vector<int> collisionLayersInTable_;
  std::vector<std::uint64_t> filledBuckets_;  // a bit for each bucket that holds entries
  mutable std::vector<int> occupied_;         // scratch space of a query
  mutable std::vector<Run> runs_;             // the runs of a query for a list
};

}  // namespace Game::Physics
