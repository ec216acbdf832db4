/*
 * Tells the components of two objects when their colliders begin to touch. Colliders join the
 * world's TriggerSystem when enabled and leave it when disabled. In each Contacts phase the system
 * gathers boxes, sweeps them along z, and compares the sorted contacts with those of the step
 * before, so a lasting contact is reported once. Layers do not touch until SetLayersTouch says so.
 */
#include "engine/physics/collider.h"

#include <bit>

#include "engine/core/layers.h"
#include "engine/core/scene_object.h"
#include "engine/core/world.h"

inline namespace Engine {

// Finds the touching pairs after each fixed step, and reports those that did not touch after the one before.
class TriggerSystem final : public System {
 public:
  void Add(Collider& collider) {
    // Each enabling gets a new number, from 1 up, so a collider that was switched off and on again
    // counts as new and its contacts are reported afresh.
    collider.life_ = ++lives_;
    colliders_.Add(collider, collider.place_);
  }

  void Remove(Collider& collider) {
    // 0 matches no recorded life, so contacts still being reported for this collider stop holding
    // at once.
    collider.life_ = 0;
    colliders_.Remove(collider.place_);
  }

  void SetTouch(int layer, int other, bool touch) {
    LayerMask& partners = partners_.at(layer);
    partners = touch ? partners | Layers::MaskOf(other) : partners & ~Layers::MaskOf(other);
  }

  void OnPhase(Phase phase) override {
    if (phase != Phase::Contacts) return;
    std::swap(contacts_, oldContacts_);
    GatherProxies();
    Sweep();

    for (const Contact& contact : contacts_) {
      // The search relies on the order in which Sweep left the list. Only the numbers of old
      // contacts are compared, since their pointers may be stale by now.
      if (std::ranges::binary_search(oldContacts_, contact.lives, {}, &Contact::lives)) continue;
      Notify(contact, *contact.older, *contact.newer);
      Notify(contact, *contact.newer, *contact.older);
    }
  }

 private:
  struct Proxy {
    Collider* collider;
    WorldShape shape;
    Vec3 min;
    Vec3 max;
    int layer;
  };

  struct Contact {
    std::pair<std::uint32_t, std::uint32_t> lives;
    Collider* older;  // not to be used after the step that found the contact
    Collider* newer;

    bool holds() const { return lives == std::pair(older->life_, newer->life_); }
  };

  // Leaves out the colliders that nothing present could touch, and orders the rest along z.
  // In one walk, so that each collider and its object are read once a step.
  void GatherProxies() {
    LayerMask present = 0;
    proxies_.clear();
    colliders_.ForEach([&](Collider& collider) {
      const int layer = collider.object().layer;
      present |= Layers::MaskOf(layer);
      if (!partners_[layer]) return;
      const WorldShape shape = collider.shape();
      const Bounds bounds = shape.bounds();
      // A not-a-number would break the ordering that the sort below needs.
      if (std::isnan(bounds.min().z)) return;
      proxies_.push_back({&collider, shape, bounds.min(), bounds.max(), layer});
    });
    // This has to wait for the end of the walk, when `present` covers every layer.
    std::erase_if(proxies_, [&](const Proxy& proxy) { return !(partners_[proxy.layer] & present); });

    order_.clear();
    for (std::size_t i = 0; i < proxies_.size(); ++i) order_.emplace_back(proxies_[i].min.z, i);
    std::ranges::sort(order_);
  }

  // Keeps the open intervals by layer, so that a crowd whose members do not touch each other costs nothing.
  void Sweep() {
    contacts_.clear();
    for (auto& open : openByLayer_) open.clear();

    for (const auto& [start, index] : order_) {
      const Proxy& proxy = proxies_[index];
      // Visits the set bits from the lowest up, since `layers & (layers - 1)` clears the lowest:
      // 0b1010 gives layer 1, then layer 3.
      for (LayerMask layers = partners_[proxy.layer]; layers; layers &= layers - 1) {
        auto& open = openByLayer_[std::countr_zero(layers)];
        // Starts come in rising order, so what ends before this one can meet nothing later either:
        // an interval ending at 3 goes when one starting at 4 arrives.
        std::erase_if(open, [&](const Proxy* other) { return other->max.z < proxy.min.z; });
        for (const Proxy* other : open) {
          if (other->min.x > proxy.max.x || proxy.min.x > other->max.x) continue;
          if (Overlap(proxy.shape, other->shape)) AddContact(proxy.collider, other->collider);
        }
      }
      // Opened only after its own search, so a proxy never meets itself and a pair is found once,
      // by whichever starts later.
      openByLayer_[proxy.layer].push_back(&proxy);
    }
    std::ranges::sort(contacts_, {}, &Contact::lives);
  }

  void AddContact(Collider* a, Collider* b) {
    // The older life goes first, so a pair has the same key in every step, whichever of the two
    // the sweep reached first.
    if (a->life_ > b->life_) std::swap(a, b);
    contacts_.push_back({{a->life_, b->life_}, a, b});
  }

  static void Notify(const Contact& contact, const Collider& own, Collider& other) {
    const auto& components = own.object().components();
    // The size and the lives are read anew for each component, because a callback may change the
    // list or disable a collider; in the latter case the remaining components are not told.
    for (std::size_t i = 0; i < components.size() && contact.holds(); ++i) {
      if (components[i]->isActiveAndEnabled()) Guarded([&] { components[i]->OnTriggerEnter(other); });
    }
  }

  ActiveList<Collider> colliders_;
  std::uint32_t lives_ = 0;
  std::array<LayerMask, Layers::kCount> partners_{};
  std::vector<Proxy> proxies_;
  std::vector<std::pair<float, std::size_t>> order_;
  std::array<std::vector<const Proxy*>, Layers::kCount> openByLayer_;
  std::vector<Contact> contacts_;
  std::vector<Contact> oldContacts_;
};

void Collider::OnEnable() { WorldState<TriggerSystem>().Add(*this); }
void Collider::OnDisable() { WorldState<TriggerSystem>().Remove(*this); }

WorldShape SphereCollider::shape() const {
  const Vec3 scale = glm::abs(object().shownScale());
  // A sphere stays a sphere under uneven scale and takes the largest: radius 0.5 at scale (1, -3,
  // 2) gives 1.5.
  return {.center = object().ToWorld(center), .radius = radius * std::max({scale.x, scale.y, scale.z})};
}

WorldShape BoxCollider::shape() const {
  // The extents are half sizes and stay positive under a mirroring scale: size 2 at scale -3 gives
  // 3.
  return {.center = object().ToWorld(center),
          .isBox = true,
          .extents = glm::abs(size * object().shownScale()) * 0.5f,
          .axes = glm::mat3_cast(object().shownRotation())};
}

// Both directions are set because Sweep looks only at the partners of the proxy that starts later
// along z, which may be either of the two.
void Triggers::SetLayersTouch(int layerA, int layerB, bool touch) {
  WorldState<TriggerSystem>().SetTouch(layerA, layerB, touch);
  WorldState<TriggerSystem>().SetTouch(layerB, layerA, touch);
}

}  // namespace Engine
