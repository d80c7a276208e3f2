/*
 * Checks how equations become the lines, groups and sizes of a calculation item in a report.
 * CShownEqn stands in for a real equation, and TCollection gathers such equations into titled
 * groups that SetCalculations turns into one group item each. The first tests look at single lines
 * and at the order in which displayed equations are collected; the later ones compare measured
 * sizes with sums built from LineSize. The last two cover the check mark beside a line and the
 * splitting of lines that run out of room.
 */
#include "reports/items/CalcSetReportItem.h"

#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/Equation.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "reports/equations/GraphicEquation.h"
#include "reports/items/CalcGroupReportItem.h"
#include "testsupport/RecordingScreen.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace {

// An equation that shows what it is told.
class CShownEqn : public CEquation {
public:
    explicit CShownEqn(const char* formula = "", const char* number = "", const char* qualifier = "")
        : m_formula(formula), m_number(number), m_qualifier(qualifier)
    {
    }
    CString GetTitle() const override { return "shown"; }
    int GetId() const override { return 1; }
    CString GetFormulaText() const override { return m_formula; }
    CString GetEquationNumber() const override { return m_number; }
    CString GetQualifier() const override { return m_qualifier; }
    bool IsSatisfied() const override { return m_holds; }
    bool IsViolated() const override { return m_fails; }
    bool IsLongFormula() const override { return m_long; }
    bool FitsOnOneLine() const override { return m_fits; }

    CString m_formula, m_number, m_qualifier;
    // Tests change these after construction. As they start, an equation fits on its line and has
    // no check result, so it neither splits nor carries a mark.
    bool m_holds = false, m_fails = false, m_long = false, m_fits = true;
};

std::vector<std::string> TextsOf(const std::vector<std::unique_ptr<CCalcEquation>>& lines)
{
    std::vector<std::string> texts;
    for (const auto& line : lines)
        texts.emplace_back(line->GetText());
    return texts;
}

// A collection of one group per title, each with its equations; the collection does not own
// the groups' equations.
struct TCollection {
    CDisplayGroupedEquationCollection collection;

    CEquationDisplayGroup* Add(const char* title, std::initializer_list<CEquation*> equations)
    {
        auto* group = new CEquationDisplayGroup;
        group->SetTitle(title);
        // Null pointers are passed on as they come, which lets a test put a null equation in the
        // middle of a group.
        for (CEquation* equation : equations)
            group->AddEquation(equation);
        collection.AddGroup(group);
        return group;
    }
};

CCalcGroupReportItem& GroupItem(CCalcSetReportItem& item, int group)
{
    // The container of groups is the last item, at index 1 behind a drawing and at index 0 without
    // one, so calculations must have been set before. A reference cast throws on an item of
    // another type, which fails the test.
    auto& groups = dynamic_cast<CReportItemContainer&>(*item.GetItem(item.GetItemCount() - 1));
    return dynamic_cast<CCalcGroupReportItem&>(*groups.GetItem(group));
}

// An equation's size in the format, as the group measures each of its lines.
TSizeInches LineSize(const char* text, CGraphicExpressionFormat& format, bool split = false)
{
    // Expected sizes come from the same equation class and format that the item uses, so the tests
    // need no fixed font measurements.
    CGraphicEquation equation;
    equation.SetFormat(&format);
    equation.m_splitAtEquals = split ? 1 : 0;
    equation.SetEquation(text);
    TSizeInches size;
    equation.GetSize(size.width, size.height);
    return size;
}

} // namespace

