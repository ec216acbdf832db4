// One step of the agents' physics: N spheres steering over a floor, one to every four square units.
#include <benchmark/benchmark.h>

#include "agents/physics/physics_engine.h"

namespace {

using namespace Game::Physics;

void PhysicsStep(benchmark::State& state) {
  constexpr int kStepsBetweenTurns = 120;
  World world;
  PhysicsEngine& physics = PhysicsEngine::Instance();
  physics.Reset();

  const float half = std::sqrt(static_cast<float>(state.range(0)));
  const auto floor = physics.Create<Box>();
  floor->SetExtents({half + 10, 5, half + 10});
  floor->SetPosition({0, -5, 0});

  // Each sphere keeps heading for a new spot near its home, so that the crowd neither thins out nor clumps.
  std::vector<std::pair<std::shared_ptr<Sphere>, Vec3>> walkers;
  for (int i = 0; i < state.range(0); ++i) {
    const auto& [sphere, home] = walkers.emplace_back(
        physics.Create<Sphere>(), Vec3{Random::Range(-half, half), 0.5f, Random::Range(-half, half)});
    sphere->SetRadius(0.5f);
    sphere->SetMass(100);
    sphere->SetStiffness(1);
    sphere->SetPosition(home);
  }

  std::size_t nextToTurn = 0;
  const auto step = [&] {
    for (std::size_t turned = 0; turned <= walkers.size() / kStepsBetweenTurns; ++turned) {
      const auto& [sphere, home] = walkers[nextToTurn++ % walkers.size()];
      sphere->SetTargetVelocity(Normalized(home + Random::Shared().OnUnitSphere() - sphere->Position()) *
                                1.5f);
    }
    physics.Simulate(1 / physics.TimeStepsPerSecond());
  };
  for (int i = 0; i < kStepsBetweenTurns; ++i) step();
  for (auto _ : state) step();
}
BENCHMARK(PhysicsStep)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
