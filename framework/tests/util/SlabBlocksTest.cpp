#include "framework/util/SlabBlocks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct TBlock {
    unsigned char* bytes;
    std::size_t size;
};

} // namespace

// Small and large blocks, over many slabs: each aligned, none overlapping another, each keeping
// what was written in it while others are released and cut again (ASan's poisoning of released
// blocks catches a block handed out twice).
TEST(SlabBlocks, BlocksStayAlignedApartAndIntactThroughReleaseAndReuse)
{
    const std::size_t sizes[] = {0, 1, 8, 16, 24, 100, 700, 4000, 4096, 4097, 10000};
    std::vector<TBlock> blocks;
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 600; ++i) {
            const std::size_t size = sizes[(i + round) % std::size(sizes)];
            auto* bytes = static_cast<unsigned char*>(SlabBlocks::Allocate(size));
            ASSERT_EQ(reinterpret_cast<std::uintptr_t>(bytes) % __STDCPP_DEFAULT_NEW_ALIGNMENT__, 0u);
            std::memset(bytes, static_cast<int>(blocks.size() % 251), size);
            blocks.push_back({bytes, size});
        }
        std::vector<TBlock> sorted = blocks;
        std::sort(sorted.begin(), sorted.end(), [](const TBlock& a, const TBlock& b) { return a.bytes < b.bytes; });
        for (std::size_t i = 1; i < sorted.size(); ++i)
            ASSERT_GE(sorted[i].bytes, sorted[i - 1].bytes + sorted[i - 1].size);
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            const TBlock& block = blocks[i];
            ASSERT_TRUE(std::all_of(block.bytes, block.bytes + block.size,
                                    [i](unsigned char byte) { return byte == i % 251; }));
        }
        // Every other block goes, so that slabs are left partly in use.
        std::vector<TBlock> kept;
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            if (i % 2 == 0)
                SlabBlocks::Release(blocks[i].bytes, blocks[i].size);
            else
                kept.push_back(blocks[i]);
        }
        for (std::size_t i = 0; i < kept.size(); ++i)
            std::memset(kept[i].bytes, static_cast<int>(i % 251), kept[i].size);
        blocks = kept;
    }
    for (const TBlock& block : blocks)
        SlabBlocks::Release(block.bytes, block.size);
    SlabBlocks::Release(nullptr, 8);
}

// A thread that ends with blocks in use leaves them usable; they are released later, elsewhere
// than on a thread still cutting from their slab.
TEST(SlabBlocks, BlocksOutliveTheThreadThatCutThem)
{
    std::vector<TBlock> blocks;
    std::thread([&blocks] {
        for (const std::size_t size : {32u, 64u, 5000u})
            blocks.push_back({static_cast<unsigned char*>(SlabBlocks::Allocate(size)), size});
    }).join();
    for (const TBlock& block : blocks) {
        std::memset(block.bytes, 7, block.size);
        SlabBlocks::Release(block.bytes, block.size);
    }
}

// One thread cuts blocks while another releases them from the same slabs: no slab goes back to
// the heap while it is still cut from or has blocks in use (ASan reports the write into a freed
// slab otherwise).
TEST(SlabBlocks, BlocksMayBeReleasedOnAnotherThreadWhileTheirSlabIsCut)
{
    constexpr int kBlocks = 100000;
    std::mutex lock;
    std::vector<unsigned char*> handedOver;
    bool done = false;
    std::thread cutter([&] {
        for (int i = 0; i < kBlocks; ++i) {
            auto* bytes = static_cast<unsigned char*>(SlabBlocks::Allocate(40));
            std::memset(bytes, i % 251, 40);
            const std::lock_guard<std::mutex> guard(lock);
            handedOver.push_back(bytes);
        }
        const std::lock_guard<std::mutex> guard(lock);
        done = true;
    });
    int released = 0;
    for (bool finished = false; !finished;) {
        std::vector<unsigned char*> batch;
        {
            const std::lock_guard<std::mutex> guard(lock);
            batch.swap(handedOver);
            finished = done && batch.empty();
        }
        for (unsigned char* bytes : batch) {
            ASSERT_EQ(bytes[39], bytes[0]);
            SlabBlocks::Release(bytes, 40);
            ++released;
        }
    }
    cutter.join();
    EXPECT_EQ(released, kBlocks);
}

// A block grows where it lies only while it is the last one cut and stays small; what it held
// is kept either way.
TEST(SlabBlocks, OnlyTheLastBlockCutGrowsInPlace)
{
    // Near a slab's end there is no room after a block: cut until there is.
    std::vector<unsigned char*> spare;
    unsigned char* first = nullptr;
    for (;;) {
        first = static_cast<unsigned char*>(SlabBlocks::Allocate(24));
        std::memset(first, 5, 24);
        if (SlabBlocks::Extend(first, 24, 200))
            break;
        spare.push_back(first);
    }
    std::memset(first + 24, 6, 176);
    auto* second = static_cast<unsigned char*>(SlabBlocks::Allocate(16));
    EXPECT_GE(second, first + 200) << "the grown block's room is not cut again";
    EXPECT_FALSE(SlabBlocks::Extend(first, 200, 400)) << "another block was cut after it";
    EXPECT_FALSE(SlabBlocks::Extend(second, 16, 5000)) << "a large block comes from the heap";
    EXPECT_TRUE(std::all_of(first, first + 24, [](unsigned char byte) { return byte == 5; }));
    EXPECT_TRUE(std::all_of(first + 24, first + 200, [](unsigned char byte) { return byte == 6; }));
    SlabBlocks::Release(second, 16);
    SlabBlocks::Release(first, 200);
    for (unsigned char* block : spare)
        SlabBlocks::Release(block, 24);
}
