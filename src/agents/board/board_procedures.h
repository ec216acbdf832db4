// The procedures through which scripts act on a board. docs/scripting.md lists their names and arguments.
#pragma once

#include <memory>
#include <vector>

#include "agents/board/board.h"
#include "script/procs/proc.h"

namespace Game {

// Enters all of them in the procedure table, in place of those of any earlier board. Call it before
// Board::Start.
void DefineBoardProcedures(Board& board);

// The procedure table outlives a board, so a procedure whose board is gone does nothing and gives null.
// Neither does one act on an agent or an effect that was reported missing.
class BoardProcedure : public Zamber::IProc {
 public:
  // Without a list of parameters, only the arguments that are written with their names are read.
  explicit BoardProcedure(Board& board) : board_(board) {}

  Zamber::Value Invoke(const Zamber::ProcArgs& args) final { return board_ ? Run(args, *board_) : nullptr; }

 protected:
  BoardProcedure(Board& board, std::vector<Zamber::Symbol> parameters)
      : IProc(std::move(parameters)), board_(board) {}

 private:
  virtual Zamber::Value Run(const Zamber::ProcArgs& args, Board& board) = 0;

  Ref<Board> board_;
};

// Gives the new agent, for which every argument is an input.
class ObjectSpawner final : public BoardProcedure {
 public:
  explicit ObjectSpawner(Board& board) : BoardProcedure(board, {"TypeName", "Position"}) {}

 private:
  Zamber::Value Run(const Zamber::ProcArgs& args, Board& board) override;
};

class ObjectDespawner final : public BoardProcedure {
 public:
  explicit ObjectDespawner(Board& board) : BoardProcedure(board, {"Object"}) {}

 private:
  Zamber::Value Run(const Zamber::ProcArgs& args, Board& board) override;
};

class EffectApplier final : public Zamber::IProc {
 public:
  EffectApplier() : IProc({"Target", "Effect"}) {}

  Zamber::Value Invoke(const Zamber::ProcArgs& args) override;
};

// Every enemy in the area gets a clone of the effect.
class ApplyStatusOnArea final : public BoardProcedure {
 public:
  explicit ApplyStatusOnArea(Board& board) : BoardProcedure(board, {"Position", "Radius", "Effect"}) {}

 private:
  Zamber::Value Run(const Zamber::ProcArgs& args, Board& board) override;
};

// Gives the number of enemies that were hit.
class AreaDamage final : public BoardProcedure {
 public:
  explicit AreaDamage(Board& board) : BoardProcedure(board, {"Damage", "Position", "Radius", "Type"}) {}

 private:
  Zamber::Value Run(const Zamber::ProcArgs& args, Board& board) override;
};

class ConsumePierce final : public BoardProcedure {
 public:
  explicit ConsumePierce(Board& board) : BoardProcedure(board, {"Self", "Other"}) {}

 private:
  Zamber::Value Run(const Zamber::ProcArgs& args, Board& board) override;
};

// Towards the closest enemy or the wall. This and the next point down the lane when there is nobody to point
// at.
class DirectionTo final : public BoardProcedure {
  using BoardProcedure::BoardProcedure;
  Zamber::Value Run(const Zamber::ProcArgs& args, Board& board) override;
};

class GetDirectionToAgent final : public BoardProcedure {
  using BoardProcedure::BoardProcedure;
  Zamber::Value Run(const Zamber::ProcArgs& args, Board& board) override;
};

// A point of the line that the player's attacks start from.
class GetProjectileSpawnPos final : public BoardProcedure {
  using BoardProcedure::BoardProcedure;
  Zamber::Value Run(const Zamber::ProcArgs& args, Board& board) override;
};

template <std::derived_from<Objects::IBehaviour> T>
class BehaviourConstructor final : public Zamber::IProc {
 public:
  Zamber::Value Invoke(const Zamber::ProcArgs& args) override {
    const auto behaviour = std::make_shared<T>();
    behaviour->Setup(args);
    return behaviour;
  }
};

template <std::derived_from<Objects::IEffect> T>
class EffectConstructor final : public BoardProcedure {
  using BoardProcedure::BoardProcedure;

  Zamber::Value Run(const Zamber::ProcArgs& args, Board& board) override {
    const auto effect = std::make_shared<T>();
    effect->Setup(args, board);
    return effect;
  }
};

}  // namespace Game
