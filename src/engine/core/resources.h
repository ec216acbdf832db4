// Assets by path: templates, buckets, meshes, materials, animations and whatever else is made once and
// shared.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/type_tag.h"

inline namespace Engine {

// Shared and immutable; empty where there is none.
template <class T>
using Asset = std::shared_ptr<const T>;

template <class T>
Asset<T> MakeAsset(T value) {
  return std::make_shared<const T>(std::move(value));
}

// The current world's packaged resources. Paths are compared without regard to case, and an asset is made
// when it is first loaded.
namespace Resources {

namespace Untyped {
using Factory = std::function<Asset<void>()>;

void Register(std::string_view path, const void* type, Factory make);
Asset<void> Load(std::string_view path, const void* type);
std::vector<Asset<void>> LoadFolder(std::string_view folder, const void* type);
void NextFrame(const Tracked& owner, std::function<void()> call);
Asset<void>& CacheEntry(std::string_view key, const void* type);
}  // namespace Untyped

// `make` returns the asset by value. A second registration of a path replaces the first.
template <class F, class T = std::invoke_result_t<F>>
void Register(std::string_view path, F make) {
  Untyped::Register(path, TypeTag<T>(),
                    [make = std::move(make)]() -> Asset<void> { return MakeAsset(make()); });
}

// Empty when the path holds no T.
template <class T>
Asset<T> Load(std::string_view path) {
  return std::static_pointer_cast<const T>(Untyped::Load(path, TypeTag<T>()));
}

// Every T whose path begins with `folder`, in the order of their paths.
template <class T>
std::vector<Asset<T>> LoadFolder(std::string_view folder) {
  std::vector<Asset<T>> assets;
  for (auto& asset : Untyped::LoadFolder(folder, TypeTag<T>())) {
    assets.push_back(std::static_pointer_cast<const T>(asset));
  }
  return assets;
}

// Calls `done` with the result at the start of the next frame, unless `owner` is gone by then.
template <class T>
void LoadAsync(std::string_view path, const Tracked& owner, std::function<void(Asset<T>)> done) {
  Untyped::NextFrame(owner, [path = std::string(path), done = std::move(done)] { done(Load<T>(path)); });
}

// What `make` returned the first time that this key was asked for: how the instances of a template share
// their meshes, materials and animations. `make` must depend on nothing but the key.
template <class F, class T = std::invoke_result_t<F>>
Asset<T> Cached(std::string_view key, F&& make) {
  Asset<void>& entry = Untyped::CacheEntry(key, TypeTag<T>());
  if (!entry) entry = MakeAsset(make());
  return std::static_pointer_cast<const T>(entry);
}

// Drops the loaded assets that nothing else holds; a later load makes them again.
void ReleaseUnused();

}  // namespace Resources

}  // namespace Engine
