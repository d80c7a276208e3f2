/*
 * Fills, loads and releases the shared pixel block behind a bitmap. The create and load calls
 * first let go of the current block, so a failed call leaves the bitmap empty, not unchanged.
 * Supplied or blank pixels are marked decoded at once, while a PNG gives just its size here and
 * keeps its bytes for a later decode. Both loaders rely on PngSize, whose zero width means
 * rejection.
 */
#include "platform/gdi/Bitmap.h"

#include "platform/gdi/BitmapResources.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

constexpr BYTE kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::size_t kHeaderEnd = 24;  // signature, chunk length and type, width, height

LONG BigEndian(std::span<const BYTE> bytes)
{
    return static_cast<LONG>((static_cast<DWORD>(bytes[0]) << 24) | (static_cast<DWORD>(bytes[1]) << 16) |
                             (static_cast<DWORD>(bytes[2]) << 8) | bytes[3]);
}

} // namespace

CSize PngSize(std::span<const BYTE> png)
{
    // The length test must come first, since the signature and chunk type comparisons read fixed
    // offsets below 24.
    if (png.size() < kHeaderEnd || !std::equal(std::begin(kPngSignature), std::end(kPngSignature), png.begin()) ||
        std::memcmp(png.data() + 12, "IHDR", 4) != 0)
        return CSize();
    const LONG width = BigEndian(png.subspan(16, 4));
    const LONG height = BigEndian(png.subspan(20, 4));
    // A stored side above 0x7FFFFFFF turns negative in BigEndian and is rejected here along with
    // zero.
    return width > 0 && height > 0 ? CSize(width, height) : CSize();
}

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int width, int height)
{
    DeleteObject();
    if (width <= 0 || height <= 0)
        return FALSE;
    m_pixels = std::make_shared<TBitmapPixels>();
    m_pixels->size = CSize(width, height);
    m_pixels->argb.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0xFFFFFFFFU);
    m_pixels->decoded = true;
    return TRUE;
}

BOOL CBitmap::CreateFromPixels(CSize size, std::vector<std::uint32_t> argb)
{
    DeleteObject();
    if (size.cx <= 0 || size.cy <= 0 ||
        argb.size() != static_cast<std::size_t>(size.cx) * static_cast<std::size_t>(size.cy))
        return FALSE;
    m_pixels = std::make_shared<TBitmapPixels>();
    m_pixels->size = size;
    m_pixels->argb = std::move(argb);
    m_pixels->decoded = true;
    return TRUE;
}

BOOL CBitmap::LoadBitmap(UINT id)
{
    DeleteObject();
    const std::span<const BYTE> png = FindBitmapResource(id);
    const CSize size = PngSize(png);
    if (size.cx == 0)
        return FALSE;
    m_pixels = std::make_shared<TBitmapPixels>();
    m_pixels->size = size;
    m_pixels->png = png;
    m_resourceId = id;
    return TRUE;
}

BOOL CBitmap::LoadPng(std::vector<BYTE> png)
{
    DeleteObject();
    const CSize size = PngSize(png);
    if (size.cx == 0)
        return FALSE;
    m_pixels = std::make_shared<TBitmapPixels>();
    m_pixels->size = size;
    // The size was read before this move empties the parameter; the view is then taken from the
    // block's own vector, so it lives as long as the block.
    m_pixels->ownPng = std::move(png);
    m_pixels->png = m_pixels->ownPng;
    return TRUE;
}

BOOL CBitmap::DeleteObject()
{
    const BOOL had = m_pixels != nullptr;
    // Drops this bitmap's share; copies that hold the same block keep their pixels.
    m_pixels.reset();
    m_resourceId = 0;
    return had;
}

CSize CBitmap::GetSize() const
{
    return m_pixels != nullptr ? m_pixels->size : CSize();
}

int CBitmap::GetBitmap(BITMAP* bitmap) const
{
    if (bitmap == nullptr || m_pixels == nullptr)
        return 0;
    *bitmap = BITMAP();
    bitmap->bmWidth = m_pixels->size.cx;
    bitmap->bmHeight = m_pixels->size.cy;
    // Four bytes per pixel without padding: a width of 100 gives 400.
    bitmap->bmWidthBytes = m_pixels->size.cx * 4;
    return static_cast<int>(sizeof(BITMAP));
}
