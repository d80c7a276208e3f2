/*
 * Wraps C stream calls so that a partial transfer counts as failure and sizes can be checked
 * before reading.
 */
#include "reports/images/ImageStream.h"

bool ReadBytes(FILE* file, void* buffer, std::size_t count)
{
    return count == 0 || std::fread(buffer, 1, count, file) == count;
}

bool WriteBytes(FILE* file, const void* buffer, std::size_t count)
{
    return file != nullptr && (count == 0 || std::fwrite(buffer, 1, count, file) == count);
}

ULONGLONG BytesLeft(FILE* file)
{
    const long position = std::ftell(file);
    if (position < 0 || std::fseek(file, 0, SEEK_END) != 0)
        return 0;
    const long end = std::ftell(file);
    // Puts the position back, so callers can measure in the middle of a read.
    std::fseek(file, position, SEEK_SET);
    return end > position ? static_cast<ULONGLONG>(end - position) : 0;
}

bool SeekTo(FILE* file, ULONGLONG offset)
{
    // The bound keeps the offset within a 32-bit long before the cast.
    return offset <= 0x7FFFFFFFULL && std::fseek(file, static_cast<long>(offset), SEEK_SET) == 0;
}
