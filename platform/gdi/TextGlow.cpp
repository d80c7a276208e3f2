/*
 * Draws text over a white haze made from its own strokes. DrawGlowingText renders the text into a
 * transparent off-screen bitmap that is larger by the glow size, TextGlow blurs the alpha of that
 * bitmap into white pixels, and the text itself is then drawn over the result.
 */
#include "platform/gdi/TextGlow.h"

#include "platform/gdi/DC.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// How much stronger than the blurred coverage the haze is.
constexpr int kGlowStrength = 4;

// One box blur of the values, `radius` each way along rows (step 1) or columns (step width);
// what lies outside counts as 0.
void BoxBlur(std::vector<int>& values, int width, int height, int radius, bool rows)
{
    if (radius <= 0)
        return;
    const int lines = rows ? height : width;
    const int length = rows ? width : height;
    const int step = rows ? 1 : width;
    const int span = 2 * radius + 1;
    // The line is copied because the sum still needs the old value of a place after its blurred
    // value has been written back.
    std::vector<int> line(static_cast<std::size_t>(length));
    for (int index = 0; index < lines; ++index) {
        const int start = rows ? index * width : index;
        for (int i = 0; i < length; ++i)
            line[static_cast<std::size_t>(i)] = values[static_cast<std::size_t>(start + i * step)];
        // The sum starts as the window around position -1. Each step adds the value entering at i
        // + radius and takes off the one leaving at i - radius - 1, so the cost does not grow with
        // the radius.
        int sum = 0;
        for (int i = 0; i < std::min(radius, length); ++i)
            sum += line[static_cast<std::size_t>(i)];
        for (int i = 0; i < length; ++i) {
            if (i + radius < length)
                sum += line[static_cast<std::size_t>(i + radius)];
            if (i - radius - 1 >= 0)
                sum -= line[static_cast<std::size_t>(i - radius - 1)];
            // Divides by the full span at the edges too, rounding to nearest: with radius 1 a lone
            // 255 becomes (255 + 1) / 3 = 85 on itself and on both neighbours.
            values[static_cast<std::size_t>(start + i * step)] = (sum + span / 2) / span;
        }
    }
}

} // namespace

CBitmap TextGlow(const CBitmap& text, int glowSize)
{
    const auto& pixels = text.Pixels();
    if (pixels == nullptr || pixels->argb.empty())
        return {};
    const int width = pixels->size.cx;
    const int height = pixels->size.cy;
    std::vector<int> coverage(pixels->argb.size());
    if (glowSize > 0) {
        std::transform(pixels->argb.begin(), pixels->argb.end(), coverage.begin(), [](std::uint32_t pixel) { return static_cast<int>(pixel >> 24); });
        // The three radii add up to the glow size: 10 gives 3, 3 and 4, and 1 gives 0, 0 and 1.
        for (const int radius : {glowSize / 3, (glowSize + 1) / 3, (glowSize + 2) / 3}) {
            BoxBlur(coverage, width, height, radius, true);
            BoxBlur(coverage, width, height, radius, false);
        }
    }
    std::vector<std::uint32_t> haze(coverage.size());
    std::transform(coverage.begin(), coverage.end(), haze.begin(), [](int value) {
        const auto alpha = static_cast<std::uint32_t>(std::min(255, value * kGlowStrength));
        // Premultiplied white has every channel equal to its alpha. A coverage of 20 gives 80, and
        // from 64 on the result is capped at 255.
        return (alpha << 24) | (alpha << 16) | (alpha << 8) | alpha;
    });
    CBitmap glow;
    glow.CreateFromPixels(pixels->size, std::move(haze));
    return glow;
}

void DrawGlowingText(CDC& dc, const CString& text, const CRect& rect, UINT format, int glowSize)
{
    if (glowSize > 0 && !rect.IsRectEmpty()) {
        CRect area = rect;
        area.InflateRect(glowSize, glowSize);
        CBitmap strokes;
        strokes.CreateFromPixels(area.Size(), std::vector<std::uint32_t>(static_cast<std::size_t>(area.Width()) * area.Height(), 0));
        if (const std::unique_ptr<CDC> memory = dc.CreateCompatibleDC()) {
            memory->SelectObject(&strokes);
            memory->SelectObject(dc.GetCurrentFont());
            memory->SetBkMode(TRANSPARENT);
            memory->SetTextColor(RGB(0, 0, 0));
            // The text sits glowSize in from the bitmap's corner, so that the haze drawn at the
            // enlarged area lines up with the text drawn later.
            CRect inside(glowSize, glowSize, glowSize + rect.Width(), glowSize + rect.Height());
            memory->DrawText(text, inside, format);
            memory->SelectObject(static_cast<CBitmap*>(nullptr));
            dc.DrawBitmap(TextGlow(strokes, glowSize), area);
        }
    }
    CRect textRect = rect;
    const int mode = dc.SetBkMode(TRANSPARENT);
    dc.DrawText(text, textRect, format);
    dc.SetBkMode(mode);
}
