/*
 * Carries one document between its file and its views. Both menu commands end in DoSave, which
 * settles the name, has OnSaveDocument write the file and only then takes the new path;
 * SaveModified joins the same route through DoFileSave. OnOpenDocument loads the data but leaves
 * path and title to its caller. m_views and each view's m_pDocument are the two ends of one link,
 * so AddView, RemoveView and the destructor change them together.
 */
#include "platform/wnd/Document.h"

#include "platform/mfc/Archive.h"
#include "platform/mfc/ReplacingFile.h"
#include "platform/mfc/Windows1252.h"
#include "platform/ui/UserInterface.h"
#include "platform/wnd/CommandIds.h"
#include "platform/wnd/DocTemplate.h"
#include "platform/wnd/FileDialog.h"
#include "platform/wnd/FrameWnd.h"
#include "platform/wnd/View.h"
#include "platform/wnd/WinApp.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

IMPLEMENT_DYNAMIC(CDocument, CCmdTarget)

BEGIN_MESSAGE_MAP(CDocument, CCmdTarget)
    CommandEntry(ID_FILE_SAVE, &CDocument::OnFileSave),
    CommandEntry(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs),
END_MESSAGE_MAP()

namespace {

// The reason an exception gives, as a sentence without its full stop.
CString ReasonOf(const CException* exception)
{
    std::string reason;
    if (const auto* fileError = dynamic_cast<const CFileException*>(exception))
        reason = fileError->m_lOsError != 0 ? std::strerror(fileError->m_lOsError) : "The file could not be used";
    else if (exception != nullptr)
        reason = exception->what();
    // Trailing stops and blanks go because FormatSaveLoadMessage puts its own full stop after the
    // reason: "Disk full. " becomes "Disk full".
    while (!reason.empty() && (reason.back() == '.' || reason.back() == ' '))
        reason.pop_back();
    return reason.empty() ? CString("An unexpected error occurred") : CString(reason);
}

CString AbsolutePath(const CString& path)
{
    if (path.IsEmpty() || path[0] == '/')
        return CString(std::filesystem::path(path.str()).lexically_normal().string());
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::current_path(error);
    if (error)
        return path;
    // The current folder is converted because the program holds its paths in Windows-1252.
    // Normalizing works on the text alone: in /home/u, "b/../c.txt" becomes "/home/u/c.txt".
    const std::filesystem::path whole = std::filesystem::path(Utf8ToWindows1252(folder.string())) / path.str();
    return CString(whole.lexically_normal().string());
}

// A file nobody may write, or this user may not.
bool IsReadOnlyFile(const CString& path)
{
    const std::string systemPath = Windows1252ToUtf8(path.str());
    struct stat status {};
    // A path that cannot be examined, such as a file that no longer exists, counts as writable, so
    // DoFileSave still tries to save there.
    if (stat(systemPath.c_str(), &status) != 0)
        return false;
    // The mode bits are tested as well as access, because access grants the superuser writing even
    // to a file of mode 0444.
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || access(systemPath.c_str(), W_OK) != 0;
}

} // namespace

CDocument::~CDocument()
{
    // The views are not deleted, just unlinked, so one that outlives the document finds a null
    // pointer instead of a dead one.
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
}

void CDocument::SetTitle(LPCTSTR title)
{
    m_strTitle = title != nullptr ? title : "";
    UpdateFrameTitles();
}

void CDocument::SetPathName(LPCTSTR path, BOOL addToRecentFiles)
{
    m_strPathName = AbsolutePath(path != nullptr ? path : "");
    // The path is stored first, so the frames that SetTitle retitles already find the new one.
    // "/home/u/a.txt" gives "a.txt"; without a slash ReverseFind gives -1 and Mid(0) takes the
    // whole text.
    SetTitle(m_strPathName.Mid(m_strPathName.ReverseFind('/') + 1));
    if (CWinApp* app = AfxGetApp(); app != nullptr && addToRecentFiles)
        app->AddToRecentFileList(m_strPathName);
}

void CDocument::UpdateFrameTitles()
{
    // A set, so that a frame holding two views of the document is retitled once.
    std::set<CFrameWnd*> frames;
    for (CView* view : m_views) {
        if (CFrameWnd* frame = view->GetParentFrame())
            frames.insert(frame);
    }
    // A frame that shows the document without a view of it.
    if (auto* main = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()); main != nullptr && main->GetActiveDocument() == this)
        frames.insert(main);
    for (CFrameWnd* frame : frames)
        frame->OnUpdateFrameTitle(TRUE);
}

BOOL CDocument::IsModified()
{
    return m_bModified;
}

void CDocument::SetModifiedFlag(BOOL modified)
{
    m_bModified = modified ? TRUE : FALSE;
}

POSITION CDocument::GetFirstViewPosition() const
{
    // A POSITION here is a view's index plus one, which leaves null free to mean the end.
    return m_views.empty() ? nullptr : reinterpret_cast<POSITION>(1);
}

CView* CDocument::GetNextView(POSITION& position) const
{
    // With two views, position 1 gives view 0 and becomes 2, which gives view 1 and becomes null.
    // The position passed in must not be null: the index would wrap round and at would throw.
    // Removing a view during a walk shifts the later ones, so a position taken before no longer
    // fits.
    const auto index = reinterpret_cast<std::size_t>(position) - 1;
    CView* view = m_views.at(index);
    position = index + 1 < m_views.size() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
    return view;
}

