/*
 * Checks the 2008 factory over its block, 9000 to 9018, and the single equations behind the
 * checks: deflection, effective stiffness, reinforcement limit and moment magnifier. Equations are
 * calculated one at a time from a recording provider, with expected values worked by hand. The
 * magnifier test also covers the loads at which its formula stops having a meaning.
 */
#include "equations/msjc/MSJC08EquationsBase.h"
#include "equations/msjc/tests/MSJC02TestSupport.h"

#include <cmath>

using namespace msjc02test;

namespace {

class MSJC08LibraryTest : public MSJC02EquationTest {};

} // namespace

TEST_F(MSJC08LibraryTest, TheFactoryMakesEveryClassOfItsBlockAndNoOther)
{
    for (int id = 9000; id <= 9018; ++id) {
        const std::unique_ptr<CEquation> equation = Create08(id);
        ASSERT_NE(equation, nullptr) << id;
        EXPECT_EQ(equation->GetId(), id);
        EXPECT_NE(dynamic_cast<CMSJC08EquationsBase*>(equation.get()), nullptr) << id;
        // Unlike the 2005 block, this one holds no long formula.
        EXPECT_FALSE(equation->IsLongFormula()) << id;
    }
    // 8999 and 9019 border the block; 8000 is an identifier of the 2005 factory, which this one
    // must refuse.
    for (int id : {8000, 8999, 9019})
        EXPECT_EQ(Create08(id), nullptr) << id;
    EXPECT_FALSE(IsMSJC08EquationId(8999));
    EXPECT_TRUE(IsMSJC08EquationId(9000));
    EXPECT_TRUE(IsMSJC08EquationId(9018));
    EXPECT_FALSE(IsMSJC08EquationId(9019));
    EXPECT_EQ(Create08(9000)->GetTitle(), "Beam Service Deflection");
    EXPECT_EQ(Create08(9012)->GetTitle(), "@EQN_NAME@");
}

TEST_F(MSJC08LibraryTest, DeflectionStiffnessAndReinforcementLimit)
{
    // 5·10000·120²/(48·1,350,000·1000) = 0.01111 in.
    CRecordingProvider beam{{MVAR_MSER, 10000.0}, {MVAR_L, 120.0}, {MVAR_EM, 1350000.0}, {MVAR_IEFF, 1000.0}};
    Calculated08(9000, beam);
    // Tested twice: against the formula for precision, and against a rounded hand value that
    // guards the formula as typed here.
    EXPECT_DOUBLE_EQ(beam.GetValue(MVAR_DELTA_ACTUAL), 5.0 * 10000.0 * 14400.0 / (48.0 * 1350000.0 * 1000.0));
    EXPECT_NEAR(beam.GetValue(MVAR_DELTA_ACTUAL), 0.01111, 5e-6);

    // In 1000, Icr 300, Mcr 5000: Ma 10000 gives 1000·0.125 + 300·0.875 = 387.5; at or below Mcr, In.
    struct IeffCase {
        double ma, ieff;
    };
    // Mcr/Ma = 0.5 cubed is 0.125. At 4,000 the cube would be 1.953 and the formula would give
    // about 1,667, more than the uncracked In, so at or below Mcr the result has to be In itself.
    for (const IeffCase& c : {IeffCase{10000.0, 387.5}, IeffCase{5000.0, 1000.0}, IeffCase{4000.0, 1000.0}}) {
        CRecordingProvider values{{MVAR_IN, 1000.0}, {MVAR_ICR, 300.0}, {MVAR_MCR, 5000.0}, {MVAR_MA, c.ma}};
        Calculated08(9003, values);
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_IEFF), c.ieff) << c.ma;
    }

    // ρmax = 21.48·1500/(2·60000·(21.48 + 60000/1500)) = 0.004367.
    CRecordingProvider wall{{MVAR_N, 21.48}, {MVAR_FY, 60000.0}, {MVAR_FPM, 1500.0}};
    Calculated08(9006, wall);
    EXPECT_NEAR(wall.GetValue(MVAR_RHO_MAX), 21.48 * 1500.0 / (2.0 * 60000.0 * (21.48 + 40.0)), 1e-15);
    EXPECT_NEAR(wall.GetValue(MVAR_RHO_MAX), 0.004367, 5e-7);
}

TEST_F(MSJC08LibraryTest, MomentMagnifierUpToTheBucklingLoad)
{
    // An·f'm·(70r/h)² = 100·1500·(210/105)² = 600,000 lb: Pu 10,000 gives 1/(1 − 1/60) = 60/59.
    struct Case {
        double pu, delta;
    };
    // No axial load must leave the moment as it is, a factor of exactly 1.
    for (const Case& c : {Case{10000.0, 60.0 / 59.0}, Case{0.0, 1.0}}) {
        CRecordingProvider values{{MVAR_PU, c.pu}, {MVAR_AN, 100.0}, {MVAR_FPM, 1500.0}, {MVAR_R, 3.0}, {MVAR_H, 105.0}};
        const std::unique_ptr<CEquation> factor = Calculated08(9007, values);
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_DELTA_MAGNIFIER), c.delta) << c.pu;
        EXPECT_TRUE(factor->IsCalculable());
    }
    EXPECT_NEAR(60.0 / 59.0, 1.01695, 5e-6);
    // 600,000 lb makes the denominator 0, and 700,000 makes it −1/6, a factor of −6. Neither may
    // pass as a result, so the equation reports that it can't be calculated and says why in a row.
    for (double pu : {600000.0, 700000.0}) {
        CRecordingProvider values{{MVAR_PU, pu}, {MVAR_AN, 100.0}, {MVAR_FPM, 1500.0}, {MVAR_R, 3.0}, {MVAR_H, 105.0}};
        const std::unique_ptr<CEquation> factor = Calculated08(9007, values);
        EXPECT_FALSE(factor->IsCalculable()) << pu << ": the member is unstable";
        EXPECT_TRUE(HasRow(ReportRows(*factor), "member unstable under this axial load"));
    }
}
