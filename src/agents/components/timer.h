// Measures how long an agent has been in play against a duration, such as a shot's lifetime.
#pragma once

#include "agents/components/component.h"

namespace Game::Objects {

class Timer final : public Component {
 public:
  explicit Timer(Agent& parent) : Component(parent, ComponentType::Timer) {}

  void Update(float delta) { time += delta; }
  bool hasExpired() const { return duration < time; }

  std::optional<Zamber::Value> ReadField(Zamber::FieldPath path) const override {
    static const Zamber::Symbol kHasExpired = "HasExpired";
    if (path.size() != 1 || path.front() != kHasExpired) return std::nullopt;
    return hasExpired();
  }

  float duration = 0;
  float time = 0;

 protected:
  void Init(const Zamber::ValueReader& reader) override { duration = reader.GetFloat("Duration"); }
  void Start() override { time = 0; }
  void Stop() override { time = 0; }
};

}  // namespace Game::Objects
