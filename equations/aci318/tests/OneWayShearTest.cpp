/*
 * Checks one-way shear equations of ACI 318-14 and 318-19, with some minimum steel, wall width and
 * steel grade rules, against hand-worked numbers. The tests fill a CRecordingProvider with inputs
 * under VAR_ ids, calculate an equation made by number or as an object, then read back the written
 * values, the report rows and the pass or fail state. Inputs are in lb, in and psi, while strip
 * forces print in k/ft, which is lb/in times 12/1000. Ids 4169 and 4170 follow ACI 318-19 when a
 * CACI19ModeGuard(true) is alive, so the guard must be declared before the calculation.
 */
#include "equations/aci318/aci318_19/ACI19EquationFactory.h"
#include "equations/aci318/aci318_19/OneWayShearEqns_ACI19.h"
#include "equations/aci318/aci318_19/ReinforcementEqns_ACI19.h"
#include "equations/aci318/tests/ACI14TestSupport.h"

#include <cmath>
#include <limits>

using namespace aci318test;

namespace {

using TWrite = CRecordingProvider::TWrite;

// Neither fixture adds anything to its base; the two names only sort the tests into separate
// suites. This one covers equations reached through the general ids such as 4170, the next one the
// ACI 318-19 classes on their own.
class OneWayShearTest : public ACI318EquationTest {};
class OneWayShearACI19Test : public ACI318EquationTest {};

// A strip per inch: d in 4000 psi concrete, ρw 0.005, no axial load, 12 in thick.
CRecordingProvider Strip(double d, double footing, double vu)
{
    // d enters the concrete term and h the area of the axial term (Ag = 12 in²/in), so a test may
    // raise d to 20 in and leave h at 12 in. The flags are doubles, 0.0 or 1.0, like the other
    // provider values.
    return CRecordingProvider{{VAR_VU_PER_LENGTH, vu}, {VAR_UNREINFORCED, 0.0}, {VAR_FC, 4000.0}, {VAR_D, d},
                              {VAR_H, 12.0}, {VAR_SM, 24.0}, {VAR_NU_PER_LENGTH, 0.0}, {VAR_RHO, 0.005},
                              {VAR_FOOTING_SECTION, footing}};
}

} // namespace

TEST_F(OneWayShearTest, AStripByACI318_14)
{
    // 22.5.5.1 per length: Vc = 2λ√f'c·d = 2·√4000·10 = 1,264.91 lb/in (15.18 k/ft);
    // φVn = 0.75·Vc = 948.68 lb/in (11.38 k/ft). It passes at Vu = φVn.
    const double phiVn = 0.75 * 2.0 * kRootFc * 10.0;
    // Ties the formula to the hand-worked figure first, so a wrong kRootFc shows up here and not
    // as a puzzling mismatch in the equation.
    EXPECT_NEAR(phiVn, 948.68, 0.005);
    CRecordingProvider values = Strip(10.0, 0.0, phiVn);
    const std::unique_ptr<CEquation> check = Calculated(4170, values);
    // The literals are split after some escapes because a hex escape takes in every hex digit that
    // follows: "\xBBc" would be read as one oversized character, while "\xBB" "c" stays two. Keep
    // the splits before a to f and before digits when editing expected text.
    EXPECT_EQ(ReportRows(*check), Texts({
        "\xA7l = 1.0",
        "V\xBB" "c~p~l=2*\xA7l*\xA5" "F'\xBB" "c*d = 2*(1.0)*\xA5(4000 psi)*(10 in) = 15.18 k/ft",
        "\xA7" "fV\xBBn~p~l=\xA7" "f~v*V\xBB" "c~p~l = (0.750)*(15.18 k/ft) = 11.38 k/ft",
        "\xA7" "fV\xBBn~p~l = 11.38 k/ft    \xA7\xB3    V\xBBu~p~l = 11.38 k/ft",
    }));
    // Pins the order and the number of writes: the φ factors and λ come first because Vc and φVn
    // are built from them, and φVn is expected twice in a row.
    EXPECT_EQ(values.GetWrittenIds(), (std::vector<int>{VAR_PHI_M, VAR_PHI_V, VAR_PHI_T, VAR_PHI_B, VAR_PHI_U, VAR_LAMBDA,
                                                         VAR_VC_PER_LENGTH, VAR_PHI_VN_PER_LENGTH, VAR_PHI_VN_PER_LENGTH}));
    EXPECT_NEAR(values.GetValue(VAR_VC_PER_LENGTH), 1264.91, 0.005);
    // The comparison of φVn with Vu sits in the second displayed item, so the verdict is read
    // there. The outer equation has no formula text of its own, as the empty string below shows.
    EXPECT_TRUE(check->GetDisplayedItems()[1]->IsSatisfied());
    EXPECT_EQ(check->GetFormulaText(), "");

    // One part in a billion above the capacity must fail. Both sides still print as 11.38 k/ft, so
    // the sign has to come from the unrounded values.
    CRecordingProvider over = Strip(10.0, 0.0, phiVn * (1.0 + 1e-9));
    const std::unique_ptr<CEquation> failed = Calculated(4170, over);
    EXPECT_TRUE(failed->GetDisplayedItems()[1]->IsViolated());
    EXPECT_EQ(ReportRows(*failed).back(), "\xA7" "fV\xBBn~p~l = 11.38 k/ft    <    V\xBBu~p~l = 11.38 k/ft");
}

