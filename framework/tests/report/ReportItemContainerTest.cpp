/*
 * Checks how a container divides its children into page pieces, measures them, draws them and lets
 * them go. A piece is a DWORD that packs the numbers of its first and last child, counted from 1,
 * while 0 stands for the whole container. FitPiece takes the piece placed before and returns the
 * next one, and the same piece value then selects the children for GetTitle, MeasureContent and
 * drawing. Fixed-size children that record their drawings make the results exact.
 */
#include "framework/report/ReportItemContainer.h"

#include "framework/tests/report/ReportTestItems.h"
#include "platform/gdi/RecordingDC.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Both arguments of FitPiece go in and come out. The piece enters as the one placed last and
// leaves as the next; the height enters as the free room and leaves as the height of the rest, or
// as -1.0 when children remain after the piece.
TEST(ReportItemContainer, APieceIsTheChildrenThatFitStrictlyBelowTheFreeHeight)
{
    struct TCase {
        const char* what;
        int children;
        double childHeight;
        bool titled;       // an underlined title 0.17 in high
        DWORD piece;       // the piece placed before, 0 for none
        double free;
        BOOL fits;
        DWORD placed;
        double height;
    };
    // Exactly 1.09375, so eight children add up to the free 8.75 without rounding. They must be
    // strictly lower than the free height, so seven are placed.
    const double eighth = 8.75 / 8;
    // In the first case eight children reach 8.0 and a ninth would reach 9.0, past 8.75. The
    // second continues after child 8 and ends with the remaining 4.0. When everything fits at once
    // the piece stays 0 and does not become Piece(1, 12).
    const TCase cases[] = {
        {"twelve of 1.0 in 8.75", 12, 1.0, false, 0, 8.75, TRUE, Piece(1, 8), -1.0},
        {"the rest after eight", 12, 1.0, false, Piece(1, 8), 8.75, TRUE, Piece(9, 12), 4.0},
        {"all from the first", 12, 1.0, false, 0, 12.5, TRUE, 0, 12.0},
        {"the comparison is strict", 8, eighth, false, 0, 8.75, TRUE, Piece(1, 7), -1.0},
        {"the last child alone", 8, eighth, false, Piece(1, 7), 8.75, TRUE, Piece(8, 8), eighth},
        // The title leaves 9.1 - 0.17 = 8.93: eight children, not nine.
        {"the title takes its room", 12, 1.0, true, 0, 9.1, TRUE, Piece(1, 8), -1.0},
        {"no title, nine", 12, 1.0, false, 0, 9.1, TRUE, Piece(1, 9), -1.0},
        {"not even the next child", 3, 2.0, false, Piece(1, 1), 1.5, FALSE, Piece(2, 2), -1.0},
        {"not even the last child", 3, 2.0, false, Piece(1, 2), 1.5, FALSE, Piece(3, 3), 0.0},
        {"nothing left", 3, 2.0, false, Piece(1, 3), 1.5, TRUE, Piece(1, 3), 0.0},
        {"no children", 0, 1.0, false, 0, 1.0, TRUE, 0, 0.0},
    };
    for (const TCase& c : cases) {
        std::unique_ptr<CReportItemContainer> column = MakeColumn(c.children, c.childHeight);
        if (c.titled)
            column->SetTitle("Results", nullptr, CReportItemImpl::TITLE_UNDERLINED, 0, 0);
        // Copies, because FitPiece overwrites both and the table is constant.
        DWORD piece = c.piece;
        double height = c.free;
        EXPECT_EQ(column->FitPiece(piece, height), c.fits) << c.what;
        // On a failure the packed value is also printed as its first and last child.
        EXPECT_EQ(piece, c.placed) << c.what << ": " << FirstUnitOf(piece) << "-" << LastUnitOf(piece);
        EXPECT_DOUBLE_EQ(height, c.height) << c.what;
    }
}

TEST(ReportItemContainer, ChildrenSideBySideArePlacedWhole)
{
    // Beside each other the children need the height of the tallest, 1.0, not their sum. A row is
    // not divided: it keeps piece 0 and reports the height it needs even though only 0.5 is free.
    std::unique_ptr<CReportItemContainer> row = MakeColumn(12, 1.0);
    row->sideBySide = true;
    DWORD piece = 0;
    double height = 0.5;
    EXPECT_FALSE(row->FitPiece(piece, height));
    EXPECT_EQ(piece, 0u);
    EXPECT_DOUBLE_EQ(height, 1.0);
}

