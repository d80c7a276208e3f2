/*
 * Checks the unreinforced masonry equations, 7013 and 7014 and 7087 to 7092, against numbers
 * worked by hand. A test fills a recording provider, calculates one equation by identifier, then
 * reads the written values from the provider and the verdict and report rows from the equation.
 * Many inputs sit exactly on a limit, so a changed comparison or a lost clamp shows up.
 */
#include "equations/msjc/tests/MSJC02TestSupport.h"

#include <cmath>

using namespace msjc02test;

namespace {

class MSJC02UnreinforcedTest : public MSJC02EquationTest {};

} // namespace

TEST_F(MSJC02UnreinforcedTest, AllowableAxialStressByEqn212UpToSlenderness99ThenBy213)
{
    // 2-12: 0.25·f'm·(1 − (h/140r)²); 2-13: 0.25·f'm·(70r/h)².
    CRecordingProvider low{{MVAR_FPM, 1500.0}, {MVAR_H, 120.0}, {MVAR_R, 2.2}};
    // 120/(140·2.2) = 0.3896, squared 0.1518, so 375·0.8482 = 318.08 psi.
    EXPECT_NEAR(Calculated(7013, low)->GetValue(), 318.08, 0.005);
    struct Case {
        double h;
        int chosen;
        double fa;
    };
    const double r = 2.0;
    // With r = 2 the heights give h/r = 99 and 99.01, the last slenderness of one formula and the
    // first of the other. At 99 both formulas give about 187.48 psi and differ by only 2e-6 psi,
    // so the 1e-9 tolerance and the identifier check below are what tell the branches apart.
    const Case cases[] = {{198.0, 7013, 0.25 * 1500.0 * (1.0 - std::pow(198.0 / (140.0 * r), 2.0))},
                          {198.02, 7014, 0.25 * 1500.0 * std::pow(70.0 * r / 198.02, 2.0)}};
    for (const Case& c : cases) {
        CRecordingProvider values{{MVAR_H, c.h}, {MVAR_R, r}, {MVAR_P, 0.0}, {MVAR_A, 100.0},
                                  {MVAR_M, 100.0}, {MVAR_SC, 10.0}, {MVAR_FPM, 1500.0}};
        const std::unique_ptr<CEquation> check = Calculated(7088, values);
        EXPECT_NEAR(values.GetValue(MVAR_FA_ALLOW), c.fa, 1e-9) << c.h;
        int shownFa = 0;
        // Both formulas are looked for among the displayed items, so showing the rejected one next
        // to the chosen one fails as well.
        for (int i = 0; i < check->GetDisplayedItems().GetSize(); ++i) {
            const int id = check->GetDisplayedItems()[i]->GetId();
            if (id == 7013 || id == 7014) {
                EXPECT_EQ(id, c.chosen);
                ++shownFa;
            }
        }
        EXPECT_EQ(shownFa, 1) << "only the chosen Fa";
    }
}

TEST_F(MSJC02UnreinforcedTest, UnityOfExactlyOnePasses)
{
    // fa = 0; fb = 5000/10 = 500 = Fb = 1500/3.
    CRecordingProvider values{{MVAR_H, 120.0}, {MVAR_R, 2.2}, {MVAR_P, 0.0}, {MVAR_A, 100.0},
                              {MVAR_M, 5000.0}, {MVAR_SC, 10.0}, {MVAR_FPM, 1500.0}};
    const std::unique_ptr<CEquation> check = Calculated(7088, values);
    // Compared without a tolerance: 0/318.1 + 500/500 is exactly 1.0 in floating point, and the
    // limit itself must pass.
    EXPECT_EQ(values.GetValue(MVAR_UNITY_SUM), 1.0);
    EXPECT_TRUE(check->IsSatisfied());
    // The literals are split after a hex escape because the escape would otherwise swallow a
    // following a or b as another hex digit.
    EXPECT_EQ(check->GetFormulaText(), "{f\xBB" "a\xF7" "F\xBB" "a}+{f\xBB" "b\xF7" "F\xBB" "b} = "
                                       "{(0 psi)\xF7(318.1 psi)}+{(500 psi)\xF7(500 psi)} = 1.0    \xA7\xA3    1");
    // Pins the order of writes: the allowable axial stress is the last value published.
    EXPECT_EQ(values.GetWrittenIds().back(), MVAR_FA_ALLOW);
}

TEST_F(MSJC02UnreinforcedTest, BucklingTakesANegativePeAsZero)
{
    // 1 − 0.577·5/2 < 0.
    CRecordingProvider values{{MVAR_P, 1.0}, {MVAR_I, 100.0}, {MVAR_H, 120.0}, {MVAR_E, 5.0},
                              {MVAR_R, 2.0}, {MVAR_CLAY_UNITS, 0.0}, {MVAR_FPM, 1500.0}};
    const std::unique_ptr<CEquation> check = Calculated(7087, values);
    // 1 − 1.4425 = −0.4425 would make Pe negative; it is published as 0, and then even 1 lb of
    // load is too much.
    EXPECT_EQ(values.GetValue(MVAR_PE), 0.0);
    EXPECT_TRUE(check->IsViolated());
    EXPECT_EQ(ReportRows(*check)[1], "     negative value, take P\xBB" "e as zero");
    // Concentric: Pe = 3.14159²·1,350,000·100/120², P ≤ Pe/4.
    const double pe = 3.14159 * 3.14159 * 1350000.0 * 100.0 / (120.0 * 120.0);
    // P is exactly a quarter of Pe, the limit itself. The expected Pe, about 92,527 lb, uses
    // 3.14159 as the equation does; a fuller π would shift it by some 0.16 lb, far outside the
    // 1e-6 tolerance.
    CRecordingProvider concentric{{MVAR_P, pe / 4.0}, {MVAR_I, 100.0}, {MVAR_H, 120.0}, {MVAR_R, 2.0}, {MVAR_FPM, 1500.0}};
    EXPECT_TRUE(Calculated(7087, concentric)->IsSatisfied()) << "no eccentricity given is a concentric load";
    EXPECT_NEAR(concentric.GetValue(MVAR_PE), pe, 1e-6);
}

