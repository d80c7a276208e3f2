#pragma once
// The frames of an AVI clip as an animation control plays it: a RIFF "AVI " file whose first
// stream is video, uncompressed (8 bits with a palette, 16, 24 or 32 bits a pixel) or RLE8.
// Its frames are the stream's "##db" and "##dc" chunks of the "movi" list (also inside "rec "
// lists), in order; an empty chunk repeats the frame before it, and an RLE8 frame draws over
// the frame before it (a delta leaves pixels as they were). The frame time is the main
// header's microseconds per frame, else the stream's scale over its rate.

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

struct AviClip {
    int width = 0;
    int height = 0;
    std::int64_t frameMicroseconds = 0;
    // Each frame's pixels row by row from the top, 0xFFRRGGBB.
    std::vector<std::vector<std::uint32_t>> frames;
};

// Nothing for bytes that are no such clip: another compression, a size of no pixels or over
// 4096 on a side, frames whose pixels would pass 64 MiB, a chunk that runs past its list, a
// frame too short for its pixels, no frame.
std::optional<AviClip> ReadAviClip(std::string_view bytes);