TEST(ReportItemContainer, APieceAfterTheFirstChildIsTitledAsContinued)
{
    std::unique_ptr<CReportItemContainer> column = MakeColumn(12, 1.0);
    column->SetTitle("Stem", nullptr, CReportItemImpl::TITLE_UNDERLINED, 0, 0);
    EXPECT_EQ(column->GetTitle(0), "Stem");
    // A piece that starts with child 1 keeps the plain title, even if it does not reach the last
    // child.
    EXPECT_EQ(column->GetTitle(Piece(1, 8)), "Stem");
    EXPECT_EQ(column->GetTitle(Piece(9, 12)), "Stem  (continued)");
    CReportItemContainer untitled;
    EXPECT_EQ(untitled.GetTitle(Piece(9, 12)), "");

    CRecordingDC dc(8, 96);
    // Draw has to pick the title by piece as well, and the title is the first text it puts out.
    column->Draw(&dc, CRect(0, 0, 500, 500), Piece(9, 12));
    ASSERT_FALSE(dc.DrawnTexts().empty());
    EXPECT_EQ(dc.DrawnTexts()[0].text, "Stem  (continued)");
}

// Children 2.0 x 1.0 and 3.0 x 2.0 (vertical gaps 0.1), spacing 0.05: a spacing before each
// child and one after the last.
TEST(ReportItemContainer, ContentIsTheChildrenWithTheirGapsAndTheSpacing)
{
    struct TCase {
        const char* what;
        bool sideBySide;
        DWORD piece;
        double width, height;
    };
    // In the first case the width is the wider child plus a spacing on both sides, and the second
    // child counts 2.0 + 2 x 0.1 = 2.2 high. A piece that selects no child measures zero, without
    // any spacing.
    const TCase cases[] = {
        {"one below the other", false, 0, 3.0 + 0.1, 1.0 + 2.2 + 3 * 0.05},
        {"the second child alone", false, Piece(2, 2), 3.1, 2.2 + 2 * 0.05},
        {"a piece beyond the children", false, Piece(3, 9), 0.0, 0.0},
        {"side by side", true, 0, 2.0 + 3.0 + 3 * 0.05, 2.0 + 0.1},
    };
    for (const TCase& c : cases) {
        CReportItemContainer container;
        container.AddItem(std::make_unique<CFixedItem>(2.0, 1.0));
        auto second = std::make_unique<CFixedItem>(3.0, 2.0);
        second->SetGaps(0.0, 0.1);
        container.AddItem(std::move(second));
        container.SetSpacing(0.05);
        // A negative spacing is ignored; the expected sizes below still rest on 0.05.
        container.SetSpacing(-1.0);
        container.sideBySide = c.sideBySide;
        const TSizeInches size = container.MeasureContent(c.piece);
        // Sums of 0.05 and 0.1 are not exact in binary, hence the tolerance.
        EXPECT_NEAR(size.width, c.width, 1e-12) << c.what;
        EXPECT_NEAR(size.height, c.height, 1e-12) << c.what;
    }
    EXPECT_DOUBLE_EQ(CReportItemContainer().MeasureContent(0).height, 0.0);
}

// Children of 1.0, 2.0 and 1.0 in with spacing 0.05 into 192 units at 96 dpi: the scale is
// (2.0 - 4 x 0.05) / 4.0 = 0.45, the spacing 4 units, the bands 43, 86 and 43 units.
TEST(ReportItemContainer, ChildrenShrinkIntoAShortRectangle)
{
    struct TCase {
        const char* what;
        int height;
        bool stretch;
        std::vector<CRect> bands;
    };
    // The spacing of 0.05 in is 4.8 units and is cut to 4. Across the column the children are not
    // scaled: they take the full width less a spacing on both sides, 4 to 196.
    const TCase cases[] = {
        {"shrunk", 192, false, {CRect(4, 4, 196, 47), CRect(4, 51, 196, 137), CRect(4, 141, 196, 184)}},
        // 500 units hold (5.2083 - 0.2) / 4 = 1.252 of the children: drawn at their size...
        {"at their size", 500, false, {CRect(4, 4, 196, 100), CRect(4, 104, 196, 296), CRect(4, 300, 196, 396)}},
        // ...or stretched: 96 x 1.252 = 120.2 and 240.4 units.
        {"stretched", 500, true, {CRect(4, 4, 196, 124), CRect(4, 128, 196, 368), CRect(4, 372, 196, 492)}},
    };
    for (const TCase& c : cases) {
        CReportItemContainer container;
        std::vector<CFixedItem*> children;
        for (double height : {1.0, 2.0, 1.0}) {
            auto child = std::make_unique<CFixedItem>(1.0, height);
            // The container takes ownership below, so the plain pointers are kept to read what the
            // children recorded.
            children.push_back(child.get());
            container.AddItem(std::move(child));
        }
        container.SetSpacing(0.05);
        container.stretch = c.stretch;
        CRecordingDC dc(8, 96);
        container.DrawContent(&dc, CRect(0, 0, 200, c.height), 0);
        for (std::size_t i = 0; i < children.size(); ++i) {
            ASSERT_EQ(children[i]->m_drawn.size(), 1u) << c.what;
            EXPECT_EQ(children[i]->m_drawn[0].rect, c.bands[i]) << c.what << " child " << i;
            // The container also notes for a child the top of the band it was drawn in.
            EXPECT_EQ(container.GetChild(static_cast<int>(i)).drawnPosition, c.bands[i].top) << c.what;
        }
    }
}

