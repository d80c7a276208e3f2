// The stored form of the report content options: the first byte picks the detailed report's
// options or the full-page drawing report's, the rest is read as their record. Options that
// read are written, and what is read back writes the same bytes.

#include "fuzz/RecordChecks.h"
#include "platform/mfc/Exceptions.h"
#include "reports/items/DetailedReportContent.h"
#include "reports/items/FullPageDrawingReport.h"

namespace {

template <class T>
void CheckOptionsRecord(const std::vector<BYTE>& bytes)
{
    T options;
    try {
        LoadStoredBytes(options, bytes);
    } catch (const CException&) {
        return;
    }
    CheckStoreReloadStore(options);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::vector<BYTE> bytes(data + 1, data + size);
    if (data[0] % 2 == 0)
        CheckOptionsRecord<CDetailedReportContent>(bytes);
    else
        CheckOptionsRecord<CFullPageDrawingReportContent>(bytes);
    return 0;
}
