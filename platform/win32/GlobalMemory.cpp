#include "platform/win32/GlobalMemory.h"

#include <map>
#include <vector>

namespace {

struct TBlocks {
    std::map<HGLOBAL, std::vector<BYTE>> blocks;
    UINT_PTR next = 0x1000;
};

TBlocks& Blocks()
{
    static TBlocks blocks;
    return blocks;
}

std::vector<BYTE>* Find(HGLOBAL memory)
{
    const auto found = Blocks().blocks.find(memory);
    return found != Blocks().blocks.end() ? &found->second : nullptr;
}

} // namespace

HGLOBAL GlobalAlloc(UINT, std::size_t bytes)
{
    if (bytes == 0)
        return nullptr;
    TBlocks& blocks = Blocks();
    const auto handle = reinterpret_cast<HGLOBAL>(blocks.next);  // never a real address
    blocks.next += 0x10;
    blocks.blocks.emplace(handle, std::vector<BYTE>(bytes, 0));
    return handle;
}

LPVOID GlobalLock(HGLOBAL memory)
{
    std::vector<BYTE>* block = Find(memory);
    return block != nullptr ? block->data() : nullptr;
}

BOOL GlobalUnlock(HGLOBAL memory)
{
    return Find(memory) != nullptr ? TRUE : FALSE;
}

std::size_t GlobalSize(HGLOBAL memory)
{
    const std::vector<BYTE>* block = Find(memory);
    return block != nullptr ? block->size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL memory)
{
    return Blocks().blocks.erase(memory) > 0 ? nullptr : memory;
}
