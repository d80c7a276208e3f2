#pragma once
// TSlabAllocator: a standard allocator over SlabBlocks, for the containers of objects that
// live in slab blocks, so that their elements lie in the same slabs and go with them.

#include "framework/util/SlabBlocks.h"

#include <cstddef>
#include <vector>

template <class T>
struct TSlabAllocator {
    static_assert(alignof(T) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__, "slab blocks have the default alignment");
    using value_type = T;

    TSlabAllocator() = default;
    template <class U>
    TSlabAllocator(const TSlabAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count) { return static_cast<T*>(SlabBlocks::Allocate(count * sizeof(T))); }
    void deallocate(T* elements, std::size_t count) noexcept { SlabBlocks::Release(elements, count * sizeof(T)); }

    template <class U>
    bool operator==(const TSlabAllocator<U>&) const noexcept
    {
        return true;
    }
};

template <class T>
using TSlabVector = std::vector<T, TSlabAllocator<T>>;
