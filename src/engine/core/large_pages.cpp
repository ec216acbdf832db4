#include "engine/core/large_pages.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#if defined(__linux__) && defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#define BULWARK_HEAP_PAGES 1
#endif

#if defined(__SANITIZE_ADDRESS__)
#undef BULWARK_HEAP_PAGES
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#undef BULWARK_HEAP_PAGES
#endif
#endif

inline namespace Engine {

#ifdef BULWARK_HEAP_PAGES

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;
// More than a battle of a thousand enemies holds at once.
constexpr std::size_t kReserve = std::size_t{128} << 20;
// Blocks above this are mapped on their own and not from the heap, which large pages do not reach.
constexpr int kOwnMappingsFrom = 32 << 20;
constexpr int kUsualTopPad = 128 << 10;

std::uintptr_t RoundUp(std::uintptr_t address) { return (address + kLargePage - 1) & ~(kLargePage - 1); }
std::uintptr_t RoundDown(std::uintptr_t address) { return address & ~(kLargePage - 1); }

void Prefer() {
  // The heap keeps what it took, so that the reserve is not given back as soon as it is freed.
  mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kReserve));
  mallopt(M_MMAP_THRESHOLD, kOwnMappingsFrom);
  mallopt(M_TOP_PAD, static_cast<int>(kReserve));
  const auto begin = reinterpret_cast<std::uintptr_t>(sbrk(0));
  // More than the heap has free at its top, and less than is mapped on its own, so that the heap grows, and
  // by the reserve besides; through a volatile, since a compiler may drop a block that is freed unused.
  void* volatile grown = std::malloc(kOwnMappingsFrom / 2);
  std::free(grown);
  const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
  mallopt(M_TOP_PAD, kUsualTopPad);

  // sbrk answers all ones where it cannot tell.
  if (begin == ~std::uintptr_t{0} || end == ~std::uintptr_t{0}) return;
  const std::uintptr_t first = RoundUp(begin);
  const std::uintptr_t last = RoundDown(end);
  // Only advice: where the system has no large pages to give, the heap stays as it was.
  if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}

}  // namespace

void PreferLargePagesForTheHeap() {
  static const bool done = (Prefer(), true);
  (void)done;
}

#else

void PreferLargePagesForTheHeap() {}

#endif

}  // namespace Engine