TEST_F(OneWayShearTest, RootFcIsLimitedTo100Psi)
{
    // 22.5.3.1: f'c 12,000 psi takes √f'c = 100: Vc = 2·100·10 = 2,000 lb/in.
    ExpectShearRootFcLimited(CreateACI14Equation, 4055,
                             Texts({"\xA5" "F'\xBB" "c is limited to 100 psi per 22.5.3.1 (F'\xBB" "c taken as 10000 psi)",
                                    "V\xBB" "c~p~l=2*\xA7l*\xA5" "F'\xBB" "c*d = 2*(1.0)*\xA5(10000 psi)*(10 in) = 24 k/ft"}));
}

TEST_F(OneWayShearTest, AnUnreinforcedStripTakesThePlainConcreteShear)
{
    // 14.5.5.1, f'c 3000 psi, cast on soil: φVn = 0.6·(4/3)·√3000·10 = 438.18 lb/in.
    CRecordingProvider values{{VAR_VU_PER_LENGTH, 400.0}, {VAR_UNREINFORCED, 1.0}, {VAR_FC, 3000.0}, {VAR_H, 12.0},
                              {VAR_SM, 24.0}, {VAR_CAST_AGAINST_SOIL, 1.0}};
    // The depth in the expected 438.18 lb/in is 10 in although h is 12 in: concrete cast against
    // soil counts 2 in less. The demand of 400 lb/in lies below it, so the check passes.
    const std::unique_ptr<CEquation> check = Calculated(4170, values);
    const std::vector<CString> rows = ReportRows(*check);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[1], "Unreinforced, use plain concrete provisions:  ACI 14.5.5");
    EXPECT_EQ(values.GetWrittenIds().back(), VAR_PHI_VN_PER_LENGTH);
    EXPECT_NEAR(values.GetValue(VAR_PHI_VN_PER_LENGTH), 438.18, 0.005);
    EXPECT_TRUE(check->GetDisplayedItems()[1]->IsSatisfied());
    EXPECT_TRUE(check->IsCalculable()) << "d, ρw and the footing flag are not asked for";
}

