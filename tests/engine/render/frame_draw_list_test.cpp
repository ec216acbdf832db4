/*
 * Fills draw lists from small scenes and checks what reaches them: which views are drawn, how
 * instances are grouped into batches, and in what order the batches come. The fixture's camera
 * stands at the origin looking along +z, and cubes are placed before it. Effects and canvases need
 * frames to be run before the list is filled, while plain meshes are picked up at once.
 */
#include "engine/render/frame_draw_list.h"

#include "engine/canvas.h"
#include "engine/render/debug_draw.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "support/world_test.h"

namespace {

class FrameDrawListTest : public WorldTest {
 protected:
  static constexpr Vec3 kInView{0, 0, 10};

  MeshRenderer& AddCube(Vec3 position, SceneObject* parent = nullptr) {
    SceneObject& object = parent ? parent->AddChild("Cube") : SceneObject::Create("Cube");
    object.SetLocalPosition(position);
    return object.Add<MeshRenderer>(cube_);
  }

  // Refills the same list and returns a reference to it, so a result held from an earlier call
  // shows the later contents.
  const FrameDrawList& Fill() {
    FillFrameDrawList(list_);
    return list_;
  }

  Camera& camera_ = SceneObject::Create("Camera").Add<Camera>();
  Asset<Mesh> cube_ = MakeAsset(MeshBuilder().Box(Vec3(1), Color::White()).Build());
  FrameDrawList list_;
};

TEST_F(FrameDrawListTest, EqualMeshesShareACallAndTheUnseenCostNothing) {
  // The blend differs from cube to cube but belongs to the instance, so it does not split the
  // batch.
  for (int i = 0; i < 50; ++i) AddCube(kInView).properties.damageBlend = i % 2;
  // From here on each cube is left out for a reason of its own: behind the camera, off to the
  // side, disabled, fully transparent, or on a layer that the camera masks out.
  AddCube(-kInView);
  AddCube({30, 0, 10});
  AddCube(kInView).SetEnabled(false);
  AddCube(kInView).properties.tint.a = 0;
  AddCube(kInView).object().layer = Layers::Named("Hidden");
  camera_.cullingMask = ~Layers::MaskOf("Hidden");

  EXPECT_EQ(Fill().drawCalls(), 1);
  EXPECT_EQ(list_.triangles(), 50 * 12);
  Graphics::SetSupportsInstancing(false);
  // Without instancing each of the 50 visible cubes costs a call.
  EXPECT_EQ(Fill().drawCalls(), 50);
}

TEST_F(FrameDrawListTest, EachBatchHoldsItsInstancesInTheOrderTheyCame) {
  // Two meshes in turn, so that the instances have to be regrouped; each is known by its x.
  const Asset<Mesh> other = MakeAsset(MeshBuilder().Box(Vec3(2), Color::White()).Build());
  for (int i = 0; i < 7; ++i) {
    MeshRenderer& renderer = AddCube(kInView + Vec3(0.1f * static_cast<float>(i), 0, 0));
    // Cubes 1 and 4 get the other mesh, which leaves five instances in the first batch and puts
    // the second batch at index 5.
    if (i % 3 == 1) renderer.mesh = other;
  }

  // The second time round the buffers are those of the first.
  for (int fill = 0; fill < 2; ++fill) {
    const ViewDrawList& view = Fill().views.at(0);
    ASSERT_EQ(view.batches.size(), 2u);
    EXPECT_EQ(view.batches[0].mesh, cube_);
    EXPECT_EQ(view.batches[1].mesh, other);
    EXPECT_EQ(view.batches[1].firstInstance, 5u);
    EXPECT_EQ(view.batches[1].instanceCount, 2u);
    std::vector<int> order;
    for (const ViewDrawList::Instance& instance : view.instances) {
      // The last column of the matrix's first row is the x position, 0.1 * i, so ten times it,
      // rounded, gives back i.
      order.push_back(static_cast<int>(std::lround(instance.rows[0].w * 10)));
    }
    EXPECT_EQ(order, (std::vector<int>{0, 2, 3, 5, 6, 1, 4}));
  }
}

TEST_F(FrameDrawListTest, SeeThroughMeshesFollowTheOpaqueInTheirOrder) {
  // The additive cube is added first and the opaque one last, so the order of the batches cannot
  // come from the order of creation.
  AddCube(kInView).material = Material::Additive();
  // A material of the renderer's own, so changing it leaves other cubes alone and its address
  // identifies the batch.
  Material& shadow = *AddCube(kInView).OwnMaterial();
  shadow = {.blend = Blend::Alpha, .order = -1};
  SetMeshOpacity(AddCube(kInView).object(), 0.5f);
  AddCube(kInView);

  const auto& batches = Fill().views.at(0).batches;
  ASSERT_EQ(batches.size(), 4u);
  EXPECT_TRUE(batches[0].opaque());
  EXPECT_EQ(batches[1].material.get(), &shadow);
  EXPECT_TRUE(batches[2].fading);
  EXPECT_EQ(batches[3].material, Material::Additive());
}

TEST_F(FrameDrawListTest, AllParticlesShareOneCallAndLooseMeshesLastAFrame) {
  for (const Blend blend : {Blend::Additive, Blend::Alpha, Blend::Additive}) {
    SceneObject& object = SceneObject::Create("Burst");
    object.SetPosition(kInView);
    object.Add<ParticleSystem>(MakeAsset(ParticleEffect{.blend = blend, .burst = 10}));
  }
  RunFrames();
  DebugDraw::WireCube(kInView, Vec3(2));
  EXPECT_EQ(Fill().drawCalls(), 2);
  // Each of the 30 particles is a quad of 2 triangles, and each of the wire cube's 12 edges is a
  // box of 12.
  EXPECT_EQ(list_.triangles(), 30 * 2 + 12 * 12);

  RunFrames();
  EXPECT_EQ(Fill().drawCalls(), 1);
}

TEST_F(FrameDrawListTest, APreviewIsDrawnAloneAndOnlyWhileTheCanvasShowsIt) {
  SceneObject& subject = SceneObject::Create("Preview");
  subject.SetPosition({0, 0, 5});
  subject.SetLocalScale(0.01f);
  // The subject's scale brings this cube to z = 5 + 0.01 * 10 = 5.1, in front of the main camera
  // too, which must nevertheless leave it out.
  AddCube(kInView, &subject).object().SetPoseOffset({.move = kForward});
  AddCube(kInView);
  auto& preview = subject.AddChild("Camera").Add<Camera>();
  preview.subject = subject;
  preview.targetTexture = std::make_shared<RenderTexture>(64, 64);
  RunFrames();
  // No image shows the texture yet, so the preview gets no view.
  ASSERT_EQ(Fill().views.size(), 1u);
  EXPECT_EQ(list_.views[0].instances.size(), 1u);

  SceneObject& canvas = SceneObject::Create("Canvas");
  canvas.Add<Canvas>();
  auto& cover = canvas.AddChild("Cover").Add<Image>();
  // A solid image across the whole canvas hides the world, so the main camera's view drops out and
  // the preview's is the one left.
  cover.solid = true;
  cover.rectTransform().SetAnchors({0, 0}, {1, 1});
  canvas.AddChild("Picture").Add<RawImage>().texture = preview.targetTexture;
  RunFrames();
  ASSERT_EQ(Fill().views.size(), 1u);
  EXPECT_EQ(list_.views[0].target, preview.targetTexture);
  ASSERT_EQ(list_.views[0].instances.size(), 1u);
  // The matrix is relative to the subject: neither its scale of 0.01 nor its z of 5 appears, just
  // the cube's own 10 and the pose offset of 1.
  EXPECT_EQ(list_.views[0].instances[0].rows[2], Vec4(0, 0, 1, kInView.z + 1));
}

}  // namespace
