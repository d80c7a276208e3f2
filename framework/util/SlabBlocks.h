#pragma once
// Blocks for objects made and deleted in great numbers and together, such as the equations of
// a recalculation: they are cut in order from slabs, so that a tree of them lies close
// together, and a slab goes back to the heap whole when the last of its blocks is released,
// with no free memory to coalesce block by block. A block may be released on any thread. A
// class uses them through its operator new and its sized operator delete.

#include <cstddef>

namespace SlabBlocks {

// A block of at least the size, aligned as operator new aligns; a large one comes from the heap.
void* Allocate(std::size_t size);
// Returns a block that Allocate gave for the same size; NULL does nothing.
void Release(void* block, std::size_t size) noexcept;

} // namespace SlabBlocks
