#include "reports/images/ImageMemory.h"

#include "reports/images/Image.h"

#include <algorithm>
#include <cstdio>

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
    // A file of its own: a TIFF is written with seeks back to its start, which a memory
    // stream would take for its end.
    FILE* stream = std::tmpfile();
    if (stream == nullptr)
        return {};
    std::vector<BYTE> bytes;
    if (image.WriteFile(stream, format) != 0 && std::fseek(stream, 0, SEEK_END) == 0) {
        const long size = std::ftell(stream);
        bytes.resize(static_cast<std::size_t>(std::max(size, 0L)));
        std::rewind(stream);
        if (std::fread(bytes.data(), 1, bytes.size(), stream) != bytes.size())
            bytes.clear();
    }
    std::fclose(stream);
    return bytes;
}
