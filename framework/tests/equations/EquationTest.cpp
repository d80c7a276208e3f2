/*
 * Tests the life of a single equation: it binds its declared cells to a provider's values,
 * computes once, publishes results back and offers lines for display. Small equations stand in for
 * real ones, among them a product, a square, a composite of both and a branch that picks one.
 * Sub-equations work on the parent's cells, so the tests follow values as they pass from provider
 * to parent to child and back. Destruction and call counters verify ownership and that work is not
 * repeated.
 */
#include "framework/equations/Equation.h"
#include "framework/equations/SimpleNoteEquation.h"
#include "framework/equations/SimpleVariableValueCollection.h"
#include "framework/util/Numbers.h"
#include "platform/mfc/Exceptions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

namespace {

enum { VAR_X = 1, VAR_K = 2, VAR_Y = 3, VAR_SQUARE = 5, VAR_TOTAL = 6 };

// The base destructor runs for every derived equation, so one static count covers parents and
// sub-equations alike. Tests set it to zero before the scope they measure.
class CCountedEqn : public CEquation {
public:
    ~CCountedEqn() override { ++s_destroyed; }
    CString GetTitle() const override { return "@EQN_NAME@"; }
    static inline int s_destroyed = 0;
};

// y = x·k
class CProductEqn : public CCountedEqn {
public:
    CProductEqn()
    {
        // Each entry ties a cell to an identifier and a role: input cells are filled from the
        // provider before Compute, and published cells are written back to it afterwards.
        DeclareCells({
            {m_y, VAR_Y, CELL_PUBLISHED},
            {m_x, VAR_X, CELL_INPUT},
            {m_k, VAR_K, CELL_INPUT},
        });
    }
    int GetId() const override { return 100; }
    double Compute() override
    {
        ++m_computeCount;
        // The assignment sets the cell to be published, and its value is also the equation's own
        // result.
        return m_y = m_x * m_k;
    }

    CGuardedDouble m_y, m_x, m_k;
    int m_computeCount = 0;
};

// k falls back to 10 when the inputs lack it.
class CDefaultingProductEqn : public CProductEqn {
public:
    // Asked for an input that is missing or was never set. Returning false leaves the cell unset,
    // reading 0.
    bool GetDefaultInput(int id, double* value, CVariableValueProvider* inputs) override
    {
        if (id != VAR_K)
            return false;
        *value = 10.0;
        return true;
    }
};

// x²
class CSquareEqn : public CCountedEqn {
public:
    CSquareEqn() { DeclareCells({{m_square, VAR_SQUARE, CELL_PUBLISHED}, {m_x, VAR_X, CELL_INPUT}}); }
    int GetId() const override { return 101; }
    double Compute() override { return m_square = m_x * m_x; }

    CGuardedDouble m_square, m_x;
};

// total = 2·(x·k) + x², through two sub-equations; it publishes -1 under the square's
// identifier after the square did.
class CCompositeEqn : public CCountedEqn {
public:
    CCompositeEqn()
    {
        // The product writes into m_y, which is bound and not published by this equation. m_own
        // shares the square's identifier but is only published, so the square's result goes into a
        // separate cell and not into m_own.
        DeclareCells({
            {m_total, VAR_TOTAL, CELL_PUBLISHED},
            {m_y, VAR_Y, CELL_BOUND},
            {m_x, VAR_X, CELL_INPUT},
            {m_k, VAR_K, CELL_INPUT},
            {m_own, VAR_SQUARE, CELL_PUBLISHED},
        });
    }
    int GetId() const override { return 102; }
    // With x = 3 and k = 4 the product puts 12 in m_y, the square returns 9, and the total is 2·12
    // + 9 = 33. Asking for the product twice neither computes nor lists it again, while the
    // repeated note is added twice.
    double Compute() override
    {
        AddNote("Product of x and k:");
        CalculateSubEquation(m_product, true);
        AddNote("");
        AddNote("Product of x and k:");
        CalculateSubEquation(m_product, true);
        // Calculates the square and records it as a sub-equation, but does not add it to the
        // displayed items.
        const double square = GetSubEquationValue(m_square);
        m_own = -1.0;
        return m_total = 2 * m_y + square;
    }

