/*
 * Exercises the grid without creating a window, by calling the methods that supply and accept cell
 * contents directly. Small helpers gather the texts of a row or of the headers, the colour of a
 * cell and the outcome of an edit. The tests go from columns and number formats through parsing
 * and commits to the blue marking against a reference set. Each set is declared before the grid
 * that uses it, because the grid keeps plain pointers and locals are destroyed in reverse order.
 */
#include "loadcombos/ui/LoadCombinationsGrid.h"

#include "loadcombos/PersistedLoadCombinationSet.h"
#include "loadcombos/tests/LoadCombinationTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

std::vector<std::string> RowTexts(CLoadCombinationsGrid& grid, int row)
{
    std::vector<std::string> texts;
    for (int column = 0; column < grid.GetColumnCount(); ++column) {
        CString text;
        grid.GetCellText(row, column, text);
        texts.push_back(text.str());
    }
    return texts;
}

// Runs one column past the last on purpose, so that the list ends with the "Error" header.
std::vector<std::string> HeaderTexts(CLoadCombinationsGrid& grid)
{
    std::vector<std::string> texts;
    for (int column = 0; column <= grid.GetColumnCount(); ++column) {
        CString text;
        grid.GetColumnHeaderText(column, text);
        texts.push_back(text.str());
    }
    return texts;
}

// GetCellTextColor writes only when a cell differs, so starting from kNoColor makes "left alone"
// visible as a result.
COLORREF ColorOf(CLoadCombinationsGrid& grid, int row, int column)
{
    COLORREF color = CSimpleGridBase::kNoColor;
    grid.GetCellTextColor(row, column, color);
    return color;
}

// The refusal receives the message after a successful commit too, where it is empty.
bool Commit(CLoadCombinationsGrid& grid, int row, int column, const char* text, CString* refusal = nullptr)
{
    CString message;
    const bool stored = grid.SetCellText(row, column, text, message);
    if (refusal != nullptr)
        *refusal = message;
    return stored;
}

constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kNone = CSimpleGridBase::kNoColor;

} // namespace

TEST(LoadCombinationsGrid, ColumnsFollowTheSetsFormWithTheNameColumnThreeInchesWide)
{
    auto set = NewSet("S", {{{LS_DEAD, 1.0}}});
    CLoadCombinationsGrid grid(set.get(), nullptr);
    // The name column plus 12 load sources.
    EXPECT_EQ(grid.GetColumnCount(), 13);
    EXPECT_EQ(HeaderTexts(grid), (std::vector<std::string>{"Combination Name", "D", "L", "Lpa", "Lr", "R", "S", "H",
                                                           "F", "Fl", "T", "W", "E", "Error"}));
    // Changing the form does not reach the grid's stored column list; RebuildColumns does, and the
    // count becomes 1 + 14 = 15.
    set->SetForm(LCF_AASHTO);
    grid.RebuildColumns();
    EXPECT_EQ(grid.GetColumnCount(), 15);
    EXPECT_EQ(HeaderTexts(grid), (std::vector<std::string>{"Combination Name", "D", "L", "Lpa", "Lr", "R", "S", "Hv",
                                                           "Hh", "Hs", "F", "Fl", "T", "W", "E", "Error"}));
    double inches = 0.0;
    EXPECT_TRUE(grid.GetFixedColumnWidth(0, inches));
    EXPECT_EQ(inches, 3.0);
    EXPECT_FALSE(grid.GetFixedColumnWidth(1, inches));
    EXPECT_EQ(grid.HasRowHeaders(), 0);
    CString label;
    grid.GetRowHeaderText(0, label);
    EXPECT_EQ(label, "Header");
}

TEST(LoadCombinationsGrid, FactorsShowAsTheTextFormWritesThemAndNoneAsADimZero)
{
    struct TCase {
        double factor;
        const char* shown;
    };
    // A factor of 1.0 keeps its decimal, so a bare "0" stands out as the text for no factor.
    const TCase cases[] = {{0.0, "0"}, {1.0, "1.0"}, {1.35, "1.35"}, {0.525, "0.525"}, {-0.9, "-0.9"}, {1.6, "1.6"}};
    for (const TCase& c : cases) {
        EXPECT_EQ(LoadFactorCellText(c.factor), c.shown) << c.factor;
    }
    // Snow (Non-shedding) and Other have no column but stay in the combination.
    auto set = NewSet("S", {{{LS_DEAD, 0.525}, {LS_SNOW_NON_SHEDDING, 0.7}, {LS_OTHER, 1.1}}});
    CLoadCombinationsGrid grid(set.get(), nullptr);
    // The name mentions all three factors, but only the dead load has a cell: 0.525, followed by
    // eleven zeros.
    EXPECT_EQ(RowTexts(grid, 0), (std::vector<std::string>{"0.525D + 0.7Sns + 1.1Oth", "0.525", "0", "0", "0", "0", "0",
                                                           "0", "0", "0", "0", "0", "0"}));
    EXPECT_TRUE(grid.IsDimmedText("0"));
    EXPECT_FALSE(grid.IsDimmedText("0.0"));
    EXPECT_FALSE(grid.IsDimmedText("0.525"));
}

