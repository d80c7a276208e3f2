#include "setup/wizard/FlashFrame.h"

#include "setup/base/BooleanText.h"
#include "setup/engine/UiTextTable.h"
#include "setup/machine/FileApi.h"
#include "setup/wizard/FormComponent.h"

#include "platform/wnd/Wnd.h"

#include <zlib.h>

#include <array>
#include <cstdint>

namespace {

constexpr std::size_t kHeaderStart = 8;
// The largest rectangle is a 5-bit width and four fields of up to 31 bits: 5 + 4 * 31 = 129 bits,
// which fill 17 bytes. Bits therefore stays inside the buffer for any width.
constexpr std::size_t kRectangleBytes = 17;

// The first `count` bytes of the compressed data, or nothing when they cannot be inflated.
std::optional<std::string> Inflated(std::string_view compressed, std::size_t count)
{
    std::string out(count, '\0');
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return std::nullopt;
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(compressed.data()));
    stream.avail_in = static_cast<uInt>(compressed.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(count);
    int status = Z_OK;
    // Stops once the wanted bytes are out, so the rest of the movie is not inflated. Input that
    // ends too early makes inflate return Z_BUF_ERROR, and the result is then nothing.
    while (stream.avail_out > 0 && status == Z_OK)
        status = inflate(&stream, Z_NO_FLUSH);
    const bool whole = stream.avail_out == 0 && (status == Z_OK || status == Z_STREAM_END);
    inflateEnd(&stream);
    return whole ? std::optional<std::string>(out) : std::nullopt;
}

// `count` bits from bit `start` of the bytes, most significant bit first.
std::uint32_t Bits(const std::string& bytes, int start, int count)
{
    std::uint32_t value = 0;
    // For a first byte of 0x78 (01111000), five bits from bit 0 give 01111, which is 15.
    for (int i = start; i < start + count; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[static_cast<std::size_t>(i / 8)]);
        value = (value << 1) | ((byte >> (7 - i % 8)) & 1U);
    }
    return value;
}

// The 17 bytes from byte 8 on, as stored or inflated; a compressed movie may be shorter than
// the rectangle it holds.
std::optional<std::string> RectangleBytes(std::string_view movie)
{
    if (movie.size() < kHeaderStart)
        return std::nullopt;
    const std::string_view signature = movie.substr(0, 3);
    // ZWS movies are packed with LZMA, which zlib cannot inflate.
    if (signature == "ZWS")
        return std::nullopt;
    if (signature == "CWS")
        return Inflated(movie.substr(kHeaderStart), kRectangleBytes);
    if (movie.size() < kHeaderStart + kRectangleBytes)
        return std::nullopt;
    return std::string(movie.substr(kHeaderStart, kRectangleBytes));
}

} // namespace

std::optional<CSize> SwfFrameSize(std::string_view movie)
{
    const std::optional<std::string> rectangle = RectangleBytes(movie);
    if (!rectangle)
        return std::nullopt;
    // The fields follow as xMin, xMax, yMin, yMax. With a width of 15, xMax starts at bit 20 and
    // yMax at bit 50; an xMax of 11000 twips gives 550 pixels.
    const int nbits = static_cast<unsigned char>((*rectangle)[0]) >> 3;
    const std::uint32_t xMax = Bits(*rectangle, 5 + nbits, nbits);
    const std::uint32_t yMax = Bits(*rectangle, 5 + 3 * nbits, nbits);
    return CSize(static_cast<int>(xMax / 20), static_cast<int>(yMax / 20));
}

std::optional<CSize> ReadSwfFrameSize(const std::string& path)
{
    const std::optional<std::string> file = ReadFileContents(path);
    return file ? SwfFrameSize(*file) : std::nullopt;
}

namespace {

std::string& ShippedFlash()
{
    static std::string path;
    return path;
}

} // namespace

void SetShippedFlashPath(const std::string& path)
{
    ShippedFlash() = path;
}

const std::string& ShippedFlashPath()
{
    return ShippedFlash();
}

bool TFlashFrame::flag(const char* name, bool byDefault) const
{
    const std::optional<std::string> text = frame_.property(name);
    return text ? TextIsTrue(*text) : byDefault;
}

bool TFlashFrame::createFlashControl(const std::string&)
{
    // No player control is installed, and none is registered from the setup.
    return false;
}

void TFlashFrame::loadMovie(const std::string& path)
{
    if (!createFlashControl(path)) {
        frame_.setProperty("Caption", UiText(112));
        if (flag("AutoSize", false))
            if (const std::optional<CSize> size = ReadSwfFrameSize(path)) {
                // Width and Height are only stored by setProperty, so the window has to be resized
                // separately.
                frame_.setProperty("Width", std::to_string(size->cx));
                frame_.setProperty("Height", std::to_string(size->cy));
                if (CWnd* window = frame_.window())
                    window->SetWindowPos(nullptr, 0, 0, size->cx, size->cy, SWP_NOMOVE | SWP_NOZORDER);
            }
        // A panel's caption is stored without telling its window, so a repaint must be asked for.
        if (CWnd* window = frame_.window())
            window->Invalidate();
    }
}

CRect TFlashFrame::controlRect(const std::optional<CSize>& movie) const
{
    if (flag("AutoScale", true)) {
        const CRect bounds = frame_.bounds();
        return CRect(CPoint(0, 0), bounds.Size());
    }
    return movie ? CRect(0, 0, movie->cx - 2, movie->cy - 2) : CRect();
}
