#pragma once
// The platform's open and save dialogs and its folder picker, shown by the backend as the
// toolkit's own dialogs over a disabled owner (StandardDialogs.h). A filter is the platform's
// text "Name|*.ext|...||". The chosen path comes back as the program holds paths: one whose
// characters Windows-1252 lacks is refused and the dialog stays open. A save dialog adds the
// default extension to a name without one and, with OFN_OVERWRITEPROMPT, asks before it
// names an existing file; an open dialog with OFN_FILEMUSTEXIST takes only an existing file.

#include "platform/wnd/StandardDialogs.h"

class CWnd;

inline constexpr DWORD OFN_READONLY = 0x00000001;
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
inline constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
inline constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
inline constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
inline constexpr DWORD OFN_EXPLORER = 0x00080000;

struct OPENFILENAME {
    DWORD Flags = 0;
    LPCTSTR lpstrTitle = nullptr;
    LPCTSTR lpstrInitialDir = nullptr;
    DWORD nFilterIndex = 1;  // from 1
};

class CFileDialog {
public:
    explicit CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt = nullptr, LPCTSTR fileName = nullptr,
                         DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr, CWnd* parent = nullptr);
    virtual ~CFileDialog() = default;

    OPENFILENAME m_ofn;

    // IDOK with a path chosen, IDCANCEL.
    virtual INT_PTR DoModal();
    CString GetPathName() const { return m_path; }
    // The name after the folder, and its extension without the dot.
    CString GetFileName() const;
    CString GetFileExt() const;

private:
    bool AcceptPath(const std::string& path);

    bool m_open;
    CString m_defaultExt;
    CString m_fileName;
    std::vector<TFileDialogFilter> m_filters;
    CWnd* m_parent;
    CString m_path;
};

class CFolderPickerDialog {
public:
    explicit CFolderPickerDialog(LPCTSTR folder = nullptr, DWORD flags = 0, CWnd* parent = nullptr);
    virtual ~CFolderPickerDialog() = default;

    virtual INT_PTR DoModal();
    CString GetPathName() const { return m_path; }
    CString GetFolderPath() const { return m_path; }

private:
    CString m_folder;
    CWnd* m_parent;
    CString m_path;
};

// The pairs of a filter text "Name|patterns|...||"; an unpaired name at the end is dropped.
std::vector<TFileDialogFilter> ParseFileDialogFilter(const CString& filter);
