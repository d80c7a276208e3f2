/*
 * Checks the 2005 check equations 8014, 8015 and 8017 to 8021: laps, unreinforced tension and
 * shear, least strain, reinforced shear and wall axial stress. A test gives the inputs to a
 * recording provider, runs one check, and compares the intermediate values it published, its
 * verdict and the wording of its report rows. Demands are often set equal to the expected limit,
 * which must pass, and a few cases leave a ratio undefined, which must fail.
 */
#include "equations/msjc/tests/MSJC02TestSupport.h"

#include <cmath>

using namespace msjc02test;

namespace {

class MSJC05CheckTest : public MSJC02EquationTest {};

} // namespace

TEST_F(MSJC05CheckTest, LapByEqn29AtLeast12InchesWithKTheCoverAtMost5Db)
{
    // db 0.5, cover 3.0 > 5·0.5: K = 2.5; ld = 0.13·0.5²·60000·1.0/(2.5·√1500) = 20.14 in.
    const double ld = 0.13 * 0.5 * 0.5 * 60000.0 * 1.0 / (2.5 * std::sqrt(1500.0));
    EXPECT_NEAR(ld, 20.14, 0.005);
    // The provided lap is the expected length itself, so the check has to accept equality.
    CRecordingProvider values{{MVAR_LLAP_PROVIDED, ld}, {MVAR_DB, 0.5}, {MVAR_FY, 60000.0}, {MVAR_FPM, 1500.0}, {MVAR_COVER, 3.0}};
    const std::unique_ptr<CEquation> lap = Calculated05(8014, values);
    EXPECT_EQ(values.GetValue(MVAR_K_DEVELOPMENT), 2.5);
    EXPECT_DOUBLE_EQ(values.GetValue(MVAR_LLAP), ld);
    EXPECT_TRUE(lap->IsSatisfied()) << "llap,prov = llap";
    const std::vector<CString> rows = ReportRows(*lap);
    EXPECT_TRUE(HasRowContaining(rows, "(the cover exceeds 5 d"));
    // 20.14 in is above the 12 in minimum, so the row about the minimum must be absent.
    EXPECT_FALSE(HasRow(rows, "12 in. minimum limit controls"));

    // db 0.25, fy 40000, cover 1.0: ld = 0.13·0.0625·40000/√1500 = 8.39 in, held to 12.
    CRecordingProvider small{{MVAR_LLAP_PROVIDED, 11.9}, {MVAR_DB, 0.25}, {MVAR_FY, 40000.0}, {MVAR_FPM, 1500.0}, {MVAR_COVER, 1.0}};
    // Five diameters are 1.25 in, more than the cover, so K is the cover of 1.0. The 11.9 in
    // provided would satisfy the computed 8.39 in; the violation shows that the comparison uses
    // the length held to 12.
    const std::unique_ptr<CEquation> floor = Calculated05(8014, small);
    EXPECT_EQ(small.GetValue(MVAR_LLAP), 12.0);
    EXPECT_TRUE(HasRow(ReportRows(*floor), "12 in. minimum limit controls"));
    EXPECT_TRUE(floor->IsViolated());
}

TEST_F(MSJC05CheckTest, BuildingCodeLapIsTheLargestOf12Inches40DbAndStressLength)
{
    struct Case {
        double db, fy, llap;
    };
    // One row for each governing length. At 60,000 psi the stress length of 60 in exceeds 40·0.5 =
    // 20; at 20,000 psi the 40 db length of 20 in is reached; with a 0.25 in bar 40 db is only 10
    // in, so the 12 in minimum takes over.
    const Case cases[] = {{0.5, 60000.0, 60.0}, {0.5, 20000.0, 20.0}, {0.25, 20000.0, 12.0}};
    for (const Case& c : cases) {
        CRecordingProvider values{{MVAR_LLAP_PROVIDED, c.llap}, {MVAR_DB, c.db}, {MVAR_FY, c.fy}};
        const std::unique_ptr<CEquation> lap = Calculated05(8015, values);
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_LLAP), c.llap) << c.db << " " << c.fy;
        EXPECT_TRUE(lap->IsSatisfied()) << c.db << " " << c.fy;
    }
}

