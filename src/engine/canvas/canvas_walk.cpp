#include "engine/canvas/canvas_walk.h"

#include <optional>

#include "engine/canvas/canvas.h"
#include "engine/canvas/controls.h"
#include "engine/canvas/layout.h"
#include "engine/core/platform.h"
#include "engine/core/scene_object.h"

inline namespace Engine {
namespace {

constexpr float kInvisibleAlpha = 1.0f / 512;
// How far, in canvas units, badges and glows may stick out of a list's item without being culled with it.
constexpr float kItemOverhang = 100;

template <class T>
const T* Enabled(const SceneObject& object) {
  const T* component = object.Get<T>();
  return component && component->enabled() ? component : nullptr;
}

// The walk carries its own flat transform and never asks for a world matrix. Those stay stale, so moving a
// long list does not even visit its items.
Affine Below(const Affine& parent, const SceneObject& object) {
  const PoseOffset& offset = object.poseOffset();
  const Vec2 position = object.localPosition() + offset.move;
  const Vec2 scale = object.localScale() * offset.scale;
  if (object.localRotation().w == 1 && offset.turn.w == 1) {
    return {parent.x * scale.x, parent.y * scale.y, parent(position)};
  }
  const Quat rotation = object.localRotation() * offset.turn;
  return parent * Affine{Vec2(rotation * kRight) * scale.x, Vec2(rotation * kUp) * scale.y, position};
}

bool HidesScreen(const PlacedGraphic& placed, const Rect& screen) {
  return placed.alpha * placed.graphic->color.a >= 1 && placed.toScreen.upright() &&
         placed.clip.Encloses(screen) && placed.graphic->Hides(placed.toScreen.Inverse().BoundsOf(screen));
}

class Walk {
 public:
  enum class Purpose { Drawing, Raycast };

  Walk(Purpose purpose, const Rect& area, std::vector<PlacedGraphic>& found)
      : purpose_(purpose), area_(area), found_(found) {}

  // In drawing, the last of those found that hides the whole screen.
  std::optional<std::size_t> cover() const { return cover_; }

  void Run() {
    found_.clear();
    cover_.reset();
    for (const Canvas* canvas : Canvas::InDrawingOrder()) {
      Branch branch{{.clip = area_, .canvasScale = canvas->scaleFactor()}};
      if (Descend(canvas->object(), branch)) Visit(canvas->object(), branch);
    }
  }

 private:
  struct Branch {
    PlacedGraphic placed;
    bool hasRaycaster = false;
    const RectTransform* scrollContent = nullptr;
  };

  // Enters every object from the scene's root down to this one.
  bool Descend(const SceneObject& object, Branch& branch) const {
    return (!object.parent() || Descend(*object.parent(), branch)) && Enter(object, branch);
  }

  // Applies the object to its branch; false when nothing in that can matter.
  bool Enter(const SceneObject& object, Branch& branch) const {
    branch.placed.toScreen = Below(branch.placed.toScreen, object);
    if (branch.placed.toScreen.collapsed()) return false;
    if (const auto* canvas = object.Get<Canvas>()) {
      if (!canvas->enabled()) return false;
      if (Enabled<GraphicRaycaster>(object)) branch.hasRaycaster = true;
    }
    const auto* group = Enabled<CanvasGroup>(object);
    if (!group) return true;
    branch.placed.alpha *= Clamp01(group->alpha);
    return purpose_ == Purpose::Raycast ? group->blocksRaycasts : branch.placed.alpha > kInvisibleAlpha;
  }

  void Visit(const SceneObject& object, Branch& branch) {
    const auto* rect = object.Get<RectTransform>();
    if (rect) Collect(*rect, branch);
    if (object.children().empty()) return;

    if (rect && Enabled<RectMask>(object)) {
      branch.placed.clip = branch.placed.VisiblePartOf(rect->rect());
      if (branch.placed.clip.empty()) return;
      if (const auto* view = object.Get<ScrollView>()) branch.scrollContent = view->content;
    }

    const bool isList = rect && (rect->layoutGroup() || rect == branch.scrollContent);
    const Rect window = isList ? branch.placed.toScreen.Inverse().BoundsOf(branch.placed.clip) : Rect{};
    for (const SceneObject* child : object.children()) {
      if (!child->activeSelf() || (isList && LiesOutside(*child, window))) continue;
      if (const auto* canvas = child->Get<Canvas>(); canvas && canvas->overrideSorting) continue;
      if (Branch below = branch; Enter(*child, below)) Visit(*child, below);
    }
  }

  void Collect(const RectTransform& rect, Branch& branch) {
    for (const Graphic* graphic : rect.graphics()) {
      const bool wanted = purpose_ == Purpose::Raycast ? graphic->raycastTarget && branch.hasRaycaster
                                                       : graphic->color.a > kInvisibleAlpha;
      if (!wanted || !graphic->enabled()) continue;
      branch.placed.graphic = graphic;
      found_.push_back(branch.placed);
      // Asked while the graphic is still at hand, rather than of each found one again after the walk.
      if (purpose_ == Purpose::Drawing && HidesScreen(branch.placed, screen_)) cover_ = found_.size() - 1;
    }
  }

  // `window` is in the space of the item's parent.
  static bool LiesOutside(const SceneObject& item, const Rect& window) {
    const auto* rect = item.Get<RectTransform>();
    if (!rect || (rect->layoutGroup() && rect->layoutGroup()->overflows())) return false;
    return !Below({}, item).BoundsOf(rect->rect().Grown(kItemOverhang)).Overlaps(window);
  }

  Purpose purpose_;
  Rect area_;
  std::vector<PlacedGraphic>& found_;
  // Slightly less than the screen, so that rounding does not matter.
  Rect screen_ = WholeScreen().Grown(-0.25f);
  std::optional<std::size_t> cover_;
};

}  // namespace

Rect WholeScreen() { return {{0, 0}, {std::max(Screen::Width(), 1), std::max(Screen::Height(), 1)}}; }

bool CollectVisibleGraphics(std::vector<PlacedGraphic>& graphics) {
  Walk walk(Walk::Purpose::Drawing, WholeScreen(), graphics);
  walk.Run();
  // What lies behind the cover is left out.
  if (!walk.cover()) return false;
  graphics.erase(graphics.begin(), graphics.begin() + static_cast<std::ptrdiff_t>(*walk.cover()));
  return true;
}

void CollectRaycastTargets(std::vector<PlacedGraphic>& graphics, const Rect& area) {
  Walk(Walk::Purpose::Raycast, area.Intersection(WholeScreen()), graphics).Run();
}

}  // namespace Engine
