// A font's record as the preferences and drawings store it. What was read, written and read
// again writes the same bytes.

#include "fuzz/FuzzSupport.h"
#include "platform/gdi/LogFont.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/gdi/ScreenDC.h"
#include "platform/mfc/Archive.h"
#include "platform/mfc/File.h"

#include <vector>

namespace {

std::vector<BYTE> WrittenFont(const CLogFont& font)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << font;
    }
    return file.GetData();
}

CLogFont ReadFont(std::vector<BYTE> bytes)
{
    CMemFile file(std::move(bytes));
    CArchive ar(&file, CArchive::load);
    CLogFont font;
    ar >> font;
    return font;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Writing measures the font for the screen.
    const CScopedScreenDCFactory screen([] { return std::make_unique<CRecordingDC>(8, 96); });
    try {
        const CLogFont read = ReadFont(std::vector<BYTE>(data, data + size));
        const std::vector<BYTE> written = WrittenFont(read);
        FUZZ_CHECK(WrittenFont(ReadFont(written)) == written);
    } catch (const CException&) {
    }
    return 0;
}
