#pragma once
// The program's one document: it owns the document data (made by the configuration), the save
// history of its file and the file's header text, and reads and writes project files. A file
// whose header needs a re-open is opened again knowing that header, at most three times; only
// the pass that asked for the re-open fails silently. Every new document and every open starts
// with an empty history; a save adds today's record. The data's "input modified" sets the
// modified flag.

#include "app/base/ZvtShellDocument.h"
#include "framework/core/Observer.h"
#include "framework/project/ProjectFile.h"
#include "framework/project/SaveInfo.h"
#include "framework/project/ZvtDocumentData.h"
#include "platform/wnd/Document.h"

#include <memory>
#include <vector>

class CZvtMFCDoc : public CDocument, public CObserver, public CZvtShellDocument {
    DECLARE_DYNCREATE(CZvtMFCDoc)

public:
    CZvtMFCDoc();
    ~CZvtMFCDoc() override;

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR path) override;
    BOOL OnSaveDocument(LPCTSTR path) override;
    void Serialize(CArchive& ar) override;
    // Tells the main frame's window manager and command handler to let go of the data first,
    // then deletes it and the history.
    void DeleteContents() override;
    void ReportSaveLoadException(LPCTSTR path, CException* exception, BOOL saving, UINT defaultPrompt) override;
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;

    CZvtDocumentData* GetDocumentData() const override { return m_documentData.get(); }
    bool GetOpenSucceeded() const override { return m_openSucceeded; }
    void ClearOpenSucceeded() override { m_openSucceeded = false; }
    // Files of this program carry no older version.
    bool GetOriginalAppVersion(CString& version) const override { return false; }
    // Hands the data to the main frame's window manager, then to its command handler.
    void AttachDataToFrame();

    const CString& GetHeaderText() const { return m_headerText; }
    const std::vector<CSaveInfo>& GetSaveHistory() const override { return m_saveHistory; }
    // Today's record at the end, unless it equals the last one.
    void AddCurrentSave();
    void ClearSaveHistory() { m_saveHistory.clear(); }

private:
    void MakeDocumentData();

    std::unique_ptr<CZvtDocumentData> m_documentData;
    std::vector<CSaveInfo> m_saveHistory;
    CString m_headerText;
    TProjectFileRetry m_retry;
    bool m_openSucceeded = false;
};
