/*
 * Implements file access over a C stdio stream and the same interface over a byte vector. Open
 * turns the flags into an fopen mode, and the other CFile operations work on the resulting stream,
 * most of them reporting failures through ThrowLastError, which reads errno. The memory version
 * keeps its own position and grows its buffer on writing.
 */
#include "platform/mfc/File.h"

#include "platform/mfc/Windows1252.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

CFile::CFile(LPCTSTR path, UINT openFlags)
{
    CFileException error(CFileException::none, 0, path != nullptr ? path : "");
    if (!Open(path, openFlags, &error))
        throw error;
}

CFile::~CFile()
{
    // The result of fclose is dropped because a destructor must not throw; call Close first to
    // learn of a failed final write.
    if (m_file != nullptr)
        std::fclose(m_file);
}

BOOL CFile::Open(LPCTSTR path, UINT openFlags, CFileException* error)
{
    // A file already open is closed first, and a failure there throws even though a failed open
    // answers FALSE.
    Close();
    m_path = path != nullptr ? path : "";
    const UINT access = openFlags & 0x3;
    const bool create = (openFlags & modeCreate) != 0;
    // modeCreate alone empties an existing file; joined with modeNoTruncate it keeps the contents.
    const bool truncate = create && (openFlags & modeNoTruncate) == 0;
    const char* mode = "rb";
    if (access == modeWrite || access == modeReadWrite) {
        if (truncate)
            mode = access == modeWrite ? "wb" : "w+b";
        else
            mode = "r+b";
    }
    const std::string systemPath = Windows1252ToUtf8(m_path.str());
    m_file = std::fopen(systemPath.c_str(), mode);
    // Creates the file that "r+b" could not open: modeCreate, modeNoTruncate and modeWrite on a
    // missing path end here with an empty file.
    if (m_file == nullptr && create && !truncate) {
        m_file = std::fopen(systemPath.c_str(), "w+b");
    }
    if (m_file != nullptr)
        return TRUE;
    if (error != nullptr)
        *error = CFileException(CFileException::CauseFromErrno(errno), errno, m_path.str());
    return FALSE;
}

UINT CFile::Read(void* buffer, UINT count)
{
    if (m_file == nullptr)
        throw CFileException(CFileException::genericException, EBADF, m_path.str());
    const std::size_t read = std::fread(buffer, 1, count, m_file);
    // Fewer bytes at the end of the file is a normal answer; only a stream error throws.
    if (read < count && std::ferror(m_file))
        ThrowLastError();
    return static_cast<UINT>(read);
}

void CFile::Write(const void* buffer, UINT count)
{
    if (m_file == nullptr)
        throw CFileException(CFileException::genericException, EBADF, m_path.str());
    if (std::fwrite(buffer, 1, count, m_file) != count)
        ThrowLastError();
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    if (m_file == nullptr || std::fseek(m_file, offset, from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END) != 0)
        throw CFileException(CFileException::badSeek, errno, m_path.str());
    return GetPosition();
}

ULONGLONG CFile::GetLength() const
{
    struct stat info {};
    if (m_file == nullptr)
        return 0;
    // Written bytes may still sit in the stdio buffer, and fstat would then report the size
    // without them.
    std::fflush(m_file);
    if (fstat(fileno(m_file), &info) != 0)
        ThrowLastError();
    return static_cast<ULONGLONG>(info.st_size);
}

ULONGLONG CFile::GetPosition() const
{
    if (m_file == nullptr)
        return 0;
    const long position = std::ftell(m_file);
    if (position < 0)
        ThrowLastError();
    return static_cast<ULONGLONG>(position);
}

void CFile::Flush()
{
    if (m_file != nullptr && std::fflush(m_file) != 0)
        ThrowLastError();
}

void CFile::Close()
{
    if (m_file == nullptr)
        return;
    std::FILE* file = m_file;
    // Cleared before fclose, because the stream is gone even when closing fails; a later Close or
    // the destructor must not close it again.
    m_file = nullptr;
    if (std::fclose(file) != 0)
        ThrowLastError();
}

void CFile::AttachStream(std::FILE* stream, const CString& path)
{
    Close();
    m_file = stream;
    m_path = path;
}

void CFile::ThrowLastError() const
{
    // Saved at once, since building the exception may call functions that change errno.
    const int error = errno;
    throw CFileException(CFileException::CauseFromErrno(error), error, m_path.str());
}

UINT CMemFile::Read(void* buffer, UINT count)
{
    // The position may lie past the end after a Seek. With 10 bytes and position 15 this gives 10
    // - 10 = 0 instead of wrapping below zero.
    const std::size_t available = m_data.size() - std::min(m_position, m_data.size());
    const std::size_t read = std::min<std::size_t>(count, available);
    if (read > 0)
        std::memcpy(buffer, m_data.data() + m_position, read);
    m_position += read;
    return static_cast<UINT>(read);
}

void CMemFile::Write(const void* buffer, UINT count)
{
    // Writing 2 bytes at position 6 of a 4-byte buffer grows it to 8, and bytes 4 and 5 become
    // zero.
    if (m_position + count > m_data.size())
        m_data.resize(m_position + count);
    if (count > 0)
        std::memcpy(m_data.data() + m_position, buffer, count);
    m_position += count;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    const LONGLONG origin = from == begin ? 0 : from == current ? static_cast<LONGLONG>(m_position)
                                                                : static_cast<LONGLONG>(m_data.size());
    const LONGLONG target = origin + offset;
    // Only a target before the start is refused: -3 from the end of 10 bytes gives 7, while a
    // target past the end is kept and the buffer grows at the next Write.
    if (target < 0)
        throw CFileException(CFileException::badSeek, 0, "memory file");
    m_position = static_cast<std::size_t>(target);
    return m_position;
}