void CDocument::AddView(CView* view)
{
    if (std::find(m_views.begin(), m_views.end(), view) != m_views.end())
        return;
    m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    const auto found = std::find(m_views.begin(), m_views.end(), view);
    if (found == m_views.end())
        return;
    m_views.erase(found);
    view->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint, CObject* hintObject)
{
    // Walks a copy, because an OnUpdate that adds or removes a view would invalidate the iterators
    // of m_views.
    for (CView* view : std::vector<CView*>(m_views)) {
        if (view != sender)
            view->OnUpdate(sender, hint, hintObject);
    }
}

BOOL CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.Empty();
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnOpenDocument(LPCTSTR path)
{
    // Emptied first: whatever happens below, nothing of the previous document is left to save
    // over either file.
    DeleteContents();
    CReplacingFile::RemoveLeftover(path);
    CFile file;
    CFileException openError(CFileException::none, 0, path != nullptr ? path : "");
    if (!file.Open(path, CFile::modeRead, &openError)) {
        ReportSaveLoadException(path, &openError, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    SetModifiedFlag(TRUE);
    try {
        CArchive archive(&file, CArchive::load);
        Serialize(archive);
        archive.Close();
    } catch (CException& exception) {
        DeleteContents();
        ReportSaveLoadException(path, &exception, FALSE, AFX_IDP_FAILED_TO_OPEN_DOC);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::OnSaveDocument(LPCTSTR path)
{
    CReplacingFile file;
    CFileException openError(CFileException::none, 0, path != nullptr ? path : "");
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite, &openError)) {
        ReportSaveLoadException(path, &openError, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    try {
        {
            // The inner block ends the archive before Commit, since all it buffered must be in the
            // file before the new version takes the old one's place. Commit stays inside the try
            // because its failure, too, must lead to Abort and a message.
            CArchive archive(&file, CArchive::store);
            Serialize(archive);
            archive.Close();
        }
        file.Commit();
    } catch (CException& exception) {
        file.Abort();
        ReportSaveLoadException(path, &exception, TRUE, AFX_IDP_FAILED_TO_SAVE_DOC);
        return FALSE;
    }
    SetModifiedFlag(FALSE);
    return TRUE;
}

BOOL CDocument::SaveModified()
{
    if (!IsModified())
        return TRUE;
    CString question;
    question.Format("Save changes to %s?", (m_strTitle.IsEmpty() ? CString("Untitled") : m_strTitle).GetString());
    switch (AfxMessageBox(question, MB_YESNOCANCEL | MB_ICONWARNING)) {
    case IDYES: return DoFileSave();
    case IDNO: return TRUE;
    default: return FALSE;
    }
}

BOOL CDocument::DoFileSave()
{
    // A file the user may not change is saved under another name, as the platform does: the
    // safe save could otherwise replace it.
    if (m_strPathName.IsEmpty() || IsReadOnlyFile(m_strPathName))
        return DoSave(nullptr);
    return DoSave(m_strPathName);
}

BOOL CDocument::DoSave(LPCTSTR path, BOOL replace)
{
    CString newName = path != nullptr ? path : "";
    if (newName.IsEmpty()) {
        CWinApp* app = AfxGetApp();
        if (app == nullptr)
            return FALSE;
        newName = m_strPathName;
        if (replace && newName.IsEmpty()) {
            newName = m_strTitle;
            CString extension;
            // A title that already holds a dot is taken as complete: with the extension ".txt",
            // "Report" is proposed as "Report.txt" but "v1.2" stays as it is. The extension must
            // bring its own dot, as none is added.
            if (m_pDocTemplate != nullptr && m_pDocTemplate->GetDocString(extension, CDocTemplate::filterExt) &&
                !extension.IsEmpty() && newName.Find('.') < 0)
                newName += extension;
        }
        if (!app->DoPromptFileName(newName, replace ? "Save As" : "Save Copy As", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, FALSE,
                                   m_pDocTemplate))
            return FALSE;
    }
    if (!OnSaveDocument(newName))
        return FALSE;
    // Runs after the write has succeeded, so a failed Save As leaves the document tied to its old
    // path.
    if (replace)
        SetPathName(newName);
    return TRUE;
}

CString CDocument::FormatSaveLoadMessage(LPCTSTR path, const CException* exception, BOOL saving)
{
    if (dynamic_cast<const CUserException*>(exception) != nullptr)
        return CString();
    const CString name = path != nullptr ? path : "";
    CString text;
    // The promise that the file is unchanged rests on OnSaveDocument writing through
    // CReplacingFile; an override that writes in place would make it false.
    if (saving)
        text.Format("Cannot save \"%s\".\n\n%s.\n\nThe file on disk was not changed.", name.GetString(), ReasonOf(exception).GetString());
    else if (dynamic_cast<const CFileException*>(exception) != nullptr)
        text.Format("Cannot open \"%s\".\n\n%s.", name.GetString(), ReasonOf(exception).GetString());
    else
        text.Format("\"%s\" is not a file this program can read, or it is damaged.", name.GetString());
    return text;
}

void CDocument::ReportSaveLoadException(LPCTSTR path, CException* exception, BOOL saving, UINT)
{
    const CString text = FormatSaveLoadMessage(path, exception, saving);
    if (!text.IsEmpty())
        AfxMessageBox(text, MB_OK | MB_ICONERROR);
}
