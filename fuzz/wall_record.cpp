// A wall's record in a project file.

#include "fuzz/WallChecks.h"

// Loads one wall from the input bytes; a CException ends the run quietly, and a loaded wall passes
// three checks.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CRetWall wall;
    try {
        LoadStoredBytes(wall, std::vector<BYTE>(data, data + size));
    } catch (const CException&) {
        return 0;
    }
    CheckLoadedWall(wall);
    AskDerivedWall(wall);
    CheckStoreReloadStore(wall);
    return 0;
}
