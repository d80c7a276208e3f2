/*
 * Turns the bytes of an AVI file into full 32-bit frames. ReadAviClip splits the nested RIFF lists
 * with ChunksOf, gets the first stream's picture format from FormatOf, gathers the frame chunks
 * with CollectFrames and decodes them in order into one pixel buffer, which is copied out after
 * each chunk. The header list has to come before the movie list, since a movie list met without a
 * format is passed over. Chunks are views into the caller's bytes, while the returned clip owns
 * its pixels.
 */
#include "setup/wizard/AviClip.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kLargestSide = 4096;
// Counted at 4 bytes a decoded pixel: a 640 by 480 frame takes 1,228,800 bytes, so 54 such frames
// fit.
constexpr std::size_t kMostPixelBytes = 64U << 20;
constexpr std::uint32_t kUncompressed = 0; // BI_RGB
constexpr std::uint32_t kRunLength8 = 1;   // BI_RLE8

// Puts the value together low byte first, whatever the machine's byte order or alignment: 01 02 00
// 00 gives 513. The index is not checked, so callers make sure that 4 bytes are there.
std::uint32_t Le32(std::string_view bytes, std::size_t at)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

std::uint16_t Le16(std::string_view bytes, std::size_t at)
{
    return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes[at]) | static_cast<unsigned char>(bytes[at + 1]) << 8);
}

struct Chunk {
    std::string_view id;
    std::string_view body; // a list's body starts with its type
};

// The chunks of a list body, each padded to an even size; nothing when one runs past it.
std::optional<std::vector<Chunk>> ChunksOf(std::string_view body)
{
    std::vector<Chunk> chunks;
    std::size_t at = 0;
    while (body.size() - at >= 8) {
        const std::uint32_t size = Le32(body, at + 4);
        if (size > body.size() - at - 8)
            return std::nullopt;
        chunks.push_back({body.substr(at, 4), body.substr(at + 8, size)});
        at += 8 + size + (size & 1);
    }
    return chunks;
}

// True also means that the body has its 4 type bytes, which is what lets callers step over them
// with substr(4).
bool IsList(const Chunk& chunk, std::string_view type)
{
    return chunk.id == "LIST" && chunk.body.size() >= 4 && chunk.body.substr(0, 4) == type;
}

// The height is kept positive, with its sign moved to bottomUp. The palette is empty except at 8
// bits, where it has 256 entries.
struct VideoFormat {
    int width = 0;
    int height = 0;
    bool bottomUp = true;
    int bitCount = 0;
    std::uint32_t compression = 0;
    std::vector<std::uint32_t> palette;
};

// BITMAPINFOHEADER and its colour table.
std::optional<VideoFormat> FormatOf(std::string_view strf)
{
    // The header's own size is also the offset of the colour table, so a longer header is accepted
    // as long as it lies within the chunk.
    if (strf.size() < 40 || Le32(strf, 0) < 40 || Le32(strf, 0) > strf.size())
        return std::nullopt;
    VideoFormat format;
    const auto width = static_cast<std::int32_t>(Le32(strf, 4));
    const auto height = static_cast<std::int32_t>(Le32(strf, 8));
    format.bitCount = Le16(strf, 14);
    format.compression = Le32(strf, 16);
    // These limits come before the sign of the height is turned, so the negation below cannot
    // overflow.
    if (width <= 0 || width > kLargestSide || height == 0 || height < -kLargestSide || height > kLargestSide)
        return std::nullopt;
    format.width = width;
    format.height = height < 0 ? -height : height;
    format.bottomUp = height > 0;
    const bool supported = format.compression == kUncompressed
        ? format.bitCount == 8 || format.bitCount == 16 || format.bitCount == 24 || format.bitCount == 32
        : format.compression == kRunLength8 && format.bitCount == 8 && format.bottomUp;
    if (!supported)
        return std::nullopt;
    if (format.bitCount == 8) {
        const std::uint32_t used = Le32(strf, 32);
        // A count of 0 means the full 256 colours, and a larger count is cut to that.
        const std::size_t colours = used == 0 || used > 256 ? 256 : used;
        const std::size_t tableAt = Le32(strf, 0);
        for (std::size_t i = 0; i < 256; ++i) {
            const std::size_t at = tableAt + 4 * i;
            // Entries that are unused or lie past the chunk become opaque black. The table thus
            // has 256 entries whatever the file holds, and the decoders can index it with any
            // byte.
            format.palette.push_back(i < colours && at + 4 <= strf.size()
                    ? 0xFF000000U | static_cast<std::uint32_t>(static_cast<unsigned char>(strf[at + 2])) << 16
                        | static_cast<std::uint32_t>(static_cast<unsigned char>(strf[at + 1])) << 8 | static_cast<unsigned char>(strf[at])
                    : 0xFF000000U);
        }
    }
    return format;
}

