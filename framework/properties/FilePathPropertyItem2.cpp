/*
 * Lets the user pick a file or a folder through the host's dialogs and stores the result as the
 * item's path. OpenEditor chooses the dialog by m_folderMode; both ways end in StoreChosenPath,
 * and a cancelled dialog leaves the path as it was.
 */
#include "framework/properties/FilePathPropertyItem2.h"

#include "framework/properties/PropertyEditorHost.h"
#include "framework/properties/PropertyGrid.h"
#include "framework/util/Path.h"

#include <algorithm>

namespace {

bool EndsWithSeparator(const CString& text)
{
    return !text.IsEmpty() && (text[text.GetLength() - 1] == '\\' || text[text.GetLength() - 1] == '/');
}

// A path written with "/" and no "\" takes "/" for its separators.
bool UsesSlashes(const CString& path)
{
    return path.Find('\\') < 0 && path.Find('/') >= 0;
}

// The folder the browser opens on: none for a network path; a trailing separator goes unless
// it closes a root ("C:\", "/").
CString FolderToPreselect(const CString& path)
{
    if (path.Left(2) == "\\\\")
        return CString();
    // "C:\Data\" becomes "C:\Data", while "C:\" keeps its separator, since "C:" alone means the
    // current folder of that drive.
    const bool root = path == "/" || (path.GetLength() == 3 && path[1] == ':');
    if (EndsWithSeparator(path) && !root)
        return path.Left(path.GetLength() - 1);
    return path;
}

} // namespace

CFilePathPropertyItem2::CFilePathPropertyItem2(const CString& label) : CEllipsisPropertyItem2(label)
{
    m_pathEllipsis = 1;
}

void CFilePathPropertyItem2::OpenEditor()
{
    if (m_owner == nullptr)
        return;
    if (m_folderMode)
        ChooseFolder();
    else
        ChooseFile();
}

void CFilePathPropertyItem2::ChooseFile()
{
    CString name = GetPath();
    if (m_fileNameOnly && m_baseFolderItem != nullptr) {
        name = m_baseFolderItem->GetPath() + name;
        // An empty file name leaves just the folder, so "C:\Data\" opens the dialog with
        // "C:\Data\*.*".
        if (EndsWithSeparator(name))
            name += "*.*";
    }
    if (!m_owner->GetEditorHost().DoOpenFileDialog(name))
        return;
    // ReverseFind gives -1 when nothing is found, so a bare name is kept whole; "C:\Data\a.txt" is
    // cut after index 7 to "a.txt".
    if (m_fileNameOnly)
        name = name.Mid(std::max(name.ReverseFind('\\'), name.ReverseFind('/')) + 1);
    StoreChosenPath(name);
}

void CFilePathPropertyItem2::ChooseFolder()
{
    CString folder = FolderToPreselect(GetPath());
    if (!m_owner->GetEditorHost().DoFolderBrowser(folder))
        return;
    StoreChosenPath(AddPathSeparator(folder, UsesSlashes(folder)));
}

void CFilePathPropertyItem2::StoreChosenPath(const CString& path)
{
    // Must be compared before SetPath overwrites the old path.
    const bool changed = path != GetPath();
    SetPath(path);
    if (changed)
        NotifyValueChanged();
}
