#include <benchmark/benchmark.h>

#include "engine/core.h"

namespace {

class Mover final : public Component {
 protected:
  void OnFrame() override { object().Translate(kForward * Time::Delta()); }
};

// A frame of moving objects; the second argument adds as many inactive ones.
void MovingObjects(benchmark::State& state) {
  World world;
  for (int i = 0; i < state.range(0) + state.range(1); ++i) {
    SceneObject::Create("Mover").Add<Mover>().object().SetActive(i < state.range(0));
  }
  for (auto _ : state) world.Step(0.01f);
}

BENCHMARK(MovingObjects)->Args({10'000, 0})->Args({10'000, 100'000})->Unit(benchmark::kMillisecond);

}  // namespace
