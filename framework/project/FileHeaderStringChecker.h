#pragma once
// Recognises which of several known header texts a file begins with, reading no more of the
// archive than the candidates need: the candidates are tried shortest first, each reading on
// from where the shorter one stopped. As the archive cannot be rewound, a match found after
// more than one candidate was examined has consumed more bytes than its header: the file has
// to be read again knowing only that header.

#include "platform/mfc/String.h"

#include <map>
#include <vector>

class CArchive;

class CFileHeaderStringChecker {
public:
    enum EResult { NO_MATCH = 0, MATCH = 1, MATCH_NEEDS_REOPEN = 2 };
    // The accumulation buffer's size: every header is shorter.
    static constexpr int kMaxHeaderLength = 1024;

    struct THeaderInfo {
        int id = 0;
        CString header;
    };

    // Appends one candidate per entry.
    void SetHeaders(const std::map<int, CString>& headers);
    // The id of the longest matching header with MATCH or MATCH_NEEDS_REOPEN; NO_MATCH when
    // none matched (a short read leaves a candidate unmatched).
    EResult CheckHeader(CArchive& ar, int& id);

private:
    std::vector<THeaderInfo> m_headers;
};