TEST_F(OneWayShearTest, InACI19ModeVcIsCaseCWithTheSizeEffect)
{
    // ACI 318-19 Table 22.5.5.1(c) per inch, ρw 0.005, Nu 0: Vc = 8λsλ·ρw^(1/3)·√f'c·d with
    // λs = √(2/(1 + d/10)) ≤ 1 (22.5.5.1.3), 1.0 for footings (13.2.6.2).
    const CACI19ModeGuard mode(true);
    const double rhoRoot = std::cbrt(0.005);
    struct Case {
        double d;
        double footing;
        double lambdaS;
        double vc;
    };
    // d 10 in gives λs = √(2/2) = 1.0, the largest depth without a reduction. d 20 in gives √(2/3)
    // = 0.816, and the footing flag lifts the same strip back to 1.0, so Vc goes from 1,412.84 to
    // 1,730.37 lb/in.
    const Case cases[] = {
        {10.0, 0.0, 1.0, 865.19},
        {20.0, 0.0, std::sqrt(2.0 / 3.0), 1412.84},
        {20.0, 1.0, 1.0, 1730.37},
    };
    for (const Case& c : cases) {
        // Checks the table entry against the formula, so a mistyped expected value is told apart
        // from a wrong equation.
        EXPECT_NEAR(8.0 * c.lambdaS * rhoRoot * kRootFc * c.d, c.vc, 0.005);
        CRecordingProvider values = Strip(c.d, c.footing, 100.0);
        const std::unique_ptr<CEquation> capacity = Calculated(4169, values);
        EXPECT_NEAR(values.GetValue(VAR_VC_PER_LENGTH), c.vc, 0.005) << c.d << " " << c.footing;
        EXPECT_NEAR(values.GetValue(VAR_PHI_VN_PER_LENGTH), 0.75 * c.vc, 0.005);
        EXPECT_EQ(values.GetWrittenIds().back(), VAR_PHI_VN_PER_LENGTH) << "its own 177 last";
        EXPECT_TRUE(capacity->IsCalculable());
    }

    // Id 4169 stops at φVn and prints no comparison with Vu, unlike 4170. Vc = 1,730.37 lb/in ·
    // 12/1000 = 20.76 k/ft, and 0.75 of it is 15.57 k/ft.
    CRecordingProvider footing = Strip(20.0, 1.0, 100.0);
    EXPECT_EQ(ReportRows(*Calculated(4169, footing)), Texts({
        "\xA7l = 1.0  (normal weight concrete)         \xA7l\xBBs = 1.0  (neglected per Section 13.2.6.2)",
        "V\xBB" "c=[8*\xA7l\xBBs*\xA7l*(\xA7r\xBBw)^(1\xF7" "3)*\xA5" "F'\xBB" "c+{N\xBBu\xF7{6*A\xBBg}}]*d = "
        "[8*(1.0)*(1.0)*(0.0050)^(1\xF7" "3)*\xA5(4000 psi)+{(0 k/ft)\xF7{6*(12 in\xB2/in)}}]*(20 in) = 20.76 k/ft",
        "\xA7" "fV\xBBn~p~l=\xA7" "f~v*V\xBB" "c~p~l = (0.750)*(20.76 k/ft) = 15.57 k/ft",
    }));
    CRecordingProvider stem = Strip(20.0, 0.0, 100.0);
    const std::vector<CString> rows = ReportRows(*Calculated(4169, stem));
    // One row more than for the footing: λ and λs share a row when λs is neglected, but λs gets
    // its own worked row when it is calculated.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "\xA7l = 1.0") << "λ is shown where λs is not neglected";
    EXPECT_EQ(rows[1], "\xA7l\xBBs=\xA5{2\xF7{1+d\xF7" "10}} = \xA5{2\xF7{1+{20 in}\xF7" "10}} = 0.816");
}

