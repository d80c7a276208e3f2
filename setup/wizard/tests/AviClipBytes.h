#pragma once
// AVI files for the tests, put together chunk by chunk: a main header, one video stream with
// its bitmap format (and palette), and the frames as "00dc" chunks of the movie list.

#include <cstdint>
#include <string>
#include <vector>

inline std::string AviLe32(std::uint32_t value)
{
    return {static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF), static_cast<char>((value >> 16) & 0xFF),
        static_cast<char>(value >> 24)};
}

inline std::string AviChunk(const std::string& id, const std::string& body)
{
    return id + AviLe32(static_cast<std::uint32_t>(body.size())) + body + (body.size() % 2 == 1 ? std::string(1, '\0') : "");
}

inline std::string AviList(const std::string& type, const std::string& chunks)
{
    return AviChunk("LIST", type + chunks);
}

struct AviClipSpec {
    int width = 16;
    std::int32_t height = 8; // negative: rows from the top
    int bitCount = 8;
    std::uint32_t compression = 1; // 0 uncompressed, 1 RLE8
    std::uint32_t microsecondsPerFrame = 125000;
    std::vector<std::uint32_t> palette; // 0x00RRGGBB
    std::vector<std::string> frames;
};

inline std::string AviClipBytes(const AviClipSpec& spec)
{
    std::string main = AviLe32(spec.microsecondsPerFrame) + AviLe32(0) + AviLe32(0) + AviLe32(0x10)
        + AviLe32(static_cast<std::uint32_t>(spec.frames.size())) + AviLe32(0) + AviLe32(1) + AviLe32(0)
        + AviLe32(static_cast<std::uint32_t>(spec.width)) + AviLe32(static_cast<std::uint32_t>(spec.height < 0 ? -spec.height : spec.height))
        + std::string(16, '\0');
    std::string stream = std::string("vids") + (spec.compression == 1 ? "mrle" : "DIB ") + AviLe32(0) + AviLe32(0) + AviLe32(0)
        + AviLe32(1) + AviLe32(8) + AviLe32(0) + AviLe32(static_cast<std::uint32_t>(spec.frames.size())) + AviLe32(0)
        + AviLe32(0xFFFFFFFF) + AviLe32(0) + std::string(8, '\0');
    std::string format = AviLe32(40) + AviLe32(static_cast<std::uint32_t>(spec.width)) + AviLe32(static_cast<std::uint32_t>(spec.height))
        + std::string("\x01\x00", 2) + std::string(1, static_cast<char>(spec.bitCount)) + std::string(1, '\0') + AviLe32(spec.compression)
        + AviLe32(0) + AviLe32(0) + AviLe32(0) + AviLe32(static_cast<std::uint32_t>(spec.palette.size())) + AviLe32(0);
    for (const std::uint32_t colour : spec.palette)
        format += std::string{static_cast<char>(colour & 0xFF), static_cast<char>((colour >> 8) & 0xFF), static_cast<char>((colour >> 16) & 0xFF), '\0'};
    std::string movie;
    for (const std::string& frame : spec.frames)
        movie += AviChunk("00dc", frame);
    const std::string body = "AVI " + AviList("hdrl", AviChunk("avih", main) + AviList("strl", AviChunk("strh", stream) + AviChunk("strf", format)))
        + AviList("movi", movie);
    return "RIFF" + AviLe32(static_cast<std::uint32_t>(body.size())) + body;
}

inline std::string AviBytes(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int value : values)
        bytes.push_back(static_cast<char>(value));
    return bytes;
}

// The test clip: 16 x 8 RLE8 pixels, 8 frames of 125 ms over the palette below. Frame 0 writes its bottom row in absolute mode and every other row as
// a run of colour 1; frame k (1-7) paints only row k from the bottom in colour k + 1, frame 2
// reaching it by a delta, the others by ends of line.
inline const std::vector<std::uint32_t>& TestClipPalette()
{
    static const std::vector<std::uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0x00FFFF, 0xFF00FF, 0x808080, 0xFFFFFF};
    return palette;
}

inline std::string TestRle8Clip()
{
    AviClipSpec spec;
    spec.palette = TestClipPalette();
    std::string first = AviBytes({0, 16});
    first += std::string(16, '\x01');
    first += AviBytes({0, 0});
    for (int row = 1; row < 8; ++row)
        first += AviBytes({16, 1, 0, 0});
    first += AviBytes({0, 1});
    spec.frames.push_back(first);
    for (int k = 1; k < 8; ++k) {
        std::string frame;
        if (k == 2)
            frame += AviBytes({0, 2, 0, 2});
        else
            for (int row = 0; row < k; ++row)
                frame += AviBytes({0, 0});
        frame += AviBytes({16, k + 1, 0, 1});
        spec.frames.push_back(frame);
    }
    return AviClipBytes(spec);
}
