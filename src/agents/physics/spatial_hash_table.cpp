#include "agents/physics/spatial_hash_table.h"

#include <cstdint>
#include <numeric>

#include "foundation/text/rounding.h"

namespace Game::Physics {
namespace {

constexpr int kBucketsPerObject = 4;
constexpr float kEntriesPerObject = 1.2f;
// A query of more cells than this, or than there are buckets, would only visit the buckets over and over.
constexpr int kMaxCellsToWalk = 4096;

// Unsigned, so that the products wrap.
constexpr std::uint32_t kPrimeX = 92837111u;
constexpr std::uint32_t kPrimeY = 689287499u;
constexpr std::uint32_t kPrimeZ = 283923481u;

}  // namespace

int SpatialHashTable::HashCoords(int x, int y, int z) const {
  return Bucket((x * kPrimeX) ^ (y * kPrimeY) ^ (z * kPrimeZ));
}

int SpatialHashTable::Bucket(std::uint32_t hash) const {
  // The exact remainder of a 31-bit number by the table size, through the reciprocal in 64-bit fixed point.
  const std::uint64_t fraction = tableSizeReciprocal_ * (hash & 0x7FFFFFFFu);
  return static_cast<int>(
      (static_cast<unsigned __int128>(fraction) * static_cast<std::uint32_t>(tableSize_)) >> 64);
}

int SpatialHashTable::Cell(float coordinate) const { return FloorToInt(coordinate / spacing_); }

void SpatialHashTable::ResizeTable(int numObjects) {
  if (std::ssize(entries_) >= numObjects) return;

  tableSize_ = kBucketsPerObject * numObjects;
  tableSizeReciprocal_ = UINT64_MAX / static_cast<std::uint32_t>(tableSize_) + 1;
  entries_.resize(TruncateToInt(numObjects * kEntriesPerObject));
  startIndices_.resize(tableSize_ + 1);
}

void SpatialHashTable::Create(std::span<const Vec3> positions, std::span<const Vec4> sizes,
                              std::span<const int> layers) {
  const int count = static_cast<int>(std::min(positions.size(), sizes.size()));
  ResizeTable(count);
  std::ranges::fill(startIndices_, 0);
  std::ranges::fill(entries_, 0);
  largeObjects_.clear();
  collisionLayersInTable_.clear();

  filledBuckets_.assign((tableSize_ + 63) / 64, 0);
  for (int k = 0; k < count; ++k) {
    if (IsLarge(sizes[k])) continue;
    const int bucket = HashPos(positions[k]);
    ++startIndices_[bucket];
    filledBuckets_[bucket / 64] |= std::uint64_t{1} << (bucket % 64);
  }
  // Each bucket now ends where its running sum says, and is filled backwards from there.
  std::partial_sum(startIndices_.begin(), startIndices_.end(), startIndices_.begin());

  for (int k = 0; k < count; ++k) {
    if (IsLarge(sizes[k])) {
      largeObjects_.push_back(k);
      continue;
    }
    entries_[--startIndices_[HashPos(positions[k])]] = k;
    if (std::ranges::count(collisionLayersInTable_, layers[k]) == 0)
      collisionLayersInTable_.push_back(layers[k]);
  }
}

void SpatialHashTable::Query(const Vec3& position, float radius, int layer, std::vector<int>& result) const {
  result.clear();
  if (tableSize_ == 0) return;

  const auto interacts = [&](int other) { return layers_->Interacts(layer, other); };
  if (layer < 0 || std::ranges::any_of(collisionLayersInTable_, interacts))
    QueryGrid(position, radius, result);
  for (const int large : largeObjects_) result.push_back(large);
}

void SpatialHashTable::QueryGrid(const Vec3& position, float radius, std::vector<int>& result) const {
  // A body is filed under its centre, and reaches at most one spacing from there.
  const float range = spacing_ + radius;
  std::int64_t low[3], high[3];
  double cellCount = 1;
  for (int axis = 0; axis < 3; ++axis) {
    low[axis] = Cell(position[axis] - range);
    high[axis] = Cell(position[axis] + range);
    if (high[axis] < low[axis]) return;
    cellCount *= high[axis] - low[axis] + 1;
  }
  if (cellCount > std::max(kMaxCellsToWalk, tableSize_)) {
    result.assign(entries_.begin(), entries_.begin() + startIndices_.back());
    return;
  }

  // Most buckets are empty, and which ones is a coin toss to the processor. So the others are first picked
  // out without a branch, by a bit set that stays in the nearest cache where the bucket bounds would not.
  if (occupied_.size() < cellCount) occupied_.resize(static_cast<std::size_t>(cellCount));
  std::size_t count = 0;
  // The hash of each cell, as HashCoords gives it, with each axis's share worked out once.
  for (auto x = low[0]; x <= high[0]; ++x) {
    const std::uint32_t hashX = static_cast<std::uint32_t>(x) * kPrimeX;
    for (auto y = low[1]; y <= high[1]; ++y) {
      const std::uint32_t hashXY = hashX ^ (static_cast<std::uint32_t>(y) * kPrimeY);
      for (auto z = low[2]; z <= high[2]; ++z) {
        const int bucket = Bucket(hashXY ^ (static_cast<std::uint32_t>(z) * kPrimeZ));
        occupied_[count] = bucket;
        count += filledBuckets_[static_cast<unsigned>(bucket) / 64] >> (bucket & 63) & 1;
      }
    }
  }
  const std::span<const int> filled = std::span(occupied_).first(count);
  std::size_t added = 0;
  for (const int bucket : filled) added += startIndices_[bucket + 1] - startIndices_[bucket];
  result.resize(result.size() + added);
  // A bucket holds an entry or two, too few to be worth a copy call.
  int* next = result.data() + result.size() - added;
  for (const int bucket : filled) {
    for (int at = startIndices_[bucket]; at < startIndices_[bucket + 1]; ++at) *next++ = entries_[at];
  }
}

}  // namespace Game::Physics