TEST_F(OneWayShearTest, InACI19ModeTheAxialTermAndVcAreLimited)
{
    // Nu 20,000 lb/in on h 12 in: Nu/(6Ag) = 277.8 psi > 0.05f'c = 200 psi, taken as 200 psi
    // (22.5.5.1.2); with ρw 0.02, (8·0.02^(1/3)·√4000 + 200)·10 = 3,373 lb/in > 5λ√f'c·d = 3,162.28
    // lb/in, which governs (22.5.5.1.1).
    const CACI19ModeGuard mode(true);
    // Confirms that these inputs do exceed the upper limit, since otherwise the test would not
    // reach the branch it is meant for.
    EXPECT_GT((8.0 * std::cbrt(0.02) * kRootFc + 200.0) * 10.0, 5.0 * kRootFc * 10.0);
    CRecordingProvider values = Strip(10.0, 0.0, 100.0);
    values.Give(VAR_NU_PER_LENGTH, 20000.0);
    values.Give(VAR_RHO, 0.02);
    // 7003 is calculated directly here, so λ has to be supplied; in the first test 4170 writes it
    // before Vc is worked out.
    values.Give(VAR_LAMBDA, 1.0);
    const std::unique_ptr<CEquation> vc = CalculatedACI19(7003, values);
    EXPECT_NEAR(values.GetValue(VAR_VC_PER_LENGTH), 5.0 * kRootFc * 10.0, 1e-9);
    // Vc alone cannot show that the axial term was limited: with 277.8 psi the sum would be about
    // 4,151 lb/in, and 5λ√f'c·d would still govern. The rows are what prove it.
    const std::vector<CString> rows = ReportRows(*vc);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[1].Right(49), "(greater than 0.05f'\xBB" "c=200 psi....limit controls)");
    EXPECT_EQ(rows[2].Right(30), "(upper limit on V\xBB" "c; controls)");
    EXPECT_NE(rows[3].Find("+{200 psi}]"), -1) << "the limited axial term stands in the line";
}

TEST_F(OneWayShearTest, ValuesItCannotTrustFailTheCheck)
{
    struct Case {
        const char* what;
        bool aci19;
        // Id of the input to withhold; -1 stands in the cases where a value that is present, not a
        // missing one, spoils the calculation.
        int leftOut;
        double h;
        double footing;
        bool calculable;
    };
    // ρw is required only for ACI 318-19, as 2λ√f'c·d does not contain it. A missing axial load is
    // tolerated even there, but h = 0 is not, because it makes Ag, the divisor of the axial term,
    // zero.
    const Case cases[] = {
        {"no effective depth", false, VAR_D, 12.0, 0.0, false},
        {"no concrete strength", false, VAR_FC, 12.0, 0.0, false},
        {"no demand", false, VAR_VU_PER_LENGTH, 12.0, 0.0, false},
        {"no ρw for ACI 318-19", true, VAR_RHO, 12.0, 0.0, false},
        {"no ρw for ACI 318-14", false, VAR_RHO, 12.0, 0.0, true},
        {"no axial load", true, VAR_NU_PER_LENGTH, 12.0, 0.0, true},
        {"a strip without area", true, -1, 0.0, 0.0, false},
        {"a footing indicator neither 0 nor 1", true, -1, 12.0, 2.0, false},
    };
    for (const Case& c : cases) {
        const CACI19ModeGuard mode(c.aci19);
        // Vu is only 10 lb/in against a φVn of several hundred, so a calculable check passes with
        // a wide margin and IsSatisfied can be compared with the calculable flag.
        CRecordingProvider full = Strip(10.0, c.footing, 10.0);
        full.Give(VAR_H, c.h);
        CRecordingProvider values;
        GiveAllBut(values, full, c.leftOut);
        const std::unique_ptr<CEquation> check = Calculated(4170, values);
        EXPECT_EQ(check->IsCalculable(), c.calculable) << c.what;
        const CEquation& simple = *check->GetDisplayedItems()[1];
        EXPECT_EQ(simple.IsSatisfied(), c.calculable) << c.what;
        // A check that cannot be calculated must still read as a failure: its only item gives the
        // reason, and its own line carries the "<" sign.
        if (!c.calculable) {
            ASSERT_EQ(simple.GetDisplayedItems().GetSize(), 1) << c.what;
            EXPECT_EQ(simple.GetDisplayedItems()[0]->GetFormulaText().Left(16), "Not calculable: ") << c.what;
            EXPECT_NE(simple.GetFormulaText().Find("    <    "), -1) << c.what;
        }
    }
}

