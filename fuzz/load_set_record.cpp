// A load case's record in a project file.

#include "fuzz/WallChecks.h"
#include "model/loads/LoadSet.h"

// Input that loads without a CException has its fields checked, its values fetched by id and its
// record stored again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CLoadSet loadSet;
    try {
        LoadStoredBytes(loadSet, std::vector<BYTE>(data, data + size));
    } catch (const CException&) {
        return 0;
    }
    CheckFiniteFields(loadSet.GetDescription(), static_cast<CLoadSet_*>(&loadSet));
    // Goes one past VALUE_LINE_STRIP_HEIGHT, so GetValue must also take the id after it.
    for (int id = 0; id <= CLoadSet::VALUE_LINE_STRIP_HEIGHT + 1; ++id)
        loadSet.GetValue(id);
    CheckStoreReloadStore(loadSet);
    return 0;
}
