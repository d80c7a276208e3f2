#pragma once
// The folder controls' source over the current machine: its drives and the entries of its
// folders, hidden and system entries left out, as Explorer shows them by default.

#include "platform/wnd/FolderSource.h"

class MachineFolderSource : public CFolderSource {
public:
    std::vector<char> Drives() const override;
    std::vector<TFolderEntry> Entries(const CString& folder) const override;
    bool IsFolder(const CString& path) const override;
    bool IsFile(const CString& path) const override;
};

// Installs the one machine source for the folder controls.
void UseMachineFolderSource();
