#pragma once
// Blocks for objects made and deleted in great numbers and together, such as the equations of
// a recalculation: they are cut in order from slabs, so that a tree of them lies close
// together, and a slab is emptied whole when the last of its blocks is released, with no free
// memory to coalesce block by block; emptied slabs are kept for the next ones, never handed
// back to the heap. A block may be released on any thread; a thread hands its releases to
// their slab in runs, so a slab whose last block it released may wait for the thread's next
// release elsewhere, or its end, to be emptied. Releases that enter a slab fetch it into the
// cache whole, so that a tree deleted long after it was made is not read object by object from
// memory. A class uses them by deriving from CSlabObject, a container through TSlabAllocator.

#include <cstddef>

namespace SlabBlocks {

// A block of at least the size, aligned as operator new aligns; a large one comes from the heap.
void* Allocate(std::size_t size);
// Grows a block that Allocate gave for the size to the new size where it lies: true when it was
// the last block this thread cut and its slab has the room; else false, and the block is as it
// was. Either way the block keeps its address, and is released with the size it has.
bool Extend(void* block, std::size_t size, std::size_t newSize);
// Returns a block that Allocate gave for the same size (the size tells a slab's block from the
// heap's); NULL does nothing.
void Release(void* block, std::size_t size) noexcept;

} // namespace SlabBlocks
