/*
 * Draws a number for each action and turns it into a tap, drag, back key or wait on the driver.
 * All choices come from the caller's generator, so the order of draws is part of what makes a run
 * repeatable.
 */
#include "drive/monkey.h"

#include "engine/canvas/inspection.h"

namespace {

Vec2 PointIn(const Rect& area, RandomGenerator& random) {
  const float x = random.Range(area.min.x, area.max.x);
  return {x, random.Range(area.min.y, area.max.y)};
}

Vec2 AnyPoint(RandomGenerator& random) {
  return PointIn({{0, 0}, {Screen::Width(), Screen::Height()}}, random);
}

Vec2 PointOnAControl(RandomGenerator& random) {
  const auto controls = LiveControls();
  // With no live control there is nothing to index, so any point will do.
  if (controls.empty()) return AnyPoint(random);
  return PointIn(controls[random.Range(0, static_cast<int>(controls.size()))].bounds, random);
}

}  // namespace

void PlayAtRandom(Driver& driver, RandomGenerator& random, int count) {
  for (int i = 0; i < count; ++i) {
    const int roll = random.Range(0, 100);
    // The bounds are cumulative: 66% control taps, 8% taps anywhere, 8% drags, 5% back and 13%
    // waits.
    if (roll < 66) {
      driver.Tap(PointOnAControl(random));
    } else if (roll < 74) {
      driver.Tap(AnyPoint(random));
    } else if (roll < 82) {
      // Drawn in its own statement, as argument order is unspecified and could change the
      // sequence.
      const Vec2 from = PointOnAControl(random);
      driver.Drag(from, AnyPoint(random));
    } else if (roll < 87) {
      driver.Back();
    } else {
      // Mostly short, to land inputs in the middle of animations; now and then long enough for a wave to
      // pass.
      driver.Wait(roll < 98 ? random.Range(0.0f, 0.6f) : random.Range(2.0f, 10.0f));
    }
  }
}
