/*
 * Checks how a formula template and its operands become the line of text shown for an equation.
 * FormatOperand turns a number into text, with or without a unit; FillFormula puts such texts at
 * the %s markers; GetSymbolicFormula keeps the part ahead of the values. The last test runs the
 * whole path, from a value store through Calculate to GetFormulaText.
 */
#include "framework/equations/FormulaText.h"
#include "framework/equations/SimpleVariableValueCollection.h"
#include "framework/tests/equations/TestEquations.h"
#include "framework/units/Quantity.h"
#include "framework/units/UnitTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

using namespace testeqn;

namespace {

// A \x escape takes in every hex digit that follows it, so the literals are split before a, f and
// 2.
const char kKaFormula[] = "K\xBB" "a=tan2(45\xB0-{\xA7" "f\xF7" "2}) = tan\xB2 [45\xB0-{(%s)\xF7" "2}] = %s";

// Joins the expected line by plain concatenation, independent of FillFormula. Its wording must
// match both kKaFormula and the template in CRankineKaEqn.
CString KaLine(const char* phi, const char* ka)
{
    return CString("K\xBB" "a=tan2(45\xB0-{\xA7" "f\xF7" "2}) = tan\xB2 [45\xB0-{(") + phi + ")\xF7" "2}] = " + ka;
}

} // namespace

TEST(FormulaText, OperandsThatAreNotFiniteShowAsInf)
{
    const double notFinite[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                                std::nan("")};
    for (double value : notFinite) {
        EXPECT_EQ(FormatOperand(value), "INF");
        EXPECT_EQ(FormatOperand(value, kPsf), "INF");
    }
    EXPECT_EQ(FormatOperand(0.9), "0.90");
    EXPECT_EQ(FormatOperand(1.0 / 3.0), "0.3333");
    // 2.77777777 x 144 = 399.99999888, which has to come out rounded.
    EXPECT_EQ(FormatOperand(2.77777777, kPsf), "400.0 psf");
}

TEST(FormulaText, PhysicalOperandsShowInTheQuantitysChosenUnit)
{
    CQuantity pressure("Soil Pressure", QK_PRESSURE, 1); // psf
    EXPECT_EQ(FormatOperand(400.0 / 144.0, pressure), "400 psf");
    pressure.SetUnit(5); // kPa: 1 kPa = 1000 / 6894.757 psi
    // 400 / 144 = 2.7778 psi, times 6.894757 kPa per psi = 19.15.
    EXPECT_EQ(FormatOperand(400.0 / 144.0, pressure), "19.15 kPa");
}

TEST(FormulaText, FillsTheMarkersInOrder)
{
    EXPECT_EQ(FillFormula(kKaFormula, {"30.0", "0.3333"}), KaLine("30.0", "0.3333"));
    EXPECT_EQ(FillFormula("50%% of (%s) = %s", {"8 in", "4 in"}), "50% of (8 in) = 4 in");
    EXPECT_EQ(FillFormula("Compression controls", {}), "Compression controls");
    // %% yields one percent sign and uses up no operand, so 1 and 2 go to the outer markers;
    // below, a lone % at the end stays as it is.
    EXPECT_EQ(FillFormula("%s%%%s", {"1", "2"}), "1%2");
    EXPECT_EQ(FillFormula("ratio (%s) in %", {"0.5"}), "ratio (0.5) in %");
}

TEST(FormulaText, OperandsThatDoNotMatchTheMarkersAreRefused)
{
    EXPECT_THROW(FillFormula(kKaFormula, {"30.0"}), std::invalid_argument);
    EXPECT_THROW(FillFormula(kKaFormula, {"30.0", "0.3333", "1"}), std::invalid_argument);
    // %d does not count as a marker, which leaves one %s for two operands.
    EXPECT_THROW(FillFormula("(%d) = %s", {"1", "2"}), std::invalid_argument);
}

TEST(FormulaText, SymbolicFormulaIsTheTemplateUpToItsFirstEquals)
{
    // The template holds two equals signs; the first one cuts, and the blank before it goes too. A
    // text without one comes back whole.
    EXPECT_EQ(GetSymbolicFormula(kKaFormula), "K\xBB" "a=tan2(45\xB0-{\xA7" "f\xF7" "2})");
    EXPECT_EQ(GetSymbolicFormula("Note:  M\xBBu at the critical section"), "Note:  M\xBBu at the critical section");
}

// Ka = tan²(45° - φ/2): 1/3 for φ = 30°, 1 for φ = 0; the line shows the values the result
// came from, zeros before the calculation.
TEST(FormulaText, EquationLineShowsTheValuesOfItsCells)
{
    struct Case {
        double phi;
        const char* phiText;
        const char* kaText;
    };
    const Case cases[] = {{std::numbers::pi / 6, "30.0 \xB0", "0.3333"}, {0.0, "0.0 \xB0", "1.0"}};
    for (const Case& c : cases) {
        CSimpleVariableValueCollection values;
        values.SetValue(VAR_PHI, c.phi);
        CRankineKaEqn equation;
        equation.Calculate(&values);
        EXPECT_EQ(equation.GetFormulaText(), KaLine(c.phiText, c.kaText));
    }
    // Without Calculate the line shows Ka as 0.0, which tells it apart from a calculated zero
    // angle, where Ka is 1.0.
    EXPECT_EQ(CRankineKaEqn().GetFormulaText(), KaLine("0.0 \xB0", "0.0"));
}
