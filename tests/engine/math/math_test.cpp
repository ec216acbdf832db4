#include <set>

#include "support/world_test.h"

namespace {

TEST(MathTest, EulerAnglesApplyZThenXThenYAndComeBack) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
  EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
  for (const Vec3& angles : {Vec3(0), Vec3(10, 200, 30), Vec3(350, 45, 181), Vec3(90, 120, 0)}) {
    EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles));
  }
}

TEST(MathTest, LookRotationHandlesEveryDirection) {
  for (const Vec3& direction : {Vec3(1, 2, 3), kUp, -kUp, -kForward}) {
    EXPECT_THAT(LookRotation(direction) * kForward, IsNear(Normalized(direction)));
  }
  EXPECT_EQ(LookRotation({}), Quat());
}

TEST(MathTest, RandomNumbersFollowTheSeedAndStayInRange) {
  RandomGenerator a(7), b(7), other(8);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    const int drawn = a.Range(-1, 2);
    ASSERT_EQ(drawn, b.Range(-1, 2));
    seen.insert(drawn);
  }
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  EXPECT_NE(RandomGenerator(7).Next(), other.Next());
  EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace
