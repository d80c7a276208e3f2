/*
 * Checks the 2008 check equations for beam deflection, the reinforcement limit of shear walls,
 * combined compression, tension, cracking moment and shear steel. A test calculates one check
 * against a recording provider and reads back the published values, the verdict and the rows.
 * Besides satisfied and violated, a check can be neither, when nothing is compared or when another
 * check it shows decides, so these tests ask both questions. A limit that does not apply is
 * published as 9999999 for the deflection and for the reinforcement ratio.
 */
#include "equations/msjc/tests/MSJC02TestSupport.h"

#include <cmath>

using namespace msjc02test;

namespace {

class MSJC08CheckTest : public MSJC02EquationTest {};

// A lintel: b 8, d 10, dT 12, As 0.4, k 0.3, In 1152, f'm 1500, Es 29,000,000; Mser 10,000
// below Mcr 20,000, so Ieff = In.
CRecordingProvider Lintel(double span, double checked)
{
    // Returns a fresh provider per call, so a test may add or replace values without touching
    // another case. In agrees with the section: 8·12³/12 = 1152.
    return CRecordingProvider{{MVAR_L, span},      {MVAR_D, 10.0},     {MVAR_MSER, 10000.0},    {MVAR_CHECK_BEAM_DEFLECTION, checked},
                              {MVAR_CLAY_UNITS, 0.0}, {MVAR_FPM, 1500.0}, {MVAR_ES, 29000000.0}, {MVAR_B, 8.0},
                              {MVAR_AS, 0.4},       {MVAR_K, 0.3},      {MVAR_IN, 1152.0},       {MVAR_MCR, 20000.0},
                              {MVAR_D_TOTAL, 12.0}};
}

} // namespace

TEST_F(MSJC08CheckTest, BeamDeflectionAgainstSpanOver600UnlessShortOrUnchecked)
{
    // Ma = Mser 10,000 ≤ Mcr: Ieff = In = 1152; δ = 5·10000·L²/(48·1,350,000·1152).
    const double span = 120.0;
    // 120 in is longer than 8·d = 80, so the limit applies: δ is about 0.0096 in against 120/600 =
    // 0.2.
    CRecordingProvider values = Lintel(span, 1.0);
    const std::unique_ptr<CEquation> check = Calculated08(9012, values);
    const double delta = 5.0 * 10000.0 * span * span / (48.0 * 1350000.0 * 1152.0);
    EXPECT_DOUBLE_EQ(values.GetValue(MVAR_DELTA_ACTUAL), delta);
    EXPECT_DOUBLE_EQ(values.GetValue(MVAR_DELTA_ALLOW), span / 600.0);
    EXPECT_EQ(values.GetValue(MVAR_MA), 10000.0);
    EXPECT_TRUE(check->IsSatisfied());

    // A span of exactly 8·d still counts as short. The check passes, and the huge allowable keeps
    // the published value from limiting anything.
    CRecordingProvider shortSpan = Lintel(80.0, 1.0);
    const std::unique_ptr<CEquation> notRequired = Calculated08(9012, shortSpan);
    EXPECT_TRUE(notRequired->IsSatisfied()) << "L = 8·d";
    EXPECT_EQ(notRequired->GetFormulaText(), "Not required to meet limit");
    EXPECT_EQ(shortSpan.GetValue(MVAR_DELTA_ALLOW), 9999999.0);
    EXPECT_TRUE(HasRowContaining(ReportRows(*notRequired), "    \xA7\xA3    8*d = 8*("));

    CRecordingProvider unchecked = Lintel(span, 0.0);
    const std::unique_ptr<CEquation> off = Calculated08(9012, unchecked);
    // With the option off the check must claim neither success nor failure, and the span limit
    // must not appear in the rows.
    EXPECT_FALSE(off->IsSatisfied() || off->IsViolated());
    EXPECT_EQ(off->GetFormulaText(), "Not checked against any limit, per user option");
    EXPECT_FALSE(HasRowContaining(ReportRows(*off), "L/600"));

    // By allowable stresses: Mcr = Sn·2.5·Fbt = 100·2.5·40 = 10,000 = Ma, still uncracked.
    CRecordingProvider byMethod = Lintel(span, 1.0);
    // The helper already supplied Mcr 20,000; the calculation replaces it with its own 10,000. As
    // Ma only equals that, Ieff stays In and the deflection is the same as before.
    byMethod.Give(MVAR_SN, 100.0);
    byMethod.Give(MVAR_FBT_ALLOW, 40.0);
    const std::unique_ptr<CEquation> asd = Calculated08(9010, byMethod);
    EXPECT_EQ(byMethod.GetValue(MVAR_MCR), 10000.0);
    EXPECT_DOUBLE_EQ(byMethod.GetValue(MVAR_DELTA_ACTUAL), delta);
    EXPECT_FALSE(asd->IsSatisfied() || asd->IsViolated()) << "the check it shows decides";
}

