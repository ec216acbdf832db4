/*
 * Files asset factories under case-folded paths in one Library per world, runs a factory on first
 * load and keeps its result. Type tags guard the untyped pointers, since the header's templates
 * cast back to T on a matching tag alone. Next-frame calls and cached instances live in the same
 * state.
 */
#include "engine/core/resources.h"

#include <map>
#include <string>

#include "engine/core/event.h"
#include "engine/core/world.h"

inline namespace Engine {
namespace {

std::string FoldCase(std::string_view path) {
  std::string folded(path);
  for (char& c : folded) {
    if (c >= 'A' && c <= 'Z') c += 'a' - 'A';
  }
  return folded;
}

struct Library final : System {
  struct Entry {
    const void* type = nullptr;
    Resources::Untyped::Factory make;
    Asset<void> asset;

    Asset<void> Load() {
      if (!asset) asset = make();
      return asset;
    }
  };

  void OnPhase(Phase phase) override {
    // Swapping in an empty event first makes a call that is requested during the raise wait for
    // the following Begin.
    if (phase == Phase::Begin) std::exchange(nextFrame, {}).Raise();
  }

  std::map<std::string, Entry> entries;
  std::unordered_map<const void*, std::map<std::string, Asset<void>, std::less<>>> cachesByType;
  Event<> nextFrame;
};

}  // namespace

namespace Resources {
namespace Untyped {

void Register(std::string_view path, const void* type, Factory make) {
  WorldState<Library>().entries[FoldCase(path)] = {type, std::move(make)};
}

Asset<void> Load(std::string_view path, const void* type) {
  auto& entries = WorldState<Library>().entries;
  const auto found = entries.find(FoldCase(path));
  return found != entries.end() && found->second.type == type ? found->second.Load() : nullptr;
}

std::vector<Asset<void>> LoadFolder(std::string_view folder, const void* type) {
  auto& entries = WorldState<Library>().entries;
  const std::string prefix = FoldCase(folder);
  std::vector<Asset<void>> assets;
  // Sorted keys put the matches in one run. The prefix is plain text: "enemies" also takes in
  // "enemies2/boat".
  for (auto it = entries.lower_bound(prefix); it != entries.end() && it->first.starts_with(prefix); ++it) {
    if (it->second.type == type) assets.push_back(it->second.Load());
  }
  return assets;
}

void NextFrame(const Tracked& owner, std::function<void()> call) {
  WorldState<Library>().nextFrame.Subscribe(owner, [call = std::move(call)] { Guarded(call); });
}

Asset<void>& CacheEntry(std::string_view key, const void* type) {
  auto& cache = WorldState<Library>().cachesByType[type];
  const auto found = cache.find(key);
  // Neither map moves its elements on insertion, so `make` in Cached may add entries while its
  // caller holds this reference.
  return found != cache.end() ? found->second : cache[std::string(key)];
}

}  // namespace Untyped

void ReleaseUnused() {
  for (auto& [path, entry] : WorldState<Library>().entries) {
    // Count 1 is the library's own reference; an entry that is not loaded counts 0.
    if (entry.asset.use_count() == 1) entry.asset.reset();
  }
}

}  // namespace Resources
}  // namespace Engine
