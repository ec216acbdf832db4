// What the managers of projectiles and of lingering effects share: one pool of bare carriers, which hold the
// rules, and for each kind a pool of the graphics that a carrier wears. Both hand out what was returned last.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "battle/battle_types.h"
#include "battle/effects/shot_layers.h"
#include "engine/core.h"
#include "foundation/assets/buckets.h"

// A carrier has `graphicController`, `kind()`, `graphicsDelay()` and `OnPooled()`; a graphic has
// `OnWillExitPlay(delay)`.
template <class Carrier, class Graphic, class Kind>
class CarrierPool : public Component {
 public:
  // Unless `instant`, the graphics stay for a while where the carrier ended.
  void ReturnToPool(Carrier& carrier, bool instant) {
    if (Graphic* graphic = carrier.graphicController) {
      ReturnVFXToPool(carrier.kind(), *graphic, instant ? 0 : carrier.graphicsDelay());
    }
    carrier.object().SetParent(pool_, Keep::LocalPose);
    carrier.object().layer = layer_;
    carrier.OnPooled();
    pooled_.push_back(carrier);
    std::erase(active_, &carrier);
  }

  void PreAllocateVFX(Kind type, int amount) {
    const std::string name(EnumName(type));
    const Asset<ObjectTemplate> prefab = bucket_ ? bucket_->Get(name) : nullptr;
    if (!prefab) return Log::Error("{}{}", texts_.missingTemplate, name);

    for (int i = 0; i < amount; ++i) {
      if (auto* graphic = prefab->Instantiate(pool_).template Get<Graphic>()) {
        GetVFXPoolList(type).push_back(graphic);
      } else {
        Log::Error("{}{}", texts_.missingController, name);
      }
    }
  }

  std::vector<Ref<Graphic>>& GetVFXPoolList(Kind type) { return vfxPool_[type]; }

  void ReturnVFXToPool(Kind type, Graphic& graphic, float delay) {
    graphic.OnWillExitPlay(delay);
    graphic.object().SetParent(&object());
    StartRoutine(WaitAndDo(delay, [this, type, ended = Ref(&graphic)] {
      ended->object().SetActive(false);
      ended->object().SetParent(pool_, Keep::LocalPose);
      GetVFXPoolList(type).push_back(ended);
    }));
  }

  static Routine WaitAndDo(float delay, std::function<void()> action) {
    if (delay > 0) co_await Seconds(delay);
    action();
  }

 protected:
  struct Texts {
    std::string_view bucketPath;
    std::string_view missingTemplate;  // this and the next are followed by the kind's name
    std::string_view missingController;
  };

  explicit CarrierPool(Texts texts) : texts_(texts) {}

  void OnCreate() override {
    pool_ = object().AddChild("Pool");
    pool_->SetActive(false);
    layer_ = ShotLayers::Everywhere();
    bucket_ = Resources::Load<Ostrel::Utils::PrefabBucket>(texts_.bucketPath);
    if (!bucket_) Log::Error("Failed to load bucket: {}", texts_.bucketPath);
  }

  SceneObject& AddCarrierObject(std::string name) { return pool_->AddChild(std::move(name)); }

  // There must be a free carrier.
  Carrier& TakeCarrier() {
    Carrier& carrier = *pooled_.back();
    pooled_.pop_back();
    active_.push_back(carrier);
    carrier.object().SetParent(&object(), Keep::LocalPose);
    return carrier;
  }

  // Null, after an error, for a kind without a usable template: its carrier then works unseen.
  Graphic* TakeGraphic(Kind type) {
    auto& free = GetVFXPoolList(type);
    if (free.empty()) PreAllocateVFX(type, kGraphicsBatch);
    if (free.empty()) return nullptr;

    Graphic* graphic = free.back();
    free.pop_back();
    return graphic;
  }

  // Graphics that are still fading out survive, and join the new lists when their time is up.
  void Reset() {
    while (!active_.empty()) ReturnToPool(*active_.back(), true);
    pooled_.clear();
    vfxPool_.clear();
    for (SceneObject* child : pool_->children()) child->Destroy();
  }

  std::vector<Ref<Carrier>> pooled_;
  std::vector<Ref<Carrier>> active_;

 private:
  static constexpr int kGraphicsBatch = 5;

  Texts texts_;
  Asset<Ostrel::Utils::PrefabBucket> bucket_;
  Ref<SceneObject> pool_;
  std::map<Kind, std::vector<Ref<Graphic>>> vfxPool_;
  int layer_ = 0;
};

// Whether a timer that sums fixed steps has reached `limit`. The sum falls a hair short of round figures,
// which would cost a step, and give a cloud one tick too many.
constexpr bool HasReached(float timer, float limit) { return limit <= timer + 1e-4f; }

// Hangs graphics on their carrier. They stay hidden until they enter play, so no trail starts from where the
// carrier was last used.
inline void AttachGraphics(SceneObject& graphics, SceneObject& carrier) {
  graphics.SetActive(false);
  graphics.SetParent(&carrier, Keep::LocalPose);
  graphics.SetLocalPosition(Vec3(0));
  graphics.SetLocalRotation(Quat(1, 0, 0, 0));
  graphics.SetLocalScale(1);
}
