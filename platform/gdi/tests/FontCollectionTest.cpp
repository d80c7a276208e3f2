/*
 * Checks what makes two requests share a cached font: the same face, height, weight and underline.
 * Comparing pointers shows whether a font was found or newly made, and the count shows how many
 * the cache holds.
 */
#include "platform/gdi/FontCollection.h"

#include "platform/gdi/LogFont.h"

#include <gtest/gtest.h>

TEST(FontCollection, FontsAreMadeOncePerKeyAndFacesCompareExactly)
{
    CFontCollection cache;
    CFont* arial = cache.GetFont("Arial", 16, FW_NORMAL, 0, TRUE);
    ASSERT_NE(arial, nullptr);
    EXPECT_EQ(cache.GetFont("Arial", 16, FW_NORMAL, 0, TRUE), arial);
    // Each of these requests differs from the first in one part of the key and may create, so each
    // adds a font.
    EXPECT_NE(cache.GetFont("arial", 16, FW_NORMAL, 0, TRUE), arial);
    EXPECT_NE(cache.GetFont("Arial", 17, FW_NORMAL, 0, TRUE), arial);
    EXPECT_NE(cache.GetFont("Arial", 16, FW_BOLD, 0, TRUE), arial);
    EXPECT_NE(cache.GetFont("Arial", 16, FW_NORMAL, 1, TRUE), arial);
    // The first font and the four variants; the repeated request added none.
    EXPECT_EQ(cache.GetCount(), 5);
}

TEST(FontCollection, WithoutCreateNothingIsMade)
{
    CFontCollection cache;
    // With FALSE as the last argument a request just looks, and the failed lookup leaves no entry
    // behind.
    EXPECT_EQ(cache.GetFont("Arial", 16, FW_NORMAL, 0, FALSE), nullptr);
    EXPECT_EQ(cache.GetCount(), 0);
    CFont* made = cache.GetFont("Arial", 16, FW_NORMAL, 0, TRUE);
    EXPECT_EQ(cache.GetFont("Arial", 16, FW_NORMAL, 0, FALSE), made);
}

TEST(FontCollection, OnlyTheKeyComesFromARecord)
{
    CFontCollection cache;
    LOGFONT wanted;
    wanted.lfHeight = -20;
    wanted.lfWeight = FW_BOLD;
    wanted.lfUnderline = 1;
    // Italic and escapement are set so that the test can show them being dropped.
    wanted.lfItalic = 1;
    wanted.lfEscapement = 900;
    wanted.SetFaceName("Symbol");
    const CFont* font = cache.GetFont(wanted, TRUE);
    ASSERT_NE(font, nullptr);
    LOGFONT expected;
    // Starting from the defaults lets the comparison cover the whole record, not just the four
    // fields of the key.
    InitLogFontDefaults(expected);
    expected.lfHeight = -20;
    expected.lfWeight = FW_BOLD;
    expected.lfUnderline = 1;
    expected.SetFaceName("Symbol");
    EXPECT_EQ(font->GetLogFontRecord(), expected) << "italic, escapement and the rest are the defaults";
}

TEST(FontCollection, LongFacesAreCutBeforeTheyAreLookedUp)
{
    CFontCollection cache;
    const CString longFace = "A face name that is far too long for the field";
    CFont* font = cache.GetFont(longFace, 16, 0, 0, TRUE);
    // The face field has room for 32 characters including the closing zero, so 31 remain.
    EXPECT_STREQ(font->GetLogFontRecord().lfFaceName, "A face name that is far too lon");
    EXPECT_EQ(cache.GetFont("A face name that is far too lon", 16, 0, 0, FALSE), font);
    // This name differs from the first one after the cut, so it finds the same font.
    EXPECT_EQ(cache.GetFont(longFace + " still", 16, 0, 0, FALSE), font);
}

TEST(FontCollection, TheTwoProcessCachesAreApart)
{
    // These caches outlive a test, so both are emptied before counting, and the one that gets a
    // font is emptied again at the end.
    GetTextFontCache().RemoveAll();
    GetEquationFontCache().RemoveAll();
    GetTextFontCache().GetFont("Arial", 16, 0, 0, TRUE);
    EXPECT_EQ(GetTextFontCache().GetCount(), 1);
    EXPECT_EQ(GetEquationFontCache().GetFont("Arial", 16, 0, 0, FALSE), nullptr);
    GetTextFontCache().RemoveAll();
}
