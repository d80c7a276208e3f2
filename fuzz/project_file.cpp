// A whole project file as the document opens it: the header recognised among the current,
// older and oldest ones, the file opened again when the header needs it (three passes at most),
// the current or the older reader, and the save history. What was read is written again and
// reads back to the same document data.

#include "fuzz/RecordChecks.h"
#include "framework/project/ProjectFile.h"
#include "framework/project/SaveInfo.h"
#include "model/project/TzqDocumentData.h"
#include "platform/ui/HeadlessUserInterface.h"

#include <memory>
#include <optional>

namespace {

struct TProjectFileRead {
    std::unique_ptr<CTzqDocumentData> data;
    std::optional<CString> history;
};

// The document's passes over the file, each with fresh data; NULL data when the file is refused.
TProjectFileRead ReadProjectFileAsDocument(const std::vector<BYTE>& bytes, const CString& header)
{
    TProjectFileRetry retry;
    for (int pass = 0; pass < 3; ++pass) {
        retry.requestedThisPass = false;
        TProjectFileRead read{std::make_unique<CTzqDocumentData>(), std::nullopt};
        CMemFile file(bytes);
        CArchive ar(&file, CArchive::load);
        try {
            read.history = ReadProjectFile(ar, header, *read.data, retry);
            if (read.history.has_value())
                ParseSaveHistory(*read.history);
            return read;
        } catch (const CException&) {
            if (!retry.requestedThisPass)
                break;
        }
    }
    return {};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const CScopedHeadlessUserInterface user;
    const CString header = FormatProjectFileHeader("ZENTROVA");
    const TProjectFileRead read = ReadProjectFileAsDocument(std::vector<BYTE>(data, data + size), header);
    if (read.data == nullptr)
        return 0;
    CMemFile rewritten;
    {
        CArchive ar(&rewritten, CArchive::store);
        std::optional<CString> history;
        if (read.history.has_value())
            history = FormatSaveHistory(ParseSaveHistory(*read.history));
        WriteProjectFile(ar, header, *read.data, history);
    }
    const TProjectFileRead again = ReadProjectFileAsDocument(rewritten.GetData(), header);
    FUZZ_CHECK(again.data != nullptr);
    FUZZ_CHECK(StoredBytes(*again.data) == StoredBytes(*read.data));
    return 0;
}
