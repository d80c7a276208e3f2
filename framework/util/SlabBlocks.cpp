#include "framework/util/SlabBlocks.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <new>
#include <vector>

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
// Slabs are aligned to their size, so that a block's slab follows from its address and
// releasing a block reads nothing of it.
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

// A block's length in its slab; never 0, so that no block starts where its slab ends.
std::size_t BlockLength(std::size_t size)
{
    return size == 0 ? kAlignment : (size + kAlignment - 1) / kAlignment * kAlignment;
}

// Whether blocks of the size come from the heap rather than from a slab.
bool IsLarge(std::size_t size)
{
    return BlockLength(size) > kLargestCut;
}

// Slabs are cut from regions of several, which are kept for the process's life: an emptied
// slab waits in this list for the next one asked for, on any thread. Made once and never
// destroyed, so that blocks may be released while statics are destroyed.
struct TSlabStore {
    std::mutex lock;
    std::vector<void*> emptySlabs;
    std::vector<void*> regions;
};
constexpr std::size_t kSlabsPerRegion = 16;

TSlabStore& Store()
{
    static TSlabStore* const store = new TSlabStore;
    return *store;
}

TSlab* NewSlab(std::size_t blocksInUse)
{
    TSlabStore& store = Store();
    void* memory = nullptr;
    {
        const std::lock_guard<std::mutex> guard(store.lock);
        if (store.emptySlabs.empty()) {
            auto* region = static_cast<std::byte*>(
                ::operator new(kSlabsPerRegion * kSlabSize, std::align_val_t{kSlabSize}));
            store.regions.push_back(region);
            for (std::size_t i = kSlabsPerRegion; i-- > 1;)
                store.emptySlabs.push_back(region + i * kSlabSize);
            ZV_POISON_BLOCK(region, kSlabsPerRegion * kSlabSize);
            memory = region;
        } else {
            memory = store.emptySlabs.back();
            store.emptySlabs.pop_back();
        }
    }
    ZV_UNPOISON_BLOCK(memory, sizeof(TSlab));
    return new (memory) TSlab{blocksInUse};
}

void FreeSlab(TSlab* slab)
{
    slab->~TSlab();
    ZV_POISON_BLOCK(slab, kSlabSize);
    TSlabStore& store = Store();
    const std::lock_guard<std::mutex> guard(store.lock);
    store.emptySlabs.push_back(slab);
}

TSlab* SlabOf(void* block)
{
    return reinterpret_cast<TSlab*>(reinterpret_cast<std::uintptr_t>(block) & ~std::uintptr_t{kSlabSize - 1});
}

void ReleaseFrom(TSlab* slab, std::size_t blocks)
{
    if (slab->blocksInUse.fetch_sub(blocks, std::memory_order_acq_rel) == blocks)
        FreeSlab(slab);
}

// The slab blocks are being cut from, and the blocks cut from it so far. Plain values, so that
// they stay readable while the thread's objects are destroyed.
thread_local TSlab* t_slab = nullptr;
thread_local std::byte* t_next = nullptr;
thread_local std::size_t t_left = 0;
thread_local std::size_t t_cut = 0;
thread_local bool t_ended = false;

// Releases are counted here while they fall in one slab, as they do when a tree of blocks cut
// together is deleted, and handed to the slab at once when one falls in another slab or the
// thread ends: one atomic operation for a run of blocks instead of one for each. The slab keeps
// the count it is owed, so it cannot go back to the heap meanwhile.
thread_local TSlab* t_releasing = nullptr;
thread_local std::size_t t_released = 0;

// A tree deleted long after it was made, as a recalculation deletes the previous results, is
// read back from memory; its blocks lie together, so when a thread's releases enter a slab, the
// whole slab is asked for at once, and arrives at the memory's bandwidth rather than object by
// object at its latency. The slabs asked for last are not asked for again: releases in the
// slabs of a small tree find them in the cache anyway.
constexpr std::size_t kCacheLine = 64;
constexpr std::size_t kSlabsRecentlyFetched = 16;
thread_local TSlab* t_fetched[kSlabsRecentlyFetched] = {};
thread_local std::size_t t_fetchedNext = 0;

