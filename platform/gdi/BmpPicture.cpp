/*
 * Turns the bytes of a BMP file into an opaque bitmap. Header fields are read at fixed offsets,
 * then checked together with the palette and row extents before a pixel is touched, so the copying
 * loop needs no bounds checks of its own. Rows are reordered to run from the top, and a failed
 * check gives an empty bitmap.
 */
#include "platform/gdi/BmpPicture.h"

#include "platform/gdi/Dib.h"

#include <cstdint>
#include <cstring>
#include <cstdlib>

namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::int64_t kLargestSide = 16384;

std::uint32_t LittleEndian(std::span<const BYTE> bytes, std::size_t at, std::size_t count)
{
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i)
        value |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
    return value;
}

} // namespace

CBitmap DecodeBmpPicture(std::span<const BYTE> bytes)
{
    // 54 bytes cover the fixed-offset reads below, the last of which ends at byte 50.
    if (bytes.size() < kFileHeaderSize + 40 || bytes[0] != 'B' || bytes[1] != 'M')
        return {};
    const std::uint32_t dataOffset = LittleEndian(bytes, 10, 4);
    const std::uint32_t headerSize = LittleEndian(bytes, 14, 4);
    const auto width = static_cast<std::int32_t>(LittleEndian(bytes, 18, 4));
    const auto height = static_cast<std::int32_t>(LittleEndian(bytes, 22, 4));
    const std::uint32_t bitCount = LittleEndian(bytes, 28, 2);
    const std::uint32_t compression = LittleEndian(bytes, 30, 4);
    std::uint32_t colours = LittleEndian(bytes, 46, 4);
    // A negative height marks top-down rows; widening before taking the magnitude keeps the
    // smallest 32-bit value from overflowing.
    const std::int64_t rows = std::llabs(static_cast<std::int64_t>(height));
    if (headerSize < 40 || compression != BI_RGB || width <= 0 || width > kLargestSide || rows == 0 || rows > kLargestSide ||
        (bitCount != 8 && bitCount != 24 && bitCount != 32))
        return {};
    if (bitCount == 8 && (colours == 0 || colours > 256))
        colours = 256;
    const std::size_t paletteAt = kFileHeaderSize + headerSize;
    // Rows are padded to a multiple of four bytes: 5 pixels of 24 bits are 120 bits, and (120 +
    // 31) / 32 * 4 gives 16.
    const std::size_t stride = (static_cast<std::size_t>(width) * bitCount + 31) / 32 * 4;
    // The offset is compared before the subtraction in the last test, which would otherwise wrap
    // to a huge unsigned value.
    if (paletteAt > bytes.size() || (bitCount == 8 && paletteAt + colours * 4 > bytes.size()) || dataOffset > bytes.size() ||
        stride * static_cast<std::size_t>(rows) > bytes.size() - dataOffset)
        return {};
    std::vector<std::uint32_t> argb(static_cast<std::size_t>(width) * static_cast<std::size_t>(rows));
    for (std::int64_t row = 0; row < rows; ++row) {
        const std::size_t source = dataOffset + stride * static_cast<std::size_t>(height > 0 ? rows - 1 - row : row);
        for (std::int32_t x = 0; x < width; ++x) {
            std::uint32_t bgr = 0;
            if (bitCount == 8) {
                const std::uint32_t index = bytes[source + x];
                // Palette entries take four bytes, of which three are used; an index past the
                // palette gives black.
                bgr = index < colours ? LittleEndian(bytes, paletteAt + index * 4, 3) : 0;
            } else {
                bgr = LittleEndian(bytes, source + static_cast<std::size_t>(x) * (bitCount / 8), 3);
            }
            // BMP keeps blue, green, red: the same order as the low bytes of 0xAARRGGBB.
            argb[static_cast<std::size_t>(row) * width + x] = 0xFF000000U | bgr;
        }
    }
    CBitmap picture;
    picture.CreateFromPixels(CSize(width, static_cast<int>(rows)), std::move(argb));
    return picture;
}