TEST_F(MSJC05CheckTest, UnreinforcedTensionAndShear)
{
    // fbt = 0/100 − 100/10 = −10: none; φ·fr = 0.6·100.
    CRecordingProvider tension{{MVAR_FR, 100.0}, {MVAR_M, 0.0}, {MVAR_ST, 100.0}, {MVAR_P, 100.0}, {MVAR_A, 10.0}};
    const std::unique_ptr<CEquation> check = Calculated05(8017, tension);
    // The net compression is published as 0 and not as −10, while the allowable is still
    // calculated and published.
    EXPECT_EQ(tension.GetValue(MVAR_FBT), 0.0);
    EXPECT_DOUBLE_EQ(tension.GetValue(MVAR_FBT_ALLOW), 60.0);
    EXPECT_TRUE(check->IsSatisfied());
    EXPECT_TRUE(HasRow(ReportRows(*check), "Entire cross section is in compression: f\xBB" "b\xBBt=0"));

    // Running bond not grouted solid: 56·100 + 0.45·Nu 1000 = 6050 lb, below 3.8·100·50 and 300·100.
    CRecordingProvider shear{{MVAR_AN, 100.0}, {MVAR_FPM, 2500.0}, {MVAR_NU, 1000.0}, {MVAR_NV, 5000.0},
                             {MVAR_RUNNING_BOND, 1.0}, {MVAR_SOLIDLY_GROUTED, 0.0}, {MVAR_OPEN_END_UNITS, 0.0}, {MVAR_V, 6050.0 * 0.8}};
    // The demand is 0.8·6050 = 4,840 lb, exactly the reduced strength. Nv is given beside Nu to
    // catch a mix-up: with Nv the strength would be 5,600 + 0.45·5,000 = 7,850 lb.
    const std::unique_ptr<CEquation> shearCheck = Calculated05(8018, shear);
    EXPECT_DOUBLE_EQ(shear.GetValue(MVAR_VN), 6050.0) << "Nu, not Nv";
    EXPECT_TRUE(shearCheck->IsSatisfied());
    EXPECT_TRUE(HasRowContaining(ReportRows(*shearCheck), "56*A\xBBn+0.45*N\xBBu = "));
}

TEST_F(MSJC05CheckTest, LeastStrainByShearSpanResponseFactorAndKindOfWall)
{
    // V 1000, dT 10: M = r·10,000; fy/Es = 0.002.
    struct Case {
        double r, rFactor, intermediate, special, strainMin;
        bool rLine;
    };
    // A limit applies when the response factor reaches 1.5 or M/(V·dT) reaches 1.0. The first row
    // gets there by the factor alone, the others by the ratio alone, with the kind of wall raising
    // the multiple from 1.5 to 3 or 4.
    const Case cases[] = {
        {0.9, 1.5, 0.0, 0.0, 1.5 * 0.002, true},
        {1.0, 1.4, 0.0, 0.0, 1.5 * 0.002, false},
        {1.0, 1.4, 1.0, 0.0, 3.0 * 0.002, false},
        {1.0, 1.4, 0.0, 1.0, 4.0 * 0.002, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r + c.intermediate + 2 * c.special);
        CRecordingProvider values{{MVAR_R_FACTOR, c.rFactor}, {MVAR_STRAIN, c.strainMin}, {MVAR_M, c.r * 10000.0},
                                  {MVAR_V, 1000.0}, {MVAR_D_TOTAL, 10.0}, {MVAR_INTERMEDIATE_SHEAR_WALL, c.intermediate},
                                  {MVAR_WALL_OUT_OF_PLANE, 0.0}, {MVAR_SPECIAL_SHEAR_WALL, c.special},
                                  {MVAR_FY, 60000.0}, {MVAR_ES, 30000000.0}};
        const std::unique_ptr<CEquation> check = Calculated05(8019, values);
        EXPECT_NEAR(values.GetValue(MVAR_STRAIN_MIN), c.strainMin, 1e-15);
        // The row comparing with 1.5 is expected only for the first case, where the ratio is 0.9
        // and the response factor is 1.5.
        EXPECT_EQ(HasRowContaining(ReportRows(*check), "    \xA7\xB3    1.5"), c.rLine);
        EXPECT_EQ(ReportRows(*check)[0], "The analysis below is based on special parameters in MSJC 3.3.3.5.");
    }
    // 9000/(1000·10) = 0.9 and a factor of 1.4 are both below their thresholds, so a strain of 0
    // passes. The flags for the kind of wall are not given at all.
    CRecordingProvider noLimit{{MVAR_R_FACTOR, 1.4}, {MVAR_STRAIN, 0.0}, {MVAR_M, 9000.0}, {MVAR_V, 1000.0}, {MVAR_D_TOTAL, 10.0},
                               {MVAR_FY, 60000.0}, {MVAR_ES, 30000000.0}};
    const std::unique_ptr<CEquation> none = Calculated05(8019, noLimit);
    EXPECT_TRUE(none->IsSatisfied());
    EXPECT_EQ(none->GetFormulaText(), "There is no limit under these conditions");

    // The ratio would be 0/0 here. It must not fall into the branch without a limit, which would
    // let the same zero strain pass.
    CRecordingProvider undefined{{MVAR_R_FACTOR, 1.4}, {MVAR_STRAIN, 0.0}, {MVAR_M, 0.0}, {MVAR_V, 0.0}, {MVAR_D_TOTAL, 10.0},
                                 {MVAR_FY, 60000.0}, {MVAR_ES, 30000000.0}};
    EXPECT_TRUE(Calculated05(8019, undefined)->IsViolated()) << "no moment and no shear decide nothing";
}

