#pragma once
// The recent-file list: the paths of the files last opened or saved, most recent first, kept
// in the application's profile as "File1" to "File<n>" of one section and shown in the File
// menu in place of the first recent-file command. A path is held once (compared exactly, as
// the file system names files).

#include "platform/mfc/String.h"

#include <vector>

class CCmdUI;
class CWinApp;

class CRecentFileList {
public:
    // Shown names longer than this keep their start and end around "...".
    static constexpr int kMaxDisplayLength = 40;

    CRecentFileList(CWinApp& app, UINT firstCommand, LPCTSTR section, LPCTSTR entryFormat, int size);

    int GetSize() const { return m_size; }
    int GetCount() const { return static_cast<int>(m_paths.size()); }
    const CString& operator[](int index) const { return m_paths.at(static_cast<std::size_t>(index)); }

    // Puts the path first (moving it when listed) and writes the list.
    void Add(LPCTSTR path);
    // Takes the path out and writes the list.
    void Remove(LPCTSTR path);
    // Reads the entries in order; one missing, empty, too long for a path or listed already is
    // passed over.
    void ReadList();
    void WriteList();

    // The menu text of an entry: "&1 " and the path with the home folder as "~" and its middle
    // cut to fit kMaxDisplayLength, every "&" doubled.
    CString GetMenuText(int index) const;
    // Replaces the recent-file items of the query's menu with one item per entry, or with the
    // grey item the menu had when the list is empty.
    void UpdateMenu(CCmdUI* ui);

private:
    CWinApp& m_app;
    UINT m_firstCommand;
    CString m_section;
    CString m_entryFormat;
    int m_size;
    std::vector<CString> m_paths;
    // The text of the menu's own item, shown grey while the list is empty.
    CString m_emptyText;
};

// The path as the menu shows it: the home folder as "~", and a path longer than the length
// as its first folder, "...", and as many of its last names as fit.
CString AbbreviatePath(const CString& path, const CString& home, int maxLength);
