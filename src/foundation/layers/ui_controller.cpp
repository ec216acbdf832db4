/*
 * Keeps the host object and the sorted list of layers. Adding or removing a layer sorts the list
 * again, and that sort also hands each canvas its sorting order. StartRoutine and NewLayer go
 * through the host and need it to exist, while the list works without it.
 */
#include "foundation/layers/ui_controller.h"

#include "foundation/layers/ui_utility.h"

namespace Ostrel::Utils::UIController {
namespace {

LayerList<UILayer>& Listed() { return LayerList<UILayer>::Current(); }

Camera& AddUICamera(SceneObject& holder) {
  auto& camera = holder.AddChild("UI Camera").Add<Camera>();
  camera.backgroundColor = Color::Black();
  camera.clear = Camera::Clear::DepthOnly;
  camera.depth = 100;
  camera.fieldOfView = 50;
  return camera;
}

}  // namespace

void Create() {
  UIUtility::CreateEventSystem();
  UIUtility::AdjustDragThreshold(false);
  CreateHostObject();
}

void CreateHostObject() {
  if (exists()) return;

  SceneObject& holder = SceneObject::Create("UI Controller");
  holder.layer = UIUtility::GetUILayer();
  holder.KeepAcrossLoads();
  auto& created = holder.Add<UIControllerHost>();
  created.uiCamera = AddUICamera(holder);
  created.audioListener = created.uiCamera->object().Add<AudioListener>();
  created.adhocLayerRoot = holder.AddChild("Adhoc");
  // Assigned after the camera, the audio listener and the ad hoc root, so code that finds the host
  // through this finds them set too.
  InstanceOf<UIControllerHost>() = created;
}

UIControllerHost* host() { return InstanceOf<UIControllerHost>(); }

SceneObject* hostObject() { return exists() ? &host()->object() : nullptr; }

void SetCameraFOV(float fieldOfView) {
  if (exists()) host()->uiCamera->fieldOfView = fieldOfView;
}

void EnableAudioListener(bool active) {
  if (exists() && host()->audioListener) host()->audioListener->SetEnabled(active);
}

RoutineHandle StartRoutine(Routine routine) { return Ref(host())->StartRoutine(std::move(routine)); }

void AddLayer(UILayer* layer) {
  if (!layer) return;
  Listed().Add(*layer);
  SortLayers();
}

void RemoveLayer(UILayer* layer, bool destroy) {
  if (!layer) return;
  Listed().Remove(*layer);
  SortLayers();
  // UILayer::OnDestroy calls this again with `destroy` false, which finds nothing left to erase.
  if (destroy) layer->object().Destroy();
}

void SortLayers() {
  // The sort reads `order` through each entry, so null entries have to go first.
  Listed().Purge();
  // Stable, so layers of equal order keep their sequence, and one just added lands after its
  // equals.
  std::ranges::stable_sort(Listed().entries, {}, [](const UILayer* layer) { return layer->order; });
  for (int position = 0; UILayer * layer : Listed().entries) {
    // Orders 5, 10 and 10 give the canvases 0, 1 and 2. If the second is fixed it gets 10, and the
    // third still gets 2.
    if (layer->canvas) layer->canvas->sortingOrder = layer->fixedOrder ? layer->order : position;
    ++position;
  }
}

UILayer& NewLayer(std::string layerName, int sortOrder, Canvas::RenderMode renderMode, bool show) {
  // Inactive while it is put together, so that the layer initialises with its name and order in place.
  SceneObject& root = Ref(host())->adhocLayerRoot->AddChild(layerName);
  root.SetActive(false);
  root.Add<Canvas>();
  root.Add<CanvasScaler>();
  auto& layer = root.Add<UILayer>();
  layer.layerName = std::move(layerName);
  layer.order = sortOrder;
  layer.renderMode = renderMode;
  layer.visibleAtStart = show;
  root.SetActive(true);
  return layer;
}

UILayer* GetLayer(const SceneObject& rootObject) {
  // Compares addresses, so another object with the same name does not match.
  return Listed().FindByObject([&](const SceneObject& object) { return &object == &rootObject; });
}

}  // namespace Ostrel::Utils::UIController