TEST(LoadCombinationsGrid, TypedFactorsMustBeNumbers)
{
    struct TCase {
        const char* typed;
        bool accepted;
        double factor;
    };
    // The refusals fail in different ways: "1,2" stops at the comma and "0x10" at the x, "1e999"
    // is out of range, and "inf" and "nan" are read but are not finite.
    const TCase cases[] = {
        {"1.2", true, 1.2},   {"  0.55 ", true, 0.55}, {"", true, 0.0},     {"   ", true, 0.0},   {"-1", true, -1.0},
        {"+1.5", true, 1.5},  {"2e-1", true, 0.2},     {".5", true, 0.5},   {"abc", false, 0.0}, {"1.2x", false, 0.0},
        {"1,2", false, 0.0},  {"inf", false, 0.0},     {"nan", false, 0.0}, {"1e999", false, 0.0}, {"0x10", false, 0.0},
        {"+-1", false, 0.0},
    };
    for (const TCase& c : cases) {
        // No case expects 99, so an accepted text that failed to set the factor would show up,
        // even where the expected result is 0.
        double factor = 99.0;
        EXPECT_EQ(ParseLoadFactorText(c.typed, factor), c.accepted) << c.typed;
        if (c.accepted) {
            EXPECT_DOUBLE_EQ(factor, c.factor) << c.typed;
        }
    }
}

TEST(LoadCombinationsGrid, CommitsStoreNamesAndFactorsAndRefuseWhatIsNoNumber)
{
    auto set = NewSet("S", {{{LS_DEAD, 0.525}, {LS_LIVE, 1.6}}});
    CPersistedLoadCombination& combination = *set->GetCombination(0);
    CLoadCombinationsGrid grid(set.get(), nullptr);

    // The shown text committed unchanged keeps the stored factor to the last digit.
    combination.SetFactor(LS_DEAD, 1.0 / 3.0);
    CString shown;
    grid.GetCellText(0, 1, shown);
    EXPECT_TRUE(Commit(grid, 0, 1, shown));
    // The comparison is exact, so a factor rebuilt from rounded text would fail here.
    EXPECT_EQ(combination.GetFactor(LS_DEAD), 1.0 / 3.0);

    EXPECT_TRUE(Commit(grid, 0, 0, "My combination"));
    EXPECT_EQ(combination.GetName(), "My combination");
    // Column 2 is the live load, the second source in the list; the blanks are trimmed before
    // parsing.
    EXPECT_TRUE(Commit(grid, 0, 2, " 1.25 "));
    EXPECT_EQ(combination.GetFactor(LS_LIVE), 1.25);
    EXPECT_TRUE(Commit(grid, 0, 2, ""));
    EXPECT_EQ(combination.GetFactor(LS_LIVE), 0.0);

    CString refusal;
    EXPECT_FALSE(Commit(grid, 0, 1, "abc", &refusal));
    EXPECT_EQ(refusal, "Please type a number for this load factor.");
    // The refused text has not touched the factor, which is still the one set at the start.
    EXPECT_EQ(combination.GetFactor(LS_DEAD), 1.0 / 3.0);
    // Past the columns nothing is stored; past the rows the commit is refused.
    EXPECT_TRUE(Commit(grid, 0, 13, "5"));
    // The set has a single combination, so row 1 is already past the end.
    EXPECT_FALSE(Commit(grid, 1, 1, "5"));
}