std::uint32_t PixelAt(const VideoFormat& format, std::string_view row, int x)
{
    const auto byte = [&](std::size_t at) { return static_cast<std::uint32_t>(static_cast<unsigned char>(row[at])); };
    const auto column = static_cast<std::size_t>(x);
    switch (format.bitCount) {
    case 8:
        return format.palette[byte(column)];
    case 16: {
        // 5 bits each of red, green and blue, each widened to 8 bits.
        const std::uint32_t bits = byte(2 * column) | byte(2 * column + 1) << 8;
        // Copying the top bits into the low ones makes the range reach both ends: 31 becomes 248 +
        // 7 = 255, and 16 becomes 128 + 4 = 132.
        const auto widen = [](std::uint32_t five) { return (five << 3) | (five >> 2); };
        return 0xFF000000U | widen((bits >> 10) & 31) << 16 | widen((bits >> 5) & 31) << 8 | widen(bits & 31);
    }
    default: {
        const std::size_t at = column * static_cast<std::size_t>(format.bitCount / 8);
        // Bytes lie in the order blue, green, red. The fourth byte of a 32-bit pixel is ignored
        // and the result is made opaque.
        return 0xFF000000U | byte(at + 2) << 16 | byte(at + 1) << 8 | byte(at);
    }
    }
}

bool DecodeUncompressed(const VideoFormat& format, std::string_view bits, std::vector<std::uint32_t>& pixels)
{
    // Rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4 words, so
    // 16 bytes of which 15 hold pixels.
    const std::size_t stride = ((static_cast<std::size_t>(format.width) * static_cast<std::size_t>(format.bitCount) + 31) / 32) * 4;
    if (bits.size() < stride * static_cast<std::size_t>(format.height))
        return false;
    for (int y = 0; y < format.height; ++y) {
        const std::string_view row = bits.substr(stride * static_cast<std::size_t>(y), stride);
        const int line = format.bottomUp ? format.height - 1 - y : y;
        for (int x = 0; x < format.width; ++x)
            pixels[static_cast<std::size_t>(line) * static_cast<std::size_t>(format.width) + static_cast<std::size_t>(x)] = PixelAt(format, row, x);
    }
    return true;
}

// RLE8 over the frame before it: runs, absolute runs padded to a word, end of line, end of
// frame and deltas; pixels past the right edge or above the top are dropped.
bool DecodeRunLength8(const VideoFormat& format, std::string_view bits, std::vector<std::uint32_t>& pixels)
{
    int x = 0;
    int y = 0; // from the bottom
    // Paints one pixel and steps right. At the right edge x stays put, so a run that is too long
    // does not wrap onto the next line.
    const auto put = [&](unsigned char index) {
        if (x >= format.width || y >= format.height)
            return;
        pixels[static_cast<std::size_t>(format.height - 1 - y) * static_cast<std::size_t>(format.width) + static_cast<std::size_t>(x)] = format.palette[index];
        ++x;
    };
    std::size_t at = 0;
    while (bits.size() - at >= 2) {
        const auto count = static_cast<unsigned char>(bits[at]);
        const auto value = static_cast<unsigned char>(bits[at + 1]);
        at += 2;
        // A pair 3, 7 paints colour 7 three times; a first byte of 0 makes the second an escape
        // code or a literal count.
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                put(value);
            continue;
        }
        if (value == 0) {
            x = 0;
            y = std::min(y + 1, format.height);
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            if (bits.size() - at < 2)
                return false;
            // The bytes 0, 2, 5, 1 move 5 right and 1 up. Clamping to the width and height keeps
            // any number of deltas from overflowing, and put drops what is painted there.
            x = std::min(x + static_cast<unsigned char>(bits[at]), format.width);
            y = std::min(y + static_cast<unsigned char>(bits[at + 1]), format.height);
            at += 2;
        } else {
            if (bits.size() - at < value)
                return false;
            for (std::size_t i = 0; i < value; ++i)
                put(static_cast<unsigned char>(bits[at + i]));
            // Three literal bytes take 4 with their padding. If the last pad byte is missing, the
            // clamp below keeps the size subtraction in the loop from wrapping.
            at += value + (value & 1);
            at = std::min(at, bits.size());
        }
    }
    // Data that stops without an end-of-frame code still counts as a decoded frame.
    return true;
}

