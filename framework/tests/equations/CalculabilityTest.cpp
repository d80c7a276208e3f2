/*
 * Checks when an equation counts as calculable and what happens to values that depend on one that
 * does not. Small test equations declare their members as cells under variable ids; Calculate
 * fetches inputs from a value collection, runs Compute and publishes results. A missing input does
 * not stop Compute: it reads as 0.0, and the symbols of the variables at fault are collected, a
 * parent's own before its sub-equation's. Parent and sub-equation share variables through equal
 * ids, so the order of the CalculateSubEquation calls matters.
 */
#include "framework/equations/Equation.h"
#include "framework/equations/SimpleVariableValueCollection.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace {

enum { VAR_A = 1, VAR_B = 2, VAR_MODE = 3, VAR_Q = 4, VAR_R = 5 };

// The values the mode flag may take. 0.0 is among them, which is why a mode never given, reading
// as 0.0, is accepted.
constexpr double kModes[] = {0.0, 1.0, 2.0};

// q = a / b, in mode 0, 1 or 2; a is needed, b is not (a missing b divides by zero on purpose).
class CQuotientEqn : public CEquation {
public:
    CQuotientEqn()
    {
        // Inputs at fault are named in the order of these rows, so moving one changes the expected
        // lists: a comes before mode. The result q stands first here but is named after the
        // inputs.
        DeclareCells({
            {m_q, VAR_Q, CELL_PUBLISHED},
            {m_a, VAR_A, CELL_REQUIRED_INPUT},
            {m_b, VAR_B, CELL_INPUT},
            {m_mode, VAR_MODE, CELL_INPUT, kModes},
        });
    }
    CString GetTitle() const override { return "@EQN_NAME@"; }
    int GetId() const override { return 200; }
    CString GetVariableSymbol(int id) const override { return id == VAR_A ? "a" : id == VAR_MODE ? "mode" : "q"; }
    double Compute() override { return m_q = m_a / m_b; }

    CGuardedDouble m_q, m_a, m_b, m_mode;
};

// Runs the quotient in its own variables after setting what the test asks for.
class CParentEqn : public CEquation {
public:
    CParentEqn(bool setA, double a)
    {
        // m_a and m_q are bound without being inputs. m_a gets its value from the constructor or
        // not at all, and the quotient finds it under the shared id VAR_A.
        DeclareCells({{m_a, VAR_A, CELL_BOUND}, {m_b, VAR_B, CELL_REQUIRED_INPUT}, {m_q, VAR_Q, CELL_BOUND}});
        if (setA)
            m_a = a;
    }
    CString GetTitle() const override { return "@EQN_NAME@"; }
    int GetId() const override { return 201; }
    // Other ids answer "?", so the names a and q in the expected lists must come from the quotient
    // and not from this class.
    CString GetVariableSymbol(int id) const override { return id == VAR_B ? "b" : "?"; }
    double Compute() override
    {
        CalculateSubEquation(m_quotient, true);
        return 0.0;
    }

    CGuardedDouble m_a, m_b, m_q;
    CQuotientEqn* const m_quotient = Own(new CQuotientEqn);
};

// Passes when c ≥ d.
class CAtLeastCheckEqn : public CEquation {
public:
    CAtLeastCheckEqn() { DeclareCells({{m_c, VAR_A, CELL_REQUIRED_INPUT}, {m_d, VAR_B, CELL_REQUIRED_INPUT}}); }
    CString GetTitle() const override { return "@EQN_NAME@"; }
    int GetId() const override { return 202; }
    CString GetVariableSymbol(int id) const override { return id == VAR_A ? "c" : "d"; }
    double Compute() override
    {
        // The compared values go along with the outcome, so that a comparison which came out true
        // on an infinite or undefined side can still be turned down.
        ConcludeCheck(m_c >= m_d, {m_c, m_d});
        return 0.0;
    }

    CGuardedDouble m_c, m_d;
};

