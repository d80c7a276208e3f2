/*
 * Checks how CLogFont, CFontEx and CFont turn sizes in points or inches into device heights and
 * back. CLogFont keeps its size in inches, and GetLogFont works out a pixel height for the device
 * it is given. Devices are CRecordingDC objects with a chosen character width and resolution, and
 * a CRecordingScreen stands for the screen while it is alive. Tests without one show what happens
 * when there is no screen. Two rounding rules occur: CLogFont truncates, whereas CreatePointFont
 * rounds to the nearest pixel.
 */
#include "platform/gdi/LogFont.h"

#include "platform/gdi/FontEx.h"
#include "platform/gdi/RecordingDC.h"
#include "testsupport/RecordingScreen.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(LogFont, DefaultIsArialOfPointSeventeenInch)
{
    CLogFont font;
    EXPECT_STREQ(font.lfFaceName, "Arial");
    EXPECT_EQ(font.lfHeight, 31);
    EXPECT_EQ(font.lfCharSet, DEFAULT_CHARSET);
    EXPECT_EQ(font.lfWeight, 0);
    EXPECT_DOUBLE_EQ(font.GetHeightInches(), 0.17);
    // 0.17 x 72 = 12.24 points, shown as 12.
    EXPECT_EQ(font.GetDisplayText(), "Arial, 12 pt");
}

TEST(LogFont, DeviceHeightIsTruncated)
{
    CLogFont font;
    CRecordingDC screen(8, 96), printer(8, 600);
    EXPECT_EQ(font.GetLogFont(&screen)->lfHeight, 16);   // 16.32
    EXPECT_EQ(font.GetLogFont(&printer)->lfHeight, 102); // 102.0
}

TEST(LogFont, FromADeviceRecord)
{
    LOGFONT record;
    // A negative LOGFONT height is a character height. Its sign is dropped here: 24 pixels at 96
    // dpi are 0.25 inch, which is 18 points.
    record.lfHeight = -24;
    record.lfWeight = FW_BOLD;
    record.SetFaceName("Courier New");
    CRecordingDC dc(8, 96);
    CLogFont font(record, &dc);
    EXPECT_EQ(font.lfHeight, 24);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_DOUBLE_EQ(font.GetHeightInches(), 0.25);
    EXPECT_EQ(font.GetDisplayText(), "Courier New, 18 pt");

    // A device reporting 0 dpi gives a height of 0.0 inches instead of a division by zero.
    CRecordingDC blind(8, 0);
    EXPECT_EQ(CLogFont(record, &blind).GetHeightInches(), 0.0);
}

TEST(LogFont, DisplayTextRoundsPointsHalfUp)
{
    struct TCase {
        double points;
        const char* expected;
    };
    const TCase cases[] = {{10.0, "Arial, 10 pt"}, {12.5, "Arial, 13 pt"}, {12.49, "Arial, 12 pt"}};
    for (const TCase& c : cases) {
        CLogFont font;
        // The size goes to inches and comes back as points in the text, so 12.5 has to survive the
        // division by 72 and the multiplication to round up.
        font.SetHeight(c.points / 72.0);
        EXPECT_EQ(font.GetDisplayText(), c.expected) << c.points;
    }
}

TEST(LogFont, NonPositiveHeightsAreIgnored)
{
    CLogFont font;
    font.SetHeight(0.5);
    // Zero and negative heights leave the earlier 0.5 in place, they do not reset it to the
    // default.
    font.SetHeight(0.0);
    font.SetHeight(-1.0);
    EXPECT_DOUBLE_EQ(font.GetHeightInches(), 0.5);
}

TEST(LogFont, FaceNamesAreCutToThirtyOneCharacters)
{
    LOGFONT record;
    record.SetFaceName("A face name that is far too long for the field");
    EXPECT_EQ(std::strlen(record.lfFaceName), 31u);
}