void FetchSlab(TSlab* slab)
{
    if (std::find(std::begin(t_fetched), std::end(t_fetched), slab) != std::end(t_fetched))
        return;
    t_fetched[t_fetchedNext] = slab;
    t_fetchedNext = (t_fetchedNext + 1) % kSlabsRecentlyFetched;
    const auto* bytes = reinterpret_cast<const std::byte*>(slab);
    for (std::size_t offset = 0; offset < kSlabSize; offset += kCacheLine)
        __builtin_prefetch(bytes + offset);
}

void HandOverReleases()
{
    if (t_releasing != nullptr)
        ReleaseFrom(t_releasing, t_released);
    t_releasing = nullptr;
    t_released = 0;
}

void LeaveSlab()
{
    if (t_slab != nullptr)
        ReleaseFrom(t_slab, kCutting - t_cut);
    t_slab = nullptr;
    t_left = 0;
    t_cut = 0;
}

// Hands over the thread's releases and leaves its slab when the thread ends; blocks still in
// use keep their slabs until they are released.
struct TThreadEnd {
    ~TThreadEnd()
    {
        HandOverReleases();
        LeaveSlab();
        t_ended = true;
    }
};
thread_local TThreadEnd t_end;

void StartSlab()
{
    static_cast<void>(&t_end);
    LeaveSlab();
    t_slab = NewSlab(kCutting);
    t_next = reinterpret_cast<std::byte*>(t_slab + 1);
    t_left = kSlabSize - sizeof(TSlab);
    ZV_POISON_BLOCK(t_next, t_left);
}

std::byte* Cut(std::size_t length)
{
    std::byte* block = t_next;
    t_next += length;
    t_left -= length;
    ZV_UNPOISON_BLOCK(block, length);
    ++t_cut;
    return block;
}

// Out of line, so that the common cut from the current slab saves no registers for it.
[[gnu::noinline]] void* CutElsewhere(std::size_t size, std::size_t length)
{
    if (IsLarge(size))
        return ::operator new(size);
    // A thread that has ended cuts no more: the block gets a slab of its own.
    if (t_ended)
        return NewSlab(1) + 1;
    StartSlab();
    return Cut(length);
}

} // namespace

namespace SlabBlocks {

void* Allocate(std::size_t size)
{
    const std::size_t length = BlockLength(size);
    // All but a small block that fits the current slab go the long way: t_left is 0 before the
    // thread's first slab and once the thread has ended.
    if (length > t_left || length > kLargestCut)
        return CutElsewhere(size, length);
    return Cut(length);
}

bool Extend(void* block, std::size_t size, std::size_t newSize)
{
    const std::size_t length = BlockLength(size);
    const std::size_t newLength = BlockLength(newSize);
    if (IsLarge(size) || IsLarge(newSize) || static_cast<std::byte*>(block) + length != t_next ||
        newLength - length > t_left || newLength < length)
        return false;
    ZV_UNPOISON_BLOCK(t_next, newLength - length);
    t_next += newLength - length;
    t_left -= newLength - length;
    return true;
}

void Release(void* block, std::size_t size) noexcept
{
    if (block == nullptr)
        return;
    if (IsLarge(size)) {
        ::operator delete(block, size);
        return;
    }
    ZV_POISON_BLOCK(block, BlockLength(size));
    TSlab* slab = SlabOf(block);
    if (t_ended) {
        ReleaseFrom(slab, 1);
        return;
    }
    if (slab != t_releasing) {
        static_cast<void>(&t_end);
        HandOverReleases();
        t_releasing = slab;
        FetchSlab(slab);
    }
    ++t_released;
}

} // namespace SlabBlocks
