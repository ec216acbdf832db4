/*
 * Checks what the battlefield puts on screen: the camera's framing, the enemy models and icons,
 * the drawing budget and the commander. Enemies are spawned from kEnemyKinds, so a kind added
 * there is covered without a new test. Some tests wait for animator states, while others fill a
 * FrameDrawList and inspect the draw data without looking at pixels.
 */
#include "battle/battle_test.h"
#include "battle/visuals/game_camera.h"
#include "content/enemies/enemy_kinds.h"
#include "content/models/commander.h"
#include "engine/canvas.h"
#include "engine/render/frame_draw_list.h"

namespace {

using Content::kEnemyKinds;

class BattlefieldTest : public BattleTest {
 protected:
  Enemy& SpawnKind(const Content::EnemyKind& kind, Vec3 position) {
    return Spawn(fmt::format("Enemy.{}", kind.name), position);
  }

  // Shows the camera below `object` on a canvas, and gives what it draws.
  static ViewDrawList Preview(SceneObject& object) {
    // The canvas image and the camera share one texture, which is what ties the camera's view to
    // something shown. A second call on the same object swaps the texture and reuses the image.
    const auto texture = std::make_shared<RenderTexture>(128, 128);
    object.GetInChildren<Camera>()->targetTexture = texture;
    object.GetOrAdd<RawImage>().texture = texture;
    FrameDrawList list;
    FillFrameDrawList(list);
    return list.views.at(0);
  }

  static SceneObject& NewCanvasChild() {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.Add<Canvas>();
    return canvas.AddChild("Icon");
  }
};

TEST_F(BattlefieldTest, EveryWindowShowsTheWholeLaneClearOfTheHeadsUpDisplay) {
  for (const glm::ivec2& size : {glm::ivec2(540, 960), {432, 960}, {720, 960}, {300, 960}, {1920, 1080}}) {
    SCOPED_TRACE(size.x);
    world().platform.screenWidth = size.x;
    world().platform.screenHeight = size.y;
    RunFrames();
    const auto seen = [&](Vec3 point) {
      // Dividing pixels by the window size gives shares from 0 to 1, so the same limits serve
      // every window. Positive x lies on the left of the screen, hence 4.6 is tested against 0 and
      // -4.6 against 1.
      return Vec2(GameCamera::Instance()->Camera->WorldToScreenPoint(point)) / Vec2(size);
    };
    EXPECT_GT(seen({4.6f, 0.5f, -0.8f}).x, 0);
    EXPECT_LT(seen({-4.6f, 0.5f, -0.8f}).x, 1);
    EXPECT_NEAR(seen({0, 0.5f, -0.8f}).y, 0.27f, 0.1f);
    EXPECT_NEAR(seen({0, 0.5f, -22}).y, 0.77f, 0.08f);
  }
}

TEST_F(BattlefieldTest, EveryKindWalksUpAndAttacksWithNothingMissingFromItsModel) {
  StartUnarmedBattle();
  // All kinds attack the wall at once, so it needs health enough to outlast the wait.
  wall().Health = 1'000'000;
  // Drops the warnings logged so far, so that the check at the end sees only those from the spawns
  // onwards.
  TakeWarnings();
  std::vector<Animator*> animators;
  for (const auto& kind : kEnemyKinds)
    animators.push_back(SpawnKind(kind, {0, 0.5f, -2.5f}).object().Get<Animator>());

  const auto attacking = [](const Animator* animator) {
    return animator->stateName() == "Attack" || animator->stateName() == "Fire";
  };
  EXPECT_TRUE(RunUntil([&] {
    // A kind is struck off the first time it is seen attacking; they need not all attack in the
    // same frame.
    std::erase_if(animators, attacking);
    return animators.empty();
  }));
  EXPECT_THAT(TakeWarnings(), testing::IsEmpty());
}

TEST_F(BattlefieldTest, ACrowdOfEveryKindLeavesRoomInTheDrawingBudget) {
  StartUnarmedBattle();
  for (int i = 0; i < 200; ++i) SpawnKind(kEnemyKinds[i % std::size(kEnemyKinds)], {0, 0.5f, -15});
  RunFrames();
  FrameDrawList list;
  FillFrameDrawList(list);
  // 200 enemies within 70 calls means that enemies must share draw calls. The triangle limit
  // leaves 85,000 / 200 = 425 for each enemy, the rest of the scene included.
  EXPECT_LE(list.drawCalls(), 70);
  EXPECT_LE(list.triangles(), 85'000);
}

TEST_F(BattlefieldTest, EveryIconMovesWhileTheGameIsPaused) {
  Time::SetScale(0);
  for (const auto& kind : kEnemyKinds) {
    SCOPED_TRACE(kind.name);
    SceneObject& icon = NewCanvasChild();
    Resources::Load<ObjectTemplate>(fmt::format("Enemies/{}_IconRender", kind.name))->Instantiate(&icon);
    const ViewDrawList before = Preview(icon);
    RunFrames(10);
    // The first instance must have moved although game time stands still, so icons cannot depend
    // on scaled time.
    EXPECT_NE(Preview(icon).instances.at(0).rows, before.instances.at(0).rows);
    // Preview reads the first view of the list, so this icon has to go before the next one is
    // made.
    icon.DestroyImmediate();
  }
}

TEST_F(BattlefieldTest, TheCommanderTakesHisPostAndSalutesATap) {
  StartUnarmedBattle();
  const Animator& onTheWall = *wall().object().Find("CommanderIngame")->Get<Animator>();
  EXPECT_TRUE(RunUntil([&] { return onTheWall.stateName() == "Charge"; }, 2));

  Animator& inTheMenu = Content::AddCommanderPreview(NewCanvasChild()).animator;
  inTheMenu.SetTrigger("tap");
  RunFrames();
  EXPECT_NE(inTheMenu.stateName(), "Idle");
  EXPECT_TRUE(RunUntil([&] { return inTheMenu.stateName() == "Idle"; }, 2));
}

}  // namespace