TEST(LoadCombinationsGrid, EarthTypedInTheNormalFormSetsItsThreeComponents)
{
    auto set = NewSet("S", {{{LS_DEAD, 1.2}, {LS_EARTH, 1.6}}});
    CLoadCombinationsGrid grid(set.get(), nullptr);
    // Column 7 is the single earth column in the normal form. After the switch to AASHTO, columns
    // 7 to 9 hold the components, and each must show the 2.0 typed here.
    EXPECT_TRUE(Commit(grid, 0, 7, "2"));
    set->SetForm(LCF_AASHTO);
    grid.RebuildColumns();
    // The name still says 1.6H: editing a factor does not rewrite the name.
    EXPECT_EQ(RowTexts(grid, 0), (std::vector<std::string>{"1.2D + 1.6H", "1.2", "0", "0", "0", "0", "0", "2.0", "2.0",
                                                           "2.0", "0", "0", "0", "0", "0"}));
}

TEST(LoadCombinationsGrid, CellsThatDifferFromTheReferenceByValueAreBlue)
{
    auto reference = NewSet("S", {{{LS_DEAD, 0.525}, {LS_EARTH, 1.6}}, {{LS_DEAD, 0.9}}});
    // A copy with combinations of its own, as edits to it must leave the reference unchanged for
    // the comparison to mean anything.
    auto set = std::make_unique<CPersistedLoadCombinationSet>(*reference);
    CLoadCombinationsGrid grid(set.get(), reference.get());
    // The same set without a reference, to show that nothing is coloured then, whatever the set
    // contains.
    CLoadCombinationsGrid unreferenced(set.get(), nullptr);

    EXPECT_EQ(ColorOf(grid, 0, 0), kNone);
    EXPECT_EQ(ColorOf(grid, 0, 1), kNone);
    EXPECT_TRUE(Commit(grid, 0, 1, "0.55"));
    EXPECT_TRUE(Commit(grid, 1, 0, "Renamed"));
    // Colours are worked out on each call, so 0.55 against 0.525 turns blue with no rebuild, and
    // only in the edited cell.
    EXPECT_EQ(ColorOf(grid, 0, 1), kBlue);
    EXPECT_EQ(ColorOf(grid, 0, 2), kNone);
    EXPECT_EQ(ColorOf(grid, 1, 0), kBlue);
    EXPECT_EQ(ColorOf(grid, 1, 1), kNone);
    // Back to the stored value, the cell is plain again.
    EXPECT_TRUE(Commit(grid, 0, 1, "0.525"));
    EXPECT_EQ(ColorOf(grid, 0, 1), kNone);

    // A combination the reference does not have is blue in every cell.
    set->GetCombinations().Add(NewCombination({}, "(new combination)"));
    // The new combination is row 2, while the reference has only rows 0 and 1 and the pairs date
    // from construction.
    grid.RebuildColumns();
    for (int column = 0; column < grid.GetColumnCount(); ++column) {
        EXPECT_EQ(ColorOf(grid, 2, column), kBlue) << column;
        EXPECT_EQ(ColorOf(unreferenced, 2, column), kNone) << column;
    }

    // The earth components differ wherever only one of the two sets has the AASHTO form, even
    // where the factors agree.
    set->SetForm(LCF_AASHTO);
    grid.RebuildColumns();
    // The earth factor of 1.6 equals the reference's, so the blue below comes from the differing
    // forms and not from the value.
    EXPECT_EQ(RowTexts(grid, 0)[7], "1.6");
    for (int column : {7, 8, 9})
        EXPECT_EQ(ColorOf(grid, 0, column), kBlue) << column;
    // Column 10 is the fluid load, the first after the earth components, and is compared by value
    // again. Column 15 is past the last one, 14, and gets no colour.
    EXPECT_EQ(ColorOf(grid, 0, 10), kNone);
    EXPECT_EQ(ColorOf(grid, 0, 15), kNone);
}

TEST(LoadCombinationsGrid, PairsAreMadeByPositionOnceAndTheSelectionNeedsARow)
{
    auto reference = NewSet("S", {{{LS_DEAD, 1.4}}, {{LS_DEAD, 1.2}}});
    auto set = std::make_unique<CPersistedLoadCombinationSet>(*reference);
    CLoadCombinationsGrid grid(set.get(), reference.get());
    // Removing the first keeps the second paired with its own.
    set->RemoveCombination(set->GetCombination(0));
    // Row 0 now holds the combination with 1.2. Pairing by current position would compare it with
    // the reference's 1.4 and colour it blue.
    EXPECT_EQ(ColorOf(grid, 0, 1), kNone);
    // No row has been highlighted, so the answer is null although the set still has a combination.
    EXPECT_EQ(grid.GetSelectedCombination(), nullptr);
}
