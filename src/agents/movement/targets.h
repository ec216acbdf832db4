// The points that an agent can head for.
#pragma once

#include <string>
#include <string_view>

#include "agents/movement/behaviour.h"

namespace Game::Objects {

class Target : public IBehaviour {
 public:
  static constexpr std::string_view kTypeName = "Target";

  // The agent has its place on the board by now.
  virtual void Start(Agent& /*parent*/) {}
  virtual Vec3 GetPosition() = 0;

  std::string ToString() const override { return std::string(kTypeName); }
};

// As far as a shot flies, along "Dir".
class TargetDirection final : public Target {
 public:
  void Setup(const Zamber::ProcArgs& args) override { goalDirection_ = args.GetVector3("Dir"); }
  void Start(Agent& parent) override;
  Vec3 GetPosition() override { return goalPosition_; }

 private:
  Vec3 goalDirection_;
  Vec3 goalPosition_;
};

// As far as a shot flies, through where the agent "Target" stands now, or else through "Position".
class TargetPosition final : public Target {
 public:
  void Setup(const Zamber::ProcArgs& args) override;
  void Start(Agent& parent) override;
  Vec3 GetPosition() override { return goalPosition_; }

 private:
  Vec3 targetPosition_;
  Vec3 goalPosition_;
};

// The wall's face towards +z, straight ahead of the agent.
class TargetPlayer final : public Target {
 public:
  void Start(Agent& parent) override;
  Vec3 GetPosition() override;

 private:
  Ref<Agent> parent_;
  Bounds wall_;
};

// The agent "Target". With "Homing", the default, it is followed while it lives.
class TargetAgent final : public Target {
 public:
  void Setup(const Zamber::ProcArgs& args) override;
  Vec3 GetPosition() override;

 private:
  Ref<Agent> target_;
  Vec3 agentPosition_;
  bool homing_ = true;
};

}  // namespace Game::Objects
