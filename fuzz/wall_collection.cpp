// The stored walls of a project file: all of them load, or none.

#include "fuzz/WallChecks.h"
#include "model/wall/RetWallCollection.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CRetWallCollection walls;
    try {
        LoadStoredBytes(walls, std::vector<BYTE>(data, data + size));
    } catch (const CException&) {
        FUZZ_CHECK(walls.GetSize() == 0);
        FUZZ_CHECK(walls.GetAddressMapCount() == 0);
        return 0;
    }
    FUZZ_CHECK(walls.GetAddressMapCount() <= walls.GetSize());
    for (INT_PTR i = 0; i < walls.GetSize(); ++i)
        CheckLoadedWall(*walls.GetAt(i));
    CheckStoreReloadStore(walls);
    return 0;
}