    // Own gives the sub-equation to this equation, which deletes it once even though it is also
    // listed for display.
    CProductEqn* const m_product = Own(new CProductEqn);
    CSquareEqn* const m_square = Own(new CSquareEqn);
    CGuardedDouble m_total, m_y, m_x, m_k, m_own;
};

// x·k when x is positive, else x²: sub-equations made on first use.
class CBranchEqn : public CCountedEqn {
public:
    CBranchEqn() { DeclareCells({{m_x, VAR_X, CELL_INPUT}, {m_k, VAR_K, CELL_INPUT}}); }
    int GetId() const override { return 104; }
    double Compute() override
    {
        // The two members have different types, so one side is cast to give the conditional a
        // common type. Only the chosen side is evaluated, which is why the other sub-equation is
        // never made.
        CEquation* const taken = m_x > 0.0 ? static_cast<CEquation*>(m_product) : m_square;
        CalculateSubEquation(taken, true);
        return taken->GetValue();
    }

    CSubEquation<CProductEqn> m_product;
    CSubEquation<CSquareEqn> m_square;
    CGuardedDouble m_x, m_k;
};

// y = x·k, its line and a note worded when asked for; counts how often they are worded.
class CDeferredLineEqn : public CProductEqn {
public:
    double Compute() override
    {
        const double y = CProductEqn::Compute();
        // y is captured by value, so the line keeps the number calculated even if the cell changes
        // later. Capturing this means the text may only be asked for while the equation exists.
        SetFormulaText(CDeferredText([this, y] { return Worded(FormatString("y = %g", y)); }));
        // Append extends the deferred text without wording it.
        AddNote(CDeferredText([this, y] { return Worded(FormatString("%g > 10", y)); }).Append(", so it counts"));
        return y;
    }
    CString Worded(CString line) const
    {
        ++m_worded;
        return line;
    }

    // Mutable because wording happens in a const method, when a line is read.
    mutable int m_worded = 0;
};

class CCapacityCheckEqn : public CCountedEqn {
public:
    CCapacityCheckEqn() { DeclareCells({{m_capacity, 20, CELL_INPUT}, {m_demand, 24, CELL_INPUT}}); }
    int GetId() const override { return 103; }
    double Compute() override
    {
        // Comparing with NaN is always false, so a capacity that is not a number counts as
        // violated and not as satisfied.
        SetCheckResult(m_capacity >= m_demand);
        return 0.0;
    }

    CGuardedDouble m_capacity, m_demand;
};

} // namespace

TEST(Equation, CalculatesOnceAndReadsTheLargestDoubleUntilThen)
{
    CProductEqn equation;
    EXPECT_EQ(equation.GetValue(), DBL_MAX);

    CSimpleVariableValueCollection zero, other;
    // The first result is 0, so an equation that judged by its value whether it had calculated
    // could go wrong here. A second run would give 2·5 = 10.
    zero.SetValue(VAR_X, 0.0);
    zero.SetValue(VAR_K, 5.0);
    other.SetValue(VAR_X, 2.0);
    other.SetValue(VAR_K, 5.0);
    equation.Calculate(&zero);
    equation.Calculate(&other);

    EXPECT_TRUE(equation.IsCalculated());
    EXPECT_EQ(equation.GetValue(), 0.0);
    EXPECT_EQ(equation.m_computeCount, 1);
    EXPECT_EQ(other.GetValue(VAR_Y), -DBL_MAX) << "the second call publishes nothing either";
}

TEST(Equation, PublishesItsResultIntoTheProviderThatGaveTheInputs)
{
    CSimpleVariableValueCollection values;
    values.SetValue(VAR_X, 3.0);
    values.SetValue(VAR_K, 4.0);
    // An older value under the result's identifier, which publishing must overwrite.
    values.SetValue(VAR_Y, -7.0);
    CProductEqn equation;
    equation.Calculate(&values);

    EXPECT_EQ(equation.GetValue(), 12.0);
    EXPECT_EQ(values.GetValue(VAR_Y), 12.0);
    EXPECT_TRUE(equation.m_x.IsSet());
}

