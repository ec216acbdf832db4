// The base of the eight parts that every agent is assembled from.
#pragma once

#include <string>

#include "foundation/text/enum_names.h"
#include "script/env/value_reader.h"
#include "script/host_object.h"

namespace Game::Objects {

class Agent;

// The slots of an agent, in order. Each is named after the section of a definition that configures it.
enum class ComponentType {
  StatusRegister,
  Health,
  Move,
  Body,
  Actions,
  AttackTargeting,
  Timer,
  Piercing,
  EnumRangeEnd
};
ENUM_NAMES(ComponentType, StatusRegister, Health, Move, Body, Actions, AttackTargeting, Timer, Piercing);

// A component lasts as long as its agent, and is on in the lives whose definition has its section.
class Component : public Zamber::LiveObject {
 public:
  ComponentType Type() const { return type_; }
  bool Enabled() const { return enabled_; }
  std::string ToString() const override { return EnumName(type_); }

  Agent& Parent;

 protected:
  Component(Agent& parent, ComponentType type) : Parent(parent), type_(type) {}

  // Reads the settings of a new life, before the agent has its place on the board.
  virtual void Init(const Zamber::ValueReader& reader) = 0;
  virtual void Start() {}
  virtual void Stop() {}
  // For an agent that goes back to the pool without having been stopped, and for a component whose Init
  // failed part of the way.
  virtual void Reset() { Stop(); }

 private:
  friend class Agent;

  ComponentType type_;
  bool enabled_ = false;
};

}  // namespace Game::Objects
