// Buckets: data assets that give other assets a name. Names are matched without regard to case.
//
// Where a name occurs twice, the kinds differ in which entry answers, and content may rely on that.
#pragma once

#include <algorithm>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object_template.h"
#include "engine/core/resources.h"
#include "engine/math/color.h"
#include "foundation/text/strings.h"

inline namespace Engine {
class AudioClip;
class Sprite;
struct Material;
}  // namespace Engine

namespace Ostrel::Utils {

namespace BucketLookup {

// Both give null when no entry bears the name.
template <class Entries>
auto First(const Entries& entries, std::string_view name) {
  // The pointer returned leads into the bucket's own vector, so it holds only until the entries
  // change.
  const auto found =
      std::ranges::find_if(entries, [&](const auto& e) { return EqualsIgnoreCase(e.name, name); });
  return found == entries.end() ? nullptr : &*found;
}

template <class Entries>
auto Last(const Entries& entries, std::string_view name) {
  // The reversed view is a temporary, but the pointer found through it is to an element of
  // `entries` itself.
  return First(std::views::reverse(entries), name);
}

// Gives a copy of the field. The fallback serves only a missing entry: a field left empty in an
// entry that was found comes back empty.
template <class Entry, class Value>
Value FieldOr(const Entry* entry, Value Entry::*field, Value fallback = {}) {
  return entry ? entry->*field : fallback;
}

}  // namespace BucketLookup

// The last entry of a name gives the clip, but the first one says whether it loops. With "Hit"
// (clip A, looping) before "hit" (clip B, not looping), Get gives B and AudioClipLoops gives true.
struct AudioBucket {
  struct Entry {
    std::string name;
    Asset<AudioClip> clip;
    bool loop = false;
  };

  std::vector<Entry> entries;

  Asset<AudioClip> Get(std::string_view name) const {
    return BucketLookup::FieldOr(BucketLookup::Last(entries, name), &Entry::clip);
  }
  bool AudioClipLoops(std::string_view name) const {
    return BucketLookup::FieldOr(BucketLookup::First(entries, name), &Entry::loop);
  }
  // Only the name counts, so this is true even for an entry whose clip is unset.
  bool ContainsAudioClip(std::string_view name) const { return BucketLookup::First(entries, name); }
};

// The last entry of a name answers, so a later one overrides those before it.
struct SpriteBucket {
  struct Entry {
    std::string name;
    Asset<Sprite> sprite;
  };

  std::vector<Entry> entries;

  Asset<Sprite> Get(std::string_view name) const {
    return BucketLookup::FieldOr(BucketLookup::Last(entries, name), &Entry::sprite);
  }
  bool ContainsSprite(std::string_view name) const { return BucketLookup::First(entries, name); }
};

// Here the first entry answers, so adding another under a used name changes nothing.
struct PrefabBucket {
  struct Entry {
    std::string name;
    Asset<ObjectTemplate> prefab;
  };

  std::vector<Entry> entries;

  Asset<ObjectTemplate> Get(std::string_view name, Asset<ObjectTemplate> defaultValue = {}) const {
    return BucketLookup::FieldOr(BucketLookup::First(entries, name), &Entry::prefab, std::move(defaultValue));
  }
  bool ContainsPrefab(std::string_view name) const { return BucketLookup::First(entries, name); }
};

// The first entry of a name answers, as with prefabs.
struct MaterialBucket {
  struct Entry {
    std::string name;
    Asset<Material> material;
  };

  std::vector<Entry> entries;

  Asset<Material> Get(std::string_view name, Asset<Material> defaultValue = {}) const {
    return BucketLookup::FieldOr(BucketLookup::First(entries, name), &Entry::material,
                                 std::move(defaultValue));
  }
};

struct ColorBucket {
  struct Entry {
    std::string name;
    Color color;
  };

  std::vector<Entry> entries;

  // The last entry answers. An unknown name gives black, which a caller cannot tell from an entry
  // that is black.
  Color Get(std::string_view name) const {
    return BucketLookup::FieldOr(BucketLookup::Last(entries, name), &Entry::color, Color::Black());
  }
};

}  // namespace Ostrel::Utils
