#include "engine/core/ref.h"

#include <stdexcept>

inline namespace Engine {

Handle HandleTable::Acquire() {
  if (free_.empty()) {
    generations_.push_back(1);
    return {static_cast<std::uint32_t>(generations_.size() - 1), 1};
  }
  const std::uint32_t slot = free_.back();
  free_.pop_back();
  return {slot, generations_[slot]};
}

void HandleTable::Release(Handle handle) {
  // A slot whose generations have run out is retired, so that no old handle comes back to life.
  if (++generations_[handle.slot] != UINT32_MAX) free_.push_back(handle.slot);
}

Tracked::Tracked() {
  if (!HandleTable::current_) throw std::logic_error("A tracked object needs a world");
  handle_ = HandleTable::current_->Acquire();
}

Tracked::~Tracked() { ReleaseHandle(); }

void Tracked::ReleaseHandle() {
  if (HandleTable::IsAlive(handle_)) HandleTable::current_->Release(handle_);
}

void ThrowEmptyRef() {
  throw std::logic_error("Used a reference that is not set, or whose object is destroyed");
}

}  // namespace Engine