TEST_F(MSJC02UnreinforcedTest, FlexuralTensionOfANetCompression)
{
    // M/St = 100/10 = 10 psi, P/A = 1000/50 = 20 psi: ft = −10 psi.
    CRecordingProvider values{{MVAR_FBT_ALLOW, 20.0}, {MVAR_M, 100.0}, {MVAR_ST, 10.0}, {MVAR_P, 1000.0}, {MVAR_A, 50.0}};
    const std::unique_ptr<CEquation> outOfPlane = Calculated(7089, values);
    EXPECT_TRUE(outOfPlane->IsSatisfied());
    // The −10 psi is published as 0 under both identifiers, unlike 7090 below.
    EXPECT_EQ(values.GetValue(MVAR_FBT), 0.0);
    EXPECT_EQ(values.GetValue(MVAR_FT), 0.0);
    EXPECT_EQ(ReportRows(*outOfPlane)[1], "   Negative value indicates compression.....set f\xBBt=0");
    CRecordingProvider wall{{MVAR_M, 100.0}, {MVAR_ST, 10.0}, {MVAR_P, 1000.0}, {MVAR_A, 50.0}};
    const std::unique_ptr<CEquation> inPlane = Calculated(7090, wall);
    EXPECT_TRUE(inPlane->IsSatisfied());
    // Passes because −10 is below the allowable of 0; a net tension of 1000/10 − 20 = 80 psi then
    // fails.
    EXPECT_EQ(wall.GetValue(MVAR_FBT), -10.0) << "the shear wall keeps the sign";
    EXPECT_EQ(wall.GetValue(MVAR_FBT_ALLOW), 0.0);
    CRecordingProvider tension{{MVAR_M, 1000.0}, {MVAR_ST, 10.0}, {MVAR_P, 1000.0}, {MVAR_A, 50.0}};
    EXPECT_TRUE(Calculated(7090, tension)->IsViolated());
}

TEST_F(MSJC02UnreinforcedTest, NoAxialTension)
{
    CRecordingProvider none{{MVAR_T_TENSION, 0.0}};
    EXPECT_TRUE(Calculated(7091, none)->IsSatisfied());
    // A pass publishes 1e-07 as the allowed tension, a failure publishes 0.
    EXPECT_EQ(none.GetValue(MVAR_AXIAL_TENSION_ALLOWED), 1e-07);
    CRecordingProvider some{{MVAR_T_TENSION, 10.0}};
    EXPECT_TRUE(Calculated(7091, some)->IsViolated());
    EXPECT_EQ(some.GetValue(MVAR_AXIAL_TENSION_ALLOWED), 0.0);
    CRecordingProvider missing;
    EXPECT_TRUE(Calculated(7091, missing)->IsViolated()) << "an unknown tension is not taken as none";
}

TEST_F(MSJC02UnreinforcedTest, InPlaneShearByBondAndGrouting)
{
    // fv = 1.5·V/An; Fv the least of 1.5·√1500 = 58.09, 120 and v + 0.45·Nv/An.
    struct Case {
        double runningBond, grouted, openEnds, fv;
        bool limitNote;
    };
    // Nv is 0, so the third limit is v alone. Full grouting in running bond leaves 58.09 psi as
    // the least; the other rows are governed by v, which is 37 or 15 psi depending on bond,
    // grouting and open ends.
    const Case cases[] = {{1.0, 1.0, 0.0, 1.5 * std::sqrt(1500.0), false},
                          {1.0, 0.0, 0.0, 37.0, false},
                          {0.0, 1.0, 0.0, 15.0, true},
                          {0.0, 1.0, 1.0, 37.0, false}};
    for (const Case& c : cases) {
        // Packs the three flags into one number, so the cases trace as 3, 1, 2 and 6.
        SCOPED_TRACE(c.runningBond + 2 * c.grouted + 4 * c.openEnds);
        CRecordingProvider values{{MVAR_FPM, 1500.0},          {MVAR_NV, 0.0},          {MVAR_AN, 100.0},
                                  {MVAR_RUNNING_BOND, c.runningBond}, {MVAR_SOLIDLY_GROUTED, c.grouted},
                                  {MVAR_OPEN_END_UNITS, c.openEnds},  {MVAR_V, 1000.0}};
        const std::unique_ptr<CEquation> check = Calculated(7092, values);
        EXPECT_NEAR(values.GetValue(MVAR_FV_ALLOW), c.fv, 1e-12);
        // fv = 1.5·1000/100 = 15 psi, so the third case passes exactly at its limit.
        EXPECT_EQ(check->IsSatisfied(), 15.0 <= c.fv) << "fv = 15 psi";
        const std::vector<CString> rows = ReportRows(*check);
        const bool noted = std::find(rows.begin(), rows.end(),
                                     "F\xBBv limited to 15 psi (other than running bond, other than grouted open end units)") !=
                           rows.end();
        EXPECT_EQ(noted, c.limitNote);
    }
}
