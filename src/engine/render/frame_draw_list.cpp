/*
 * Gathers a frame from the world's RenderSystem into plain lists. The canvas is filled first,
 * because it decides which cameras are needed: those to the screen unless it is covered, and those
 * into textures that it shows. Each chosen camera then gets a view, for which FrameFiller sorts
 * out the renderers it sees, passes meshes to the MeshBatcher and turns effects into quads.
 * Previewed renderers must be marked before any view is filled, since every view tests the marks.
 */
#include "engine/render/frame_draw_list.h"

#include <algorithm>

#include "engine/render/effect_quads.h"
#include "engine/render/mesh_batcher.h"
#include "engine/render/render_system.h"
#include "engine/render/viewpoint.h"

inline namespace Engine {

// World state only so that its buffers last from one frame to the next.
class FrameFiller {
 public:
  void Fill(FrameDrawList& list) {
    list.width = Screen::Width();
    list.height = Screen::Height();
    list.instancing = system_.supportsInstancing;
    FillCanvasDrawList(list.canvas);

    MarkPreviewedRenderers();
    const std::vector<const Camera*> cameras = CamerasSeenWith(list.canvas);
    // Views that remain keep their buffers and old content, so FillView has to replace all of it.
    list.views.resize(cameras.size());
    for (std::size_t i = 0; i < cameras.size(); ++i) FillView(*cameras[i], list.views[i]);
  }

 private:
  void MarkPreviewedRenderers() {
    // A new number makes the marks of earlier fills stale, so none need clearing.
    ++fills_;
    system_.cameras.ForEach([&](const Camera& camera) {
      // The camera itself isn't tested: a subject stays hidden from other cameras even while its
      // own is disabled.
      if (!camera.subject || !camera.subject->activeInScene()) return;
      for (Renderer* renderer : camera.subject->GetAllInChildren<Renderer>()) renderer->previewedIn_ = fills_;
    });
  }

  std::vector<const Camera*> CamerasSeenWith(const CanvasDrawList& canvas) {
    std::vector<const Camera*> cameras;
    system_.cameras.ForEach([&](const Camera& camera) {
      const auto showsTarget = [&](const CanvasDrawList::Batch& batch) {
        // A camera with a subject but no target matches no batch and is left out.
        return batch.texture && batch.texture == camera.targetTexture.get();
      };
      if (!camera.isActiveAndEnabled()) return;
      if (camera.drawsToScreen() ? !canvas.coversScreen : std::ranges::any_of(canvas.batches, showsTarget)) {
        cameras.push_back(&camera);
      }
    });
    // False sorts before true, so textures are ready before the screen that shows them. Cameras of
    // equal depth keep the order of the list.
    std::ranges::stable_sort(
        cameras, {}, [](const Camera* camera) { return std::pair(camera->drawsToScreen(), camera->depth); });
    return cameras;
  }

  void FillView(const Camera& camera, ViewDrawList& view) {
    const Viewpoint viewpoint(camera);
    view.target = camera.targetTexture;
    view.clearColor =
        camera.clear == Camera::Clear::Color ? std::optional(camera.backgroundColor) : std::nullopt;
    view.viewProjection = viewpoint.ViewProjection();
    view.eye = viewpoint.eye;
    view.lighting = camera.lighting;

    const SceneObject* subject = camera.subject;
    const auto sees = [&](const Renderer& renderer) {
      if (!(camera.cullingMask & Layers::MaskOf(renderer.object().layer))) return false;
      // The mark alone hides a renderer from ordinary cameras. A preview also asks whether it lies
      // below its own subject, since the mark doesn't tell which camera set it.
      const bool previewed = renderer.previewedIn_ == fills_;
      return subject ? previewed && renderer.object().IsWithin(*subject) : !previewed;
    };

    batcher_.Begin(viewpoint);
    system_.meshRenderers.ForEach([&](const MeshRenderer& renderer) {
      if (!renderer.mesh || !renderer.material || !sees(renderer)) return;
      const SceneObject& object = renderer.object();
      if (subject) {
        batcher_.Add(renderer.mesh, renderer.material, MatrixWithin(object, *subject), renderer.properties);
      } else {
        batcher_.Add(renderer.mesh, renderer.material, object.worldMatrix(), renderer.properties);
      }
    });
    // Loose meshes belong to no object, so they count as being on the default layer and appear in
    // no preview.
    if (!subject && (camera.cullingMask & Layers::MaskOf(Layers::kDefault))) AddLooseMeshes();
    batcher_.End(view);

    view.effects.clear();
    EffectQuads quads(viewpoint, subject, view.effects);
    // Light goes on last, so that fire shows through its own smoke. One walk of each list puts the light
    // aside, since a long list costs more to read again than the few it lights.
    litTrails_.clear();
    litSystems_.clear();
    // The order on screen is smoke trails, smoke particles, lit trails, lit particles. Each list
    // is emptied of light here and that light is added after both walks.
    system_.trails.ForEach([&](const TrailRenderer& trail) {
      if (!sees(trail)) return;
      if (trail.blend == Blend::Additive) {
        litTrails_.push_back(&trail);
      } else {
        quads.Add(trail);
      }
    });
    system_.particleSystems.ForEach([&](const ParticleSystem& system) {
      if (system.particleCount() == 0 || !system.effect || !sees(system)) return;
      if (system.effect->blend == Blend::Additive) {
        litSystems_.push_back(&system);
      } else {
        quads.Add(system);
      }
    });
    for (const TrailRenderer* trail : litTrails_) quads.Add(*trail);
    for (const ParticleSystem* system : litSystems_) quads.Add(*system);
    // Kept for their memory only: no pointer outlives the fill.
    litTrails_.clear();
    litSystems_.clear();
  }

  void AddLooseMeshes() {
    for (const RenderSystem::LooseMeshes& loose : system_.looseMeshes) {
      // All loose meshes share one array of transforms, of which each entry owns a run.
      for (const Mat4& transform : std::span(system_.looseTransforms).subspan(loose.first, loose.count)) {
        batcher_.Add(loose.mesh, loose.material, transform, {.tint = loose.tint});
      }
    }
  }

  RenderSystem& system_ = WorldState<RenderSystem>();
  MeshBatcher batcher_;
  // The additive effects of the view being filled, empty between fills.
  std::vector<const TrailRenderer*> litTrails_;
  std::vector<const ParticleSystem*> litSystems_;
  std::uint64_t fills_ = 0;
};

// Without instancing, each instance costs a call of its own. With 2 canvas batches and one view of
// 3 batches, 10 instances and some effects, that makes 2 + 10 + 1 = 13 calls instead of 2 + 3 + 1
// = 6.
int FrameDrawList::drawCalls() const {
  std::size_t calls = canvas.batches.size();
  for (const ViewDrawList& view : views) {
    calls += (instancing ? view.batches.size() : view.instances.size()) + !view.effects.empty();
  }
  return static_cast<int>(calls);
}

int FrameDrawList::triangles() const {
  std::size_t count = canvas.indices.size() / 3;
  for (const ViewDrawList& view : views) {
    // A mesh of 36 indices drawn 5 times counts as 60 triangles; an effect quad counts as 2.
    for (const ViewDrawList::Batch& batch : view.batches)
      count += batch.mesh->indices.size() / 3 * batch.instanceCount;
    count += view.effects.size() * 2;
  }
  return static_cast<int>(count);
}

void FillFrameDrawList(FrameDrawList& list) { WorldState<FrameFiller>().Fill(list); }

}  // namespace Engine
