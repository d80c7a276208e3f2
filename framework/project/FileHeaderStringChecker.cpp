/*
 * Identifies a file's header by reading the archive in growing steps and comparing the text so far
 * with each candidate.
 */
#include "framework/project/FileHeaderStringChecker.h"

#include "platform/mfc/Archive.h"

#include <cassert>
#include <utility>

void CFileHeaderStringChecker::SetHeaders(const std::map<int, CString>& headers)
{
    for (const auto& [id, header] : headers) {
        assert(header.GetLength() < kMaxHeaderLength && "a header fits the accumulation buffer");
        m_headers.push_back({id, header});
    }
}

CFileHeaderStringChecker::EResult CFileHeaderStringChecker::CheckHeader(CArchive& ar, int& id)
{
    // Shortest first; candidates of equal length keep their order.
    std::vector<THeaderInfo> candidates = m_headers;
    // Swapping only on strictly greater length is what keeps equal candidates in order.
    for (std::size_t pass = 0; pass < candidates.size(); ++pass) {
        for (std::size_t i = 0; i + 1 < candidates.size() - pass; ++i) {
            if (candidates[i].header.GetLength() > candidates[i + 1].header.GetLength())
                std::swap(candidates[i], candidates[i + 1]);
        }
    }
    std::string accumulated;
    int consumed = 0;
    int examined = 0;
    const THeaderInfo* lastMatch = nullptr;
    for (const THeaderInfo& candidate : candidates) {
        const std::string& text = candidate.header.str();
        if (examined > 0) {
            // A candidate that contradicts the bytes already read is skipped without reading and
            // does not count as examined.
            const std::size_t n = std::min(accumulated.size(), text.size());
            if (accumulated.compare(0, n, text, 0, n) != 0)
                continue;
        }
        ++examined;
        const int wanted = candidate.header.GetLength() - consumed;
        // Reads only the missing part; a candidate of the same length needs none.
        if (wanted > 0) {
            std::string more(static_cast<std::size_t>(wanted), '\0');
            more.resize(ar.Read(more.data(), static_cast<UINT>(wanted)));
            accumulated += more;
            consumed = candidate.header.GetLength();
        }
        // Later matches replace shorter ones. With headers AB and ABCD and a file starting ABCD,
        // AB matches first, then two more bytes make ABCD the answer, with a reopen needed.
        if (accumulated == text)
            lastMatch = &candidate;
    }
    if (lastMatch == nullptr)
        return NO_MATCH;
    id = lastMatch->id;
    return examined == 1 ? MATCH : MATCH_NEEDS_REOPEN;
}
