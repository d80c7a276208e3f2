/*
 * Checks that a report table takes its row heights from the equations in its cells and draws them
 * inside the cell's padding, using a recording device to read back the drawn texts.
 */
#include "reports/equations/EquationCell.h"

#include "framework/report/ReportTable.h"
#include "platform/gdi/RecordingDC.h"
#include "reports/equations/GraphicExpressionFormat.h"
#include "testsupport/RecordingScreen.h"

#include <gtest/gtest.h>

TEST(EquationCell, ItsRowIsAsTallAsTheEquationAndItDrawsInTheContent)
{
    const CRecordingScreen screen;
    CGraphicExpressionFormat format;
    format.m_color = RGB(0, 0, 160);
    format.m_equationFont.SetHeight(0.2);
    CReportTable table;
    ASSERT_TRUE(table.SetSize(2, 1, 0));
    auto oneLine = std::make_unique<CEquationCell>(&format);
    ASSERT_TRUE(oneLine->SetEquationText("M = 12.5"));
    auto twoLines = std::make_unique<CEquationCell>(nullptr);
    // Set before the text, which has two equals signs and so makes the two lines that the height
    // of 2 * 0.2 below counts on.
    twoLines->GetEquation().m_splitAtEquals = 1;
    ASSERT_TRUE(twoLines->SetEquationText("M = a + b = 12.5"));
    twoLines->SetFormat(&format);
    // A null format leaves the one set before in force, or the row height would not follow the 0.2
    // inch font.
    twoLines->SetFormat(nullptr);
    CCellFormat padded(0);
    padded.SetPadding(0.05, 0.1);
    table.SetCell(1, 1, std::move(oneLine), nullptr);
    table.SetCell(2, 1, std::move(twoLines), &padded);
    EXPECT_DOUBLE_EQ(table.GetRowHeight(1), 0.2);
    EXPECT_NEAR(table.GetRowHeight(2), 2 * 0.2 + 2 * 0.05, 1e-12) << "two lines and the padding";

    CRecordingDC dc(8, 100);
    table.DrawContent(&dc, CRect(0, 0, 300, 60), 0);
    const std::vector<TDrawCall> texts = dc.CallsOf(EDrawOp::TextOut);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.front().textColor, RGB(0, 0, 160));
    EXPECT_EQ(texts.front().points.at(0), CPoint(0, 0));
    // 0.7 in into 60 units: row 1 ends at 17, row 2's content starts 5 and 10 units inside it.
    int secondRowTexts = 0;
    for (const TDrawCall& text : texts) {
        // A text above 17 belongs to the first row; 17 + 5 gives the 22 expected below.
        if (text.points.at(0).y < 17)
            continue;
        ++secondRowTexts;
        EXPECT_GE(text.points.at(0).x, 10);
        EXPECT_GE(text.points.at(0).y, 22);
    }
    // Without this count the loop would also pass if the second row drew nothing.
    EXPECT_GT(secondRowTexts, 0);
}
