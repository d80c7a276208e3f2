#pragma once
// The report's logo picture: an image with the path it was read from, and its stored form,
// the file's bytes in the format the archive file's extension names.

#include "platform/mfc/Object.h"
#include "reports/images/Image.h"

class CImageObject : public CImage, public CObject {
public:
    // The format from the path's extension; the path is kept when the picture was read.
    int LoadFromFile(const CString& path);
    // Also forgets the path.
    void Free() override;
    const CString& GetPath() const { return m_path; }

    // The archive's file must have the extension of an image format; a picture that cannot
    // be written or read (or has no pixels) raises the archive's generic exception.
    void Serialize(CArchive& ar) override;

private:
    CString m_path;
};
