/*
 * Checks the comparison predicates and the texts that go with them, both of which read an
 * equation's cells by position. A small equation with eighteen cells stands in for real ones, so a
 * case needs to give only the positions it cares about. The predicates are run from a table of
 * cells and expected answers; the texts are compared character by character under English units.
 */
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/testkit/EquationTestKit.h"
#include "framework/equations/Equation.h"

#include <limits>
#include <map>

namespace {

// Eighteen cells in declared order, c1 to c18; those not given stay unset at 0.0.
class CCellsEqn : public CEquation {
public:
    // Keys are the one-based positions used in the predicates' names, so key 1 fills m_cells[0].
    // They must lie in 1 to 18, since nothing checks the index.
    explicit CCellsEqn(const std::map<int, double>& given)
    {
        // Taken by reference so that the member itself is declared and not a copy. Going through
        // the array in order makes the declared position equal the array index plus one.
        for (CGuardedDouble& cell : m_cells)
            DeclareCells({{cell}});
        for (const auto& [k, value] : given)
            m_cells[k - 1] = value;
    }
    CString GetTitle() const override { return "@EQN_NAME@"; }
    int GetId() const override { return -2; }

private:
    CGuardedDouble m_cells[18];
};

// Every ordered comparison with this value is false, which is why the cases expect failure
// whichever side holds it.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(ComparisonTests, CompareTheCellsAtTheirPositions)
{
    struct Case {
        const char* name;
        bool (*test)(const CEquation&);
        std::map<int, double> cells;
        bool expected;
    };
    // Several rows sit right on a limit. For two curtains, c5 = 100 and c6 = 16 give 2·100·√16 =
    // 800, so 800 answers false and 800.001 true. Unset cells reach the divisions as well: 5/0 is
    // infinite and passes a minimum of 2, while 0/0 is not a number and fails.
    const Case cases[] = {
        {"equal passes at least", IsFirstValueAtLeastSecond, {{1, 5.0}, {2, 5.0}}, true},
        {"less fails", IsFirstValueAtLeastSecond, {{1, 4.9}, {2, 5.0}}, false},
        {"two unset cells count as 0 >= 0", IsFirstValueAtLeastSecond, {}, true},
        {"an infinite side compares as larger", IsFirstValueAtLeastSecond, {{1, kInf}, {2, 1e300}}, true},
        {"not a number fails", IsFirstValueAtLeastSecond, {{1, kNaN}, {2, 0.0}}, false},
        {"not a number fails the other way too", IsSecondValueAtLeastFirst, {{1, 0.0}, {2, kNaN}}, false},
        {"at most mirrors at least", IsSecondValueAtMostFirst, {{1, 5.0}, {2, 5.0}}, true},
        {"c2 >= c1", IsFirstValueAtMostSecond, {{1, 6.0}, {2, 5.0}}, false},
        {"c14 >= c11", IsFourteenthValueAtLeastEleventh, {{11, 30.0}, {14, 30.0}}, true},
        {"c18 >= c1", IsEighteenthValueAtLeastFirst, {{1, 12.0}, {18, 11.0}}, false},
        {"equality is not two curtains", IsTwoCurtainsRequired, {{2, 1.0}, {3, 2.0 * 100.0 * 4.0}, {5, 100.0}, {6, 16.0}}, false},
        {"just above is", IsTwoCurtainsRequired, {{2, 1.0}, {3, 800.001}, {5, 100.0}, {6, 16.0}}, true},
        {"a negative root fails", IsVuAtLeastLambdaAcvRootFc, {{2, 1.0}, {3, 1e9}, {4, 1.0}, {5, -1.0}}, false},
        {"exactly 4/3", IsFirstAtLeastFourThirdsSecond, {{1, 4.0}, {2, 3.0}}, true},
        {"2/3 of c2 vs c1", IsTwoThirdsOfSecondValueAtLeastFirst, {{1, 20.0}, {2, 30.0}}, true},
        {"0.2 c3 vs c2", IsSecondAtMostFifthOfThird, {{2, 8.1}, {3, 40.0}}, false},
        {"18 >= 3 c2 at 6", IsThreeTimesThicknessAtMost18, {{2, 6.0}}, true},
        {"18 >= 3 c2 above 6", IsThreeTimesThicknessAtMost18, {{2, 6.01}}, false},
        {"c3 >= 60000", IsThirdValueAtLeast60000, {{3, 60000.0}}, true},
        {"c1 / c2 >= 2 with c2 unset", IsFirstOverSecondAtLeast2, {{1, 5.0}}, true},
        {"c1 / c2 with both unset", IsFirstOverSecondAtLeast2, {}, false},
        {"c2/c3 - c4/2 >= 0", IsSecondOverThirdAtLeastHalfFourth, {{2, 30.0}, {3, 2.0}, {4, 30.0}}, true},
        {"web bar third part", IsWebBarAnchorageThirdPartMet, {{1, 2.0}, {2, 3.0}, {3, 6.0}, {4, 4.0}, {5, 1.0}, {6, 4.0}}, true},
        {"first Ash term governs", IsFirstAshTermAtLeastSecond,
         {{2, 100.0}, {4, 200.0}, {5, 4000.0}, {6, 60000.0}, {7, 4.0}, {8, 10.0}}, true},
    };
    // The temporary equation lives until the end of the full expression, long enough for the
    // predicate's reference to it. The name in the message tells which row failed.
    for (const Case& c : cases)
        EXPECT_EQ(c.test(CCellsEqn(c.cells)), c.expected) << c.name;

    // This predicate takes its limit as a second argument, so it does not match the function
    // pointer type of the table.
    EXPECT_TRUE(IsFourthValueAtLeastLimit(CCellsEqn({{4, 0.005}}), 0.005));
    EXPECT_FALSE(IsFourthValueAtLeastLimit(CCellsEqn({{4, 0.0049}}), 0.005));
}

// The expected texts contain lengths in inches, so they depend on the unit setting this fixture
// brings.
class ComparisonLinesTest : public EnglishUnitsTest {};

TEST_F(ComparisonLinesTest, ShowLeftPartSignAndRightPart)
{
    struct Case {
        CString line;
        const char* expected;
    };
    const CCellsEqn development({{1, 24.0}, {2, 20.0}});
    // A fifth of c3 is 8, which lies above the fixed 6 and below c2 = 9; one lap text shows it on
    // the left and the other on the right.
    const CCellsEqn lap({{2, 9.0}, {3, 40.0}});
    // The two strain texts read different cells: one sets c4 against the limit passed in, the
    // other sets c1 against c2.
    const CCellsEqn strain({{1, 0.0045}, {2, 0.004}, {4, 0.005}});
    const CCellsEqn ties({{1, 1.5}, {2, 0.75}});
    const CCellsEqn infinite({{1, kInf}, {2, 20.0}});
    // The sign follows the flag passed in and not the numbers. With false, the tie spacing text
    // reads 0.75 in > 1.5 in, and the infinite length is shown as less than 20 in.
    const Case cases[] = {
        {StraightDevelopmentCheckText(development, true), "l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = 24 in    \xA7\xB3    l\xBB" "d = 20 in"},
        {StraightDevelopmentCheckText(infinite, false), "l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = INF    <    l\xBB" "d = 20 in"},
        {LapFifthVersusSixText(lap, false), "{1/5}*l\xBBl\xBB" "a\xBBp = {1/5}*(40 in) = 8.0    >    6.0"},
        {LapTransverseSpacingVersusFifthText(lap, false),
         "s\xBBt\xBBr\xBB" "a\xBBn\xBBs = 9 in    >    {1/5}*l\xBBl\xBB" "a\xBBp = {1/5}*(40 in) = 8.0"},
        {MinStrainCheckText(strain, 0.004, true), "\xA7" "e\xBBt = 0.0050    \xA7\xB3    0.0040"},
        {MinStrainSimpleCheckText(strain, true), "\xA7" "e\xBBt = 0.0045    \xA7\xB3    \xA7" "e\xBBt\xBBm\xBBi\xBBn = 0.0040"},
        {TieClearSpacingCheckText(ties, true),
         "s\xBB" "c = 1.5 in    \xA7\xB3    (4/3.0)*d\xBB" "a\xBBg\xBBg = [4/3.0]*(0.75 in) = 1 in"},
        {TieSpacingCheckText(ties, false), "s\xBBt\xBBi\xBB" "e = 0.75 in    >    s\xBBt\xBBi\xBB" "e\xBB_\xBBm\xBB" "a\xBBx = 1.5 in"},
        {EightDbVersusEightInchesText(ties, true), "8*d\xBB" "b = 8*(0 in) = 0 in    \xA7\xA3    8"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.line, c.expected);
}