// The results match floor(value + 0.5): -2.5 gives floor(-2.0) = -2 and -2.6 gives floor(-2.1) =
// -3. Rounding halves away from zero would give -3 for both.
TEST(LogFont, RoundHalfUp)
{
    EXPECT_EQ(RoundHalfUp(2.5), 3.0);
    EXPECT_EQ(RoundHalfUp(2.49), 2.0);
    EXPECT_EQ(RoundHalfUp(-2.3), -2.0);
    EXPECT_EQ(RoundHalfUp(-2.5), -2.0) << "half goes up, toward +infinity";
    EXPECT_EQ(RoundHalfUp(-2.6), -3.0);
}

TEST(LogFont, FontHeightIsMeasuredAndTheDeviceFontPutBack)
{
    CRecordingDC dc;
    LOGFONT record;
    record.lfHeight = 21;
    const CFont font(record);
    EXPECT_EQ(GetFontHeight(&font, &dc), 21);
    // Measuring has to select the font into the device, so the earlier one must be back
    // afterwards.
    EXPECT_EQ(dc.GetCurrentFont(), CFont());
    EXPECT_EQ(GetFontHeight(nullptr, &dc), 0);
}

TEST(LogFont, PointSizesTruncateToDeviceHeights)
{
    struct TCase {
        double points;
        LONG at96;
        LONG at600;
    };
    // points / 72 x resolution, truncated
    const TCase cases[] = {{7, 9, 58}, {8, 10, 66}, {9, 12, 75}, {11, 14, 91}, {12, 16, 100}, {13, 17, 108}};
    CRecordingDC screen(8, 96), printer(8, 600);
    for (const TCase& c : cases) {
        // For 11 points, 11 / 72 x 96 = 14.67 becomes 14 and 11 / 72 x 600 = 91.67 becomes 91.
        // Rounding to the nearest pixel would give 15 and 92.
        CLogFont font("Arial", c.points, FALSE, FALSE, FALSE);
        EXPECT_EQ(font.GetLogFont(&screen)->lfHeight, c.at96) << c.points;
        EXPECT_EQ(font.GetLogFont(&printer)->lfHeight, c.at600) << c.points;
    }
}

TEST(LogFont, FromFaceAndPoints)
{
    const CLogFont bold("Tahoma", 14.0, TRUE, TRUE, TRUE);
    EXPECT_STREQ(bold.lfFaceName, "Tahoma");
    EXPECT_EQ(bold.lfWeight, FW_BOLD);
    EXPECT_EQ(bold.lfUnderline, 1);
    EXPECT_EQ(bold.lfItalic, 1);
    // The same 31 as in the default font, although the size is 14 points: the size is held in
    // inches, and lfHeight is no measure of it until a device is asked.
    EXPECT_EQ(bold.lfHeight, 31);
    EXPECT_EQ(bold.lfCharSet, DEFAULT_CHARSET);
    EXPECT_DOUBLE_EQ(bold.GetHeightInches(), 14.0 / 72.0);
    EXPECT_EQ(CLogFont("Arial", 10.0, FALSE, FALSE, FALSE).lfWeight, FW_NORMAL);
}

TEST(LogFont, TextExtentIsInInchesAndTheDeviceFontIsPutBack)
{
    CRecordingDC dc(8, 96);
    const CFont previous = dc.GetCurrentFont();
    CLogFont font;  // 16 pixels high at 96 dpi
    double width = -1.0, height = -1.0;
    font.GetTextExtent("Hello", &dc, &width, &height);
    // Five characters of 8 pixels. The height is the truncated 16 pixels over 96, not the font's
    // own 0.17 inch.
    EXPECT_DOUBLE_EQ(width, 40.0 / 96.0);
    EXPECT_DOUBLE_EQ(height, 16.0 / 96.0);
    EXPECT_EQ(dc.GetCurrentFont(), previous);

    CRecordingDC blind(8, 0);
    // Width and height still hold the earlier results, so an unchanged value proves that the call
    // wrote nothing.
    font.GetTextExtent("Hello", &blind, &width, &height);
    EXPECT_DOUBLE_EQ(width, 40.0 / 96.0) << "nothing is written without a resolution";
}

