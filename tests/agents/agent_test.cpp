/*
 * Tests agents on a board: their events, components, bodies, effects, actions, movement and
 * targeting. Each test calls Begin, some with script types of their own, spawns agents, advances
 * the board and compares what it finds. A plain Update lasts a quarter of a second, which is the
 * unit behind the expected sequences below.
 */
#include "agents/board_test.h"
#include "agents/effects/effects.h"

namespace Game::Objects {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using AgentTest = BoardTest;

TEST_F(AgentTest, DeliversEachEventOnceAndInOrderAndADeathAtOnce) {
  Begin();
  Agent& enemy = board->Spawn("Enemy.Dummy", Vec3(0), 0);
  Listen(enemy);
  // The hit of 0 and the hit of 95 together leave one TookDamage, heard ahead of Spawned.
  enemy.HealthTracker.TakeDamage(DamageType::Cryo, 0);
  enemy.HealthTracker.TakeDamage(DamageType::Cryo, 95);
  Update(2);
  EXPECT_THAT(TakeHeard(), ElementsAre("TookDamage", "Spawned"));

  enemy.OnEvent.Subscribe([&] { board->Despawn(enemy, 0); });
  // No Update follows, so Died has to arrive without one. The second hit meets a dead enemy:
  // health stays at 0, Died is not repeated, and the enemy is counted out only once.
  enemy.HealthTracker.TakeDamage(DamageType::Cryo, 10);
  enemy.HealthTracker.TakeDamage(DamageType::Cryo, 10);
  EXPECT_THAT(TakeHeard(), ElementsAre("Died", "TookDamage"));
  EXPECT_EQ(enemy.HealthTracker.HealthPoints, 0);
  EXPECT_EQ(board->NumberOfEnemiesInPlay, 0);
}

TEST_F(AgentTest, EachSectionTurnsOnTheComponentOfItsSlotAlone) {
  const std::pair<const char*, const char*> sections[] = {
      {"Health", "Amount: 5"},
      {"Move", "Steering: LineMover()  Targeting: TargetPlayer()  Speed: 1"},
      {"Body", R"(Shape: "box"  Size: vec3(1, 1, 1)  Layer: "enemy-default")"},
      {"Actions", "Idle asap { wait 1 }"},
      {"AttackTargeting", R"(Range: 1  Mode: "ClosestEnemy")"},
      {"Timer", "Duration: 1"},
      {"Piercing", "NumPierces: 1"},
  };
  std::string script;
  for (const auto& [section, settings] : sections)
    script += fmt::format("A.{0} {{ {0} {{ {1} }} }}\n", section, settings);
  Begin(script);
  for (const auto& [section, settings] : sections) {
    const Agent& agent = board->Spawn(fmt::format("A.{}", section), Vec3(0), 0);
    const Component* const slots[] = {&agent.StatusRegister, &agent.HealthTracker, &agent.Movable,
                                      &agent.Body,           &agent.ActionMap,     &agent.Targeting,
                                      &agent.Timer,          &agent.Piercing};
    std::vector<std::string> on;
    for (const Component* component : slots) {
      if (component->Enabled()) on.push_back(component->ToString());
    }
    // StatusRegister is on for every type here; the other slots stay off unless their section is
    // written.
    EXPECT_THAT(on, ElementsAre("StatusRegister", section));
  }
}

TEST_F(AgentTest, ABodyAtRestOnTheFloorStandsOneHalfHeightAndItsHeightHigh) {
  Begin(R"(
    A.Crate.Body { Shape: "BOX"  Size: vec3(2, 4, 2)  Mass: 0  Layer: "none" }
    A.Ball.Body { Shape: "cube"  Radius: 0.25  Mass: 0  Layer: "none" })");
  for (const auto& [type, height] : {std::pair("A.Crate", 4.0f), std::pair("A.Ball", 0.5f)}) {
    Agent& agent = board->Spawn(type, Vec3(0), 0);
    // Puts the centre half a height above the floor, wherever the floor lies relative to the
    // origin. For the crate that is 2, or one half height, while GetFloorDistance answers the
    // whole 4.
    agent.SetPosition({0, height / 2 - Objects::HeightAbove(*board->Floor, Vec3(0)), 0});
    EXPECT_EQ(agent.Body.Extents().y, height / 2) << type;
    EXPECT_EQ(agent.GetProportionalFloorDistance(), 1) << type;
    EXPECT_EQ(agent.GetFloorDistance(), height) << type;

    // The measures must outlast the despawn: 2 / 4 = 0.5 for the crate and 2 / 0.5 = 4 for the
    // ball.
    board->Despawn(agent, 0);
    EXPECT_EQ(agent.Body.Height(), height) << type;
    EXPECT_EQ(agent.Body.oneOverHalfHeight(), 2 / height) << type;
  }
}

TEST_F(AgentTest, AnswersStatusClausesAndReportsUnknownNames) {
  Begin();
  const Agent& enemy = SpawnEnemy();
  // A bare Status.Not is looked up as a flag of that name: it holds, but logs an error. The prefix
  // is matched without regard to case.
  for (const char* id : {"Status.IsAlive", "status.Always", "Status.Not.IsMoving", "Status.Not"}) {
    EXPECT_TRUE(enemy.CheckStatusCondition(id)) << id;
  }
  for (const char* id : {"Status.Not.IsAlive", "Status.Not.Always", "Event.Spawned"}) {
    EXPECT_FALSE(enemy.CheckStatusCondition(id)) << id;
  }
  EXPECT_TRUE(enemy.GetOthers("Event.died").empty());
  EXPECT_THAT(TakeErrors(), ElementsAre("Unknown status flag: Not", "Unknown event: died"));
}

TEST_F(AgentTest, AHealthTrackerThatIsOffIsStillHitButNotByADamageEffect) {
  // Without a Health section the tracker is off and the husk keeps one point. The direct Damage
  // effect leaves it alone, whereas area damage and a poison's tick each take it.
  Begin("A.Husk.Timer.Duration: 9");
  struct Case {
    const char* call;
    bool survives;
    Agent* husk = nullptr;
  } cases[] = {
      {R"(ApplyEffect(Self, Damage(Amount: 5, Type: "Cryo")))", true},
      {R"(AreaDamage(5, Self.Position, 1, "Cryo"))", false},
      {"ApplyEffect(Self, Poison(Duration: 1, DotDMG: 5))", false},
  };
  // New agents, with the health point that they are made with, and each alone in its area.
  float x = 0;
  for (Case& c : cases) c.husk = &board->Spawn("A.Husk", {x += 5, 0.5f, -10}, 0);
  Update();
  for (const Case& c : cases) Run(*c.husk, c.call);
  Update(3);
  for (const auto& [call, survives, husk] : cases) {
    EXPECT_FALSE(husk->HealthTracker.Enabled());
    EXPECT_EQ(husk->IsActive(), survives) << call;
    EXPECT_EQ(husk->HealthTracker.HealthPoints, survives ? 1 : 0) << call;
  }
}

TEST_F(AgentTest, ActionsWaitForTheirOwnDeadlinesAndEndWithTheirAgent) {
  Begin(R"(A.B { Timer.Duration: 1  Actions {
    Slow asap { wait 0.5 }
    Whole asap { wait Self.ID }
    Leave asap if Timer.HasExpired { Despawn(Self) wait 1 }
    Fast asap { wait 0 } } })");
  Agent& agent = board->Spawn("A.B", Vec3(0));
  agent.OnAction.Subscribe([&](const std::string& name) { heard.push_back(name); });
  Update(2);
  EXPECT_EQ(agent.ActionMap.GetTimeToNextActionEval("Slow"), 0.25f);
  EXPECT_EQ(agent.ActionMap.GetTimeToNextActionEval("Absent"), std::numeric_limits<float>::max());
  Update(6);
  // Slow comes round every second update and Fast, with no wait, at each. Fast is written after
  // Leave, yet nothing follows Leave: an agent that despawns itself runs no further action.
  EXPECT_EQ(Join(heard, " "), "Slow Fast Fast Slow Fast Fast Slow Fast Leave");
}