TEST(Equation, MissingOrUnsetInputStaysUnsetAtZeroUnlessADefaultFillsIt)
{
    CSimpleVariableValueCollection values;
    values.SetValue(VAR_X, 3.0);

    CProductEqn plain;
    plain.Calculate(&values);
    EXPECT_FALSE(plain.m_k.IsSet());
    // The missing k reads 0, so the result is 3·0 = 0, and only IsSet tells this apart from a real
    // zero.
    EXPECT_EQ(plain.GetValue(), 0.0);

    CDefaultingProductEqn defaulting;
    defaulting.Calculate(&values);
    EXPECT_EQ(defaulting.GetValue(), 30.0);

    // A parent's cell that was never set is no value either: the default fills it.
    CVariableValuePtrCollection parent;
    CGuardedDouble parentX, parentK;
    parentX = 3.0;
    parent.Bind(VAR_X, &parentX);
    // Bound but never assigned, so the provider knows the identifier without having a value for
    // it.
    parent.Bind(VAR_K, &parentK);
    CDefaultingProductEqn fromUnsetCell;
    fromUnsetCell.Calculate(&parent);
    EXPECT_EQ(fromUnsetCell.GetValue(), 30.0);
    CProductEqn plainFromUnsetCell;
    plainFromUnsetCell.Calculate(&parent);
    EXPECT_FALSE(plainFromUnsetCell.m_k.IsSet());

    CDefaultingProductEqn withoutProvider;
    // Without a provider x has no source and reads 0, which makes the product 0 whatever k is.
    withoutProvider.Calculate(nullptr);
    EXPECT_FALSE(withoutProvider.m_x.IsSet());
    EXPECT_EQ(withoutProvider.GetValue(), 0.0);

    int calls = 0;
    // k is missing and this equation has no default for it, so the setter must not be called at
    // all.
    EXPECT_FALSE(plain.GetInput(VAR_K, [&calls](double) { ++calls; }, &values));
    EXPECT_EQ(calls, 0);
}

TEST(Equation, SubEquationsWorkInTheParentsOwnVariables)
{
    CSimpleVariableValueCollection values;
    values.SetValue(VAR_X, 3.0);
    values.SetValue(VAR_K, 4.0);
    CCompositeEqn composite;
    composite.Calculate(&values);

    EXPECT_EQ(composite.m_y, 12.0) << "the product published into the parent's bound cell";
    EXPECT_EQ(composite.GetValue(), 2 * 12.0 + 9.0);
    ASSERT_NE(composite.GetVariables().FindCell(VAR_SQUARE), nullptr);
    EXPECT_EQ(*composite.GetVariables().FindCell(VAR_SQUARE), 9.0) << "an unbound result gets a cell of its own";
    // The parent asked for the product twice, yet it computed once.
    EXPECT_EQ(composite.m_product->m_computeCount, 1);
}

TEST(Equation, SubEquationsPublishFirstSoTheParentsOwnValueIsKept)
{
    CSimpleVariableValueCollection values;
    values.SetValue(VAR_X, 3.0);
    values.SetValue(VAR_K, 4.0);
    CCompositeEqn composite;
    composite.Calculate(&values);

    EXPECT_EQ(values.GetValue(VAR_Y), 12.0);
    // The square publishes 9 first and the parent's -1 then replaces it. In the opposite order the
    // 9 would remain.
    EXPECT_EQ(values.GetValue(VAR_SQUARE), -1.0);
    EXPECT_EQ(values.GetValue(VAR_TOTAL), 33.0);
}

TEST(Equation, ListsEachSubEquationOnceAndShowsNotesInCallOrder)
{
    CSimpleVariableValueCollection values;
    CCompositeEqn composite;
    // No values are given: the lists depend on the calls made in Compute, not on the numbers.
    composite.Calculate(&values);

    const auto& subs = composite.GetSubEquations();
    ASSERT_EQ(subs.GetSize(), 2);
    EXPECT_EQ(subs[0], composite.m_product);
    EXPECT_EQ(subs[1], composite.m_square);

    const auto& shown = composite.GetDisplayedItems();
    ASSERT_EQ(shown.GetSize(), 3) << "an empty note adds nothing; a repeated note is added again";
    EXPECT_EQ(shown[0]->GetFormulaText(), "Product of x and k:");
    EXPECT_EQ(shown[0]->GetId(), -1);
    EXPECT_EQ(shown[1], composite.m_product);
    EXPECT_EQ(shown[2]->GetFormulaText(), "Product of x and k:");
    EXPECT_NE(shown[2], shown[0]);
}

TEST(Equation, NullSubEquationIsIgnored)
{
    CProductEqn equation;
    // Called outside Compute and without any provider; null must leave both lists empty, and its
    // value reads 0.
    equation.CalculateSubEquation(nullptr, true);
    EXPECT_EQ(equation.GetSubEquationValue(nullptr), 0.0);
    EXPECT_EQ(equation.GetSubEquations().GetSize(), 0);
    EXPECT_EQ(equation.GetDisplayedItems().GetSize(), 0);
}

TEST(Equation, DeletesItsOwnSubEquationsOnceEvenWhenDisplayed)
{
    CCountedEqn::s_destroyed = 0;
    {
        CSimpleVariableValueCollection values;
        CCompositeEqn composite;
        composite.Calculate(&values);
    }
    // The composite, the product and the square. The notes are not counted, as they do not derive
    // from the counting class.
    EXPECT_EQ(CCountedEqn::s_destroyed, 3);
}