TEST(CalcSetReportItem, LinesCarryNumberFormulaQualifierAndCheckState)
{
    CCalcSetReportItem item(nullptr, 15151, 0.0, 0.0, 0);
    struct TCase {
        const char* number;
        const char* qualifier;
        const char* text;
    };
    // The number comes first, then the formula, then the qualifier. An empty part takes its gap
    // with it, so a formula alone is just "F".
    const TCase cases[] = {
        {"(11-27)", "Q", "(11-27)  F          Q"},
        {"", "", "F"},
        {"(3)", "", "(3)  F"},
        {"", "ACI 318", "F          ACI 318"},
    };
    for (const TCase& c : cases) {
        CShownEqn equation("F", c.number, c.qualifier);
        const auto line = item.CreateCalcEquation(&equation);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->GetText(), c.text);
        EXPECT_NE(line->GetGraphicEquation(), nullptr);
        EXPECT_TRUE(line->GetGraphicEquation()->m_useBitmapCache);
    }
    // Without a formula there is no line, even though a number and a qualifier are given, and
    // callers have to expect the null result.
    CShownEqn empty("", "(1)", "Q");
    EXPECT_EQ(item.CreateCalcEquation(&empty), nullptr);
    EXPECT_EQ(item.CreateCalcEquation(nullptr), nullptr);

    // Satisfied is asked first.
    const std::tuple<bool, bool, int> states[] = {{false, false, 0}, {true, false, 1}, {false, true, 2}, {true, true, 1}};
    for (const auto& [holds, fails, state] : states) {
        CShownEqn check("a < b");
        check.m_holds = holds;
        check.m_fails = fails;
        EXPECT_EQ(item.CreateCalcEquation(&check)->GetCheckState(), state) << holds << fails;
    }

    // Wrapping splits what does not fit on one line; without it only long formulas split.
    const std::tuple<bool, bool, bool, bool> splits[] = {
        {true, false, false, true}, {true, true, false, false}, {false, false, false, false},
        {false, false, true, true}, {true, true, true, true},
    };
    for (const auto& [wrap, fits, isLong, split] : splits) {
        // The setting is read when the line is created, so it has to be in place before
        // CreateCalcEquation.
        item.m_wrap = wrap;
        CShownEqn equation("a = b = c");
        equation.m_fits = fits;
        equation.m_long = isLong;
        const auto line = item.CreateCalcEquation(&equation);
        EXPECT_EQ(line->GetSplitAtEquals(), split) << wrap << fits << isLong;
        EXPECT_FALSE(line->GetSplitLongLines());
    }
}

TEST(CalcSetReportItem, WhatAnEquationDisplaysStandsAboveIt)
{
    CCalcSetReportItem item(nullptr, 15151, 0.0, 0.0, 0);
    CShownEqn a1("A1"), a("A"), b("B"), top("T"), blank("");
    a.AddDisplayedItem(&a1);
    top.AddDisplayedItem(&a);
    top.AddDisplayedItem(&blank);
    top.AddDisplayedItem(&b);
    std::vector<std::unique_ptr<CCalcEquation>> lines;
    // The walk goes down first and adds an equation after all it displays: T waits for A, which
    // waits for A1. The blank one has no formula and so adds no line between A and B.
    item.CollectCalcEquations(&top, lines);
    EXPECT_EQ(TextsOf(lines), (std::vector<std::string>{"A1", "A", "B", "T"}));

    // A cycle ends where an equation would come again on its own way down.
    CShownEqn x("X"), y("Y");
    x.AddDisplayedItem(&y);
    y.AddDisplayedItem(&x);
    y.AddDisplayedItem(&y);
    lines.clear();
    // X leads to Y, and Y leads back to X and to itself. Both steps back are dropped, so each
    // equation appears once and Y, the deeper one, comes first.
    item.CollectCalcEquations(&x, lines);
    EXPECT_EQ(TextsOf(lines), (std::vector<std::string>{"Y", "X"}));

    // A chain 1,000 deep is collected 64 levels down.
    std::deque<CShownEqn> chain;
    for (int i = 0; i < 1000; ++i)
        chain.emplace_back("L");
    for (int i = 0; i + 1 < 1000; ++i)
        chain[i].AddDisplayedItem(&chain[i + 1]);
    lines.clear();
    // The depth limit cuts the walk off without an error: the top 64 equations give lines and the
    // other 936 are left out.
    item.CollectCalcEquations(&chain[0], lines);
    EXPECT_EQ(lines.size(), 64u);
}

