/*
 * Exercises the reusable equation kinds through small classes of a test edition: a product, a
 * two-cell check, an echo, a statement, fixed values and a selector built from other equations.
 * Each test gives inputs to a recording provider, calculates, and then looks at the value, the
 * report rows and what was written back. Since the provider keeps its writes in order, the tests
 * can also tell which equation published first.
 */
#include "equations/common/ComparisonLines.h"
#include "equations/common/ComparisonTests.h"
#include "equations/common/EchoEqn.h"
#include "equations/common/FixedValueEqn.h"
#include "equations/common/StatementEqn.h"
#include "equations/common/TwoCellCheckEqn.h"
#include "equations/common/tests/TestEdition.h"
#include "equations/testkit/EquationTestKit.h"

#include <limits>

using namespace testedition;

namespace {

using enum CMasonryDesnVarDefsQuantities::ERole;

class CDevelopmentCheckEqn_TEST final : public CTwoCellCheckEqn<CTestEquation<9002>> {
public:
    // The cell order matters: the provided length is the first value and the required one the
    // second, as the predicate and the text both expect.
    CDevelopmentCheckEqn_TEST()
        : CTwoCellCheckEqn({VAR_LD_PROVIDED, VAR_LD, IsFirstValueAtLeastSecond, StraightDevelopmentCheckText})
    {
    }
};

class CStressEchoEqn_TEST final : public CEchoEqn<CTestEquation<9003>> {
public:
    CStressEchoEqn_TEST() : CEchoEqn({VAR_FB, "f\xBB" "b = ", STRESS, "(as given)"}) {}
};

class CGroutedStatementEqn_TEST final : public CStatementEqn<CTestEquation<9004>> {
public:
    CGroutedStatementEqn_TEST() : CStatementEqn("All cells are grouted") {}
};

class CRatioOneEqn_TEST final : public CFixedValueEqn<CTestEquation<9005>> {
public:
    CRatioOneEqn_TEST() : CFixedValueEqn({VAR_N, 8.0, "n = %s", "(case 0)"}) {}
};

class CRatioTwoEqn_TEST final : public CFixedValueEqn<CTestEquation<9006>> {
public:
    CRatioTwoEqn_TEST() : CFixedValueEqn({VAR_N, 10.0, "n = %s", "(case 1)"}) {}
};

// Code 2.0 is left out on purpose of this list, and a case below relies on that.
constexpr double kCases[] = {0.0, 1.0};

// n by the case code 0 or 1, shown; the stress is then worked out with it.
class CRatioSelectorEqn_TEST final : public CTestEquation<9007> {
public:
    CRatioSelectorEqn_TEST()
    {
        DeclareCells({
            {m_n, VAR_N, CELL_BOUND | CELL_PUBLISHED},
            {m_case, VAR_CASE, CELL_REQUIRED_INPUT, kCases},
            {m_fs, VAR_FS, CELL_BOUND},
            {m_fb, VAR_FB, CELL_INPUT},
        });
    }
    CString GetFormulaText() const override { return GetStoredFormulaText(); }
    double Compute() override
    {
        // Only exactly 1.0 picks the second ratio; any other code falls to the first, so code 2
        // still yields 8. The cast is needed because the two pointer types share only a base
        // class.
        ShowChosen(m_case == 1.0 ? static_cast<CEquation*>(m_two) : m_one, m_n);
        // Has to follow the choice, because the stress multiplies by the n just taken: 8·1250 =
        // 10000, or 10·1250 = 12500.
        ShowEach({m_stress});
        return m_n;
    }

    CGuardedDouble m_n, m_case, m_fs, m_fb;
    CRatioOneEqn_TEST* const m_one = Own(new CRatioOneEqn_TEST);
    CRatioTwoEqn_TEST* const m_two = Own(new CRatioTwoEqn_TEST);
    CSteelStressEqn_TEST* const m_stress = Own(new CSteelStressEqn_TEST);
};

// Turns literals into CStrings so that whole lists of rows can be compared at once.
std::vector<CString> Lines(std::initializer_list<const char*> lines)
{
    return std::vector<CString>(lines.begin(), lines.end());
}

class EquationKindsTest : public EnglishUnitsTest {};

} // namespace

TEST_F(EquationKindsTest, AnotherEditionsBaseAndFaceRunOnTheSameMachinery)
{
    CRecordingProvider values{{VAR_N, 8.0}, {VAR_FB, 1250.0}};
    CSteelStressEqn_TEST equation;
    // A product already has its line before calculation, filled with zeros, unlike the echo tested
    // further down.
    EXPECT_EQ(equation.GetFormulaText(), "f\xBBs=n*f\xBB" "b = (0.0)*(0 psi) = 0 psi") << "zero cells before";
    equation.Calculate(&values);

    EXPECT_NE(dynamic_cast<CTestEquationsBase*>(&equation), nullptr);
    EXPECT_EQ(equation.GetId(), 9001);
    EXPECT_EQ(equation.GetTitle(), "Steel Stress");
    EXPECT_TRUE(equation.FitsOnOneLine());
    EXPECT_EQ(equation.GetValue(), 10000.0);
    // The result is the only write; the inputs n and fb are not written back.
    EXPECT_EQ(values.GetWrites(), (std::vector<CRecordingProvider::TWrite>{{VAR_FS, 10000.0}}));
    EXPECT_EQ(equation.GetFormulaText(), "f\xBBs=n*f\xBB" "b = (8.0)*(1250 psi) = 10000 psi");
    // An equation that has no title in its edition answers with the placeholder.
    EXPECT_EQ(CStressEchoEqn_TEST().GetTitle(), "@EQN_NAME@");

    CRecordingProvider withoutRatio{{VAR_FB, 1250.0}};
    CSteelStressEqn_TEST missing;
    missing.Calculate(&withoutRatio);
    // The absent input is reported by its symbol, not by its number.
    EXPECT_EQ(missing.GetNotCalculableVariables(), Lines({"n"}));
}