// The frame chunks of the movie list, "rec " lists opened.
void CollectFrames(const std::vector<Chunk>& chunks, std::string_view stream, std::vector<std::string_view>& frames)
{
    // Frames keep their file order, also across nested lists. A nested list that ChunksOf refuses
    // is skipped without failing the clip.
    for (const Chunk& chunk : chunks) {
        if (IsList(chunk, "rec ")) {
            if (const std::optional<std::vector<Chunk>> inner = ChunksOf(chunk.body.substr(4)))
                CollectFrames(*inner, stream, frames);
        } else if (chunk.id.substr(0, 2) == stream && (chunk.id.substr(2) == "db" || chunk.id.substr(2) == "dc")) {
            frames.push_back(chunk.body);
        }
    }
}

} // namespace

std::optional<AviClip> ReadAviClip(std::string_view bytes)
{
    if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "AVI ")
        return std::nullopt;
    // The size field counts from byte 8 and so includes the form type: 992 in a 1000-byte file
    // leaves 988 bytes of chunks from offset 12. A size beyond the end of the file is cut to what
    // is there.
    const std::size_t riffSize = std::min<std::size_t>(Le32(bytes, 4), bytes.size() - 8);
    const std::optional<std::vector<Chunk>> top = ChunksOf(bytes.substr(12, riffSize - 4));
    if (!top)
        return std::nullopt;
    std::optional<VideoFormat> format;
    AviClip clip;
    std::int64_t streamMicroseconds = 0;
    std::vector<std::string_view> frames;
    for (const Chunk& chunk : *top) {
        if (IsList(chunk, "hdrl")) {
            const std::optional<std::vector<Chunk>> header = ChunksOf(chunk.body.substr(4));
            if (!header)
                return std::nullopt;
            for (const Chunk& part : *header) {
                if (part.id == "avih" && part.body.size() >= 4)
                    clip.frameMicroseconds = Le32(part.body, 0);
                // Only the first stream list is looked at; if it is not video, the whole clip is
                // refused below.
                if (!IsList(part, "strl") || format)
                    continue;
                const std::optional<std::vector<Chunk>> stream = ChunksOf(part.body.substr(4));
                if (!stream || stream->size() < 2 || (*stream)[0].id != "strh" || (*stream)[0].body.size() < 28
                    || (*stream)[0].body.substr(0, 4) != "vids" || (*stream)[1].id != "strf")
                    return std::nullopt;
                const std::uint32_t scale = Le32((*stream)[0].body, 20);
                const std::uint32_t rate = Le32((*stream)[0].body, 24);
                // Scale 1 and rate 25 give 40000 microseconds. A rate of 0 leaves the time at 0
                // instead of dividing by it.
                if (rate > 0)
                    streamMicroseconds = static_cast<std::int64_t>(1000000.0 * scale / rate);
                format = FormatOf((*stream)[1].body);
                if (!format)
                    return std::nullopt;
            }
        } else if (IsList(chunk, "movi") && format) {
            const std::optional<std::vector<Chunk>> movie = ChunksOf(chunk.body.substr(4));
            if (!movie)
                return std::nullopt;
            CollectFrames(*movie, "00", frames);
        }
    }
    if (!format || frames.empty())
        return std::nullopt;
    const std::size_t framePixels = static_cast<std::size_t>(format->width) * static_cast<std::size_t>(format->height);
    // Tested before decoding, and by number of chunks, because an empty chunk also costs a full
    // copy of the pixels.
    if (framePixels * 4 * frames.size() > kMostPixelBytes)
        return std::nullopt;
    clip.width = format->width;
    clip.height = format->height;
    if (clip.frameMicroseconds == 0)
        clip.frameMicroseconds = streamMicroseconds;
    // One buffer serves the whole clip, as a frame may build on the one before. This fill shows
    // wherever the first frame draws nothing.
    std::vector<std::uint32_t> pixels(framePixels, format->palette.empty() ? 0xFF000000U : format->palette[0]);
    for (const std::string_view bits : frames) {
        if (!bits.empty()) {
            const bool decoded = format->compression == kRunLength8 ? DecodeRunLength8(*format, bits, pixels) : DecodeUncompressed(*format, bits, pixels);
            if (!decoded)
                return std::nullopt;
        }
        clip.frames.push_back(pixels);
    }
    return clip;
}
