#pragma once
// A file or folder path, chosen in the open-file dialog or the folder browser. A new path is
// stored and notified (hint 13); a folder ends in its separator ("\" or, for a path written
// with "/", "/").

#include "framework/properties/BoundValue.h"
#include "framework/properties/EllipsisPropertyItem2.h"

class CFilePathPropertyItem2 : public CEllipsisPropertyItem2 {
public:
    explicit CFilePathPropertyItem2(const CString& label);

    void OpenEditor() override;
    CString GetValueText() const override { return GetPath(); }

    CString GetPath() const { return m_path.Get(); }
    void SetPath(const CString& path) { m_path.Set(path); }
    void BindValue(CString* path) { m_path.Bind(path); }

    BYTE m_folderMode = 0;
    // Keep only the file name; the folder is the base folder item's path.
    BYTE m_fileNameOnly = 0;
    CFilePathPropertyItem2* m_baseFolderItem = nullptr;

private:
    void ChooseFile();
    void ChooseFolder();
    void StoreChosenPath(const CString& path);

    TBoundValue<CString> m_path;
};