TEST_F(MSJC08CheckTest, ReinforcementLimitOfSpecialShearWalls)
{
    // P limit 0.05·1500·100 = 7,500 lb; M/(V·d) = M/(1000·10).
    struct Case {
        double special, p, m;
        bool applies;
    };
    // The limit needs a special wall, P above 7,500 lb and M/(V·d) of at least 1.0. The first row
    // meets the three conditions, and the rows after it fail one at a time: P only equal to the
    // limit, not a special wall, a ratio of 0.9999.
    const Case cases[] = {{1.0, 7600.0, 10000.0, true}, {1.0, 7500.0, 10000.0, false}, {0.0, 7600.0, 10000.0, false},
                          {1.0, 7600.0, 9999.0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.special + c.p + c.m);
        CRecordingProvider values{{MVAR_P, c.p},   {MVAR_FPM, 1500.0}, {MVAR_AN, 100.0}, {MVAR_M, c.m},  {MVAR_V, 1000.0},
                                  {MVAR_D, 10.0},  {MVAR_SPECIAL_SHEAR_WALL, c.special}, {MVAR_AS, 0.2}, {MVAR_AG, 100.0},
                                  {MVAR_CLAY_UNITS, 0.0}, {MVAR_ES, 29000000.0}, {MVAR_FY, 60000.0}};
        const std::unique_ptr<CEquation> check = Calculated08(9013, values);
        EXPECT_TRUE(check->IsSatisfied());
        if (c.applies) {
            // n = 29,000,000/1,350,000; ρ = 0.002.
            const double n = 29000000.0 / 1350000.0;
            // fy/f'm = 40, and the limit comes to about 0.00437, so the ratio of 0.002 passes on
            // its own merit here and not through an exemption.
            EXPECT_NEAR(values.GetValue(MVAR_RHO_MAX), n * 1500.0 / (2.0 * 60000.0 * (n + 40.0)), 1e-15);
        } else {
            EXPECT_EQ(values.GetValue(MVAR_RHO_MAX), 9999999.0);
            EXPECT_EQ(check->GetFormulaText(), "The \xA7r\xBBm\xBB" "a\xBBx check is not required");
        }
        // At exactly 7,500 lb the row must show that P does not exceed the limit.
        if (c.p == 7500.0) {
            EXPECT_TRUE(HasRowContaining(ReportRows(*check), "    <=    0.05*f'"));
        }
    }
}

TEST_F(MSJC08CheckTest, CombinedCompressionWithTheMomentMagnifiedForSlenderness)
{
    // h/r 45/1 ≤ 45: δ = 1; fa = 1000/10 = 100, fb = 2000/20 = 100; φ·Fm = 0.6·0.8·500 = 240.
    CRecordingProvider stocky{{MVAR_H, 45.0}, {MVAR_R, 1.0}, {MVAR_AN, 100.0}, {MVAR_FPM, 500.0}, {MVAR_P, 1000.0},
                              {MVAR_M, 2000.0}, {MVAR_A, 10.0}, {MVAR_SC, 20.0}};
    const std::unique_ptr<CEquation> check = Calculated08(9014, stocky);
    EXPECT_EQ(stocky.GetValue(MVAR_DELTA_MAGNIFIER), 1.0) << "h/r = 45";
    // fa + δ·fb = 100 + 1·100, below the 240 psi allowed.
    EXPECT_EQ(stocky.GetValue(MVAR_FM), 200.0);
    EXPECT_TRUE(check->IsSatisfied());

    // h/r 105/2 above 45: (70·2/105)² = 16/9, An·f'm·16/9 = 88,889 lb: δ = 1/(1 − 1000/88,889).
    CRecordingProvider slender{{MVAR_H, 105.0}, {MVAR_R, 2.0}, {MVAR_AN, 100.0}, {MVAR_FPM, 500.0}, {MVAR_P, 1000.0},
                               {MVAR_M, 2000.0}, {MVAR_A, 10.0}, {MVAR_SC, 20.0}};
    Calculated08(9014, slender);
    // 140/105 is 70·r/h with r = 2. δ comes to about 1.0114, which raises only the bending part,
    // to a sum of about 201.1 psi.
    const double delta = 1.0 / (1.0 - 1000.0 / (100.0 * 500.0 * std::pow(140.0 / 105.0, 2.0)));
    EXPECT_DOUBLE_EQ(slender.GetValue(MVAR_DELTA_MAGNIFIER), delta);
    EXPECT_DOUBLE_EQ(slender.GetValue(MVAR_FM), 100.0 + delta * 2000.0 / 20.0);

    // A is raised along with P so that fa stays at 100 psi and only the buckling load is exceeded.
    // Put into the formula, 1 − 100,000/88,889 = −0.125 gives δ = −8 and a sum of −700 psi, which
    // a plain comparison with the allowable would accept.
    CRecordingProvider unstable{{MVAR_H, 105.0}, {MVAR_R, 2.0}, {MVAR_AN, 100.0}, {MVAR_FPM, 500.0}, {MVAR_P, 100000.0},
                                {MVAR_M, 2000.0}, {MVAR_A, 1000.0}, {MVAR_SC, 20.0}};
    EXPECT_TRUE(Calculated08(9014, unstable)->IsViolated()) << "above the buckling load no magnified moment passes";
}

