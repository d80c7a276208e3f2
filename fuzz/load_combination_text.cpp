// The text form of a manager's sets as the user edits it: any text imports, the code-defined
// sets stay as they were and come first, and the report says whether the text tried to
// change one of them.

#include "fuzz/FuzzSupport.h"
#include "loadcombos/BuiltInLoadCombinations.h"
#include "loadcombos/PersistedLoadCombinationManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CPersistedLoadCombinationManager manager;
    manager.CreateBuiltInSets(BILC_IBC_RETAINING_WALL_STABILITY | BILC_MSJC_02_05_ASD);
    const CPersistedLoadCombinationManager before(manager);
    manager.ImportText(CString(std::string(reinterpret_cast<const char*>(data), size)));
    FUZZ_CHECK(manager.GetSetCount() >= before.GetSetCount());
    for (int i = 0; i < before.GetSetCount(); ++i) {
        FUZZ_CHECK(manager.GetSet(i)->IsCodeDefined());
        FUZZ_CHECK(manager.GetSet(i)->IsEqual(*before.GetSet(i)));
    }
    for (int i = before.GetSetCount(); i < manager.GetSetCount(); ++i)
        FUZZ_CHECK(!manager.GetSet(i)->IsCodeDefined());
    manager.GetText();
    return 0;
}
