// Backs the heap with large pages where the system allows it.
#pragma once

inline namespace Engine {

// A battle's frame reads thousands of scene objects and components scattered over the heap. On small pages
// each of them costs an entry of the address cache, and a frame of a thousand enemies needs far more entries
// than the processor holds, which makes it wait on page tables as well as on the objects. The first call
// grows the heap by a reserve and asks the system to back that with large pages; later calls do nothing.
// Without support for it, or under the address sanitiser, whose heap is its own, it does nothing at all.
void PreferLargePagesForTheHeap();

}  // namespace Engine