TEST_F(AgentTest, WalksToItsRangeAndReportsOnTheWay) {
  Begin();
  Agent& runner = board->Spawn("Enemy.Runner", {2, 0.5f, -10}, 0);
  Listen(runner);
  Play(4);
  // The walk ends 3 short of the target's z of 0.5, so near -2.5.
  EXPECT_NEAR(runner.Position().z, 0.5f - 3, 0.1f);
  EXPECT_EQ(runner.Movable.TargetPosition(), Vec3(2, runner.Position().y, 0.5f));
  EXPECT_THAT(heard, ElementsAre("StartedMoving", "Spawned", "StoppedMoving", "ReachedTarget"));

  const Vec3 last = runner.Position();
  board->Despawn(runner, 0);
  EXPECT_EQ(runner.Position(), last);
}

TEST_F(AgentTest, AShotPiercesUntilItMeetsArmour) {
  Begin(R"(
    Enemy.Post { Health { Amount: 100 AntiPierce: <Armour> } Body { Shape: "BOX" Size: vec3(1, 1, 1) Mass: 0 Layer: "enemy-default" } }
    A.Shot {
      Move { Steering: Projectile() Targeting: TargetDirection(Dir: vec3(0, 0, -1)) Speed: 10 }
      Body { Shape: "ball" Radius: 0.2 Trigger: yes Gravity: 0 Layer: "player-attack" }
      Piercing.NumPierces: 9
      Actions.Hit when Event.Collision if not Piercing.IsDepleted {
        first Other { ApplyEffect(Other, Damage(Amount: 10, Type: "Energy")) ConsumePierce(Self, Other) } } })");
  std::vector<Agent*> posts;
  // The posts stand at z -3, -5 and -7, the second with armour. The shot takes 10 from the first
  // two and never reaches the last; with 9 pierces to spend, it is the armour that stops it.
  for (const bool armour : {false, true, false}) {
    const Zamber::ProcArgs inputs{{"Armour", armour}};
    posts.push_back(&board->Spawn("Enemy.Post", {0, 0.5f, -3.0f - 2 * posts.size()}, &inputs));
  }
  board->Spawn("A.Shot", {0, 0.5f, 0});
  Play(2);
  for (const Agent* post : posts)
    EXPECT_EQ(post->HealthTracker.HealthPoints, post == posts.back() ? 100 : 90);
}

