// Calculation lines on a 96-dpi image: a tick in green behind the line that holds and a cross
// in red behind the one that fails, each in its box right of its line, none to its left.

#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/Equation.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "platform/qt/ImageDC.h"
#include "reports/equations/GraphicEquation.h"
#include "reports/items/CalcGroupReportItem.h"
#include "reports/items/CalcSetReportItem.h"

#include <gtest/gtest.h>

namespace {

class CCheckEqn : public CEquation {
public:
    CCheckEqn(const char* formula, bool holds) : m_formula(formula), m_holds(holds) {}
    CString GetTitle() const override { return "check"; }
    int GetId() const override { return 2; }
    CString GetFormulaText() const override { return m_formula; }
    bool IsSatisfied() const override { return m_holds; }
    bool IsViolated() const override { return !m_holds; }
    bool FitsOnOneLine() const override { return true; }

    CString m_formula;
    bool m_holds;
};

bool IsGreen(COLORREF color)
{
    return GetGValue(color) > 100 && GetRValue(color) < 80 && GetBValue(color) < 80;
}

bool IsRed(COLORREF color)
{
    return GetRValue(color) > 150 && GetGValue(color) < 80 && GetBValue(color) < 80;
}

// The pixels of the band from x0 to x1 (exclusive) and y0 to y1 that pass the test.
int CountPixels(const CImageDC& dc, int x0, int x1, int y0, int y1, bool (*test)(COLORREF))
{
    int count = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x)
            count += test(dc.GetPixel(x, y)) ? 1 : 0;
    }
    return count;
}

} // namespace

TEST(CalcGroupDrawing, TicksAndCrossesStandInTheirBoxes)
{
    CCheckEqn holds("V\xBBu = 1.25 < 2.50", true);
    CCheckEqn fails("M\xBBu = 9.75 > 3.00", false);
    CDisplayGroupedEquationCollection collection;
    auto* group = new CEquationDisplayGroup;
    group->AddEquation(&holds);
    group->AddEquation(&fails);
    collection.AddGroup(group);
    CCalcSetReportItem item(nullptr, 15151, 0.0, 0.0, 0);
    item.SetCalculations(&collection);

    CImageDC dc(CSize(600, 200), 96);
    const CRect rect(20, 20, 580, 180);
    item.Draw(&dc, rect, 0);

    // Where the lines stand: the item's spacing and the group's padding in from the corner.
    const int inset = static_cast<int>(96 * 0.05) + static_cast<int>(96 * 0.05);
    CPoint topLeft(rect.left + inset, rect.top + inset);
    CGraphicExpressionFormat& format = item.GetManager().GetFormat();
    for (const auto& [text, test] : {std::pair{holds.m_formula, &IsGreen}, std::pair{fails.m_formula, &IsRed}}) {
        SCOPED_TRACE(text.GetString());
        CGraphicEquation equation;
        equation.SetFormat(&format);
        equation.SetEquation(text);
        double width = 0.0;
        double height = 0.0;
        equation.GetSize(width, height);
        const CRect box = CCalcGroupReportItem::GetMarkBox(topLeft, width, height, CSize(96, 96), false);
        const int inBox = CountPixels(dc, box.left, box.right, box.top, box.bottom, test);
        EXPECT_GT(inBox, 5) << "in the box from x " << box.left << ", y " << box.top;
        EXPECT_EQ(CountPixels(dc, 0, box.left, 0, 200, test), 0) << "none left of the box";
        topLeft.y += static_cast<int>(96 * height) + static_cast<int>(96 * CCalcSetReportItem::kLineSpacing);
    }
}