class CRecordingValues : public CSimpleVariableValueCollection {
public:
    // Writes are noted in call order, repeats included, before they are stored, so a test can
    // compare the sequence and not just the final values.
    void SetValue(int id, double value) override
    {
        m_writes.emplace_back(id, value);
        CSimpleVariableValueCollection::SetValue(id, value);
    }
    std::vector<std::pair<int, double>> m_writes;
};

std::vector<CString> Names(std::initializer_list<const char*> names)
{
    return std::vector<CString>(names.begin(), names.end());
}

const double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(Calculability, RequiredInputsFlagsAndUndefinedValues)
{
    struct Case {
        const char* what;
        // An id left out here is never set, which is not the same as setting it to 0.0.
        std::vector<std::pair<int, double>> inputs;
        std::vector<CString> notCalculable;
    };
    // With b missing the division is by 0.0: 6 / 0 is infinite and counts as defined, while 0 / 0
    // is not a number and puts q itself on the list. A mode of 1.5 is turned down although it lies
    // between two listed values.
    const Case cases[] = {
        {"all given", {{VAR_A, 6.0}, {VAR_B, 3.0}, {VAR_MODE, 2.0}}, {}},
        {"an optional input and a flag whose 0.0 is listed may be left out", {{VAR_A, 6.0}, {VAR_B, 3.0}}, {}},
        {"a required input left out", {{VAR_B, 3.0}}, Names({"a"})},
        {"a flag outside its list", {{VAR_A, 6.0}, {VAR_B, 3.0}, {VAR_MODE, 1.5}}, Names({"mode"})},
        {"both, named in cell order", {{VAR_B, 3.0}, {VAR_MODE, 3.0}}, Names({"a", "mode"})},
        {"an infinite value is defined", {{VAR_A, 6.0}}, {}},
        {"0 / 0 is not", {{VAR_A, 0.0}}, Names({"q"})},
    };
    for (const Case& c : cases) {
        CSimpleVariableValueCollection values;
        for (const auto& [id, value] : c.inputs)
            values.SetValue(id, value);
        CQuotientEqn equation;
        equation.Calculate(&values);
        EXPECT_EQ(equation.IsCalculable(), c.notCalculable.empty()) << c.what;
        EXPECT_EQ(equation.GetNotCalculableVariables(), c.notCalculable) << c.what;
    }
}

TEST(Calculability, ASizeDeclaredPositiveMustBeMoreThanZero)
{
    class CPerDiameterEqn : public CEquation {
    public:
        // CELL_POSITIVE tests the value on top of its presence: a given 0.0 fails just as a
        // missing db does, and so does NaN, which is not greater than zero.
        CPerDiameterEqn() { DeclareCells({{m_q, VAR_Q, CELL_PUBLISHED}, {m_db, VAR_A, CELL_REQUIRED_INPUT | CELL_POSITIVE}}); }
        CString GetTitle() const override { return "@EQN_NAME@"; }
        int GetId() const override { return 203; }
        CString GetVariableSymbol(int id) const override { return id == VAR_A ? "db" : "q"; }
        double Compute() override { return m_q = 2.5 / m_db; }

        CGuardedDouble m_q, m_db;
    };
    struct Case {
        std::vector<std::pair<int, double>> inputs;
        bool calculable;
    };
    const Case cases[] = {
        {{{VAR_A, 0.625}}, true}, {{{VAR_A, 0.0}}, false}, {{{VAR_A, -0.625}}, false}, {{{VAR_A, kNaN}}, false}, {{}, false},
    };
    for (const Case& c : cases) {
        CSimpleVariableValueCollection values;
        for (const auto& [id, value] : c.inputs)
            values.SetValue(id, value);
        CPerDiameterEqn equation;
        equation.Calculate(&values);
        EXPECT_EQ(equation.IsCalculable(), c.calculable) << c.inputs.size();
        // The comparison stops at the first name because the result can be undefined too: for a db
        // of NaN, 2.5 / db is also NaN and q may follow.
        if (!c.calculable) {
            EXPECT_EQ(equation.GetNotCalculableVariables().front(), "db");
        }
    }
}

