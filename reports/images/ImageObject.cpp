/*
 * Loads a picture by path and stores it in an archive as plain image file bytes, with no length in
 * front. The extension of the archive's file picks the format both ways. Since no length is
 * stored, loading reads everything that is left, lets the decoder find the picture's end and moves
 * the file back there.
 */
#include "reports/images/ImageObject.h"

#include "platform/mfc/Archive.h"
#include "platform/mfc/File.h"
#include "reports/images/ImageMemory.h"

#include <vector>

namespace {

constexpr UINT kArchiveChunk = 65536;

[[noreturn]] void ThrowGeneric()
{
    throw CArchiveException(CArchiveException::generic);
}

} // namespace

int CImageObject::LoadFromFile(const CString& path)
{
    const int result = ReadFromPath(path, FindFormat(path));
    if (result != 0)
        m_path = path;
    return result;
}

void CImageObject::Free()
{
    CImage::Free();
    m_path.Empty();
}

void CImageObject::Serialize(CArchive& ar)
{
    CFile* archiveFile = ar.GetFile();
    const int format = FindFormat(archiveFile->GetFilePath());
    if (format == FORMAT_NONE)
        ThrowGeneric();
    if (ar.IsStoring()) {
        const std::vector<BYTE> bytes = WriteImageBytes(*this, format);
        if (bytes.empty())
            ThrowGeneric();
        ar.Write(bytes.data(), static_cast<UINT>(bytes.size()));
        return;
    }
    const ULONGLONG start = archiveFile->GetPosition();
    std::vector<BYTE> bytes;
    for (;;) {
        const std::size_t size = bytes.size();
        bytes.resize(size + kArchiveChunk);
        const UINT read = ar.Read(bytes.data() + size, kArchiveChunk);
        // Cuts the chunk to what arrived; a read of 0 bytes ends the loop.
        bytes.resize(size + read);
        if (read == 0)
            break;
    }
    std::size_t consumed = 0;
    if (ReadImageBytes(*this, bytes.data(), bytes.size(), format, &consumed) == 0 || GetWidth() <= 0 || GetHeight() <= 0)
        ThrowGeneric();
    // With a start of 100 and 2500 bytes consumed, the file is set to 2600.
    archiveFile->Seek(static_cast<LONGLONG>(start + consumed), CFile::begin);
}