TEST_F(MSJC08CheckTest, TensionCrackingAndShearSteelChecks)
{
    CRecordingProvider noTension{{MVAR_T_TENSION, 0.0}};
    EXPECT_TRUE(Calculated08(9016, noTension)->IsSatisfied());
    CRecordingProvider tension{{MVAR_T_TENSION, 1.0}};
    EXPECT_TRUE(Calculated08(9016, tension)->IsViolated());

    // (1.0·13333 − 10000)/10000 = 0.3333: not above, so the 1.3·Mcr check (Sn 10, fr 2: 26) runs.
    CRecordingProvider atExemption{{MVAR_MU, 10000.0}, {MVAR_PHI_REINFORCED, 1.0}, {MVAR_MN, 13333.0}, {MVAR_SN, 10.0}, {MVAR_FR, 2.0}};
    const std::unique_ptr<CEquation> cracking = Calculated08(9017, atExemption);
    // 1.3·10·2 = 26; this limit is published only because the reserve of 0.3333 does not earn the
    // exemption.
    EXPECT_EQ(atExemption.GetValue(MVAR_MCR_LIMIT), 26.0);
    EXPECT_TRUE(HasRowContaining(ReportRows(*cracking), "    \xA7\xA3    0.3333"));
    EXPECT_FALSE(cracking->IsSatisfied() || cracking->IsViolated()) << "the 1.3·Mcr check it shows decides";
    // One unit more of Mn gives 0.3334, just above the threshold. Sn and fr are left out, which
    // shows that the exempt path does without them, and the limit is published as 0.
    CRecordingProvider exempt{{MVAR_MU, 10000.0}, {MVAR_PHI_REINFORCED, 1.0}, {MVAR_MN, 13334.0}};
    const std::unique_ptr<CEquation> notRequired = Calculated08(9017, exempt);
    EXPECT_TRUE(notRequired->IsSatisfied());
    EXPECT_EQ(exempt.GetValue(MVAR_MCR_LIMIT), 0.0);
    // With Mu = 0 the reserve can't be formed by division, yet no moment must count as exempt.
    CRecordingProvider noMoment{{MVAR_MU, 0.0}, {MVAR_PHI_REINFORCED, 0.9}, {MVAR_MN, 100.0}};
    EXPECT_TRUE(Calculated08(9017, noMoment)->IsSatisfied());

    // The vertical steel is written as a product with 1.0/3.0 and not as 0.01, since the two could
    // differ in the last bit and the case stands exactly on the limit.
    CRecordingProvider steel{{MVAR_AS_VERT_PER_LENGTH, 0.03 * (1.0 / 3.0)}, {MVAR_AS_HORZ_PER_LENGTH, 0.03}};
    const std::unique_ptr<CEquation> ratio = Calculated08(9018, steel);
    EXPECT_TRUE(ratio->IsSatisfied()) << "a third exactly";
    EXPECT_DOUBLE_EQ(steel.GetValue(MVAR_AS_VERT_REQUIRED_PER_LENGTH), 0.01);
    // The same provider is used again with only the vertical steel replaced: 0.0099 is below the
    // required 0.01.
    steel.Give(MVAR_AS_VERT_PER_LENGTH, 0.0099);
    EXPECT_TRUE(Calculated08(9018, steel)->IsViolated());
}