TEST(Calculability, AValueUndefinedByDesignIsAccepted)
{
    class CIllustrationEqn : public CQuotientEqn {
    public:
        // Accepts an undefined result. Here a is 0.0 and b is missing, so 0 / 0 would otherwise
        // put q on the list, as it does for the plain quotient.
        CIllustrationEqn() { AllowUndefinedValue(); }
    };
    CSimpleVariableValueCollection values;
    values.SetValue(VAR_A, 0.0);
    CIllustrationEqn equation;
    equation.Calculate(&values);
    EXPECT_TRUE(std::isnan(equation.GetValue()));
    EXPECT_TRUE(equation.IsCalculable());
}

TEST(Calculability, AnInputNeededOnOnePathIsRequiredOnlyThere)
{
    // q = a on path 0, a / b on path 1.
    class CPathEqn : public CQuotientEqn {
    public:
        double Compute() override
        {
            if (m_mode != 1.0)
                return m_q = m_a;
            // Called once the path is known, so a missing b counts on path 1 alone. Declaring b as
            // CELL_REQUIRED_INPUT instead would also fail the case of mode 0 without b.
            RequireInput(m_b);
            return m_q = m_a / m_b;
        }
    };
    struct Case {
        double mode;
        bool giveB;
        bool calculable;
    };
    const Case cases[] = {{0.0, false, true}, {1.0, true, true}, {1.0, false, false}};
    for (const Case& c : cases) {
        CSimpleVariableValueCollection values;
        values.SetValue(VAR_A, 6.0);
        values.SetValue(VAR_MODE, c.mode);
        if (c.giveB)
            values.SetValue(VAR_B, 3.0);
        CPathEqn equation;
        equation.Calculate(&values);
        EXPECT_EQ(equation.IsCalculable(), c.calculable) << c.mode << " " << c.giveB;
    }
}

TEST(Calculability, ASubEquationMissesWhatItsParentNeverSet)
{
    struct Case {
        bool parentSetsA;
        std::vector<CString> notCalculable;
    };
    // With a set, the quotient is 8 / 2 = 4. Without it the quotient still runs, as 0 / 2, and
    // leaves an ordinary 0.0 in the parent's m_q; the number does not reveal the gap, the list of
    // names does.
    const Case cases[] = {
        {true, {}},
        {false, Names({"a"})},
    };
    for (const Case& c : cases) {
        CSimpleVariableValueCollection values;
        values.SetValue(VAR_B, 2.0);
        CParentEqn parent(c.parentSetsA, 8.0);
        parent.Calculate(&values);
        EXPECT_EQ(parent.IsCalculable(), c.notCalculable.empty());
        EXPECT_EQ(parent.GetNotCalculableVariables(), c.notCalculable);
        EXPECT_EQ(parent.m_q, c.parentSetsA ? 4.0 : 0.0);
    }

    // With an empty collection the parent lacks b and the quotient lacks a. The quotient does not
    // need b, so b is not named a second time, but it makes the division 0 / 0.
    CSimpleVariableValueCollection none;
    CParentEqn parent(false, 0.0);
    parent.Calculate(&none);
    EXPECT_EQ(parent.GetNotCalculableVariables(), Names({"b", "a", "q"}))
        << "its own first, then the sub-equation's: a missing and 0 / 0 undefined";
}