TEST(ReportItemContainer, APieceDrawsItsOwnChildren)
{
    std::unique_ptr<CReportItemContainer> column = MakeColumn(5, 1.0);
    CRecordingDC dc(8, 96);
    column->DrawContent(&dc, CRect(0, 0, 100, 1000), Piece(2, 3));
    for (int i = 0; i < 5; ++i) {
        const auto& child = static_cast<const CFixedItem&>(*column->GetItem(i));
        // Pieces count children from 1 and GetItem from 0, so Piece(2, 3) means indices 1 and 2.
        EXPECT_EQ(child.m_drawn.size(), i == 1 || i == 2 ? 1u : 0u) << i;
    }
    // The piece begins at the top of its rectangle, without a hole where the skipped first child
    // would stand.
    EXPECT_EQ(static_cast<const CFixedItem&>(*column->GetItem(1)).m_drawn[0].rect.top, 0);
}

// An item that notes when it is let go.
class CReleasedItem : public CFixedItem {
public:
    // The list is held by reference and has to outlive the item.
    CReleasedItem(std::vector<int>& released, int number) : CFixedItem(1.0, 1.0), m_released(released), m_number(number)
    {
    }
    // The number is noted first, because the members are gone after delete this. An item released
    // this way must come from the heap.
    void Release() override
    {
        m_released.push_back(m_number);
        delete this;
    }

private:
    std::vector<int>& m_released;
    int m_number;
};

TEST(ReportItemContainer, OwnedChildrenGoWithTheContainerTheLastFirst)
{
    std::vector<int> released;
    // It lives on the stack and outside the container's scope, so a Release by the container would
    // delete memory that was not allocated.
    CReleasedItem borrowed(released, 0);
    {
        CReportItemContainer container;
        container.AddItem(std::make_unique<CReleasedItem>(released, 1), 11);
        container.AddBorrowedItem(borrowed, 12);
        container.AddItem(std::make_unique<CReleasedItem>(released, 3), 13);
        EXPECT_EQ(container.GetChild(1).flags, CReportItemContainer::CContainedItemDescriptor::kNotOwned);
        EXPECT_EQ(container.GetChild(2).tag, 13);
        EXPECT_EQ(container.GetChild(0).flags, 0u);
    }
    // The owned items are released in reverse order of adding, and the borrowed item's 0 does not
    // appear.
    EXPECT_EQ(released, (std::vector<int>{3, 1}));
}

TEST(ReportItemContainer, TwentyNestedContainersMeasureTheirOneLeaf)
{
    auto outer = std::make_unique<CReportItemContainer>();
    CReportItemContainer* inner = outer.get();
    // The loop adds 19 containers inside the outer one, which makes twenty levels above the leaf.
    for (int depth = 1; depth < 20; ++depth) {
        auto next = std::make_unique<CReportItemContainer>();
        CReportItemContainer* nextRaw = next.get();
        inner->AddItem(std::move(next));
        inner = nextRaw;
    }
    inner->AddItem(std::make_unique<CFixedItem>(1.5, 0.5));
    outer->SetWidth(7.5);
    // The width of 7.5 is the room on offer; the size stays that of the leaf.
    EXPECT_DOUBLE_EQ(outer->GetSize(0).width, 1.5);
    EXPECT_DOUBLE_EQ(outer->GetSize(0).height, 0.5);
    DWORD piece = 0;
    double height = 0.25;
    EXPECT_FALSE(outer->FitPiece(piece, height));
    // Even when nothing fits, a column names the child that should come next. The height is 0.0
    // and not -1.0 because no child follows it.
    EXPECT_EQ(piece, Piece(1, 1));
    EXPECT_DOUBLE_EQ(height, 0.0);
}

} // namespace
