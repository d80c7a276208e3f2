#include "reports/images/ImageMemory.h"

#include "reports/images/Image.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

int ReadImageBytes(CImage& image, const BYTE* bytes, std::size_t size, int format, std::size_t* consumed)
{
    // A stream of no bytes cannot be opened: an empty file is a stream of one byte read to its end.
    static BYTE none = 0;
    FILE* stream = fmemopen(size > 0 ? const_cast<BYTE*>(bytes) : &none, size > 0 ? size : 1, "rb");
    if (stream == nullptr)
        return 0;
    if (size == 0)
        std::fseek(stream, 0, SEEK_END);
    const int result = image.ReadFile(stream, format);
    if (consumed != nullptr)
        *consumed = size > 0 ? static_cast<std::size_t>(std::max(std::ftell(stream), 0L)) : 0;
    std::fclose(stream);
    return result;
}

std::vector<BYTE> WriteImageBytes(CImage& image, int format)
{
    char* buffer = nullptr;
    std::size_t size = 0;
    FILE* stream = open_memstream(&buffer, &size);
    if (stream == nullptr)
        return {};
    const int result = image.WriteFile(stream, format);
    std::fclose(stream);
    std::vector<BYTE> bytes;
    if (result != 0)
        bytes.assign(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}
