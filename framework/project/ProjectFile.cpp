/*
 * Frames the document's data in a file and works out from the leading text and the version which
 * reader the rest needs. When a file has to be read under another header, the pass notes that
 * header's id in the retry state and throws. The next call with the same state then accepts only
 * the noted header.
 */
#include "framework/project/ProjectFile.h"

#include "framework/project/FileHeaderStringChecker.h"
#include "framework/project/ZvtDocumentData.h"
#include "platform/mfc/Archive.h"

namespace {

constexpr int kCurrentHeaderId = 0;

// The state is filled in before the throw because nothing else reaches the caller: the exception
// carries the same badIndex as an unknown header.
[[noreturn]] void ThrowForReopen(TProjectFileRetry& retry, int headerId)
{
    retry.pending = true;
    retry.headerId = headerId;
    retry.requestedThisPass = true;
    throw CArchiveException(CArchiveException::badIndex);
}

// The candidates of this pass: the data's older headers and the current one, or only the one a
// re-open expects.
std::map<int, CString> Candidates(const CString& header, const CZvtDocumentData& data, const TProjectFileRetry& retry)
{
    std::map<int, CString> candidates;
    data.GetLegacyHeaders(candidates);
    candidates[kCurrentHeaderId] = header;
    if (!retry.pending)
        return candidates;
    CString text = candidates[retry.headerId];
    DWORD version = 0;
    int redirectId = -1;
    // A file redirected by its version still begins with the current header's text. That text is
    // therefore matched under the redirect id, which sends the file to ReadLegacyFile instead of
    // the current format.
    if (data.GetHeaderRedirect(version, redirectId) && redirectId == retry.headerId)
        text = header;
    return {{retry.headerId, text}};
}

} // namespace

CString FormatProjectFileHeader(const CString& productId)
{
    CString header;
    header.Format("%s - %s ", kDataFileWords, productId.GetString());
    return header;
}

void WriteProjectFile(CArchive& ar, const CString& header, CZvtDocumentData& data, const std::optional<CString>& history)
{
    ar.Write(header.GetString(), static_cast<UINT>(header.GetLength()));
    ar << kProjectFileVersion;
    data.Serialize(ar);
    ar << DWORD(history.has_value() ? 1 : 0);
    if (history.has_value())
        ar << *history;
}

std::optional<CString> ReadProjectFile(CArchive& ar, const CString& header, CZvtDocumentData& data, TProjectFileRetry& retry)
{
    CFileHeaderStringChecker checker;
    checker.SetHeaders(Candidates(header, data, retry));
    int id = -1;
    switch (checker.CheckHeader(ar, id)) {
    case CFileHeaderStringChecker::NO_MATCH: throw CArchiveException(CArchiveException::badIndex);
    case CFileHeaderStringChecker::MATCH_NEEDS_REOPEN: ThrowForReopen(retry, id);
    case CFileHeaderStringChecker::MATCH: break;
    }
    if (id != kCurrentHeaderId) {
        data.ReadLegacyFile(ar, id);
        return std::nullopt;
    }
    DWORD version = 0;
    ar >> version;
    DWORD redirectVersion = 0;
    int redirectId = -1;
    // Reached only when the header matched as the current one. With a redirect id other than 0,
    // the next pass takes the branch above and does not come back here.
    if (data.GetHeaderRedirect(redirectVersion, redirectId) && version == redirectVersion)
        ThrowForReopen(retry, redirectId);
    data.Serialize(ar);
    // Below version 2 no flag follows the data, so reading one would run past what was written.
    if (version < 2)
        return std::nullopt;
    DWORD hasHistory = 0;
    ar >> hasHistory;
    if (hasHistory == 0)
        return std::nullopt;
    CString history;
    ar >> history;
    return history;
}