TEST_F(OneWayShearACI19Test, TheSizeEffectFactor)
{
    struct Case {
        double d;
        const char* line;
        bool limited;
    };
    // d 10 in gives exactly 1.0 and does not count as limited, while d 5 in gives √(2/1.5) = 1.155
    // and is cut to 1.0. Both lines end in 1.0, so only the extra row placed first tells them
    // apart.
    const Case cases[] = {
        {30.0, "\xA7l\xBBs=\xA5{2\xF7{1+d\xF7" "10}} = \xA5{2\xF7{1+{30 in}\xF7" "10}} = 0.707", false},
        {10.0, "\xA7l\xBBs=\xA5{2\xF7{1+d\xF7" "10}} = \xA5{2\xF7{1+{10 in}\xF7" "10}} = 1.0", false},
        {5.0, "\xA7l\xBBs=\xA5{2\xF7{1+d\xF7" "10}} = \xA5{2\xF7{1+{5 in}\xF7" "10}} = 1.0", true},
    };
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_D, c.d}};
        C22_5_5_1_3SizeEffectModificationFactorEqn_ACI19 lambdaS;
        lambdaS.Calculate(&values);
        EXPECT_EQ(lambdaS.GetFormulaText(), c.line);
        EXPECT_NEAR(lambdaS.GetValue(), std::min(1.0, std::sqrt(2.0 / (1.0 + c.d / 10.0))), 1e-12);
        EXPECT_EQ(ReportRows(lambdaS).size(), c.limited ? 2u : 1u);
        if (c.limited) {
            EXPECT_EQ(ReportRows(lambdaS)[0], "Upper limit of 1.0 controls.");
        }
        EXPECT_EQ(values.GetWrittenIds(), std::vector<int>{VAR_LAMBDA_S});
    }
}

TEST_F(OneWayShearACI19Test, TheCasesOfASection)
{
    // Table 22.5.5.1 for bw 12, d 10, f'c 4000, Nu 0: (a) 2√f'c = 126.5 psi, (b) 8ρw^(1/3)√f'c =
    // 63.7 psi with ρw 0.002, each times bw·d = 120 in².
    CRecordingProvider values{{VAR_LAMBDA, 1.0}, {VAR_FC, 4000.0}, {VAR_BW, 12.0}, {VAR_D, 10.0},
                              {VAR_NU, 0.0}, {VAR_H, 12.0}, {VAR_RHO, 0.002}};
    const std::unique_ptr<CEquation> caseA = CalculatedACI19(7000, values);
    EXPECT_NEAR(caseA->GetValue(), 2.0 * kRootFc * 120.0, 1e-9);
    EXPECT_NEAR(caseA->GetValue() / 120.0, 126.5, 0.05);
    const std::unique_ptr<CEquation> caseB = CalculatedACI19(7001, values);
    EXPECT_NEAR(caseB->GetValue() / 120.0, 63.7, 0.05);
    EXPECT_EQ(caseA->GetEquationNumber(), "(a)");
    EXPECT_EQ(caseB->GetEquationNumber(), "(b)");
    EXPECT_TRUE(caseA->IsLongFormula());
    // The axial term is printed even when Nu is 0, with Ag = bw·h = 12·12 = 144 in².
    EXPECT_NE(caseA->GetFormulaText().Find("+{(0 k/ft)\xF7{6*(144 in\xB2)}}]"), -1);

    // An owner that limits the axial term to 200 psi: it adds 200 psi and prints that stress.
    auto limited = std::make_unique<C22_5_5_1NominalShearCapacityOneWayCaseA_ACI19>();
    // Set before Calculate, since the stress replaces Nu/(6Ag) both in the value and in the
    // printed line: (126.5 + 200)·120 = 39,179 lb although Nu is 0.
    limited->SetLimitedAxialTerm(200.0);
    limited->ShowCaseLabel(false);
    limited->Calculate(&values);
    EXPECT_NEAR(limited->GetValue(), (2.0 * kRootFc + 200.0) * 120.0, 1e-9);
    EXPECT_NE(limited->GetFormulaText().Find("+{200 psi}]"), -1);
    EXPECT_EQ(limited->GetEquationNumber(), "");

    values.Give(VAR_FOOTING_SECTION, 1.0);
    const std::unique_ptr<CEquation> caseC = CalculatedACI19(7002, values);
    // At d 10 in the size effect formula gives 1.0 as well, so the equal values fit either route;
    // the row checked next shows that the footing rule was taken.
    EXPECT_NEAR(caseC->GetValue(), caseB->GetValue(), 1e-9) << "λs 1.0 for a footing";
    EXPECT_EQ(ReportRows(*caseC)[0], "\xA7l\xBBs = 1.0        (neglected per 13.2.6.2)");
}