TEST_F(AgentTest, FollowsAHomingTargetOnlyThroughItsOwnLife) {
  Begin(R"(A.Gun.AttackTargeting { Range: 15  Mode: "ClosestEnemy" })");
  Agent& gun = board->Spawn("A.Gun", Vec3(0));
  Agent& enemy = SpawnEnemy();
  EXPECT_EQ(Run(gun, "AttackTargeting.Target.Name"), "Dummy000");
  // Homing is on unless the script says no: this target moves along with the enemy, the fixed one
  // keeps the enemy's first place, at z -10.
  const auto homing = Run(gun, "TargetAgent(Target: AttackTargeting.Target)").AsObject<Target>();
  const auto fixed = Run(gun, "TargetAgent(Target: AttackTargeting.Target, Homing: no)").AsObject<Target>();

  enemy.SetPosition(Vec3(1));
  EXPECT_EQ(homing->GetPosition(), Vec3(1));
  EXPECT_EQ(fixed->GetPosition().z, -10);
  board->Despawn(enemy, 0);
  EXPECT_EQ(Run(gun, "AttackTargeting.HasTarget"), false);
  EXPECT_EQ(homing->GetPosition(), Vec3(1));
  Update(2);
  // A newcomer must not be taken for the old target: homing stays at the first enemy's last
  // position.
  SpawnEnemy();
  EXPECT_EQ(homing->GetPosition(), Vec3(1));
}