TEST(CalcSetReportItem, CalculationsReplaceTheContentAndMeasureByTheirParts)
{
    CRecordingScreen screen;
    CShownEqn first("a = 1"), second("b = 22"), third("c = 333 = 3.3e2");
    third.m_long = true;
    TCollection one;
    one.Add("One", {&first});
    TCollection two;
    // The null equation here and the null group below have to be skipped, leaving two lines in the
    // first group and two groups in all.
    two.Add("Two", {&second, nullptr, &third});
    two.collection.AddGroup(nullptr);
    two.Add("", {});

    // The tiny size is there because it is not zero: it keeps the drawing as item 0 while adding
    // just 0.001 to the height.
    CCalcSetReportItem item(nullptr, 15151, 0.001, 0.001, 0);
    CLogFont title;
    title.SetHeight(0.17);
    // The height of this font is the 0.17 that the title adds to the first group's expected height
    // below.
    item.SetSecondFont(title);
    item.SetCalculations(&one.collection);
    item.SetCalculations(&two.collection);
    ASSERT_EQ(item.GetItemCount(), 2) << "the drawing and one container of groups";
    EXPECT_EQ(item.GetItem(0), &item.GetDrawing());
    auto& groups = dynamic_cast<CReportItemContainer&>(*item.GetItem(1));
    ASSERT_EQ(groups.GetItemCount(), 2) << "the second set's groups only";
    EXPECT_EQ(GroupItem(item, 0).GetTitle(0), "Two");
    EXPECT_EQ(GroupItem(item, 1).GetTitle(0), "");
    EXPECT_EQ(item.GetManager().GetGroupCount(), 2);

    // A group: its widest line and its lines' heights with 0.05 in between, padded 0.05 in
    // all round, under its 0.17 in title.
    CGraphicExpressionFormat& format = item.GetManager().GetFormat();
    const TSizeInches b = LineSize("b = 22", format);
    // Measured as split because m_long is set on the third equation, which splits it even without
    // wrapping.
    const TSizeInches c = LineSize("c = 333 = 3.3e2", format, true);
    ASSERT_GT(c.height, b.height) << "the long line is split";
    const TSizeInches group = GroupItem(item, 0).GetSize(0);
    EXPECT_NEAR(group.width, std::max(b.width, c.width) + 0.1, 1e-9);
    EXPECT_NEAR(group.height, b.height + 0.05 + c.height + 0.1 + 0.17, 1e-9);
    // Only the padding is left, 0.05 above and 0.05 below.
    EXPECT_NEAR(GroupItem(item, 1).GetSize(0).height, 0.1, 1e-9) << "no lines, no title";

    // The item: the 0.001 in drawing, the groups' container (its groups with 0.05 in before
    // each and after the last) and 0.05 in before each child and after the last.
    const double container = group.height + GroupItem(item, 1).GetSize(0).height + 3 * 0.05;
    // Two children mean three gaps at each level, so the item is the two groups' heights plus 0.15
    // + 0.15 + 0.001 = 0.301.
    EXPECT_NEAR(item.GetSize(0).height, 0.001 + container + 3 * 0.05, 1e-9);

    // A drawing of no size is left out; no collection leaves nothing at all.
    CCalcSetReportItem bare(nullptr, 15151, 0.0, 0.0, 0);
    bare.SetCalculations(&one.collection);
    ASSERT_EQ(bare.GetItemCount(), 1);
    bare.SetCalculations(nullptr);
    EXPECT_EQ(bare.GetItemCount(), 0);
    EXPECT_EQ(bare.GetSize(0).width, 0.0);
    EXPECT_EQ(bare.GetSize(0).height, 0.0);
}

