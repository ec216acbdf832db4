/*
 * Prepares a scene for an interface: a camera, a single event system, a drag threshold that suits
 * the screen, and rectangles that cover their parents. The functions hold no state; they look up
 * what the scenes contain and act on that, so the creating ones add nothing while an earlier
 * result can be found.
 */
#include "foundation/layers/ui_utility.h"

#include "engine/canvas/event_system.h"
#include "engine/canvas/rect_transform.h"
#include "engine/core.h"
#include "engine/render/camera.h"
#include "foundation/text/rounding.h"

namespace Ostrel::Utils::UIUtility {

Camera* CreateMainCamera() {
  return Scenes::FindFirst<Camera>() ? nullptr : &SceneObject::Create("Main Camera").Add<Camera>();
}

void CreateEventSystem() {
  if (Scenes::FindFirst<EventSystem>()) return;
  SceneObject& holder = SceneObject::Create("EventSystem");
  holder.Add<EventSystem>();
  holder.KeepAcrossLoads();
}

void RemoveObsoleteEventSystems() {
  const std::vector<EventSystem*> systems = Scenes::FindAll<EventSystem>();
  for (std::size_t i = 1; i < systems.size(); ++i) systems[i]->object().Destroy();
}

void AdjustDragThreshold(bool extraSensitive) {
  constexpr int kSensitiveThreshold = 2;
  constexpr int kBaseThreshold = 5;
  constexpr float kBaseDpi = 160;
  EventSystem* system = EventSystem::Current();
  if (!system) return;

  const float dpi = Screen::Dpi();
  // At 320 dpi this gives 320 * 5 / 160 = 10 pixels; at 80 dpi it gives 2, which the maximum below
  // raises to 5. A dpi that is not finite counts as 0 and so also ends at 5.
  const int scaled = std::isfinite(dpi) ? TruncateToInt(dpi * kBaseThreshold / kBaseDpi) : 0;
  system->pixelDragThreshold = extraSensitive ? kSensitiveThreshold : std::max(scaled, kBaseThreshold);
  Log::Info("UI drag threshold set to {0} ({1} dpi)", system->pixelDragThreshold, dpi);
}

SceneObject* LoadUIScene(std::string_view sceneName, std::string_view rootName) {
  Scenes::Load(sceneName);
  SceneObject* root = Scenes::FindObject(fmt::format("/{}", rootName));
  if (!root) Log::Error("UI error: Missing object named {0} in scene {1}", rootName, sceneName);
  return root;
}

int GetUILayer() { return Layers::kUI; }

void FillParent(SceneObject& object) {
  auto* rect = object.Get<RectTransform>();
  if (!rect) return;
  rect->SetAnchors(Anchor::kBottomLeft, Anchor::kTopRight);
  // With the anchors on the parent's corners, zero offsets make the rectangle match the parent and
  // follow its size.
  rect->SetOffsets({}, {});
  object.SetLocalScale(1);
}

}  // namespace Ostrel::Utils::UIUtility
