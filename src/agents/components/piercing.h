// Counts the targets that a shot has passed through.
#pragma once

#include "agents/components/component.h"

namespace Game::Objects {

class Piercing final : public Component {
 public:
  explicit Piercing(Agent& parent) : Component(parent, ComponentType::Piercing) {}

  // One pierce, or all of them on an agent that stops piercing shots.
  void ConsumePierce(const Agent& other);
  bool isDepleted() const { return piercCounter >= piercAmount; }

  std::optional<Zamber::Value> ReadField(Zamber::FieldPath path) const override;

  int piercAmount = 0;
  int piercCounter = 0;

 protected:
  void Init(const Zamber::ValueReader& reader) override { piercAmount = reader.GetInt("NumPierces"); }
  void Start() override { piercCounter = 0; }
  void Stop() override { piercCounter = 0; }
};

}  // namespace Game::Objects
