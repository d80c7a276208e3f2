#pragma once
// CDocument: the data of one document, shown by its views and read from and written to a file
// through an archive (Serialize). The document template makes it and keeps it. Opening empties
// the document before anything is read and marks it modified while it reads; saving writes a
// new version of the file beside it and puts it in place only when the whole document was
// written (CReplacingFile), so a failed save leaves the file on disk as it was; what a killed
// save left beside the file goes with the next open or save. Failures are told to the user
// once, by ReportSaveLoadException.

#include "platform/mfc/Map.h"
#include "platform/wnd/CmdTarget.h"

#include <vector>

class CArchive;
class CDocTemplate;
class CException;
class CView;

class CDocument : public CCmdTarget {
    DECLARE_DYNAMIC(CDocument)

public:
    CDocument() = default;
    ~CDocument() override;

    const CString& GetTitle() const { return m_strTitle; }
    // Retitles the frames of the views.
    virtual void SetTitle(LPCTSTR title);
    const CString& GetPathName() const { return m_strPathName; }
    // The path (made absolute), the title (the file's name with its extension) and, when asked,
    // the application's recent-file list.
    virtual void SetPathName(LPCTSTR path, BOOL addToRecentFiles = TRUE);
    CDocTemplate* GetDocTemplate() const { return m_pDocTemplate; }

    virtual BOOL IsModified();
    virtual void SetModifiedFlag(BOOL modified = TRUE);

    // The views that show the document.
    POSITION GetFirstViewPosition() const;
    CView* GetNextView(POSITION& position) const;
    void AddView(CView* view);
    void RemoveView(CView* view);
    // OnUpdate on every view but the sender.
    void UpdateAllViews(CView* sender, LPARAM hint = 0, CObject* hintObject = nullptr);

    // Empties the document, with no path and not modified.
    virtual BOOL OnNewDocument();
    virtual BOOL OnOpenDocument(LPCTSTR path);
    virtual BOOL OnSaveDocument(LPCTSTR path);
    // The data as the archive loads or stores it.
    void Serialize(CArchive& ar) override {}
    // Frees the data the document holds.
    virtual void DeleteContents() {}

    // Asks "Save changes to <title>?" when modified: Yes saves, No drops the changes, Cancel (or
    // a save that fails or is cancelled) answers FALSE.
    virtual BOOL SaveModified();
    // Saves under the document's path, through Save As when it has none.
    BOOL DoFileSave();
    // Saves under the path, or under a name the user chooses (NULL); with replace the document
    // takes the new path. FALSE when cancelled or failed.
    virtual BOOL DoSave(LPCTSTR path, BOOL replace = TRUE);
    void OnFileSave() { DoFileSave(); }
    void OnFileSaveAs() { DoSave(nullptr); }

    // Tells the user that the file could not be opened or saved, with the exception's reason;
    // says nothing for a CUserException (the user was told already).
    virtual void ReportSaveLoadException(LPCTSTR path, CException* exception, BOOL saving, UINT defaultPrompt);
    // The text ReportSaveLoadException shows; empty for a CUserException.
    static CString FormatSaveLoadMessage(LPCTSTR path, const CException* exception, BOOL saving);

protected:
    CString m_strTitle;
    CString m_strPathName;
    CDocTemplate* m_pDocTemplate = nullptr;
    BOOL m_bModified = FALSE;

private:
    friend class CDocTemplate;
    // Retitles the frame of every view.
    void UpdateFrameTitles();

    std::vector<CView*> m_views;

    DECLARE_MESSAGE_MAP()
};

inline constexpr UINT AFX_IDP_FAILED_TO_OPEN_DOC = 0xF108;
inline constexpr UINT AFX_IDP_FAILED_TO_SAVE_DOC = 0xF109;
