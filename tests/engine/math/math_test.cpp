/*
 * Checks rotations, random numbers and curves against values worked out by hand. Rotations are
 * judged by where they send a direction or by the angles that come back, and curves by times
 * chosen at, between and outside their keys.
 */
#include <set>

#include "engine/math/curve.h"
#include "support/world_test.h"

namespace {

TEST(MathTest, EulerAnglesApplyZThenXThenYAndComeBack) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * kForward, IsNear(kRight));
  EXPECT_THAT(FromEuler({90, 0, 0}) * kForward, IsNear(-kUp));
  // Z turns right to up, X turns up to forward and Y turns forward to right, so the vector ends
  // where it began.
  EXPECT_THAT(FromEuler({90, 90, 90}) * kRight, IsNear(kRight));
  // At an x of 90 the y and z turns share an axis and many angles give the same rotation; ToEuler
  // must then leave z at 0. An x of 350 must come back as 350, not -10.
  for (const Vec3& angles : {Vec3(0), Vec3(10, 200, 30), Vec3(350, 45, 181), Vec3(90, 120, 0)}) {
    EXPECT_THAT(ToEuler(FromEuler(angles)), IsNear(angles));
  }
}

TEST(MathTest, LookRotationHandlesEveryDirection) {
  // Straight up and down are the hard cases, as a view along the up axis leaves the sideways one
  // undefined.
  for (const Vec3& direction : {Vec3(1, 2, 3), kUp, -kUp, -kForward}) {
    EXPECT_THAT(LookRotation(direction) * kForward, IsNear(Normalized(direction)));
  }
  EXPECT_EQ(LookRotation({}), Quat());
}

TEST(MathTest, RandomNumbersFollowTheSeedAndStayInRange) {
  RandomGenerator a(7), b(7), other(8);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) {
    // The upper bound is left out, so only -1, 0 and 1 can come. In 200 draws all three are as
    // good as certain to turn up.
    const int drawn = a.Range(-1, 2);
    ASSERT_EQ(drawn, b.Range(-1, 2));
    seen.insert(drawn);
  }
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
  EXPECT_NE(RandomGenerator(7).Next(), other.Next());
  // An empty range gives its lower bound.
  EXPECT_EQ(a.Range(5, 5), 5);
}

}  // namespace

TEST(MathTest, ACurveFindsTheSegmentOfATimeHoweverItsKeysAreSpaced) {
  const Curve uneven{{0, 0}, {0.1f, 1}, {0.9f, 2}, {1, 10}, {2, 11}, {3, 12}, {3.5f, 12.5f}, {4, 13}};
  // Steps up at 0.9, after a long flat stretch.
  const Curve step{{0, 0}, {0.9f, 0}, {0.9f, 1}, {0.92f, 2}, {0.94f, 3}, {0.96f, 4}, {0.98f, 5}, {1, 6}};
  // A period of 0.8 and a height of 2. An eighth of the period, 0.1, gives 2 * sin(45°) = 1.4142.
  const Curve wave = Curve::Wave(0.8f, 2);
  struct Case {
    const Curve& curve;
    float time;
    float value;
  };
  // Outside its keys a curve holds its end values, 0 and 13 here. At 0.95 the uneven one is
  // halfway from 2 to 10, hence 6. Where the step has two keys at 0.9, the later one counts, so
  // the value is 1 there and still 0 at 0.89.
  for (const auto& [curve, time, value] : {
           Case{uneven, -1, 0},
           Case{uneven, 0.05f, 0.5f},
           Case{uneven, 0.5f, 1.5f},
           Case{uneven, 0.95f, 6},
           Case{uneven, 1, 10},
           Case{uneven, 3.9f, 12.9f},
           Case{uneven, 9, 13},
           Case{step, 0.5f, 0},
           Case{step, 0.89f, 0},
           Case{step, 0.9f, 1},
           Case{step, 0.91f, 1.5f},
           Case{wave, 0, 0},
           Case{wave, 0.2f, 2},
           Case{wave, 0.4f, 0},
           Case{wave, 0.6f, -2},
           Case{wave, 0.8f, 0},
           Case{wave, 0.1f, 1.4142f},
       }) {
    EXPECT_NEAR(curve.Evaluate(time), value, 1e-3f) << "at " << time;
  }
  // Between two keys a wave runs straight, whichever key the search starts from.
  for (int i = 0; i < 16; ++i) {
    // Sixteen spans of 0.05 cover the period. The middle of each must be the mean of its ends,
    // where a true sine would be up to about 0.04 away.
    const float start = 0.05f * static_cast<float>(i);
    const float middle = (wave.Evaluate(start) + wave.Evaluate(start + 0.05f)) / 2;
    EXPECT_NEAR(wave.Evaluate(start + 0.025f), middle, 1e-4f) << "at " << start;
  }
}
