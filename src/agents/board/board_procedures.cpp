/*
 * Gives scripts their way to act on a board: DefineBoardProcedures puts the procedures into the
 * root environment under global names. Each one reads its arguments by name, then calls the board
 * or an agent. Where an object it needs is missing, it does nothing or falls back to a default.
 * The aiming procedures share ReadOrigin and Towards, so they agree on the default origin and
 * direction.
 */
#include "agents/board/board_procedures.h"

#include "agents/effects/effects.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace Game {

using namespace Objects;
using Zamber::ProcArgs;
using Zamber::Value;

void DefineBoardProcedures(Board& board) {
  // The script's name may differ from the class behind it: "Slow" stands for StatusEffectSlow and
  // "Poison" for StatusEffectPoisoned.
  const std::pair<Zamber::Symbol, std::shared_ptr<Zamber::IProc>> procedures[] = {
      {"Spawn", std::make_shared<ObjectSpawner>(board)},
      {"Despawn", std::make_shared<ObjectDespawner>(board)},
      {"ApplyEffect", std::make_shared<EffectApplier>()},
      {"ApplyStatusOnArea", std::make_shared<ApplyStatusOnArea>(board)},
      {"AreaDamage", std::make_shared<AreaDamage>(board)},
      {"ConsumePierce", std::make_shared<ConsumePierce>(board)},
      {"DirectionTo", std::make_shared<DirectionTo>(board)},
      {"GetDirectionToAgent", std::make_shared<GetDirectionToAgent>(board)},
      {"GetProjectileSpawnPos", std::make_shared<GetProjectileSpawnPos>(board)},

      {"LineMover", std::make_shared<BehaviourConstructor<LineMover>>()},
      {"Projectile", std::make_shared<BehaviourConstructor<Objects::Projectile>>()},
      {"TargetDirection", std::make_shared<BehaviourConstructor<TargetDirection>>()},
      {"TargetPlayer", std::make_shared<BehaviourConstructor<TargetPlayer>>()},
      {"TargetAgent", std::make_shared<BehaviourConstructor<TargetAgent>>()},
      {"TargetPosition", std::make_shared<BehaviourConstructor<TargetPosition>>()},

      {"Damage", std::make_shared<EffectConstructor<Damage>>(board)},
      {"Knockback", std::make_shared<EffectConstructor<Knockback>>(board)},
      {"Freeze", std::make_shared<EffectConstructor<StatusEffectFreeze>>(board)},
      {"Slow", std::make_shared<EffectConstructor<StatusEffectSlow>>(board)},
      {"Poison", std::make_shared<EffectConstructor<StatusEffectPoisoned>>(board)},
      {"Shred", std::make_shared<EffectConstructor<StatusEffectShredded>>(board)},
  };
  for (const auto& [name, procedure] : procedures) board.RootEnv().DefineGlobal(name, procedure);
}

Value ObjectSpawner::Run(const ProcArgs& args, Board& board) {
  const std::optional<std::string> type = args.GetString("TypeName");
  // The whole argument list is passed on as the agent's input. The agent gets no wave, so it is
  // not counted as an enemy and the enemy queries do not find it. Without a type name the result
  // is null.
  return type ? &board.Spawn(*type, args.GetVector3("Position", Vec3(0)), &args) : nullptr;
}

Value ObjectDespawner::Run(const ProcArgs& args, Board& board) {
  if (Agent* agent = args.GetObject<Agent>("Object")) board.Despawn(*agent, Board::kDespawnDelay);
  return {};
}

Value EffectApplier::Invoke(const ProcArgs& args) {
  const auto effect = args.GetObject<IEffect>("Effect");
  Agent* target = args.GetObject<Agent>("Target");
  if (effect && target) target->ApplyEffect(effect);
  return {};
}

Value ApplyStatusOnArea::Run(const ProcArgs& args, Board& board) {
  const auto effect = args.GetObject<IStatusEffect>("Effect");
  const Vec3 position = args.GetVector3("Position");
  const float radius = args.GetFloat("Radius");
  if (!effect) return {};

  // ApplyEffect keeps the very object it is given, so each enemy needs its own: one shared by
  // three enemies would be ticked three times in an update.
  for (Agent* enemy : board.FindAllEnemyInRange(position, radius)) enemy->ApplyEffect(effect->Clone());
  return {};
}

Value AreaDamage::Run(const ProcArgs& args, Board& board) {
  const int damage = args.GetInt("Damage");
  const Vec3 position = args.GetVector3("Position");
  const float radius = args.GetFloat("Radius");
  const auto type = args.GetEnum<DamageType>("Type");

  // Listed before any damage falls, so the result counts the enemies hit, not those killed: four
  // in range, of whom one dies, give 4.
  const std::vector<Agent*> enemies = board.FindAllEnemyInRange(position, radius);
  for (Agent* enemy : enemies) enemy->HealthTracker.TakeDamage(type, damage);
  return static_cast<int>(enemies.size());
}

Value ConsumePierce::Run(const ProcArgs& args, Board&) {
  Agent* self = args.GetObject<Agent>("Self");
  const Agent* other = args.GetObject<Agent>("Other");
  if (self && other) self->Piercing.ConsumePierce(*other);
  return {};
}

namespace {

Vec3 ReadOrigin(const ProcArgs& args, const Board& board) {
  // The fallback is worked out even when a position is given, so the board's player must exist by
  // now.
  return args.GetVector3("Position", board.Player->Position());
}

Vec3 Towards(const Agent* target, Vec3 origin, const Board& board) {
  // Without a target, straight against the enemies' walk: if that is {0, 0, -1}, the result is {0,
  // 0, 1}.
  return target ? Normalized(target->Position() - origin) : -board.EnemyWalkDirection;
}

}  // namespace

Value DirectionTo::Run(const ProcArgs& args, Board& board) {
  const std::string to = *args.GetString("To", "ClosestEnemy");
  // The direction of the lane, whatever the origin; it is not aimed at the player's position.
  if (to == "Player") return board.EnemyWalkDirection;
  if (to != "ClosestEnemy") {
    Log::Error("Unknown direction to: {}", to);
    // An unknown name is logged and gets the same direction as a missing target, so the script can
    // go on.
    return -board.EnemyWalkDirection;
  }
  const Vec3 origin = ReadOrigin(args, board);
  return Towards(board.FindClosestEnemy(origin), origin, board);
}

Value GetDirectionToAgent::Run(const ProcArgs& args, Board& board) {
  return Towards(args.GetObject<Agent>("Target"), ReadOrigin(args, board), board);
}

Value GetProjectileSpawnPos::Run(const ProcArgs& args, Board& board) {
  const SpawnLine& line = board.PlayerAttackSpawnLine;
  const std::string mode = *args.GetString("Mode", "Center");
  if (mode == "Random") return line.NewPosition(Random::Value());

  // In other modes the target stays null, so "Center", an unknown mode, and "ClosestToTarget"
  // without a target all end at the centre of the line.
  const Agent* target = mode == "ClosestToTarget" ? args.GetObject<Agent>("Target") : nullptr;
  return target ? line.ClosestTo(target->Position()) : line.Center();
}

}  // namespace Game
