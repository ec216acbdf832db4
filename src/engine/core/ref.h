// Weak handles: how anything holds on to something that can be destroyed under it.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

inline namespace Engine {

// A slot in the current world's table, and the generation that the slot had when it was handed out.
struct Handle {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool operator==(const Handle&) const = default;
};

// The generations of a world's slots. Releasing a slot advances its generation, which ends every handle to
// it.
class HandleTable {
 public:
  Handle Acquire();
  void Release(Handle handle);

  // False for every handle while there is no world.
  static bool IsAlive(Handle handle) {
    return current_ && handle.slot < current_->generations_.size() &&
           current_->generations_[handle.slot] == handle.generation;
  }

 private:
  friend class Tracked;
  friend class World;

  inline static HandleTable* current_ = nullptr;
  std::vector<std::uint32_t> generations_;  // from 1, so that a default Handle is never alive
  std::vector<std::uint32_t> free_;
};

// The base of whatever a Ref can point at and whatever can own an event subscription: scene objects,
// components, and any plain class that wants the same safety. Needs a current world.
class Tracked {
 public:
  Tracked();
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  virtual ~Tracked();

  Handle handle() const { return handle_; }

 protected:
  // Makes every Ref to this read as none, ahead of the destructor.
  void ReleaseHandle();

 private:
  Handle handle_;
};

[[noreturn]] void ThrowEmptyRef();

// A pointer that reads as null once its target is destroyed. It converts to and from T*, so it is tested,
// compared and passed like one; going through an empty Ref throws, which ends only the current call.
//
// T may be an interface, as long as the object behind it is Tracked.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : target_(target) {
    if (target) handle_ = HandleOf(*target);
  }

  template <class U>
  requires std::derived_from<U, Tracked> && std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}

  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

  T* get() const { return HandleTable::IsAlive(handle_) ? target_ : nullptr; }
  operator T*() const { return get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    if (!HandleTable::IsAlive(handle_)) ThrowEmptyRef();
    return *target_;
  }

 private:
  template <class U>
  static Handle HandleOf(const U& target) {
    if constexpr (std::derived_from<U, Tracked>) {
      return static_cast<const Tracked&>(target).handle();
    } else {
      return dynamic_cast<const Tracked&>(target).handle();
    }
  }

  T* target_ = nullptr;
  Handle handle_;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine

// Ref and pointer convert both ways; naming the common type lets the range algorithms compare the two.
template <class T>
struct std::common_type<Ref<T>, T*> {
  using type = T*;
};
template <class T>
struct std::common_type<T*, Ref<T>> {
  using type = T*;
};
