#pragma once
// The shell's folder controls over the installed folder source (FolderSource.h): a tree of
// the drives and their folders, a list of one folder's subfolders and files, and a combo box of
// the drives with the current folder's chain. The program's calls notify nothing. A user's
// new selection in the tree notifies TVN_SELCHANGED; a choice of a list entry LBN_SELCHANGE, a
// folder of the list opened (double click or Enter) FCN_FOLDERCHANGED; a choice in the combo
// box makes that folder its own and notifies CBN_SELCHANGE.

#include "platform/wnd/ComboBox.h"
#include "platform/wnd/FolderLists.h"
#include "platform/wnd/ListBox.h"
#include "platform/wnd/TreeCtrl.h"

#include <map>
#include <set>
#include <vector>

// Each item's subfolders are read when the item is shown, so every folder that has
// subfolders can be expanded.
class CShellTree : public CTreeCtrl {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Expands the chain down to the folder and selects it; FALSE for a path that is no folder.
    BOOL SetFolder(const CString& folder);
    // The selected item's folder; empty when none is selected.
    CString GetFolder() const;

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    HTREEITEM AddFolder(const CString& path, const CString& text, HTREEITEM parent);
    // The item's subfolders become its children, once.
    void ReadChildren(HTREEITEM item);
    void ExpandWithChildren(HTREEITEM item);

    std::map<HTREEITEM, CString> m_paths;
    std::set<HTREEITEM> m_read;
};

// Subfolders first, then files, each sorted by name.
class CShellList : public COpeningListBox {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL SetFolder(const CString& folder);
    const CString& GetFolder() const { return m_folder; }
    // The selected entry's path; empty when none is selected.
    CString GetSelectedPath() const;

protected:
    void OpenSelected() override;

private:

    CString m_folder;
    std::vector<std::pair<CString, bool>> m_entries; // path, whether a folder
};

// The drives as "C:\", the current folder's chain indented below its drive.
class CShellCombo : public CComboBox {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    BOOL SetFolder(const CString& folder);
    const CString& GetFolder() const { return m_folder; }

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    void Fill();

    CString m_folder;
    std::vector<CString> m_paths; // of each entry
};
