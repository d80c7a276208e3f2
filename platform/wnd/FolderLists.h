#pragma once
// The classic folder controls over the installed folder source (FolderSource.h): a list of a
// folder's files, a list of a folder's chain and subfolders, a combo box of the drives and one
// of file filters. They are list and combo boxes, so they look and take the user's choices as
// those do; the program's calls notify nothing. A user's choice of an entry notifies
// LBN_SELCHANGE or CBN_SELCHANGE; a user opening a folder of a directory list (double click
// or Enter) makes it the list's folder and notifies FCN_FOLDERCHANGED.

#include "platform/wnd/ComboBox.h"
#include "platform/wnd/ListBox.h"

#include <vector>

// A folder control's folder was changed by the user (WM_COMMAND code).
inline constexpr UINT FCN_FOLDERCHANGED = 0x0400;

// A list whose selected entry the user opens with a double click or Enter.
class COpeningListBox : public CListBox {
protected:
    virtual void OpenSelected() = 0;
    void OnLButtonDblClk(UINT flags, CPoint point) override;
    void OnKeyDown(UINT key, UINT repeatCount, UINT flags) override;
};

// A list of what one folder holds, filled afresh whenever its folder changes.
class CFolderListBox : public COpeningListBox {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // FALSE, changing nothing, for a path that is no folder.
    BOOL SetDirectory(const CString& folder);
    const CString& GetDirectory() const { return m_directory; }

protected:
    virtual void Fill() = 0;
    // Opens nothing unless the list says otherwise.
    void OpenSelected() override {}

    CString m_directory;
};

// The files of one folder whose names match the mask ("*.txt;*.log", "*.*" every file).
class CFileListBox : public CFolderListBox {
public:
    void SetMask(const CString& mask);
    const CString& GetMask() const { return m_mask; }
    // The selected file's path; empty when none is selected.
    CString GetFileName() const;
    // A file: its folder becomes the list's and the file is selected; a folder: it becomes the
    // list's; anything else: FALSE.
    BOOL SetFileName(const CString& path);

protected:
    void Fill() override;

private:
    CString m_mask = "*.*";
};

// The folder's chain from its drive's root down to it, then its subfolders, each indented by
// its depth; the folder's entry selected.
class CDirectoryListBox : public CFolderListBox {
protected:
    void Fill() override;
    void OpenSelected() override;

private:
    std::vector<CString> m_paths; // of each entry
};

// The drives, as "C:".
class CDriveComboBox : public CComboBox {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // FALSE for a letter that is no drive.
    BOOL SetDrive(char letter);
    // The selected drive's letter, 0 when none.
    char GetDrive() const;
};

// File filters: "Description|mask|Description|mask"; the entries are the descriptions.
class CFilterComboBox : public CComboBox {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // Fills the entries and selects the first.
    void SetFilter(const CString& filter);
    // The selected entry's mask; empty when none is selected.
    CString GetMask() const;

private:
    std::vector<CString> m_masks;
};

// Whether the name matches one of the masks separated by ";" ("*" any run, "?" one character,
// "*.*" every name), without regard to case.
bool NameMatchesMask(const CString& name, const CString& masks);
