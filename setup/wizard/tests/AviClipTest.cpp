/*
 * Feeds AVI files built in memory to ReadAviClip and compares what comes back: the size, the time
 * per frame and the pixels. The reader gives either a clip whose frames are complete pictures,
 * stored as 32-bit pixels row by row from the top, or nothing. The tests cover run-length frames
 * that build on one another, raw frames of four depths, and bytes that must be refused.
 */
#include "setup/wizard/AviClip.h"
#include "setup/wizard/tests/AviClipBytes.h"

#include <gtest/gtest.h>

namespace {

// Decoded pixels carry a full alpha byte that the palette entries lack: 0x00FF00 is expected as
// 0xFF00FF00.
constexpr std::uint32_t Opaque(std::uint32_t rgb)
{
    return 0xFF000000U | rgb;
}

// The colour of each row of a frame, from the top, when every row is one colour.
std::vector<std::uint32_t> RowColours(const AviClip& clip, std::size_t frame)
{
    std::vector<std::uint32_t> rows;
    for (int y = 0; y < clip.height; ++y) {
        // Taken before the inner loop starts at column 1, so the clip must be at least one pixel
        // wide and the frame index must exist.
        const std::uint32_t first = clip.frames[frame][static_cast<std::size_t>(y * clip.width)];
        for (int x = 1; x < clip.width; ++x)
            EXPECT_EQ(clip.frames[frame][static_cast<std::size_t>(y * clip.width + x)], first) << "frame " << frame << " row " << y;
        rows.push_back(first);
    }
    return rows;
}

TEST(AviClip, RunLengthFramesDrawOverTheFrameBefore)
{
    const std::optional<AviClip> clip = ReadAviClip(TestRle8Clip());
    ASSERT_TRUE(clip.has_value());
    EXPECT_EQ(clip->width, 16);
    EXPECT_EQ(clip->height, 8);
    EXPECT_EQ(clip->frameMicroseconds, 125000);
    // An assertion that stops the test, because frames 3 and 7 are indexed below.
    ASSERT_EQ(clip->frames.size(), 8U);
    const std::uint32_t red = Opaque(0xFF0000);
    // The absolute bottom row and the seven runs above it hold the same palette index 1, so both
    // encodings must give red.
    EXPECT_EQ(RowColours(*clip, 0), std::vector<std::uint32_t>(8, red));
    // Rows 1-3 from the bottom painted by frames 1-3 (the delta of frame 2 included).
    EXPECT_EQ(RowColours(*clip, 3), (std::vector<std::uint32_t>{red, red, red, red, Opaque(0xFFFF00), Opaque(0x0000FF), Opaque(0x00FF00), red}));
    // Frame 7 paints row 7 from the bottom, which is the top row here, in colour 8, the palette's
    // white.
    EXPECT_EQ(RowColours(*clip, 7).front(), Opaque(0xFFFFFF));
}

// Two frames of 2 x 2 pixels, rows padded to four bytes; a bottom-up file's first row is
// the picture's last.
TEST(AviClip, UncompressedFramesOfEachDepthReadTheirPixels)
{
    struct Case {
        const char* name;
        int bitCount;
        std::int32_t height;
        std::string frame;
        std::vector<std::uint32_t> pixels;
    };
    // Blue comes first in the file: 0x30, 0x20, 0x10 is the pixel 0x102030. Two 24-bit pixels take
    // 6 bytes and 2 of padding, two 8-bit ones 2 and 2. In the 32-bit case the fourth byte, 9,
    // must not reach the result.
    const std::vector<Case> cases = {
        {"8 bits, top-down", 8, -2, AviBytes({1, 2, 0, 0, 3, 0, 0, 0}), {Opaque(0xFF0000), Opaque(0x00FF00), Opaque(0x0000FF), Opaque(0x000000)}},
        {"24 bits, bottom-up", 24, 2, AviBytes({0x30, 0x20, 0x10, 1, 2, 3, 0, 0, 0xFF, 0, 0, 0, 0xFF, 0, 0, 0}),
            {Opaque(0x0000FF), Opaque(0x00FF00), Opaque(0x102030), Opaque(0x030201)}},
        // 0x7C00 is full red, 0x001F full blue, 0x03E0 full green.
        {"16 bits", 16, -2, AviBytes({0x00, 0x7C, 0x1F, 0x00, 0xE0, 0x03, 0x00, 0x00}),
            {Opaque(0xFF0000), Opaque(0x0000FF), Opaque(0x00FF00), Opaque(0x000000)}},
        {"32 bits", 32, -2, AviBytes({1, 2, 3, 9, 4, 5, 6, 9, 7, 8, 9, 9, 10, 11, 12, 9}),
            {Opaque(0x030201), Opaque(0x060504), Opaque(0x090807), Opaque(0x0C0B0A)}},
    };
    for (const Case& each : cases) {
        AviClipSpec spec;
        spec.width = 2;
        spec.height = each.height;
        spec.bitCount = each.bitCount;
        spec.compression = 0;
        spec.palette = TestClipPalette();
        spec.frames = {each.frame, ""};
        const std::optional<AviClip> clip = ReadAviClip(AviClipBytes(spec));
        ASSERT_TRUE(clip.has_value()) << each.name;
        ASSERT_EQ(clip->frames.size(), 2U) << each.name;
        EXPECT_EQ(clip->frames[0], each.pixels) << each.name;
        EXPECT_EQ(clip->frames[1], each.pixels) << each.name << ": an empty chunk repeats the frame";
    }
}

TEST(AviClip, BytesThatAreNoClipThisControlPlaysGiveNothing)
{
    const std::string clip = TestRle8Clip();
    // Starts from a 16 x 8 RLE8 clip with one frame that paints its bottom row, so a case differs
    // from it only by its own change.
    const auto with = [](auto change) {
        AviClipSpec spec;
        spec.palette = TestClipPalette();
        spec.frames = {AviBytes({16, 1, 0, 1})};
        change(spec);
        return AviClipBytes(spec);
    };
    // The raw frame that is too short has 4 bytes where 16 x 8 pixels need 128; the absolute run
    // announces 5 pixels and brings 2.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"no AVI", "RIFF" + AviLe32(4) + "WAVE"},
        {"cut inside a chunk", clip.substr(0, clip.size() - 3)},
        {"another compression", with([](AviClipSpec& spec) { spec.compression = 2; })},
        {"RLE8 from the top", with([](AviClipSpec& spec) { spec.height = -8; })},
        {"4 bits a pixel", with([](AviClipSpec& spec) { spec.compression = 0; spec.bitCount = 4; })},
        {"no pixels", with([](AviClipSpec& spec) { spec.width = 0; })},
        {"too wide", with([](AviClipSpec& spec) { spec.width = 4097; })},
        {"no frames", with([](AviClipSpec& spec) { spec.frames.clear(); })},
        {"an uncompressed frame too short", with([](AviClipSpec& spec) { spec.compression = 0; })},
        {"an absolute run past its frame", with([](AviClipSpec& spec) { spec.frames = {AviBytes({0, 5, 1, 1})}; })},
        // 4096 x 4096 pixels, 64 MiB each: two frames pass the limit.
        {"frames past 64 MiB", with([](AviClipSpec& spec) {
             // Each frame is just an end-of-bitmap pair, so the limit has to count decoded pixels,
             // not file bytes.
             spec.width = 4096;
             spec.height = 4096;
             spec.frames = {AviBytes({0, 1}), AviBytes({0, 1})};
         })},
    };
    for (const auto& [name, bytes] : cases)
        EXPECT_FALSE(ReadAviClip(bytes).has_value()) << name;
}

} // namespace
