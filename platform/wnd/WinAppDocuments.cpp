/*
 * Runs the document side of the application over the list of templates it owns. New, Open, the
 * recent files and the command line all end in OpenDocumentFile, which goes to the first template,
 * with a null path for a new document. ParseCommandLine fills the command info from the stored
 * arguments, and ProcessShellCommand then acts on it, so the two must run in that order.
 */
#include "platform/wnd/WinApp.h"

#include "platform/mfc/Exceptions.h"
#include "platform/mfc/Windows1252.h"
#include "platform/ui/UserInterface.h"
#include "platform/wnd/CommandIds.h"
#include "platform/wnd/CommandLineInfo.h"
#include "platform/wnd/DocTemplate.h"
#include "platform/wnd/Document.h"
#include "platform/wnd/FileDialog.h"
#include "platform/wnd/RecentFileList.h"
#include "platform/wnd/ShellFileTypes.h"

#include <cerrno>

namespace {

// A switch is "-name", or "/name" with no other "/", which would make it a path.
bool IsSwitch(const std::string& argument)
{
    // A lone "-" or "/" is too short for a switch and counts as a plain argument.
    if (argument.size() < 2)
        return false;
    return argument[0] == '-' || (argument[0] == '/' && argument.find('/', 1) == std::string::npos);
}

} // namespace

void CWinApp::AddDocTemplate(CDocTemplate* docTemplate)
{
    // The list becomes the owner, so the same pointer must not be added twice: both entries would
    // delete it.
    m_templates.emplace_back(docTemplate);
}

POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    // A position is the template's index plus one, which leaves null free to mean the end.
    return m_templates.empty() ? nullptr : reinterpret_cast<POSITION>(1);
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& position) const
{
    // With two templates, position 1 gives index 0 and moves on to 2; position 2 gives index 1 and
    // becomes null. A null position wraps to a huge index, for which at() throws.
    const auto index = reinterpret_cast<std::size_t>(position) - 1;
    CDocTemplate* docTemplate = m_templates.at(index).get();
    position = index + 1 < m_templates.size() ? reinterpret_cast<POSITION>(index + 2) : nullptr;
    return docTemplate;
}

void CWinApp::CloseAllDocuments()
{
    for (const std::unique_ptr<CDocTemplate>& docTemplate : m_templates)
        docTemplate->CloseAllDocuments();
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR path)
{
    return m_templates.empty() ? nullptr : m_templates.front()->OpenDocumentFile(path);
}

void CWinApp::OnFileNew()
{
    if (!m_templates.empty())
        m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CString path;
    if (DoPromptFileName(path, "Open", OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, TRUE, nullptr))
        OpenDocumentFile(path);
}

BOOL CWinApp::OnOpenRecentFile(UINT id)
{
    const int index = static_cast<int>(id - ID_FILE_MRU_FILE1);
    if (m_recentFiles == nullptr || index < 0 || index >= m_recentFiles->GetCount())
        return FALSE;
    // The path is held in a string of its own, as Remove below edits the list it came from.
    const CString path = (*m_recentFiles)[index];
    // Asked here, so that a "Cancel" is told from a file that does not open.
    if (!m_templates.empty()) {
        POSITION position = m_templates.front()->GetFirstDocPosition();
        if (CDocument* current = position != nullptr ? m_templates.front()->GetNextDoc(position) : nullptr) {
            // After a refusal the command still counts as handled, and the entry stays in the
            // list.
            if (!current->SaveModified())
                return TRUE;
            // The user gave the changes up.
            current->SetModifiedFlag(FALSE);
        }
    }
    if (OpenDocumentFile(path) == nullptr)
        m_recentFiles->Remove(path);
    return TRUE;
}

BOOL CWinApp::DoPromptFileName(CString& fileName, LPCTSTR title, DWORD flags, BOOL open, CDocTemplate* docTemplate)
{
    CString filter;
    CString defaultExtension;
    for (const std::unique_ptr<CDocTemplate>& each : m_templates) {
        // A save dialog for a given template offers that template's filter alone; an open dialog
        // offers them all.
        if (!open && docTemplate != nullptr && each.get() != docTemplate)
            continue;
        CString name;
        CString extension;
        if (!each->GetDocString(name, CDocTemplate::filterName) || name.IsEmpty() ||
            !each->GetDocString(extension, CDocTemplate::filterExt) || extension.IsEmpty())
            continue;
        // A name "Text (*.txt)" with extension ".txt" adds "Text (*.txt)|*.txt|", and for a save
        // dialog the default extension becomes "txt".
        filter += name + "|*" + extension + "|";
        if (!open && defaultExtension.IsEmpty())
            defaultExtension = extension.Mid(1);
    }
    filter += "All Files (*.*)|*.*||";
    CFileDialog dialog(open, defaultExtension.IsEmpty() ? nullptr : defaultExtension.GetString(), fileName, flags, filter, m_pMainWnd);
    dialog.m_ofn.lpstrTitle = title;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // Reached only after OK, so on Cancel this assignment leaves the caller's name alone.
    fileName = dialog.GetPathName();
    return TRUE;
}

void CWinApp::ParseCommandLine(CCommandLineInfo& info)
{
    for (std::size_t index = 0; index < m_arguments.size(); ++index) {
        const std::string& argument = m_arguments[index];
        // The layer's strings are Windows-1252 while the arguments are UTF-8, so characters
        // outside that code page are lost here.
        const CString text(Utf8ToWindows1252(argument));
        const bool flag = IsSwitch(argument);
        // "/register" is passed as "register" with the flag set; the last parameter marks the
        // final argument.
        info.ParseParam(flag ? text.Mid(1).GetString() : text.GetString(), flag ? TRUE : FALSE,
                        index + 1 == m_arguments.size() ? TRUE : FALSE);
        // If the argument became the file name but does not convert back to the same UTF-8, the
        // text no longer names the user's file. The mark makes ProcessShellCommand report that
        // instead of opening another path.
        if (!flag && info.m_strFileName == text && Windows1252ToUtf8(text.str()) != argument)
            info.m_bFileNameUnusable = TRUE;
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& info)
{
    switch (info.m_nShellCommand) {
    case CCommandLineInfo::FileNothing:
        return TRUE;
    case CCommandLineInfo::FileOpen:
        if (info.m_bFileNameUnusable) {
            const CFileException unusable(CFileException::badPath, EILSEQ, info.m_strFileName.str());
            AfxMessageBox(CDocument::FormatSaveLoadMessage(info.m_strFileName, &unusable, FALSE), MB_OK | MB_ICONERROR);
            return FALSE;
        }
        return OpenDocumentFile(info.m_strFileName) != nullptr;
    case CCommandLineInfo::AppRegister:
        RegisterShellFileTypes(TRUE);
        // FALSE whether or not the registration worked, because this command ends the program.
        return FALSE;
    default:
        // The command is routed first, so a handler in the message maps can take over New;
        // OnFileNew is the fallback.
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr))
            OnFileNew();
        return m_pMainWnd != nullptr;
    }
}

BOOL CWinApp::RegisterShellFileTypes(BOOL)
{
    // One failure is remembered but does not keep the remaining templates from being registered.
    BOOL registered = TRUE;
    for (const std::unique_ptr<CDocTemplate>& docTemplate : m_templates) {
        if (!RegisterShellFileType(*docTemplate))
            registered = FALSE;
    }
    return registered;
}