TEST(LogFont, ScreenMeasuresNeedAScreen)
{
    CLogFont font;
    LOGFONT record;
    record.lfHeight = 21;
    const CFont font21(record);
    // No extent can be negative, so -1.0 marks a variable that was not written.
    double width = -1.0, height = -1.0;
    font.GetScreenTextExtent("Hi", &width, &height);
    EXPECT_EQ(width, -1.0);
    EXPECT_EQ(height, -1.0);
    EXPECT_EQ(GetScreenFontHeight(&font21), 0);
    CFontEx noScreen;
    EXPECT_FALSE(noScreen.CreateFontIndirect(&record));
    EXPECT_EQ(noScreen.GetLogFontRecord(), LOGFONT()) << "nothing changed";

    // Declared halfway on purpose: the calls above need the screen to be absent, the ones below
    // need it alive.
    const CRecordingScreen screen(120);
    font.GetScreenTextExtent("Hi", &width, &height);
    EXPECT_DOUBLE_EQ(width, 16.0 / 120.0);
    EXPECT_DOUBLE_EQ(height, 20.0 / 120.0);  // trunc(0.17 x 120)
    EXPECT_EQ(GetScreenFontHeight(&font21), 21);
    CFontEx onScreen;
    EXPECT_TRUE(onScreen.CreateFontIndirect(&record));
    // The pixel height is turned into inches at the screen's resolution, 21 / 120 = 0.175.
    EXPECT_DOUBLE_EQ(onScreen.GetHeightInches(), 21.0 / 120.0);
    // A null record is refused even though a screen is there.
    EXPECT_FALSE(onScreen.CreateFontIndirect(nullptr));
}

TEST(LogFont, ResetGivesTheDefaults)
{
    LOGFONT record;
    record.lfHeight = -40;
    record.lfItalic = 1;
    record.SetFaceName("Symbol");
    ResetLogFont(record);
    // The cast limits the comparison to the LOGFONT fields, as ResetLogFont works on a plain
    // record without a height in inches.
    EXPECT_EQ(static_cast<const LOGFONT&>(CLogFont()), record);
}

// The height is -(tenths x dpi / 720), as an inch has 720 tenths of a point. 110 at 96 dpi gives
// 14.67 and so -15, where CLogFont truncates the same 11 points to 14. The minus sign asks for a
// character height.
TEST(PointFont, HeightsInTenthsOfAPointRoundHalvesAwayFromZero)
{
    const struct {
        int tenths;
        int pixelsPerInch;
        LONG height;
    } cases[] = {
        {110, 96, -15}, // 14.67
        {65, 96, -9},   // 8.67
        {85, 96, -11},  // 11.33
        {75, 96, -10},  // exactly 10
        {3, 60, 0},     // 0.25
        {6, 60, -1},    // 0.5, away from zero
    };
    for (const auto& c : cases) {
        CRecordingDC dc(8, c.pixelsPerInch);
        CFont font;
        ASSERT_TRUE(font.CreatePointFont(c.tenths, "Tahoma", &dc));
        EXPECT_EQ(font.GetLogFontRecord().lfHeight, c.height) << c.tenths << " at " << c.pixelsPerInch;
        EXPECT_STREQ(font.GetLogFontRecord().lfFaceName, "Tahoma");
    }
}

TEST(PointFont, WithoutADeviceTheScreensResolution)
{
    CFont font;
    EXPECT_FALSE(font.CreatePointFont(110, "Tahoma")) << "no screen";
    // A failed call leaves the font as it was, and the same object can be used again once a screen
    // exists.
    EXPECT_EQ(font, CFont());
    CRecordingScreen screen(120);
    ASSERT_TRUE(font.CreatePointFont(110, "Tahoma"));
    EXPECT_EQ(font.GetLogFontRecord().lfHeight, -18) << "110 x 120 / 720 = 18.33";
}
