// The graphics preferences' record: a version and the 34 colours. What was read writes a record
// that reads back to the same bytes.

#include "fuzz/RecordChecks.h"
#include "graphics/wall/GraphicsPreferences.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<BYTE> record(data, data + size);
    try {
        CGraphicsPreferences preferences;
        LoadStoredBytes(preferences, record);
        CheckStoreReloadStore(preferences);
    } catch (const CException&) {
    }
    return 0;
}
