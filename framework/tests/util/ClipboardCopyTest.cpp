/*
 * Checks two copies: text to the clipboard, and a bitmap's pixels into CBitmapBits and back to a
 * new bitmap. The text tests run on a headless user interface and a null window backend, and read
 * the result from the backend. The bitmap tests need neither, so they stand outside the fixture.
 */
#include "framework/util/BitmapBits.h"
#include "framework/util/StringEx.h"

#include "platform/ui/HeadlessUserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/Clipboard.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/Wnd.h"

#include <gtest/gtest.h>

namespace {

class ClipboardCopyTest : public testing::Test {
protected:
    ClipboardCopyTest()
    {
        window.Create(nullptr, nullptr, WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
        other.Create(nullptr, nullptr, WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0);
    }

    // The order matters: the interface and the backend exist before the windows are created on
    // them, and outlive them, since members are destroyed in reverse.
    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CWnd window;
    CWnd other;
};

TEST_F(ClipboardCopyTest, LinesEndInCarriageReturnAndLineFeed)
{
    // A line feed gains a carriage return only where it has none, so "a\r\nb" is not doubled.
    const struct {
        const char* text;
        const char* copied;
    } cases[] = {
        {"a\nb", "a\r\nb"}, {"a\r\nb", "a\r\nb"}, {"a\n\nb", "a\r\n\r\nb"}, {"line\n", "line\r\n"}, {"", ""},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(CStringEx::CopyToClipboard(&window, c.text)) << c.text;
        EXPECT_EQ(backend.ClipboardText(), c.copied);
        EXPECT_STREQ(static_cast<const char*>(GlobalLock(GetClipboardData(CF_TEXT))), c.copied);
    }
}

TEST_F(ClipboardCopyTest, AClipboardHeldOpenElsewhereKeepsItsText)
{
    ASSERT_TRUE(CStringEx::CopyToClipboard(&window, "kept"));
    // With the clipboard open for another window the second copy must fail before it empties
    // anything.
    ASSERT_TRUE(OpenClipboard(other.m_hWnd));
    EXPECT_FALSE(CStringEx::CopyToClipboard(&window, "lost"));
    CloseClipboard();
    EXPECT_EQ(backend.ClipboardText(), "kept");
}

TEST(BitmapBits, ACopyMakesABitmapOfTheSameSizeAndPixels)
{
    std::vector<std::uint32_t> argb(20 * 10);
    // The largest step, 199 * 977 = 194423, stays below the alpha byte, so each pixel is opaque
    // and different and a swapped pixel shows.
    for (std::size_t i = 0; i < argb.size(); ++i)
        argb[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 977);
    CBitmap original;
    ASSERT_TRUE(original.CreateFromPixels(CSize(20, 10), argb));
    CBitmapBits bits;
    bits.CopyFrom(original);
    // 20 pixels of 4 bytes make a row of 80, and 10 rows make 800.
    EXPECT_EQ(bits.GetHeader().bmWidthBytes, 80);
    EXPECT_EQ(bits.GetBits().size(), 800u);

    CBitmap made;
    ASSERT_TRUE(bits.CreateBitmap(made));
    EXPECT_EQ(made.GetSize(), CSize(20, 10));
    EXPECT_EQ(made.Pixels()->argb, argb);
    // A copy lives on its own: drawing on the original does not change it.
    original.Pixels()->argb[0] = 0;
    CBitmap again;
    bits.CreateBitmap(again);
    EXPECT_EQ(again.Pixels()->argb[0], argb[0]);
}

TEST(BitmapBits, AnEmptyBitmapGivesAnEmptyCopyThatMakesNothing)
{
    CBitmapBits bits;
    bits.CopyFrom(CBitmap());
    EXPECT_TRUE(bits.IsEmpty());
    CBitmap target;
    // Starts with a pixel, so that the failed call can be seen to empty its target.
    ASSERT_TRUE(target.CreateFromPixels(CSize(1, 1), {0xFFFFFFFFu}));
    EXPECT_FALSE(bits.CreateBitmap(target));
    EXPECT_TRUE(target.IsEmpty());
}

} // namespace