TEST(Calculability, AValueNeverSetStaysUnsetDownTheChain)
{
    // Hands its input a on to the quotient without needing it itself.
    class CMiddleEqn : public CEquation {
    public:
        // a is a plain input here, so this level makes no complaint of its own and has to pass the
        // unset state on. If fetching turned it into a set 0.0, the quotient below would take a as
        // given.
        CMiddleEqn() { DeclareCells({{m_a, VAR_A, CELL_INPUT}, {m_b, VAR_B, CELL_INPUT}, {m_q, VAR_Q, CELL_BOUND}}); }
        CString GetTitle() const override { return "@EQN_NAME@"; }
        int GetId() const override { return 204; }
        double Compute() override
        {
            CalculateSubEquation(m_quotient, false);
            return 0.0;
        }

        CGuardedDouble m_a, m_b, m_q;
        CQuotientEqn* const m_quotient = Own(new CQuotientEqn);
    };
    class CTopEqn : public CEquation {
    public:
        // The gap starts here: m_a is bound but never assigned, and reaches the quotient two
        // levels down.
        CTopEqn() { DeclareCells({{m_a, VAR_A, CELL_BOUND}, {m_b, VAR_B, CELL_INPUT}}); }
        CString GetTitle() const override { return "@EQN_NAME@"; }
        int GetId() const override { return 205; }
        double Compute() override
        {
            CalculateSubEquation(m_middle, false);
            return 0.0;
        }

        CGuardedDouble m_a, m_b;
        CMiddleEqn* const m_middle = Own(new CMiddleEqn);
    };

    CSimpleVariableValueCollection values;
    values.SetValue(VAR_B, 2.0);
    CTopEqn top;
    top.Calculate(&values);
    EXPECT_FALSE(top.m_middle->m_a.IsSet());
    // a is named once, by the quotient, which is the one level that requires it.
    EXPECT_EQ(top.GetNotCalculableVariables(), Names({"a"}));
}

TEST(Calculability, ACheckPassesOnlyOnSoundValues)
{
    struct Case {
        const char* what;
        std::vector<std::pair<int, double>> inputs;
        bool satisfied;
        const char* note;
    };
    // The first case is equality, the edge that still passes. The last three rest on a missing or
    // non-finite side and carry a note saying why. A check that fails by its numbers, 4 against 5,
    // stays calculable and shows no note.
    const Case cases[] = {
        {"holds", {{VAR_A, 5.0}, {VAR_B, 5.0}}, true, nullptr},
        {"fails on its own", {{VAR_A, 4.0}, {VAR_B, 5.0}}, false, nullptr},
        {"a required side missing would pass as 0 >= 0", {{VAR_B, 0.0}}, false, "Not calculable: c"},
        {"an infinite side would pass", {{VAR_A, kInf}, {VAR_B, 5.0}}, false, "Not calculable: value not finite"},
        {"a side not a number", {{VAR_A, kNaN}, {VAR_B, 5.0}}, false, "Not calculable: value not finite"},
    };
    for (const Case& c : cases) {
        CSimpleVariableValueCollection values;
        for (const auto& [id, value] : c.inputs)
            values.SetValue(id, value);
        CAtLeastCheckEqn check;
        check.Calculate(&values);
        EXPECT_EQ(check.IsSatisfied(), c.satisfied) << c.what;
        // There is no third state: a check that is not calculable counts as violated, not as
        // undecided.
        EXPECT_EQ(check.IsViolated(), !c.satisfied) << c.what;
        EXPECT_EQ(check.IsCalculable(), c.note == nullptr) << c.what;
        const auto& shown = check.GetDisplayedItems();
        ASSERT_EQ(shown.GetSize(), c.note ? 1 : 0) << c.what;
        if (c.note) {
            EXPECT_EQ(shown[0]->GetFormulaText(), c.note) << c.what;
        }
    }
}

