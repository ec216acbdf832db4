/*
 * Checks that the visuals follow the state of the battle: wall models, tank treads, hit flashes,
 * status effects, gait, shadows and beams. The tests change a wall or enemy through its own calls,
 * run some frames and read the renderer, animator or instance data that results. Most share a
 * battle whose own enemies stay away, and the flipbook test needs only a world.
 */
#include "battle/battle_test.h"
#include "battle/effects/vfx_pool.h"
#include "battle/enemies/modifiers.h"
#include "battle/session/map_scene.h"
#include "battle/visuals/beam_weapon_graphic_controller.h"
#include "battle/visuals/enemy_graphic_controller.h"
#include "battle/visuals/flipbook_animation.h"
#include "battle/visuals/wall_graphic_controller.h"

using testing::ElementsAre;

namespace {

constexpr Vec3 kMidLane{1, 0.5f, -10};

class BattleVisualsTest : public BattleTest {
 protected:
  // The stage's walkers are due after an hour, so the field holds just what a test spawns. Nine of
  // them keep the stage from being won when a test kills an enemy.
  void SetUp() override { StartUnarmedBattle("1,3600,1,Enemy.Walker,9,0,,\n"); }
};

TEST_F(BattleVisualsTest, TheWallShowsTheStageOfItsHealth) {
  const WallGraphicController& controller = *Scenes::FindFirst<WallGraphicController>();
  // Hidden models must be searched too, since at most one of the four is active.
  const auto models = controller.object().child(0).GetAllInChildren<MeshRenderer>(Search::IncludeInactive);
  ASSERT_EQ(models.size(), 4u);
  EXPECT_THAT(controller.hpTresholds(), ElementsAre(0, 750, 1500, 2250));
  const auto shown = [&] {
    std::string marks;
    for (const MeshRenderer* model : models) marks += model->object().activeInScene() ? '#' : '.';
    return marks;
  };

  // A model shows while health is above its threshold and not above the next: 2251 still shows the
  // last one, 2250 the one before. Health must descend here, as each value is reached by an attack
  // for the difference.
  for (const auto& [health, marks] :
       {std::pair{2251, "...#"}, {2250, "..#."}, {751, ".#.."}, {750, "#..."}, {0, "...."}}) {
    RunFrames();
    battle().session.OnEnemyAttack(nullptr, wall().Health - health);
    EXPECT_EQ(shown(), marks) << health;
  }
  battle().Stop();
  // Stopping the battle brings back the model of a whole wall, even after health 0.
  EXPECT_EQ(shown(), "...#");
}

TEST_F(BattleVisualsTest, TreadsRollWithTheTankAndStopWhereItStands) {
  Enemy& tank = Spawn("Enemy.Tank", {0, 0.5f, -8});
  const auto& visuals = *tank.object().Get<EnemyGraphicController>();
  // A reference, so the later checks read the live value.
  const float& treads = visuals.meshes[0]->properties.treadSpeed;
  EXPECT_FLOAT_EQ(treads, visuals.treadSpeed * tank.EnemyValues.Speed);
  ASSERT_TRUE(RunUntil([&] { return tank.inRange(); }));
  EXPECT_EQ(treads, 0);

  // Walking on after a push, the treads roll at the speed the template gave them, whatever the tank's own.
  tank.object().Translate(-3.0f * kForward);
  RunFrames();
  ASSERT_FALSE(tank.inRange());
  EXPECT_EQ(visuals.orginalTreadSpeed, visuals.treadSpeed);
  EXPECT_EQ(treads, visuals.orginalTreadSpeed);
}

TEST_F(BattleVisualsTest, TheFirstOfTwoHitsEndsTheFlash) {
  Enemy& enemy = SpawnDummy(kMidLane);
  const MeshRenderer& mesh = *enemy.object().Get<EnemyGraphicController>()->meshes[0];
  for (int hit = 0; hit < 2; ++hit) {
    enemy.TakeDamage(1, 1, DamageTypes::ENERGY);
    EXPECT_EQ(mesh.properties.damageBlend, 1);
    RunSeconds(0.1f);
  }
  // This is 0.2 s after the first hit but only 0.1 s after the second, and the blend is already
  // back at 0.
  EXPECT_EQ(mesh.properties.damageBlend, 0);
}

TEST_F(BattleVisualsTest, StatusVisualsComeAndGoAndOutliveTheirEnemy) {
  Enemy& enemy = SpawnDummy(kMidLane);
  const auto worn = [&] { return enemy.object().GetAllInChildren<VFXPoolObject>(); };
  enemy.ApplyModifier(FreezeModifier(0.2f));
  enemy.ApplyModifier(SlowModifier(9, 0.5f));
  enemy.ApplyModifier(StunModifier(9));
  RunFrames(2);
  // Three modifiers show two visuals, and one is left once the freeze ends, so the two long
  // modifiers account for a single visual between them.
  EXPECT_EQ(worn().size(), 2u);
  RunSeconds(0.3f);
  ASSERT_EQ(worn().size(), 1u);

  const Ref stars = worn()[0];
  Kill(enemy);
  RunSeconds(0.3f);
  // The visual still exists but is inactive: it was not destroyed with the enemy that wore it.
  ASSERT_TRUE(stars);
  EXPECT_FALSE(stars->object().activeInScene());
}

// A stronger slow that merges into the first changes no status, only the gait.
TEST_F(BattleVisualsTest, TheGaitFollowsWhatSlowsItsEnemy) {
  Enemy& enemy = SpawnDummy(kMidLane);
  const Animator& animator = *enemy.object().Get<Animator>();
  RunFrames();
  EXPECT_FLOAT_EQ(animator.speed, 1);

  enemy.ApplyModifier(SlowModifier(9, 0.3f));
  RunFrames();
  EXPECT_FLOAT_EQ(animator.speed, 0.7f);
  enemy.ApplyModifier(SlowModifier(9, 0.6f));
  RunFrames();
  // The stronger slow takes over: 1 - 0.6 = 0.4. Adding both would give 0.1 and multiplying them
  // 0.28.
  EXPECT_FLOAT_EQ(animator.speed, 0.4f);
  enemy.ApplyModifier(FreezeModifier(0.2f));
  RunFrames();
  EXPECT_EQ(animator.speed, 0);
  RunSeconds(0.3f);
  EXPECT_FLOAT_EQ(animator.speed, 0.4f);
}

TEST_F(BattleVisualsTest, ShadowsLieOnTheFloorUnderTheLiving) {
  const MapScene& map = *Scenes::FindFirst<MapScene>();
  // One enemy is destroyed without dying and one is killed, and neither may leave a shadow behind.
  SpawnDummy({}).object().DestroyImmediate();
  Kill(SpawnDummy({}));
  const Enemy& enemy = SpawnDummy(kMidLane);
  RunFrames(2);

  ASSERT_EQ(map.blobShadows->instanceData().size(), 1u);
  const Mat4& shadow = map.blobShadows->instanceData()[0];
  // The fourth column of the matrix is the position. Without the enemy's offset, the shadow lies
  // 0.05 above the floor at the enemy's x and z.
  EXPECT_THAT(Vec3(shadow[3]) - enemy.ShadowOffset(), IsNear(Vec3(1, map.FloorHeight() + 0.05f, -10)));
  EXPECT_FLOAT_EQ(shadow[0].x, enemy.ShadowSize());
  // Its object stands upright at a scale of 1, so the box is the collider's own.
  EXPECT_FLOAT_EQ(enemy.ShadowSize(), Length(enemy.object().Get<Collider>()->bounds().size()) * 1.05f);
  EXPECT_EQ(std::ranges::count(TakeLog(LogLevel::Info), "RemoveDestroyedObjects"), 1);
}

TEST_F(BattleVisualsTest, ABeamBendsThroughItsChainForItsDuration) {
  SceneObject& object = SceneObject::Create("Beam");
  // The object starts inactive, so that the checks can tell whether Activate switched it on. An
  // empty chain must leave it off.
  object.SetActive(false);
  auto& beam = object.Add<BeamWeaponGraphicController>();
  auto& trail = object.AddChild("Trail").Add<TrailRenderer>();
  beam.trails = {trail};
  beam.Activate(0.5f, {}, {});
  EXPECT_FALSE(object.activeSelf());

  const std::vector<Ref<Enemy>> chain{SpawnDummy(kMidLane), SpawnDummy({3, 0.5f, -14})};
  beam.Activate(0.5f, {0, 1, 4}, chain);
  ASSERT_EQ(trail.positionCount(), 7);
  EXPECT_THAT(trail.positionAt(0), IsNear(Vec3(0, 1, 4)));
  // Index 2 is the first enemy, raised by kUp, so one point lies between it and the start.
  EXPECT_THAT(trail.positionAt(2), IsNear(kMidLane + kUp));
  RunSeconds(0.45f);
  EXPECT_TRUE(object.activeSelf());
  RunSeconds(0.1f);
  EXPECT_FALSE(object.activeSelf());
}

using FlipbookTest = WorldTest;

TEST_F(FlipbookTest, RunsThroughTheSheetThenLoopsOrHolds) {
  SceneObject& object = SceneObject::Create("Fire");
  // Disabled, so that only the second flipbook drives the material added below.
  object.Add<FlipbookAnimation>().SetEnabled(false);
  EXPECT_THAT(TakeErrors(), ElementsAre("Missing renderer in: Fire"));

  const Material& sheet = *object.Add<MeshRenderer>(nullptr).OwnMaterial();
  auto& flipbook = object.Add<FlipbookAnimation>();
  flipbook.Setup(4, 2, 10);
  RunSeconds(0.55f);
  // At 10 frames a second, 0.55 s is frame 5: column 1 of 4 gives x 0.25, and the second of 2 rows
  // gives y 0, since the first row sits at 0.5. At 0.85 s, frame 8 wraps round to frame 0.
  EXPECT_THAT(sheet.mainTextureOffset, IsNear(Vec2(0.25f, 0)));
  RunSeconds(0.3f);
  EXPECT_THAT(sheet.mainTextureOffset, IsNear(Vec2(0, 0.5f)));

  flipbook._bUseMaxFrame = true;
  flipbook._iMaxFrame = 6;
  RunFrames();
  // The clock is past frame 6, so the flipbook holds there: column 2, second row.
  EXPECT_THAT(sheet.mainTextureOffset, IsNear(Vec2(0.5f, 0)));
  flipbook.Stop();
  flipbook.SetFrame(3);
  RunSeconds(0.3f);
  EXPECT_THAT(sheet.mainTextureOffset, IsNear(Vec2(0.75f, 0.5f)));
}

}  // namespace
