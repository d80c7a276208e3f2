/*
 * Checks the haze that TextGlow makes from a picture, and the order in which DrawGlowingText draws
 * haze and text. The picture tests use a single opaque pixel, so that all of the haze comes from
 * one known place and its reach and symmetry can be measured. The drawing tests read the calls
 * from a recording device context.
 */
#include "platform/gdi/TextGlow.h"

#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

namespace {

// An odd side gives an exact middle with 20 pixels on each side, enough to look beyond a haze of
// 10.
constexpr int kSide = 41;
constexpr int kMiddle = 20;

// A transparent picture with one opaque stroke pixel in its middle.
CBitmap OneStroke()
{
    std::vector<std::uint32_t> pixels(kSide * kSide, 0);
    // Pixels are stored row by row as 0xAARRGGBB, so the index is row x width + column. The stroke
    // is opaque black, so the white of the haze cannot come from it.
    pixels[kMiddle * kSide + kMiddle] = 0xFF000000U;
    CBitmap picture;
    picture.CreateFromPixels(CSize(kSide, kSide), std::move(pixels));
    return picture;
}

// For pictures kSide wide; x and y must lie inside, as nothing checks them.
std::uint32_t At(const CBitmap& picture, int x, int y)
{
    return picture.Pixels()->argb[static_cast<std::size_t>(y) * kSide + x];
}

} // namespace

TEST(TextGlow, TheHazeIsWhiteStrongestOnTheStrokeAndEndsAtTheGlowSize)
{
    const CBitmap glow = TextGlow(OneStroke(), 10);
    ASSERT_EQ(glow.GetSize(), CSize(kSide, kSide));
    const std::uint32_t middle = At(glow, kMiddle, kMiddle);
    EXPECT_GT(middle >> 24, 0U);
    // White, premultiplied: every channel equals the alpha.
    EXPECT_EQ(middle, (middle >> 24) * 0x01010101U);
    for (int step = 1; step <= 3; ++step) {
        // With all four channels equal, comparing whole pixel values is the same as comparing
        // alphas. The haze may stay level from one step to the next but must not rise.
        EXPECT_LE(At(glow, kMiddle + step, kMiddle), At(glow, kMiddle + step - 1, kMiddle)) << step;
        EXPECT_EQ(At(glow, kMiddle + step, kMiddle), At(glow, kMiddle - step, kMiddle)) << step;
        EXPECT_EQ(At(glow, kMiddle, kMiddle + step), At(glow, kMiddle + step, kMiddle)) << step;
    }
    // Nothing more than ten pixels off the stroke, either way.
    for (const CPoint beyond : {CPoint(kMiddle + 11, kMiddle), CPoint(kMiddle - 11, kMiddle), CPoint(kMiddle, kMiddle + 11), CPoint(kMiddle + 11, kMiddle + 11)})
        EXPECT_EQ(At(glow, beyond.x, beyond.y), 0U) << beyond.x << "," << beyond.y;
    // Without a size there is no haze.
    const CBitmap none = TextGlow(OneStroke(), 0);
    for (const std::uint32_t pixel : none.Pixels()->argb)
        ASSERT_EQ(pixel, 0U);
}

TEST(TextGlow, GlowingTextDrawsItsHazeAroundTheRectangleThenTheTextOverIt)
{
    CRecordingDC dc;
    dc.SetTextColor(RGB(0, 0, 128));
    DrawGlowingText(dc, "Ready", CRect(10, 20, 110, 40), DT_CENTER, 10);
    ASSERT_EQ(dc.Calls().size(), 2U);
    EXPECT_EQ(dc.Calls()[0].op, EDrawOp::DrawBitmap);
    // The rectangle grows by the glow size on each side: 10 - 10, 20 - 10, 110 + 10, 40 + 10. The
    // text below keeps the original one.
    EXPECT_EQ(dc.Calls()[0].rect, CRect(0, 10, 120, 50));
    EXPECT_EQ(dc.Calls()[1].op, EDrawOp::DrawText);
    EXPECT_EQ(dc.Calls()[1].rect, CRect(10, 20, 110, 40));
    EXPECT_EQ(dc.Calls()[1].format, DT_CENTER);
    EXPECT_EQ(dc.Calls()[1].bkMode, TRANSPARENT);
    EXPECT_EQ(dc.Calls()[1].textColor, RGB(0, 0, 128));
    // The text needs a transparent background to leave the haze visible, and the device's own mode
    // is put back afterwards.
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);

    CRecordingDC plain;
    // With a size of 0 no bitmap call is made, just the text.
    DrawGlowingText(plain, "Ready", CRect(10, 20, 110, 40), 0, 0);
    ASSERT_EQ(plain.Calls().size(), 1U);
    EXPECT_EQ(plain.Calls()[0].op, EDrawOp::DrawText);
}