TEST(Calculability, DeclaredOrdersReplaceTheCellOrder)
{
    class COrderedEqn : public CEquation {
    public:
        COrderedEqn()
        {
            DeclareCells({
                {m_r, VAR_R, CELL_PUBLISHED},
                {m_q, VAR_Q, CELL_BOUND | CELL_PUBLISHED},
                {m_a, VAR_A, CELL_INPUT},
                {m_b, VAR_B, CELL_INPUT},
            });
            DeclareFetchingOrder({m_b, m_a});
            // A cell may be listed more than once and is then published as often: for a = 2 and b
            // = 3 the writes are q = 5, r = 6 and q = 5 again. The cell rows alone would put r
            // before q.
            DeclarePublishingOrder({m_q, m_r, m_q});
        }
        CString GetTitle() const override { return "@EQN_NAME@"; }
        int GetId() const override { return 203; }
        double Compute() override
        {
            m_q = m_a + m_b;
            return m_r = m_a * m_b;
        }

        CGuardedDouble m_r, m_q, m_a, m_b;
    };

    class CRecordingInputs : public CRecordingValues {
    public:
        // Inputs are fetched through this method, so noting the ids shows the fetching order. The
        // list is mutable because the method is const.
        bool TryGetValue(int id, double* value) const override
        {
            m_asked.push_back(id);
            return CRecordingValues::TryGetValue(id, value);
        }
        mutable std::vector<int> m_asked;
    };

    CRecordingInputs values;
    // Names the base class to pass over the recording override, so that m_writes holds just what
    // the equation publishes.
    values.CSimpleVariableValueCollection::SetValue(VAR_A, 2.0);
    values.CSimpleVariableValueCollection::SetValue(VAR_B, 3.0);
    COrderedEqn equation;
    equation.Calculate(&values);

    EXPECT_EQ(values.m_asked, (std::vector<int>{VAR_B, VAR_A}));
    const std::vector<std::pair<int, double>> published = {{VAR_Q, 5.0}, {VAR_R, 6.0}, {VAR_Q, 5.0}};
    EXPECT_EQ(values.m_writes, published);
}

TEST(Calculability, AValuePublishedByAnEquationThatIsNotCalculableIsNotTrusted)
{
    // The quotient q = a / b, then a check q >= b on what it published: a calculation and its
    // check, as a calc-and-check equation runs them.
    enum { VAR_LIMIT = 6 };
    class CQuotientCheckEqn : public CEquation {
    public:
        CQuotientCheckEqn() { DeclareCells({{m_q, VAR_Q, CELL_REQUIRED_INPUT}, {m_limit, VAR_LIMIT, CELL_REQUIRED_INPUT}}); }
        CString GetTitle() const override { return "@EQN_NAME@"; }
        int GetId() const override { return 206; }
        CString GetVariableSymbol(int id) const override { return id == VAR_Q ? "q" : "limit"; }
        double Compute() override
        {
            ConcludeCheck(m_q >= m_limit, {m_q, m_limit});
            return 0.0;
        }
        CGuardedDouble m_q, m_limit;
    };
    class CCalcAndCheckEqn : public CEquation {
    public:
        CCalcAndCheckEqn()
        {
            DeclareCells({{m_q, VAR_Q, CELL_BOUND}, {m_a, VAR_A, CELL_INPUT}, {m_b, VAR_B, CELL_INPUT},
                          {m_limit, VAR_LIMIT, CELL_INPUT}});
        }
        CString GetTitle() const override { return "@EQN_NAME@"; }
        int GetId() const override { return 207; }
        double Compute() override
        {
            // Has to run first: it leaves q = a / b in the parent's m_q, where the check finds it.
            // With a missing, q is 0 / 2 = 0 and has been assigned, so testing whether it is set
            // would not be enough. The value is also marked as untrusted, and that is what fails
            // the check.
            CalculateSubEquation(m_quotient, true);
            CalculateSubEquation(m_check, true);
            return 0.0;
        }
        CGuardedDouble m_q, m_a, m_b, m_limit;
        CQuotientEqn* const m_quotient = Own(new CQuotientEqn);
        CQuotientCheckEqn* const m_check = Own(new CQuotientCheckEqn);
    };

    struct Case {
        const char* what;
        bool giveA;
        bool satisfied;
    };
    const Case cases[] = {
        {"a given: 6 / 2 = 3 >= 0", true, true},
        {"a missing: 0 / 2 = 0 >= 0 would pass", false, false},
    };
    for (const Case& c : cases) {
        CSimpleVariableValueCollection values;
        if (c.giveA)
            values.SetValue(VAR_A, 6.0);
        values.SetValue(VAR_B, 2.0);
        values.SetValue(VAR_LIMIT, 0.0);
        CCalcAndCheckEqn equation;
        equation.Calculate(&values);
        EXPECT_EQ(equation.m_check->IsSatisfied(), c.satisfied) << c.what;
        EXPECT_EQ(equation.m_check->IsCalculable(), c.satisfied) << c.what;
        // The mark is not confined to the parent's cells: the collection given to Calculate holds
        // it as well, for whoever reads q from there later.
        EXPECT_EQ(values.HoldsUntrustedValue(VAR_Q), !c.satisfied) << c.what << ": the store learns it too";
    }

    // A store passes the trust on when it is copied, and a later write trusts the value again.
    CSimpleVariableValueCollection store;
    // Trust is kept beside the number. Copying the collection takes the mark along, while an
    // ordinary SetValue clears it, because the new number no longer stems from the equation that
    // failed.
    store.SetUntrustedValue(VAR_Q, 1.0);
    CSimpleVariableValueCollection copy;
    copy.CopyValuesFrom(&store);
    EXPECT_TRUE(copy.HoldsUntrustedValue(VAR_Q));
    copy.SetValue(VAR_Q, 2.0);
    EXPECT_FALSE(copy.HoldsUntrustedValue(VAR_Q));
}

