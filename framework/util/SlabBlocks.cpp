#include "framework/util/SlabBlocks.h"

#include <atomic>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ZV_POISON_BLOCK(block, size) ASAN_POISON_MEMORY_REGION(block, size)
#define ZV_UNPOISON_BLOCK(block, size) ASAN_UNPOISON_MEMORY_REGION(block, size)
#else
#define ZV_POISON_BLOCK(block, size) ((void)(block), (void)(size))
#define ZV_UNPOISON_BLOCK(block, size) ((void)(block), (void)(size))
#endif

namespace {

constexpr std::size_t kAlignment = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
constexpr std::size_t kSlabSize = 64 * 1024;
constexpr std::size_t kLargestCut = 4 * 1024;

// While a thread cuts blocks from a slab, its count holds this much more, and the thread counts
// the blocks it cuts by itself (t_cut), handing them over all at once when it leaves the slab:
// cutting a block needs no atomic operation, and a block released meanwhile cannot bring the
// count to 0.
constexpr std::size_t kCutting = std::size_t{1} << 48;

// A slab's blocks in use; its first bytes, before the blocks. Counted atomically, so that a
// block may be released on any thread.
struct alignas(kAlignment) TSlab {
    std::atomic<std::size_t> blocksInUse;
};

// Before each block: the slab it was cut from, NULL for a block from the heap.
struct alignas(kAlignment) TBlockHeader {
    TSlab* slab;
};

std::size_t RoundedUp(std::size_t size)
{
    return (size + kAlignment - 1) / kAlignment * kAlignment;
}

void FreeSlab(TSlab* slab)
{
    ZV_UNPOISON_BLOCK(slab, kSlabSize);
    slab->~TSlab();
    ::operator delete(slab, kSlabSize);
}

// The slab blocks are being cut from, and the blocks cut from it so far. Plain values, so that
// they stay readable while the thread's objects are destroyed.
thread_local TSlab* t_slab = nullptr;
thread_local std::byte* t_next = nullptr;
thread_local std::size_t t_left = 0;
thread_local std::size_t t_cut = 0;
thread_local bool t_ended = false;

void LeaveSlab()
{
    const std::size_t handedOver = kCutting - t_cut;
    if (t_slab != nullptr && t_slab->blocksInUse.fetch_sub(handedOver, std::memory_order_acq_rel) == handedOver)
        FreeSlab(t_slab);
    t_slab = nullptr;
    t_left = 0;
    t_cut = 0;
}

// Leaves the thread's slab when the thread ends; blocks still in use keep their slabs until
// they are released.
struct TThreadEnd {
    ~TThreadEnd()
    {
        LeaveSlab();
        t_ended = true;
    }
};
thread_local TThreadEnd t_end;

void StartSlab()
{
    static_cast<void>(&t_end);
    LeaveSlab();
    t_slab = new (::operator new(kSlabSize)) TSlab{kCutting};
    t_next = reinterpret_cast<std::byte*>(t_slab + 1);
    t_left = kSlabSize - sizeof(TSlab);
    ZV_POISON_BLOCK(t_next, t_left);
}

} // namespace

namespace SlabBlocks {

void* Allocate(std::size_t size)
{
    const std::size_t length = sizeof(TBlockHeader) + RoundedUp(size);
    if (length > kLargestCut || t_ended) {
        auto* header = static_cast<TBlockHeader*>(::operator new(length));
        header->slab = nullptr;
        return header + 1;
    }
    if (length > t_left)
        StartSlab();
    auto* header = reinterpret_cast<TBlockHeader*>(t_next);
    t_next += length;
    t_left -= length;
    ZV_UNPOISON_BLOCK(header, length);
    header->slab = t_slab;
    ++t_cut;
    return header + 1;
}

void Release(void* block, std::size_t size) noexcept
{
    if (block == nullptr)
        return;
    TBlockHeader* header = static_cast<TBlockHeader*>(block) - 1;
    TSlab* slab = header->slab;
    if (slab == nullptr) {
        ::operator delete(header, sizeof(TBlockHeader) + RoundedUp(size));
        return;
    }
    ZV_POISON_BLOCK(header, sizeof(TBlockHeader) + RoundedUp(size));
    if (slab->blocksInUse.fetch_sub(1, std::memory_order_acq_rel) == 1)
        FreeSlab(slab);
}

} // namespace SlabBlocks
