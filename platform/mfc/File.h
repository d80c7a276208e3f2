/*
 * Declares a file interface with virtual operations, so code holding a CFile works alike on disk
 * and in memory. CFile owns its stream from Open or AttachStream until Close or destruction.
 * CMemFile overrides the operations to use its own vector and position and leaves the inherited
 * stream unset.
 */
#pragma once
// CFile over a POSIX file, and CMemFile over a byte buffer in memory. Paths are the
// program's text (Windows-1252) and reach the file system as UTF-8.

#include "platform/mfc/Exceptions.h"
#include "platform/mfc/String.h"

#include <cstdio>
#include <vector>

class CFile {
public:
    // The access mode is a number in the low two bits, not a set of flags: modeRead is 0, so it
    // must be compared after masking with 3.
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    CFile() = default;
    // Opens the file or throws CFileException.
    CFile(LPCTSTR path, UINT openFlags);
    virtual ~CFile();
    // A copy would hold the same stream and close it a second time.
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // A failed open answers FALSE and fills in error when one is given.
    virtual BOOL Open(LPCTSTR path, UINT openFlags, CFileException* error = nullptr);
    virtual UINT Read(void* buffer, UINT count);
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    virtual ULONGLONG GetLength() const;
    virtual ULONGLONG GetPosition() const;
    virtual void Flush();
    virtual void Close();

    ULONGLONG SeekToEnd() { return Seek(0, end); }
    void SeekToBegin() { Seek(0, begin); }
    const CString& GetFilePath() const { return m_path; }

protected:
    // Takes an open stream as this file's, under the path.
    void AttachStream(std::FILE* stream, const CString& path);
    std::FILE* Stream() const { return m_file; }
    [[noreturn]] void ThrowLastError() const;

private:
    // Null means that no file is open.
    std::FILE* m_file = nullptr;
    CString m_path;
};

class CMemFile : public CFile {
public:
    CMemFile() = default;
    CMemFile(const BYTE* data, UINT size) : m_data(data, data + size) {}
    explicit CMemFile(std::vector<BYTE> data) : m_data(std::move(data)) {}

    // The buffer is usable from construction, so there is nothing to open.
    BOOL Open(LPCTSTR, UINT, CFileException* = nullptr) override { return FALSE; }
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override { return m_data.size(); }
    ULONGLONG GetPosition() const override { return m_position; }
    void Flush() override {}
    // The bytes and the position stay as they are, so GetData still works after Close.
    void Close() override {}

    const std::vector<BYTE>& GetData() const { return m_data; }

private:
    std::vector<BYTE> m_data;
    // May exceed the buffer's size after a Seek; Read and Write both allow for that.
    std::size_t m_position = 0;
};
