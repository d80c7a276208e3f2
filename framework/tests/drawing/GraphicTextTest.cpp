/*
 * Checks how a text with inline markers is split into pieces, measured and drawn piece by piece on
 * a recording device. Setting the text splits and measures it; Draw then makes one text call for a
 * piece, with a font and a vertical shift that follow from its mark. The byte A7 turns the next
 * character into a symbol, and BB lowers it. The tests read the pieces directly or from the
 * recorded calls, and a headless user interface catches the messages given when there is no
 * device.
 */
#include "framework/drawing/GraphicText.h"

#include "platform/gdi/RecordingDC.h"
#include "platform/ui/HeadlessUserInterface.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One substring as "text" with a mark: "p" plain, "s" symbol, "l" lowered.
std::string Pieces(const CGraphicText& text)
{
    // The symbol flag is asked first, so a piece with both flags would show as "/s".
    std::string pieces;
    for (const CGraphicText::TSubstring& part : text.m_substrings)
        pieces += std::string(part.text) + (part.symbol ? "/s " : part.lowered ? "/l " : "/p ");
    return pieces;
}

struct TDrawnPiece {
    std::string text;
    CPoint at;
    LONG fontHeight;
    std::string face;
};

std::vector<TDrawnPiece> DrawnPieces(const CRecordingDC& dc)
{
    // Entries keep the order of the text calls, so index 1 is the second piece drawn.
    std::vector<TDrawnPiece> pieces;
    for (const TDrawCall& call : dc.CallsOf(EDrawOp::TextOut))
        pieces.push_back({std::string(call.text), call.points[0], call.font.GetLogFontRecord().lfHeight,
                          call.font.GetLogFontRecord().lfFaceName});
    return pieces;
}

} // namespace

TEST(GraphicText, MarkupSplitsTheText)
{
    struct TCase {
        const char* text;
        const char* pieces;
    };
    // A marker applies to the one character after it, and neighbouring plain characters are
    // gathered into one piece. In the first case f is plain, p a symbol and c plain again. A hex
    // escape takes in every hex digit that follows, so a literal such as "\xBB" "2O" is split to
    // keep the 2 out of the escape.
    const TCase cases[] = {
        {"f\xA7pc", "f/p p/s c/p "},
        {"A\xBBs", "A/p s/l "},
        {"H\xBB" "2O", "H/p 2/l O/p "},
        {"x\xA7", "x\xA7/p "},                 // a marker at the end is plain text
        {"\xA7", "\xA7/p "},
        {"\xBB\xA7", "\xA7/l "},               // the marker after a marker is its character
        {"\xBB\xA7x", "\xA7/l x/s "},          // and still marks the next one
        {"\xA7\xA7\xA7", "\xA7/s \xA7/s "},
        {"", ""},
        {"plain", "plain/p "},
    };
    for (const TCase& c : cases) {
        CGraphicText text(nullptr);
        text.SetText(c.text);
        EXPECT_EQ(Pieces(text), c.pieces) << c.text;
    }
}

TEST(GraphicText, LoweredCharactersAreSmallAndDown)
{
    CRecordingDC dc;
    CGraphicText text("H\xBB" "2O", &dc, nullptr);
    // Three drawn characters of 8 pixels make 24. The marker takes no width, and the recorder
    // gives the lowered 2 the full 8 although its font is smaller.
    EXPECT_EQ(text.m_totalWidth, 24) << "measured when set";
    text.Draw();
    const std::vector<TDrawnPiece> pieces = DrawnPieces(dc);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[0].text, "H");
    EXPECT_EQ(pieces[0].at, CPoint(0, 0));
    EXPECT_EQ(pieces[0].fontHeight, 20);
    EXPECT_EQ(pieces[1].text, "2");
    EXPECT_EQ(pieces[1].at, CPoint(8, 7)) << "trunc(0.35 x 20) down";
    EXPECT_EQ(pieces[1].fontHeight, 16) << "trunc(0.8 x 20)";
    EXPECT_EQ(pieces[1].face, "Arial");
    EXPECT_EQ(pieces[2].at, CPoint(16, 0));
    EXPECT_EQ(text.GetWidth(), 24);
    // The lowered piece reaches down to 7 + 16 = 23, yet the height reported stays 20.
    EXPECT_EQ(text.GetHeight(), 20) << "the whole text in the plain font";
}

TEST(GraphicText, SymbolCharactersTakeTheSymbolFontOfThePlainFontsSize)
{
    CRecordingDC dc;
    LOGFONT bold;
    bold.lfHeight = 30;
    bold.lfWeight = FW_BOLD;
    bold.lfUnderline = 1;
    bold.SetFaceName("Verdana");
    CFont plain(bold);
    CGraphicText text("\xA7" "f\xBB" "c", &dc, &plain);
    text.Draw();
    const std::vector<TDrawCall> calls = dc.CallsOf(EDrawOp::TextOut);
    ASSERT_EQ(calls.size(), 2u);
    // The symbol piece changes the face and keeps the plain font's height, weight and underline.
    // The lowered piece keeps the face, shrinks to trunc(0.8 x 30) = 24 and loses the underline.
    const LOGFONT& symbol = calls[0].font.GetLogFontRecord();
    EXPECT_STREQ(symbol.lfFaceName, "Symbol");
    EXPECT_EQ(symbol.lfHeight, 30);
    EXPECT_EQ(symbol.lfWeight, FW_BOLD);
    EXPECT_EQ(symbol.lfUnderline, 1);
    const LOGFONT& small = calls[1].font.GetLogFontRecord();
    EXPECT_STREQ(small.lfFaceName, "Verdana");
    EXPECT_EQ(small.lfHeight, 24);
    EXPECT_EQ(small.lfUnderline, 0);
    EXPECT_EQ(text.GetHeight(), 30) << "the tallest piece, each in its own font";
}

