#pragma once
// CSlabObject: the base of objects made by the thousand and deleted together, such as a
// recalculation's equations and what they keep: their storage is cut from SlabBlocks. A
// class that is deleted through a base needs a virtual destructor, so that the block is
// released with the size it was cut for.

#include "framework/util/SlabBlocks.h"

#include <cstddef>

class CSlabObject {
public:
    static void* operator new(std::size_t size) { return SlabBlocks::Allocate(size); }
    static void operator delete(void* block, std::size_t size) noexcept { SlabBlocks::Release(block, size); }
};