TEST_F(EquationKindsTest, TwoCellCheckFailsOnValuesItCannotTrust)
{
    struct Case {
        const char* what;
        std::vector<CRecordingProvider::TWrite> inputs;
        bool satisfied;
        std::vector<CString> rows;
    };
    // The last two rows would pass on the comparison alone: an absent length counts as 0, and 0 >=
    // 0 holds, as does infinity >= 20. Both must still fail, and their lines must show < to match,
    // beneath a row that gives the reason.
    const Case cases[] = {
        {"provided enough", {{VAR_LD_PROVIDED, 24.0}, {VAR_LD, 20.0}}, true,
         Lines({"l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = 24 in    \xA7\xB3    l\xBB" "d = 20 in"})},
        {"provided too little", {{VAR_LD_PROVIDED, 18.0}, {VAR_LD, 20.0}}, false,
         Lines({"l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = 18 in    <    l\xBB" "d = 20 in"})},
        {"provided length missing", {{VAR_LD, 0.0}}, false,
         Lines({"Not calculable: l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv",
                "l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = 0 in    <    l\xBB" "d = 0 in"})},
        {"an infinite length would pass", {{VAR_LD_PROVIDED, kInf}, {VAR_LD, 20.0}}, false,
         Lines({"Not calculable: value not finite", "l\xBB" "d\xBB_\xBBp\xBBr\xBBo\xBBv = INF    <    l\xBB" "d = 20 in"})},
    };
    for (const Case& c : cases) {
        // A fresh provider for each case keeps inputs and writes from carrying over to the next.
        CRecordingProvider values;
        for (const auto& [id, value] : c.inputs)
            values.Give(id, value);
        CDevelopmentCheckEqn_TEST check;
        check.Calculate(&values);
        EXPECT_EQ(check.IsSatisfied(), c.satisfied) << c.what;
        EXPECT_EQ(check.IsViolated(), !c.satisfied) << c.what;
        EXPECT_EQ(ReportRows(check), c.rows) << c.what;
        // A check publishes nothing, whether it passes or fails; its outcome is read from the
        // equation.
        EXPECT_TRUE(values.GetWrites().empty()) << c.what;
    }
}

TEST_F(EquationKindsTest, EchoAndStatementShowTheirLineOnceCalculated)
{
    CRecordingProvider values{{VAR_FB, 1250.0}};
    CStressEchoEqn_TEST echo;
    CGroutedStatementEqn_TEST statement;
    // The echo has no line until it has been calculated.
    EXPECT_EQ(echo.GetFormulaText(), "");
    echo.Calculate(&values);
    statement.Calculate(&values);

    EXPECT_EQ(echo.GetFormulaText(), "f\xBB" "b = 1250 psi");
    EXPECT_EQ(echo.GetQualifier(), "(as given)");
    // The 1250 appears only in the text; an echo yields no value of its own.
    EXPECT_EQ(echo.GetValue(), 0.0);
    EXPECT_EQ(statement.GetFormulaText(), "All cells are grouted");
    // A statement compares nothing, so once calculated it counts as satisfied.
    EXPECT_TRUE(statement.IsSatisfied());
    EXPECT_FALSE(statement.IsViolated());
}

TEST_F(EquationKindsTest, SelectorShowsTheChosenEquationAndTakesItsValue)
{
    struct Case {
        double caseCode;
        double n;
        std::vector<CString> rows;
        std::vector<CString> notCalculable;
    };
    // Code 2.0 lies outside the allowed cases: the rows come out as for code 0, yet the case
    // variable is reported as not calculable. A plausible result is therefore no proof that the
    // input was accepted.
    const Case cases[] = {
        {0.0, 8.0, Lines({"n = 8.0", "f\xBBs=n*f\xBB" "b = (8.0)*(1250 psi) = 10000 psi"}), {}},
        {1.0, 10.0, Lines({"n = 10.0", "f\xBBs=n*f\xBB" "b = (10.0)*(1250 psi) = 12500 psi"}), {}},
        {2.0, 8.0, Lines({"n = 8.0", "f\xBBs=n*f\xBB" "b = (8.0)*(1250 psi) = 10000 psi"}), Lines({"case"})},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_CASE, c.caseCode}, {VAR_FB, 1250.0}};
        CRatioSelectorEqn_TEST selector;
        selector.Calculate(&values);
        EXPECT_EQ(selector.GetValue(), c.n) << c.caseCode;
        EXPECT_EQ(ReportRows(selector), c.rows) << c.caseCode;
        EXPECT_EQ(selector.GetNotCalculableVariables(), c.notCalculable) << c.caseCode;
        // The chosen ratio writes n, the stress writes fs, and the selector then publishes its own
        // n. The selector's fs cell is bound but not published, so fs appears once.
        EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_N, VAR_FS, VAR_N})) << "sub-equations first";
    }
}
