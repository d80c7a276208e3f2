// A manager of load-combination sets as a project file holds it, with its sets and their
// combinations: all of them load, or none, and what loaded writes itself back the same.

#include "fuzz/RecordChecks.h"
#include "loadcombos/PersistedLoadCombinationManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CPersistedLoadCombinationManager manager;
    try {
        LoadStoredBytes(manager, std::vector<BYTE>(data, data + size));
    } catch (const CException&) {
        FUZZ_CHECK(manager.GetSetCount() == 0);
        return 0;
    }
    for (int i = 0; i < manager.GetSetCount(); ++i) {
        const CPersistedLoadCombinationSet& set = *manager.GetSet(i);
        FUZZ_CHECK(!set.IsCodeDefined());
        for (int c = 0; c < set.GetCombinationCount(); ++c)
            FUZZ_CHECK(set.GetCombination(c) != nullptr);
    }
    CheckStoreReloadStore(manager);
    return 0;
}
