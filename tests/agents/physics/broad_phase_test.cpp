/*
 * Tests the parts that pick candidate pairs before exact collision checks: the layers that may
 * touch, the histogram that picks a cell size, and the hash table that finds bodies near a point.
 * They are used directly, without an engine.
 */
#include <limits>

#include "agents/physics/spatial_hash_table.h"
#include "support/world_test.h"

namespace Game::Physics {
namespace {

using testing::ElementsAre;

TEST(InteractionLayers, TouchNothingUntilResetAndThenThemselvesAndTheDefault) {
  InteractionLayers layers;
  EXPECT_FALSE(layers.Interacts(1, 1));
  layers.Reset();
  EXPECT_EQ(layers.CreateLayer("Enemy"), 2);
  EXPECT_EQ(layers.CreateLayer("Shot"), 3);
  EXPECT_EQ(layers.CreateLayer("ENEMY"), 2);
  EXPECT_EQ(layers.CreateLayer("None"), 0);
  EXPECT_EQ(layers.CreateMask("enemy", "shot", "unknown"), 3);
  EXPECT_THAT(layers.IntoString(),
              testing::StartsWith("InteractionLayers:\n15 & 15 = 1\n14 & 14 = 1\n14 & 15 = 0\n"));

  layers.SetInteraction(5, 3, true);
  for (int a = 0; a < 16; ++a) {
    for (int b = a; b < 16; ++b)
      EXPECT_EQ(layers.Interacts(b, a), a > 0 && (a == 1 || a == b || (a == 3 && b == 5)));
  }

  // Layers 0 to 3 are taken, so these twelve names fill the table of 16. One more gets 0, the
  // layer "none".
  for (int layer = 4; layer < 16; ++layer) EXPECT_EQ(layers.CreateLayer(std::to_string(layer)), layer);
  EXPECT_EQ(layers.CreateLayer("one too many"), 0);
  EXPECT_EQ(layers.FindLayerName(-1), "none");
  EXPECT_EQ(layers.FindLayerName(16), std::nullopt);
}

TEST(Histogram, GivesTheUpperBoundOfTheMediansBin) {
  // The 50 bins are 2 wide: 0.5 lies in the first, which ends at 2, and 5 in the one from 4 to 6.
  // Values beyond 100 count in the last bin. A lone 50 gives the first bin's bound.
  const std::pair<std::vector<float>, float> cases[] = {
      {{0.5f, 0.5f, 3}, 2}, {{5, 5, 5}, 6}, {{50}, 2}, {{1, 100, 200, 1e30f}, 100}};
  for (const auto& [radii, spacing] : cases) {
    Histogram histogram(50, 0, 100);
    for (const float radius : radii) histogram.Add(radius);
    EXPECT_EQ(histogram.GetThreashold(0.5f), spacing);
  }
}

TEST(SpatialHashTable, GrowsWithRoomToSpareAndNeverShrinks) {
  const InteractionLayers layers;
  SpatialHashTable table(layers);
  // Growth makes four buckets for an object and a fifth more entries, rounded down: 13 objects
  // give 52 and 15. The indices have one more element than there are buckets.
  for (const auto& [objects, buckets, entries] :
       {std::array{10, 40, 12}, {12, 40, 12}, {13, 52, 15}, {5, 52, 15}}) {
    table.ResizeTable(objects);
    EXPECT_EQ(std::ssize(table.Indices()), buckets + 1);
    EXPECT_EQ(std::ssize(table.Entries()), entries);
  }
  EXPECT_EQ(table.HashCoords(1000, -7, 3), 1328103008 % 52);
}

TEST(SpatialHashTable, AnswersAnyQueryAndAlwaysOffersLargeBodies) {
  constexpr float kInfinity = std::numeric_limits<float>::infinity();
  const InteractionLayers layers;
  SpatialHashTable table(layers);
  std::vector<int> found{7};
  table.Query(Vec3(0), 1, -1, found);
  EXPECT_THAT(found, ElementsAre());

  const Vec3 positions[] = {Vec3(0), Vec3(1e30f), Vec3(NAN), Vec3(50)};
  const Vec4 sizes[] = {Vec4(0.5f), Vec4(0.5f), Vec4(NAN), {1.5f, 0, 0, 0.75f}};
  table.Create(positions, sizes, std::array{1, 1, 1, 1});
  // The layers were not reset, so layer 1 does not touch even itself. Body 0 is filtered out at
  // the very centre of the query, and only the large body 3 is offered.
  table.Query(Vec3(0), 1, 1, found);
  EXPECT_THAT(found, ElementsAre(3));

  for (const float position : {0.0f, -1e30f, kInfinity, NAN}) {
    for (const float radius : {-1e9f, 0.0f, 1e9f, kInfinity, NAN}) {
      table.Query(Vec3(position), radius, -1, found);
      EXPECT_EQ(found.back(), 3);
    }
  }
  // With an infinite radius and no layer filter even the body at NaN is offered.
  table.Query(Vec3(0), kInfinity, -1, found);
  EXPECT_THAT(found, testing::UnorderedElementsAre(0, 1, 2, 3));
}

}  // namespace
}  // namespace Game::Physics