TEST(Equation, MakesOnlyTheSubEquationsItUsesAndDeletesThem)
{
    // With x = 3 the product is taken, 3·4 = 12; with x = -3 the square is, giving 9.
    for (const double x : {3.0, -3.0}) {
        SCOPED_TRACE(x);
        CSimpleVariableValueCollection values;
        values.SetValue(VAR_X, x);
        values.SetValue(VAR_K, 4.0);
        CCountedEqn::s_destroyed = 0;
        {
            CBranchEqn branch;
            branch.Calculate(&values);
            EXPECT_EQ(branch.GetValue(), x > 0.0 ? 12.0 : 9.0) << "the sub-equation calculated is the one read";
            ASSERT_EQ(branch.GetDisplayedItems().GetSize(), 1);
            EXPECT_EQ(branch.GetDisplayedItems()[0]->GetId(), x > 0.0 ? 100 : 101);
        }
        EXPECT_EQ(CCountedEqn::s_destroyed, 2) << "the equation and the one sub-equation it made";
    }
}

TEST(Equation, CellsStayInTheirDeclaredOrder)
{
    CCompositeEqn composite;
    // Cells are numbered from 0 as listed in DeclareCells: total, y, x, k, own. So x is cell 2 and
    // m_own is cell 4, and an index outside 0 to 4 throws.
    composite.m_x = 3.0;
    composite.m_own = 5.0;
    ASSERT_EQ(composite.GetCellCount(), 5);
    EXPECT_EQ(composite.GetCell(2), 3.0);
    EXPECT_EQ(composite.GetCell(4), 5.0);
    EXPECT_THROW(composite.GetCell(5), CInvalidArgException);
    EXPECT_THROW(composite.GetCell(-1), CInvalidArgException);
}

TEST(Equation, CheckSetsExactlyOneFlag)
{
    struct Case {
        double capacity, demand;
        bool satisfied;
    };
    // Equal capacity and demand counts as satisfied; the NaN row must set the violated flag and
    // not leave both clear.
    const Case cases[] = {{10.0, 5.0, true}, {5.0, 5.0, true}, {5.0, 10.0, false}, {std::nan(""), 1.0, false}};
    for (const Case& c : cases) {
        CSimpleVariableValueCollection values;
        values.SetValue(20, c.capacity);
        values.SetValue(24, c.demand);
        CCapacityCheckEqn check;
        // Before calculating, neither flag is set, so an unchecked equation does not look like a
        // passed or a failed one.
        EXPECT_FALSE(check.IsSatisfied() || check.IsViolated());
        check.Calculate(&values);
        EXPECT_EQ(check.IsSatisfied(), c.satisfied) << c.capacity << " vs " << c.demand;
        EXPECT_EQ(check.IsViolated(), !c.satisfied) << c.capacity << " vs " << c.demand;
    }
}

TEST(Equation, DeferredLinesAreWordedWhenAskedForFromTheValuesGiven)
{
    CSimpleVariableValueCollection values;
    values.SetValue(VAR_X, 3.0);
    values.SetValue(VAR_K, 4.0);
    CDeferredLineEqn equation;
    equation.Calculate(&values);
    EXPECT_EQ(equation.m_worded, 0) << "nothing is worded while calculating";

    // The captured 3·4 = 12 must appear in the line, not this 99.
    equation.m_y = 99.0; // a cell changed later does not change the line
    EXPECT_EQ(equation.GetFormulaText(), "y = 12");
    ASSERT_EQ(equation.GetDisplayedItems().GetSize(), 1);
    EXPECT_EQ(equation.GetDisplayedItems()[0]->GetFormulaText(), "12 > 10, so it counts");
    EXPECT_EQ(equation.GetFormulaText(), "y = 12");
    // Two readings of the formula and one of the note; the text is not cached.
    EXPECT_EQ(equation.m_worded, 3) << "worded each time it is asked for";
    // A default-constructed deferred text has nothing to word and must give an empty string.
    EXPECT_EQ(CDeferredText().Text(), "");
}

TEST(SimpleNoteEquation, CarriesItsLineAsFormulaText)
{
    const CSimpleNoteEquation note("12 inch minimum controls");
    EXPECT_EQ(note.GetFormulaText(), "12 inch minimum controls");
    EXPECT_EQ(note.GetId(), -1);
    EXPECT_EQ(note.GetTitle(), "");
    EXPECT_TRUE(note.FitsOnOneLine());
    // A note is never calculated here, so its value is still the one an equation has before
    // calculation.
    EXPECT_EQ(note.GetValue(), DBL_MAX);
    // The identifier is an optional second argument; left out, it is -1.
    EXPECT_EQ(CSimpleNoteEquation(" ", 7).GetId(), 7);
}
