#include "platform/gdi/LogFont.h"

#include "platform/gdi/RecordingDC.h"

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
    record.lfHeight = -24;
    record.lfWeight = FW_BOLD;
    record.SetFaceName("Courier New");
    CRecordingDC dc(8, 96);
    CLogFont font(record, &dc);
    EXPECT_EQ(font.lfHeight, 24);
    EXPECT_EQ(font.lfWeight, FW_BOLD);
    EXPECT_DOUBLE_EQ(font.GetHeightInches(), 0.25);
    EXPECT_EQ(font.GetDisplayText(), "Courier New, 18 pt");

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
        font.SetHeight(c.points / 72.0);
        EXPECT_EQ(font.GetDisplayText(), c.expected) << c.points;
    }
}

TEST(LogFont, NonPositiveHeightsAreIgnored)
{
    CLogFont font;
    font.SetHeight(0.5);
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
    EXPECT_EQ(dc.GetCurrentFont(), CFont());
    EXPECT_EQ(GetFontHeight(nullptr, &dc), 0);
}
