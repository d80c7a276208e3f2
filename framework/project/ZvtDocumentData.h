#pragma once
// The base of a document's data: what the document reads and writes, and how it reads the
// files of older headers. The document observes it.

#include "framework/core/Observer.h"
#include "framework/core/Subject.h"
#include "platform/mfc/String.h"
#include "platform/win32/WinTypes.h"

#include <map>

class CArchive;

class CZvtDocumentData : public CSubject, public CObserver {
public:
    virtual void Serialize(CArchive& ar) = 0;
    // Adds the older header texts that ReadLegacyFile reads, by header id.
    virtual void GetLegacyHeaders(std::map<int, CString>& headers) const {}
    // TRUE when a file of the current header and that version is to be read again as the
    // older header of that id.
    virtual BOOL GetHeaderRedirect(DWORD& version, int& headerId) const { return FALSE; }
    virtual void ReadLegacyFile(CArchive& ar, int headerId) {}
};