TEST_F(OneWayShearACI19Test, TheLimitExpressionsSayWhetherTheyControl)
{
    CRecordingProvider values{{VAR_LAMBDA, 1.0}, {VAR_FC, 4000.0}, {VAR_BW, 12.0}, {VAR_D, 10.0}};
    C22_5_5_1_1VcUpperLimitExpr_ACI19 upper;
    const CString before = upper.GetFormulaText();
    EXPECT_EQ(before.Find("    ("), -1) << "no remark appended while it is empty";
    CGuardedDouble vc;
    vc = 5.0 * kRootFc * 120.0;
    // Takes vc by pointer because it may lower it. A value equal to the limit is left alone and
    // reported as not controlling.
    upper.ApplyUpperLimit(&vc, &values);
    EXPECT_EQ(upper.GetFormulaText().Right(42), "    (upper limit on V\xBB" "c; does not control)");
    EXPECT_EQ(static_cast<double>(vc), 5.0 * kRootFc * 120.0) << "equal: left as it was";

    CRecordingProvider axial{{VAR_NU, 7200.0}, {VAR_AG, 6.0}};
    C22_5_5_1_2NuRatioWithUpperLimitExpr_ACI19 ratio;
    // The strength is handed over before Calculate because this provider holds only Nu and Ag. At
    // exactly 200 psi the limit does not control and the remark reads "less than".
    ratio.SetConcreteStrengthForLimit(4000.0);
    ratio.Calculate(&axial);
    EXPECT_DOUBLE_EQ(ratio.GetValue(), 200.0) << "7200/(6\xB7" "6) = 0.05\xB7" "4000 exactly";
    EXPECT_FALSE(ratio.IsLimitControlling());
    EXPECT_EQ(ratio.GetFormulaText().Right(20), "(less than 0.05f'\xBB" "c)");
}

TEST_F(OneWayShearACI19Test, TheMinimumSteelOfASlabPerLength)
{
    // ACI 318-19 7.6.1.1: As,min = 0.0018·Ag = 0.0018·12 = 0.0216 in²/in.
    struct Case {
        double as;
        bool satisfied;
        const char* sign;
    };
    // As 0.02 must fail against 0.0216 even though the minimum prints as 0.02. NaN compares false
    // with everything, so the check must count it as violated and not merely as not satisfied.
    const Case cases[] = {{0.022, true, "    \xA7\xB3    "}, {0.02, false, "    <    "},
                          {std::numeric_limits<double>::quiet_NaN(), false, "    <    "}};
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_AG_PER_LENGTH, 12.0}, {VAR_AS_PER_LENGTH, c.as}};
        const std::unique_ptr<CEquation> check = CalculatedACI19(7009, values);
        EXPECT_NEAR(values.GetValue(VAR_AS_MIN_PER_LENGTH), 0.0216, 1e-12);
        EXPECT_EQ(check->IsSatisfied(), c.satisfied) << c.as;
        EXPECT_EQ(check->IsViolated(), !c.satisfied) << c.as;
        EXPECT_NE(check->GetFormulaText().Find(c.sign), -1) << c.as;
        EXPECT_EQ(ReportRows(*check)[0], "A\xBBs\xBB_\xBBm\xBBi\xBBn=0.0018A\xBBg = 0.0018(12 in\xB2/in) = 0.02 in\xB2/in");
        EXPECT_EQ(check->GetTitle(), "EQNS_OVERRIDE_THIS_IF_NEEDED");
    }
}

TEST_F(OneWayShearACI19Test, TheWidthOfTheCompressionZoneOfASpecialWall)
{
    // 18.10.6.2(b): b ≥ √(0.025·c·lw) = √(0.025·12·120) = 6.0 in.
    for (double width : {7.0, 5.0}) {
        CRecordingProvider values{{VAR_B_WA, width}, {VAR_C_NA, 12.0}, {VAR_LW, 120.0}};
        const std::unique_ptr<CEquation> check = CalculatedACI19(7016, values);
        // The required width is written whether the check passes or fails, so it is tested for
        // both the 7 in and the 5 in zone.
        EXPECT_NEAR(values.GetValue(VAR_B_WA_MIN), 6.0, 1e-12);
        EXPECT_EQ(check->IsSatisfied(), width >= 6.0);
        EXPECT_TRUE(check->FitsOnOneLine());
    }
}

