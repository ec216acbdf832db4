// Small operations on lists.
#pragma once

#include <algorithm>
#include <cstddef>
#include <ranges>
#include <utility>
#include <vector>

#include "engine/core/random.h"

namespace Ostrel::Utils::ListExtensions {

bool IsEmpty(const auto& list) { return std::ranges::empty(list); }

int CountIf(const auto& list, auto predicate) {
  return static_cast<int>(std::ranges::count_if(list, predicate));
}

// 0 when some element matches and -1 when none does: not the element's position.
int FindIf(const auto& list, auto predicate) { return std::ranges::any_of(list, predicate) ? 0 : -1; }

void Map(auto&& list, auto action) { std::ranges::for_each(list, action); }

template <class T>
void Resize(std::vector<T>& list, std::size_t newSize,
            const typename std::vector<T>::value_type& filler = T()) {
  list.resize(newSize, filler);
}

}  // namespace Ostrel::Utils::ListExtensions

namespace ArrayExtensions {

// One draw of the shared generator for each place, from the last down to the second.
void Shuffle(std::ranges::random_access_range auto& list) {
  const auto first = std::ranges::begin(list);
  for (int n = static_cast<int>(std::ranges::size(list)); n > 1; --n) {
    std::ranges::iter_swap(first + Random::Range(0, n), first + (n - 1));
  }
}

template <class T>
std::vector<T> Clone(const std::vector<T>& listToClone) {
  return listToClone;
}

bool IsSameAs(const auto& thisList, const auto& other) { return std::ranges::equal(thisList, other); }

}  // namespace ArrayExtensions
