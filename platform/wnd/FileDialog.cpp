/*
 * Runs file and folder dialogs through the backend and keeps the path the user settles on. DoModal
 * turns the constructor's values and m_ofn, as they stand at that moment, into a request; the
 * backend hands a choice to the request's accept callback, where false refuses it. m_path is
 * written only by way of that callback, so the path getters are of use after IDOK.
 */
#include "platform/wnd/FileDialog.h"

#include "platform/mfc/Windows1252.h"
#include "platform/ui/UserInterface.h"
#include "platform/wnd/ModalScope.h"
#include "platform/wnd/WindowSystem.h"
#include "platform/wnd/Wnd.h"

#include <algorithm>
#include <filesystem>

namespace {

int NameStart(const CString& path)
{
    // Without a separator both searches give -1, so the name starts at 0 and the whole path is the
    // name.
    return std::max(path.ReverseFind('/'), path.ReverseFind('\\')) + 1;
}

bool ExistsAsFile(const CString& path)
{
    std::error_code error;
    // The error_code form does not throw; a folder, or a path that cannot be examined, counts as
    // no file.
    return std::filesystem::is_regular_file(Windows1252ToUtf8(path.str()), error);
}

} // namespace

std::vector<TFileDialogFilter> ParseFileDialogFilter(const CString& filter)
{
    std::vector<TFileDialogFilter> filters;
    std::vector<CString> parts;
    for (int start = 0; start < filter.GetLength();) {
        const int bar = filter.Find('|', start);
        const int end = bar >= 0 ? bar : filter.GetLength();
        parts.push_back(filter.Mid(start, end - start));
        start = end + 1;
    }
    // "Text|*.txt|All|*.*||" splits into five parts, the last one empty, and the test i + 1 < 5
    // pairs up the first four.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].IsEmpty())
            break;
        filters.push_back({parts[i], parts[i + 1]});
    }
    return filters;
}

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt, LPCTSTR fileName, DWORD flags, LPCTSTR filter, CWnd* parent)
    : m_open(openFileDialog != FALSE),
      m_defaultExt(defaultExt != nullptr ? defaultExt : ""),
      m_fileName(fileName != nullptr ? fileName : ""),
      m_filters(ParseFileDialogFilter(filter != nullptr ? filter : "")),
      m_parent(parent)
{
    m_ofn.Flags = flags;
}

INT_PTR CFileDialog::DoModal()
{
    TFileDialogRequest request;
    request.open = m_open;
    request.title = m_ofn.lpstrTitle != nullptr ? CString(m_ofn.lpstrTitle) : CString(m_open ? "Open" : "Save As");
    const int nameStart = NameStart(m_fileName);
    request.folder = Windows1252ToUtf8(m_ofn.lpstrInitialDir != nullptr ? m_ofn.lpstrInitialDir : m_fileName.Left(nameStart).str());
    const CString name = m_fileName.Mid(nameStart);
    // A name with wildcards is a pattern, not a name to propose.
    if (name.FindOneOf("*?") < 0)
        request.name = Windows1252ToUtf8(name.str());
    request.filters = m_filters;
    // nFilterIndex counts from 1 and the request from 0; an index of 0 also picks the first
    // filter.
    request.filterIndex = m_ofn.nFilterIndex > 0 ? static_cast<int>(m_ofn.nFilterIndex) - 1 : 0;
    request.fileMustExist = m_open && (m_ofn.Flags & OFN_FILEMUSTEXIST);
    request.accept = [this](const std::string& path) { return AcceptPath(path); };
    // Named, so that it lasts until the dialog returns; an unnamed scope would end before the
    // dialog ran.
    const CModalScope scope(nullptr, ModalOwnerOf(m_parent));
    return WindowSystem().Backend().RunFileDialog(request) ? IDOK : IDCANCEL;
}

bool CFileDialog::AcceptPath(const std::string& chosen)
{
    CString path;
    if (!TakeChosenPath(chosen, path))
        return false;
    // The extension is added before the checks below, so that they ask about the final name:
    // "report" with the default "txt" is looked up as "report.txt". A dot in a folder's name does
    // not count.
    const CString name = path.Mid(NameStart(path));
    if (!m_defaultExt.IsEmpty() && name.Find('.') < 0)
        path += "." + m_defaultExt;
    const CString shown = path.Mid(NameStart(path));
    CString text;
    if (!m_open && (m_ofn.Flags & OFN_OVERWRITEPROMPT) && ExistsAsFile(path)) {
        text.Format("%s already exists.\nDo you want to replace it?", shown.GetString());
        if (AfxMessageBox(text, MB_YESNO | MB_ICONWARNING) != IDYES)
            return false;
    }
    if (m_open && (m_ofn.Flags & OFN_FILEMUSTEXIST) && !ExistsAsFile(path)) {
        text.Format("%s\nFile not found.\nCheck the file name and try again.", shown.GetString());
        AfxMessageBox(text, MB_OK | MB_ICONWARNING);
        return false;
    }
    // Reached after the checks have passed, so a refused choice leaves m_path as it was.
    m_path = path;
    return true;
}

CString CFileDialog::GetFileName() const
{
    return m_path.Mid(NameStart(m_path));
}

CString CFileDialog::GetFileExt() const
{
    const CString name = GetFileName();
    // The last dot counts: "a.tar.gz" gives "gz".
    const int dot = name.ReverseFind('.');
    return dot >= 0 ? name.Mid(dot + 1) : CString();
}

CFolderPickerDialog::CFolderPickerDialog(LPCTSTR folder, DWORD, CWnd* parent) : m_folder(folder != nullptr ? folder : ""), m_parent(parent) {}

INT_PTR CFolderPickerDialog::DoModal()
{
    TFolderDialogRequest request;
    request.title = "Select Folder";
    request.folder = Windows1252ToUtf8(m_folder.str());
    request.accept = [this](const std::string& folder) { return TakeChosenPath(folder, m_path); };
    const CModalScope scope(nullptr, ModalOwnerOf(m_parent));
    return WindowSystem().Backend().RunFolderDialog(request) ? IDOK : IDCANCEL;
}