TEST(Calculability, AValueTakenFromAnEquationThatIsNotCalculableStaysUntrusted)
{
    // r = b / 2, with b required.
    class CHalfEqn : public CEquation {
    public:
        CHalfEqn() { DeclareCells({{m_r, VAR_R, CELL_PUBLISHED}, {m_b, VAR_B, CELL_REQUIRED_INPUT}}); }
        CString GetTitle() const override { return "@EQN_NAME@"; }
        int GetId() const override { return 208; }
        double Compute() override { return m_r = m_b / 2.0; }
        CGuardedDouble m_r, m_b;
    };
    // The quotient q = a / b, then q taken as the b that halving reads: as a parent hands a
    // calculated length on to its modifiers.
    class CTakingEqn : public CEquation {
    public:
        CTakingEqn() { DeclareCells({{m_a, VAR_A, CELL_INPUT}, {m_b, VAR_B, CELL_INPUT}, {m_q, VAR_Q, CELL_BOUND}}); }
        CString GetTitle() const override { return "@EQN_NAME@"; }
        int GetId() const override { return 209; }
        double Compute() override
        {
            CalculateSubEquation(m_quotient, false);
            // Hands over the trust together with the number. The quotient has used the old b by
            // now, and halving must run afterwards to see the new one: 6 / 2 = 3 becomes b, then 3
            // / 2 = 1.5.
            TakeValue(m_b, m_q);
            CalculateSubEquation(m_half, false);
            return 0.0;
        }
        CGuardedDouble m_a, m_b, m_q;
        CQuotientEqn* const m_quotient = Own(new CQuotientEqn);
        CHalfEqn* const m_half = Own(new CHalfEqn);
    };

    for (bool giveA : {true, false}) {
        CSimpleVariableValueCollection values;
        if (giveA)
            values.SetValue(VAR_A, 6.0);
        values.SetValue(VAR_B, 2.0);
        CTakingEqn equation;
        equation.Calculate(&values);
        // Without a, b becomes 0 / 2 = 0, a value that is present and finite. Halving must still
        // count as not calculable, although CHalfEqn knows nothing of a.
        EXPECT_EQ(equation.m_half->IsCalculable(), giveA) << "b taken from the quotient of a missing a";
        EXPECT_EQ(equation.m_half->m_r, giveA ? 1.5 : 0.0);
    }
}