TEST(CalcGroupReportItem, TheMarkStandsRightOfItsLineCentredOnIt)
{
    struct TCase {
        const char* what;
        CPoint topLeft;
        double width, height;
        int pixelsPerInch;
        bool printing;
        CRect box;
    };
    // On screen the line is 2.0 * 96 = 192 pixels wide and the mark 0.16 * 96, cut to 15, so it
    // runs from 207 to 222. Whole-pixel halves, 19 / 2 = 9 and 15 / 2 = 7, put it from 2 to 16. In
    // print 1200 * 1.15 + 96 = 1476, and 60 less or plus 48 gives 12 and 108. Moving the corner
    // only shifts the box.
    const TCase cases[] = {
        {"screen", {0, 0}, 2.0, 0.2, 96, false, {207, 2, 222, 16}},
        {"screen, moved", {10, 30}, 2.0, 0.2, 96, false, {217, 32, 232, 46}},
        {"printer, 15% wider", {0, 0}, 2.0, 0.2, 600, true, {1476, 12, 1572, 108}},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(CCalcGroupReportItem::GetMarkBox(c.topLeft, c.width, c.height,
                                                   CSize(c.pixelsPerInch, c.pixelsPerInch), c.printing),
                  c.box)
            << c.what;
    }
}

TEST(CalcGroupReportItem, ALineThatWithItsMarkRunsPastItsRoomSplitsAtItsEqualsSigns)
{
    CRecordingScreen screen;
    const char* text = "V = 2*a*d = 2*(1.0)*(7.5 in) = 15 in";
    // Both report that they fit on one line, so wrapping alone does not split them when the lines
    // are created; any split below comes from the room given to the group.
    CShownEqn plain(text), check(text);
    check.m_holds = true;
    TCollection calculations;
    calculations.Add("", {&plain});
    calculations.Add("", {&check});
    CCalcSetReportItem item(nullptr, 15151, 0.0, 0.0, 0);
    item.m_wrap = true;
    item.SetCalculations(&calculations.collection);
    CGraphicExpressionFormat& format = item.GetManager().GetFormat();
    const TSizeInches one = LineSize(text, format);
    const TSizeInches split = LineSize(text, format, true);
    ASSERT_LT(split.width, one.width);
    ASSERT_GT(split.height, one.height);

    // A check's mark stands 0.16 in beyond 1.15 times the line's width, 0.16 in wide.
    const double withMark = 1.15 * one.width + 0.32;
    struct TCase {
        const char* what;
        int group;
        double room;
        bool splits;
    };
    const TCase cases[] = {
        {"no room given", 0, 0.0, false},
        {"as wide as the line", 0, one.width, false},
        {"narrower than the line", 0, one.width - 0.01, true},
        {"as wide as the line and its mark", 1, withMark, false},
        {"too narrow for the mark", 1, withMark - 0.01, true},
    };
    for (const TCase& c : cases) {
        CCalcGroupReportItem& group = GroupItem(item, c.group);
        // A room of 0 means no limit. The width is set afresh in each case, so a group that was
        // split has to go back to one line when it gets enough room.
        group.SetContentWidth(c.room);
        const TSizeInches expected = c.splits ? split : one;
        // This measures the lines alone, without padding or title, so it can be compared with
        // LineSize directly.
        const TSizeInches measured = group.MeasureContent(0);
        EXPECT_NEAR(measured.width, expected.width, 1e-9) << c.what;
        EXPECT_NEAR(measured.height, expected.height, 1e-9) << c.what;
    }

    // The item measures afresh when it is given a narrower width.
    item.SetWidth(10.0);
    const double wide = item.GetSize(0).height;
    // The item's width has to hold the padding around the lines too, so even the plain line no
    // longer fits. Both groups split, and each adds split.height - one.height.
    item.SetWidth(one.width);
    EXPECT_NEAR(item.GetSize(0).height - wide, 2.0 * (split.height - one.height), 1e-9);
}
