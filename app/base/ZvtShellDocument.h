#pragma once
// What the shell asks of the program's one document, whichever class makes it: its data, whether
// the last open succeeded, and where it came from. The current document is the first document
// of the application's first template.

#include "framework/project/SaveInfo.h"
#include "platform/mfc/String.h"

#include <vector>

class CDocument;
class CProjectManager;
class CZvtDocumentData;

class CZvtShellDocument {
public:
    virtual ~CZvtShellDocument() = default;

    // NULL before the data is made and after it was let go.
    virtual CZvtDocumentData* GetDocumentData() const = 0;
    // Whether the last open answered TRUE; cleared by who asks before an open.
    virtual bool GetOpenSucceeded() const = 0;
    virtual void ClearOpenSucceeded() = 0;
    // True, with the version's text, when the file came from an older application version.
    virtual bool GetOriginalAppVersion(CString& version) const = 0;
    // One record per save of the file, the oldest first.
    virtual const std::vector<CSaveInfo>& GetSaveHistory() const = 0;
};

// The current document; NULL without an application, a template or a document.
CDocument* GetCurrentDocument();
CZvtShellDocument* GetCurrentShellDocument();
// The project manager of the current document's data; NULL when there is none.
CProjectManager* GetCurrentProjectManager();
