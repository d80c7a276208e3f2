#pragma once
// What the format classes share to read and write C streams: whole reads and writes, the
// bytes left in a stream, and little-endian numbers.

#include "platform/win32/WinTypes.h"

#include <cstdio>
#include <vector>

// True when all the bytes were read (written); writing to no stream fails.
bool ReadBytes(FILE* file, void* buffer, std::size_t count);
bool WriteBytes(FILE* file, const void* buffer, std::size_t count);
// From the stream's position to its end; 0 for a stream that cannot seek.
ULONGLONG BytesLeft(FILE* file);
// Moves to that offset from the start; false when the stream cannot.
bool SeekTo(FILE* file, ULONGLONG offset);

inline WORD ReadLittle16(const BYTE* bytes)
{
    return static_cast<WORD>(bytes[0] | (bytes[1] << 8));
}
inline DWORD ReadLittle32(const BYTE* bytes)
{
    return static_cast<DWORD>(bytes[0]) | (static_cast<DWORD>(bytes[1]) << 8) | (static_cast<DWORD>(bytes[2]) << 16) |
           (static_cast<DWORD>(bytes[3]) << 24);
}
inline void AppendLittle16(std::vector<BYTE>& bytes, DWORD value)
{
    bytes.push_back(static_cast<BYTE>(value));
    bytes.push_back(static_cast<BYTE>(value >> 8));
}
inline void AppendLittle32(std::vector<BYTE>& bytes, DWORD value)
{
    AppendLittle16(bytes, value & 0xFFFF);
    AppendLittle16(bytes, value >> 16);
}