TEST_F(OneWayShearACI19Test, MinimumShearReinforcementAndTheGradeFactor)
{
    // ACI 318-19 10.6.2.2, the greater of 0.75√f'c·bw·s/fyt and 50·bw·s/fyt: bw 12, s 10,
    // fyt 60 ksi: (a) 0.0949 in², (b) 0.100 in², which governs at 4000 psi; (a) 0.1061 at 5000 psi.
    struct Case {
        double fc;
        double avMin;
    };
    // The two expressions cross where 0.75√f'c = 50, at about 4,444 psi, so the strengths lie on
    // either side and each expression governs once.
    for (const Case& c : {Case{4000.0, 0.1}, Case{5000.0, 0.75 * std::sqrt(5000.0) * 120.0 / 60000.0}}) {
        CRecordingProvider values{{VAR_FC, c.fc}, {VAR_BW, 12.0}, {VAR_S, 10.0}, {VAR_FYT, 60000.0}};
        C10_6_2_2MinimumShearReinforcementForColumns_ACI19 avMin;
        avMin.Calculate(&values);
        EXPECT_NEAR(values.GetValue(VAR_AV_MIN), c.avMin, 1e-12) << c.fc;
        const std::vector<CString> rows = ReportRows(avMin);
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[0], "A\xBBv\xBB,\xBBm\xBBi\xBBn is the greater of:");
    }

    // ACI 318-19 Table 25.4.2.5 with the grade classes of the development lengths.
    struct Grade {
        double fy;
        const char* line;
        const char* qualifier;
    };
    // 60000.5 psi still belongs to Grade 60, so a yield strength slightly off the nominal value
    // must not move into the next class with its larger factor.
    const Grade grades[] = {
        {60000.0, "\xA7y\xBBg = 1.0", "(Grade 40 or Grade 60 reinforcement)"},
        {60000.5, "\xA7y\xBBg = 1.0", "(Grade 40 or Grade 60 reinforcement)"},
        {80000.0, "\xA7y\xBBg = 1.15", "(Grade 80 reinforcement)"},
        {100000.0, "\xA7y\xBBg = 1.30", "(Grade 100 reinforcement)"},
    };
    for (const Grade& g : grades) {
        CRecordingProvider values{{VAR_FY, g.fy}};
        C25_4_2_5ReinforcementGradeFactorEqn_ACI19 psiG;
        psiG.Calculate(&values);
        EXPECT_EQ(psiG.GetFormulaText(), g.line) << g.fy;
        EXPECT_EQ(psiG.GetQualifier(), g.qualifier) << g.fy;
    }
}

TEST_F(OneWayShearACI19Test, TheFactoryMakesTheClassesThatStandAlone)
{
    // The range runs past the listed ids at both ends and through the gaps between them, so an id
    // wrongly added next to a listed one is noticed.
    for (int id = 6990; id <= 7020; ++id) {
        const bool listed = (id >= 7000 && id <= 7003) || (id >= 7007 && id <= 7009) || id == 7016;
        EXPECT_EQ(IsACI19EquationId(id), listed) << id;
        const std::unique_ptr<CEquation> equation = CreateACI19(id);
        // Being listed does not guarantee an object: null is accepted for 7007 and 7008, so the
        // pointer has to be tested before GetId is called on it.
        if (equation == nullptr) {
            EXPECT_TRUE(!listed || id == 7007 || id == 7008) << id << ": only the shear-reinforced classes are missing yet";
            continue;
        }
        EXPECT_EQ(equation->GetId(), id);
    }
    EXPECT_EQ(CreateACI19(7003)->GetTitle(), "C22_5_5_1 Nominal One-Way Shear Capacity, case (c)");
}
