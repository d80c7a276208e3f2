#pragma once
// The drives, folders and files the folder controls (FolderLists.h, ShellFolders.h) show.
// The program installs its source; without one the controls show nothing, so they never
// reach a file system the program did not give them. Paths are Windows paths ("C:\A\B"),
// a drive's root with its backslash ("C:\").

#include "platform/mfc/String.h"

#include <vector>

struct TFolderEntry {
    CString name;
    bool isFolder = false;
};

class CFolderSource {
public:
    virtual ~CFolderSource() = default;
    // The drive letters, upper case, in order.
    virtual std::vector<char> Drives() const = 0;
    // The entries of a folder (without "." and ".."); none for a path that is no folder.
    virtual std::vector<TFolderEntry> Entries(const CString& folder) const = 0;
    virtual bool IsFolder(const CString& path) const = 0;
    virtual bool IsFile(const CString& path) const = 0;
};

// Not owned; NULL removes it.
void SetFolderSource(const CFolderSource* source);
const CFolderSource* GetFolderSource();

// Folder paths as the controls keep them: no trailing backslash but at a drive's root.
CString NormalizedFolder(const CString& folder);
// The folder and a name below it.
CString JoinFolderPath(const CString& folder, const CString& name);
// The folder that holds the path; the path itself at a drive's root.
CString ParentFolder(const CString& path);
// The folders from the drive's root down to the folder itself.
std::vector<CString> FolderChain(const CString& folder);
// The entries of the folder that are folders (or files), sorted by name without regard to case.
std::vector<CString> SortedEntries(const CString& folder, bool folders);
