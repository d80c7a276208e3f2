#pragma once
// CPath: a Windows-style file path split into drive, directory, folder names, title and extension.

#include "platform/mfc/String.h"
#include "platform/mfc/StringArray.h"

class CPath {
public:
    // Surrounding quotes are removed; "/" in the directory becomes "\".
    explicit CPath(const CString& path);

    const CString& GetPath() const { return m_path; }
    const CString& GetDrive() const { return m_drive; }
    const CString& GetDirectory() const { return m_directory; }
    const CString& GetFileTitle() const { return m_fileTitle; }
    // Without the dot.
    const CString& GetExtension() const { return m_extension; }

    CString GetFileName() const { return m_fileTitle + GetExtensionWithDot(); }
    CString GetDriveAndDirectory() const { return m_drive + m_directory; }
    CString GetExtensionWithDot() const;
    // One folder name; the whole directory for an index below 0, empty past the last.
    CString GetDirectoryPart(int index) const;
    int GetDirectoryPartCount() const { return static_cast<int>(m_folders.GetSize()); }

    bool HasFileTitle() const { return !m_fileTitle.IsEmpty(); }
    bool IsRelative() const { return m_relative; }
    bool IsAbsolute() const { return !m_drive.IsEmpty() && !m_relative; }

private:
    void Split(CString text);
    void SplitDirectory();

    CString m_path;
    CString m_drive;
    CString m_directory;
    CStringArray m_folders;
    CString m_fileTitle;
    CString m_extension;
    bool m_relative = false;
};

// The text with "\" (or "/") appended, unless it is empty or already ends in either.
CString AddPathSeparator(const CString& text, bool slash);