TEST_F(AgentTest, StandsStillWithoutABodyASteeringRuleOrAWayToGo) {
  Begin(R"(
    A.Ghost { Move { Steering: LineMover()  Targeting: TargetPlayer()  Speed: 1 }  Health.Amount: 10 }
    A.Lost { Move { Steering: 1  Speed: 1 }  Body { Shape: "" Radius: 0.5 Layer: "none" Gravity: 0 }  Health.Amount: 10 }
    A.There { Move { Steering: LineMover()  Targeting: TargetDirection(Dir: vec3(0, 1, 0))  Speed: 1 }  Body: A.Lost.Body  Health.Amount: 10 })");
  std::vector<Agent*> agents;
  // A.Ghost lacks a body, A.Lost has no usable steering and no targeting, and A.There is sent
  // straight up. Both errors come from A.Lost.
  for (const char* type : {"A.Ghost", "A.Lost", "A.There"}) agents.push_back(&board->Spawn(type, Vec3(1), 0));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("AsObject: 1 is not a MoveControl"),
                                        HasSubstr("GetObject: Targeting not found")));

  Update();
  // All three stand at one point, so the area damage reaches each and leaves 10 - 9 = 1. The
  // knockback goes to the ghost, which has no body to push.
  Run(*agents[0],
      R"(routine(ApplyEffect(Self, Knockback(Duration: 1, Force: 5)), AreaDamage(9, Self.Position, 9, "Toxic")))");
  Play(2);
  for (const Agent* agent : agents) {
    EXPECT_EQ(agent->Position(), Vec3(1));
    EXPECT_TRUE(agent->IsActive());
    EXPECT_EQ(agent->HealthTracker.HealthPoints, 1);
    EXPECT_EQ(agent->Movable.ActiveKnockbacks, 0);
  }
}

TEST_F(AgentTest, TheStrongestHindranceSetsTheSpeed) {
  Begin();
  Agent& runner = SpawnEnemy("Enemy.Runner");
  // All four run side by side, and the strongest one left rules. Knockback gives -6 for the first
  // update and freeze 0 for the second; then come 4 * 0.5 = 2, 4 * 0.75 = 3 and, with none left,
  // the full 4.
  for (const char* effect : {"Slow(Duration: 1, Effect: 0.25)", "Slow(Duration: 0.75, Effect: 0.5)",
                             "Freeze(Duration: 0.5)", "Knockback(Duration: 0.25, Force: 6)"}) {
    Run(runner, fmt::format("ApplyStatusOnArea(Self.Position, 1, {})", effect));
  }
  for (const float speed : {-6, 0, 2, 3, 4}) {
    Update();
    EXPECT_EQ(runner.Body.TargetVelocity(), Vec3(0, 0, speed));
  }
}

TEST_F(AgentTest, PoisonsMergeAndTickOnceAStep) {
  Begin();
  Agent& enemy = SpawnEnemy();
  Run(enemy, "ApplyEffect(Self, Poison(Duration: 2, DotDMG: 5))");
  // Ticks of 5 show at the third and the fifth update, so half a second apart.
  for (const int health : {100, 100, 95, 95, 90}) {
    Update();
    EXPECT_EQ(enemy.HealthTracker.HealthPoints, health);
  }

  Run(enemy, "ApplyEffect(Self, Shred(Duration: 1, DotDMG: 1))");
  Run(enemy, "ApplyEffect(Self, Poison(Duration: 5, DotDMG: 3, TickRate: 0.3))");
  EXPECT_THAT(enemy.GetStatusEffecVFXList(), ElementsAre("Debuff.Poisoned", "Debuff.Shredded"));
  // One step of two seconds. The merged poison has the longer duration, 5 - 2 = 3, the higher
  // damage, 5, and the second one's tick rate. However long the step, each effect hits once: 90 -
  // 5 - 1 = 84.
  Update(1, 2);
  const auto& poison = *enemy.GetActiveStatus<StatusEffectPoisoned>();
  EXPECT_EQ(std::tie(poison.duration, poison.dotDMG, poison.tickRate), std::tuple(3, 5, 0.3f));
  EXPECT_EQ(enemy.HealthTracker.HealthPoints, 84);
  EXPECT_FALSE(enemy.HaveActiveStatus<StatusEffectShredded>());
}

TEST_F(AgentTest, ALethalTickEndsTheOtherEffects) {
  Begin();
  Agent& runner = SpawnEnemy("Enemy.Runner");
  for (const char* effect : {"Knockback(Duration: 9, Force: 1)", "Shred(Duration: 9, DotDMG: 1)",
                             "Poison(Duration: 1, DotDMG: 999)"}) {
    Run(runner, fmt::format("ApplyEffect(Self, {})", effect));
  }
  // The poison is applied last and kills at its first tick, yet the knockback and the shred, with
  // 9 seconds each, must end with the agent.
  Update(1, 1);
  EXPECT_FALSE(runner.IsActive());
  EXPECT_THAT(runner.GetStatusEffecVFXList(), ElementsAre());
  EXPECT_EQ(runner.Movable.ActiveKnockbacks, 0);
}

}  // namespace
}  // namespace Game::Objects
