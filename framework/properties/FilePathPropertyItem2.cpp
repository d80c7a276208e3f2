#include "framework/properties/FilePathPropertyItem2.h"

#include "framework/properties/PropertyEditorHost.h"
#include "framework/properties/PropertyGrid.h"

namespace {

bool EndsWithBackslash(const CString& text)
{
    return !text.IsEmpty() && text[text.GetLength() - 1] == '\\';
}

// The folder the browser opens on: none for a network path; a trailing backslash goes
// unless it closes a drive root ("C:\").
CString FolderToPreselect(const CString& path)
{
    if (path.Left(2) == "\\\\")
        return CString();
    if (EndsWithBackslash(path) && path.GetLength() != 3)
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
        if (EndsWithBackslash(name))
            name += "*.*";
    }
    if (!m_owner->GetEditorHost().DoOpenFileDialog(name))
        return;
    if (m_fileNameOnly)
        name = name.Mid(name.ReverseFind('\\') + 1);
    SetPath(name);
}

void CFilePathPropertyItem2::ChooseFolder()
{
    CString folder = FolderToPreselect(GetPath());
    if (!m_owner->GetEditorHost().DoFolderBrowser(folder))
        return;
    if (!EndsWithBackslash(folder))
        folder += '\\';
    SetPath(folder);
}