TEST_F(MSJC05CheckTest, ReinforcedShearWithFactoredForcesAndItsLimits)
{
    // An 100, f'm 2500, P 0, V 1000, dT 10; Vs = 0.5·(1/2)·60000·10 = 150,000 lb, so the limit holds Vn.
    struct Case {
        double r, vm, vn;
    };
    // An·√f'm = 100·50 = 5,000 lb. The cap on Vn is 6 times that up to a ratio of 0.25 and 4 times
    // from 1.0 on; 0.625 lies halfway and gives 5 times, 25,000 lb. For Vm a ratio above 1.0
    // counts as 1.0, so 1.2 gives the same result as 1.0.
    const Case cases[] = {
        {0.25, (4.0 - 1.75 * 0.25) * 5000.0, 30000.0},
        {1.0, 2.25 * 5000.0, 20000.0},
        {0.625, (4.0 - 1.75 * 0.625) * 5000.0, 25000.0},
        {1.2, 2.25 * 5000.0, 20000.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        CRecordingProvider values{{MVAR_AN, 100.0}, {MVAR_FPM, 2500.0}, {MVAR_V, 1000.0}, {MVAR_P, 0.0}, {MVAR_S, 2.0},
                                  {MVAR_FY, 60000.0}, {MVAR_AV_PROVIDED, 1.0}, {MVAR_D_TOTAL, 10.0}, {MVAR_M, c.r * 10000.0}};
        const std::unique_ptr<CEquation> check = Calculated05(8020, values);
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_VM), c.vm);
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_VN), c.vn);
        // The service inputs V and P stand in for the factored forces: V is published again as Vu.
        EXPECT_EQ(values.GetValue(MVAR_VU), 1000.0);
        EXPECT_TRUE(check->IsSatisfied());
        // Find must return 0, so the row has to begin with this text. A ratio of exactly 1.0 still
        // shows the M/(V·d) form; only a larger one shows the constant.
        EXPECT_EQ(ReportRows(*check)[1].Find(c.r > 1.0 ? "V\xBBm=[4.0-1.75*(1.0)]" : "V\xBBm=[4.0-1.75*(M\xBBu"), 0);
    }
    CRecordingProvider undefined{{MVAR_AN, 100.0}, {MVAR_FPM, 2500.0}, {MVAR_V, 0.0}, {MVAR_P, 0.0}, {MVAR_S, 2.0},
                                 {MVAR_FY, 60000.0}, {MVAR_AV_PROVIDED, 1.0}, {MVAR_D_TOTAL, 10.0}, {MVAR_M, 0.0}};
    EXPECT_TRUE(Calculated05(8020, undefined)->IsViolated()) << "no moment and no shear decide nothing";
}

TEST_F(MSJC05CheckTest, WallAxialStressLimitBySlenderness)
{
    // Ag 100, f'm 1500, t 8: h/t 30 allows 0.2·1500 = 300 psi, above 30 only 75 psi.
    struct Case {
        double h, limit;
    };
    // 240/8 = 30 is still within the limit and 240.08/8 = 30.01 is beyond it. P is the allowed
    // stress times the area, 30,000 or 7,500 lb, so both cases sit exactly at their allowable.
    for (const Case& c : {Case{240.0, 300.0}, Case{240.08, 75.0}}) {
        CRecordingProvider values{{MVAR_AG, 100.0}, {MVAR_H, c.h}, {MVAR_T_WALL, 8.0}, {MVAR_FPM, 1500.0}, {MVAR_P, c.limit * 100.0}};
        const std::unique_ptr<CEquation> check = Calculated05(8021, values);
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_FA_ALLOW), c.limit) << c.h;
        EXPECT_EQ(values.GetValue(MVAR_H_OVER_T_LIMIT), 30.0);
        EXPECT_TRUE(check->IsSatisfied()) << "Pu/Ag at its limit";
    }
}