TEST(GraphicText, AnchorsPlaceTheTextsBox)
{
    // Anchors 0 to 8 form a grid: the remainder by 3 picks left, centre or right, the quotient
    // picks top, middle or bottom. Anchor 5 has remainder 2 and quotient 1, so x = 100 - 40 = 60
    // and y = 100 - 20 / 2 = 90. Numbers outside the grid, here 9 and -1, act like 0.
    struct TCase {
        int anchor;
        CPoint topLeft;
    };
    // "Hello": 40 wide, 20 high, at (100, 100)
    const TCase cases[] = {{0, {100, 100}}, {1, {80, 100}}, {2, {60, 100}}, {3, {100, 90}}, {4, {80, 90}},
                           {5, {60, 90}},   {6, {100, 80}}, {7, {80, 80}},  {8, {60, 80}},  {9, {100, 100}},
                           {-1, {100, 100}}};
    for (const TCase& c : cases) {
        CRecordingDC dc;
        CGraphicText text("Hello", &dc, nullptr);
        text.m_x = 100;
        text.m_y = 100;
        text.m_anchor = c.anchor;
        text.Draw();
        ASSERT_EQ(dc.CallsOf(EDrawOp::TextOut).size(), 1u);
        EXPECT_EQ(dc.CallsOf(EDrawOp::TextOut)[0].points[0], c.topLeft) << c.anchor;
    }
}

TEST(GraphicText, DrawAtLeavesTheAnchorPointAndTheDeviceAsTheyWere)
{
    // The device gets its own colours and alignment first, different from the text's, so that a
    // drawing which failed to put them back would show.
    CRecordingDC dc;
    dc.SetTextColor(RGB(1, 2, 3));
    dc.SetBkColor(RGB(4, 5, 6));
    dc.SetTextAlign(TA_BASELINE);
    const CFont before = dc.GetCurrentFont();
    CGraphicText text("Hi", &dc, nullptr);
    text.m_x = 5;
    text.m_y = 6;
    text.m_textColor = RGB(200, 0, 0);
    text.m_bkMode = OPAQUE;
    text.m_bkColor = RGB(0, 0, 200);
    text.DrawAt(50, 60);
    EXPECT_EQ(text.m_x, 5);
    EXPECT_EQ(text.m_y, 6);
    // The text's colours hold during the call itself, so they are read from the recorded call; the
    // checks on dc further down look at the device afterwards.
    const TDrawCall drawn = dc.CallsOf(EDrawOp::TextOut).at(0);
    EXPECT_EQ(drawn.points[0], CPoint(50, 60));
    EXPECT_EQ(drawn.textColor, RGB(200, 0, 0));
    EXPECT_EQ(drawn.bkMode, OPAQUE);
    EXPECT_EQ(drawn.bkColor, RGB(0, 0, 200));
    EXPECT_EQ(drawn.textAlign, static_cast<UINT>(TA_BASELINE)) << "the device's own alignment";
    EXPECT_EQ(dc.GetTextColor(), RGB(1, 2, 3));
    EXPECT_EQ(dc.GetBkColor(), RGB(4, 5, 6));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
    EXPECT_EQ(dc.GetTextAlign(), static_cast<UINT>(TA_BASELINE));
    EXPECT_EQ(dc.GetCurrentFont(), before);
}

TEST(GraphicText, EmptyAndOddTextsDrawSafely)
{
    CRecordingDC dc;
    CGraphicText empty("", &dc, nullptr);
    empty.Draw();
    EXPECT_TRUE(dc.CallsOf(EDrawOp::TextOut).empty());
    EXPECT_EQ(empty.GetWidth(), 0);
    EXPECT_EQ(empty.GetHeight(), 20) << "the plain font's height";

    // 4000 characters of 8 pixels: the width grows with the text and is not cut off.
    CGraphicText longText(CString('x', 4000), &dc, nullptr);
    EXPECT_EQ(longText.GetWidth(), 32000);
    // The size of the lowered z and the shift for the anchor are derived from a height of 0 or
    // less. There is no expectation because coming back from Draw is the whole check.
    for (const int height : {0, -12}) {
        CGraphicText text("a\xBBz", &dc, nullptr);
        text.SetFontHeight(height);
        text.m_anchor = 8;
        text.Draw();
    }
}

TEST(GraphicText, WithoutADeviceNothingIsDrawnAndTheUserIsTold)
{
    // Set up before the text object, so that messages raised from here on are collected instead of
    // shown.
    CScopedHeadlessUserInterface ui;
    CGraphicText text("Hello", nullptr, nullptr);
    text.Draw();
    // -1 marks a failed measurement and keeps it apart from 0, the width of an empty text.
    EXPECT_EQ(text.GetWidth(), -1);
    EXPECT_EQ(text.GetHeight(), -1);
    ASSERT_EQ(ui.Messages().size(), 3u);
    EXPECT_EQ(ui.Messages()[0].text, "GDI error");
    EXPECT_EQ(ui.Messages()[1].text, "GDI error");
    EXPECT_EQ(ui.Messages()[2].text, "Invalid device context");
    EXPECT_EQ(ui.Messages()[2].caption, "VXL Error");
}
