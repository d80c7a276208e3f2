/*
 * Checks the 2011 check equations: allowable moment per length, axial compression and tension,
 * development and lap length, and reinforced shear. A test runs one equation against a recording
 * provider and compares the published values, the verdict, the rows and often the list of shown
 * items. That list mixes identifiers of the 7000, 8000 and 10000 ranges, because these checks take
 * over steps of the earlier codes and replace only some, such as Fs and K. The expected numbers
 * are worked out beside the cases.
 */
#include "equations/msjc/tests/MSJC02TestSupport.h"

#include <cmath>

using namespace msjc02test;

namespace {

class MSJC11CheckTest : public MSJC02EquationTest {};

} // namespace

TEST_F(MSJC11CheckTest, AllowableMomentPerLengthWithFmAndFsOf2011)
{
    // f'm 1500, k 0.3, d 5.25, As,pl 0.31/16: j = 0.9; Fm = 675 psi, Fs = 32,000 psi.
    // Mcomp,pl = 675·0.3·0.9·5.25²/2 = 2,511.63; Mtens,pl = 0.019375·32000·0.9·5.25 = 2,929.50.
    const double mComp = 675.0 * 0.3 * 0.9 * 5.25 * 5.25 / 2.0, mTens = 0.31 / 16.0 * 32000.0 * 0.9 * 5.25;
    // Confirms the two hand values first, so the expressions reused as expectations are known to
    // match the comment above.
    EXPECT_NEAR(mComp, 2511.63, 0.005);
    EXPECT_NEAR(mTens, 2929.50, 0.005);
    CRecordingProvider values{{MVAR_K, 0.3}, {MVAR_CLAY_UNITS, 0.0}, {MVAR_FPM, 1500.0}, {MVAR_FY, 60000.0}, {MVAR_D, 5.25}, {MVAR_AS_PER_LENGTH, 0.31 / 16.0}};
    const std::unique_ptr<CEquation> capacity = Calculated11(10019, values);
    EXPECT_EQ(values.GetValue(MVAR_FM_ALLOW), 675.0);
    EXPECT_EQ(values.GetValue(MVAR_FS), 32000.0);
    EXPECT_EQ(values.GetValue(MVAR_EM), 1350000.0);
    // Compression gives the lesser moment, 2,511.63 against 2,929.50, and so is the one published.
    EXPECT_NEAR(values.GetValue(MVAR_M_ALLOW_PER_LENGTH), mComp, 1e-9);
    // The order is compared too, not just the set: the items appear in the report in this
    // sequence.
    EXPECT_EQ(ShownIds(*capacity), (std::vector<int>{7076, 10016, 10002, 7004, 7033, 7034}));
    EXPECT_TRUE(HasRowContaining(ReportRows(*capacity), "   (calculated accounting for the presence of any axial force)"));
    EXPECT_TRUE(capacity->IsCalculable());
}

TEST_F(MSJC11CheckTest, AxialChecksTakeTheFsOf2011)
{
    // An 100, f'm 1500, Ast 1.0 tied, Fs 32,000: 0.25·1500·100 + 0.65·1.0·32000 = 58,300 lb;
    // r 1.0: h/r 99 by eqn 2-17, 99.01 by eqn 2-18.
    struct Case {
        double h, tied;
        std::vector<int> shown;
        double pa;
    };
    // The first two rows differ only in h/r, 99 and 99.01, which switches the slenderness formula.
    // In the third the bars are not tied, so the steel term of 20,800 lb drops out, 37,500 lb is
    // left, and item 7095 is shown as well.
    const Case cases[] = {
        {99.0, 1.0, {10016, 7017}, 58300.0 * (1.0 - std::pow(99.0 / 140.0, 2.0))},
        {99.01, 1.0, {10016, 7019}, 58300.0 * std::pow(70.0 / 99.01, 2.0)},
        {99.0, 0.0, {10016, 7095, 7017}, 37500.0 * (1.0 - std::pow(99.0 / 140.0, 2.0))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.h << " " << c.tied);
        CRecordingProvider values{{MVAR_P, 10000.0}, {MVAR_H, c.h}, {MVAR_R, 1.0}, {MVAR_BARS_TIED, c.tied},
                                  {MVAR_FY, 60000.0}, {MVAR_FPM, 1500.0}, {MVAR_AN, 100.0}, {MVAR_AST, 1.0}};
        const std::unique_ptr<CEquation> check = Calculated11(10017, values);
        EXPECT_NEAR(values.GetValue(MVAR_PA), c.pa, 1e-9);
        EXPECT_EQ(ShownIds(*check), c.shown);
        EXPECT_TRUE(check->IsSatisfied());
    }

    // Untied bars again, so no steel area is needed: 0.25·1500·8 = 3,000 lb per unit length before
    // the reduction for slenderness.
    CRecordingProvider perLength{{MVAR_P_PER_LENGTH, 1000.0}, {MVAR_H, 99.01}, {MVAR_R, 1.0}, {MVAR_FY, 60000.0},
                                 {MVAR_BARS_TIED, 0.0}, {MVAR_FPM, 1500.0}, {MVAR_AN_PER_LENGTH, 8.0}};
    const std::unique_ptr<CEquation> check = Calculated11(10018, perLength);
    EXPECT_NEAR(perLength.GetValue(MVAR_PA_PER_LENGTH), 0.25 * 1500.0 * 8.0 * std::pow(70.0 / 99.01, 2.0), 1e-9);
    EXPECT_EQ(ShownIds(*check), (std::vector<int>{10016, 7095, 7020}));
    EXPECT_TRUE(HasRowContaining(ReportRows(*check), "    >    99"));

    // ft = T/As against Fs: at Fs it passes.
    CRecordingProvider tension{{MVAR_T_TENSION, 32000.0}, {MVAR_AS, 1.0}, {MVAR_FY, 60000.0}};
    const std::unique_ptr<CEquation> tensionCheck = Calculated11(10020, tension);
    EXPECT_TRUE(tensionCheck->IsSatisfied());
    EXPECT_NE(tensionCheck->GetFormulaText().Find("    \xA7\xA3    F\xBBs = "), -1);
    // The excess is only 0.01 psi over the 20,000 allowed at fy 40,000, which pins both the lower
    // steel stress and the strictness of the comparison.
    CRecordingProvider over{{MVAR_T_PER_LENGTH, 20000.01}, {MVAR_AS_PER_LENGTH, 1.0}, {MVAR_FY, 40000.0}};
    EXPECT_TRUE(Calculated11(10021, over)->IsViolated()) << "Grade 40: 20,000 psi";
}

TEST_F(MSJC11CheckTest, DevelopmentAndLapByEqn29WithKAtMostNineDb)
{
    // db 0.625, cover 6.0, fy 60,000, f'm 1500: 9·db = 5.625 < cover; γ 1.0 (No. 5);
    // ld = 0.13·0.625²·60000/(5.625·√1500) = 13.99 in (K = the cover would give 13.11 in).
    const double ld = 0.13 * 0.625 * 0.625 * 60000.0 / (5.625 * std::sqrt(1500.0));
    EXPECT_NEAR(ld, 13.99, 0.005);
    // Works out the length that K = cover would give. It differs clearly from 13.99, so the
    // assertions on ld below do tell whether K was held to 9 db.
    EXPECT_NEAR(0.13 * 0.625 * 0.625 * 60000.0 / (6.0 * std::sqrt(1500.0)), 13.11, 0.005);

    // The clear spacing of 10.0 is large enough to stay out of the choice of K.
    CRecordingProvider development{{MVAR_COVER, 6.0}, {MVAR_S_CLEAR, 10.0}, {MVAR_DB, 0.625}, {MVAR_FY, 60000.0}, {MVAR_FPM, 1500.0}};
    const std::unique_ptr<CEquation> collector = Calculated11(10014, development);
    EXPECT_EQ(development.GetValue(MVAR_K_DEVELOPMENT), 5.625);
    EXPECT_DOUBLE_EQ(development.GetValue(MVAR_LD), ld);
    // The K item counts among the shown ones although it prints no row, hence three identifiers
    // here and two rows below.
    EXPECT_EQ(ShownIds(*collector), (std::vector<int>{10013, 8012, 8000}));
    EXPECT_EQ(ReportRows(*collector).size(), 2u) << "K shows no line";

    // 14.0 in is just above the required 13.99.
    CRecordingProvider lap{{MVAR_LLAP_PROVIDED, 14.0}, {MVAR_DB, 0.625}, {MVAR_FY, 60000.0}, {MVAR_FPM, 1500.0}, {MVAR_COVER, 6.0}};
    const std::unique_ptr<CEquation> lapCheck = Calculated11(10015, lap);
    EXPECT_EQ(lap.GetValue(MVAR_K_DEVELOPMENT), 5.625);
    EXPECT_DOUBLE_EQ(lap.GetValue(MVAR_LLAP), ld);
    EXPECT_TRUE(lapCheck->IsSatisfied());
    EXPECT_TRUE(HasRowContaining(ReportRows(*lapCheck), "(the cover exceeds 9 d\xBB" "b)"));

    // db 0.25, fy 40,000, cover 1.0: ld = 0.13·0.0625·40000/√1500 = 8.39 in, held to 12.
    CRecordingProvider small{{MVAR_LLAP_PROVIDED, 12.0}, {MVAR_DB, 0.25}, {MVAR_FY, 40000.0}, {MVAR_FPM, 1500.0}, {MVAR_COVER, 1.0}};
    // Nine diameters are 2.25 in, so K is the cover of 1.0. The provided 12 in equals the minimum
    // and passes.
    const std::unique_ptr<CEquation> floor = Calculated11(10015, small);
    EXPECT_EQ(small.GetValue(MVAR_LLAP), 12.0);
    EXPECT_TRUE(HasRow(ReportRows(*floor), "12 in. minimum limit controls"));
    EXPECT_TRUE(floor->IsSatisfied()) << "llap,prov = llap";
}

TEST_F(MSJC11CheckTest, ReinforcedShearOverTheNetShearAreaAndItsLimits)
{
    // Anv 100, f'm 2500 (√ = 50), P 400, V 1000, dT 10; Vs = 0.5·(1/2)·60000·10 = 150,000 lb, so the
    // limit holds Vn: 6·Anv·√f'm = 30,000 (eqn 3-21), 4·Anv·√f'm = 20,000 (3-22), 5·Anv·√f'm at 0.625.
    struct Case {
        double r, vm, vn;
        const char* limitNote;
    };
    // The 100 lb added to Vm is 0.25·P with P = 400. Anv·√f'm is 5,000 lb, so the caps are 6, 4
    // and, halfway between ratios 0.25 and 1.0, 5 times that. The notes tell which cap was used,
    // and 1.2 is treated like 1.0.
    const Case cases[] = {
        {0.25, (4.0 - 1.75 * 0.25) * 5000.0 + 100.0, 30000.0, "     upper limit on V\xBBn from eqn (3-21): controls"},
        {1.0, 2.25 * 5000.0 + 100.0, 20000.0, "     upper limit on V\xBBn from eqn (3-22): controls"},
        {0.625, (4.0 - 1.75 * 0.625) * 5000.0 + 100.0, 25000.0, "     Interpolated limit on V\xBBn from eqns (3-21) and (3-22): controls"},
        {1.2, 2.25 * 5000.0 + 100.0, 20000.0, "     upper limit on V\xBBn from eqn (3-22): controls"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        CRecordingProvider values{{MVAR_ANV, 100.0}, {MVAR_FPM, 2500.0}, {MVAR_V, 1000.0}, {MVAR_P, 400.0}, {MVAR_S, 2.0},
                                  {MVAR_FY, 60000.0}, {MVAR_AV_PROVIDED, 1.0}, {MVAR_D_TOTAL, 10.0}, {MVAR_M, c.r * 10000.0}};
        const std::unique_ptr<CEquation> check = Calculated11(10029, values);
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_VM), c.vm);
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_VN), c.vn);
        // The reduced strength is published after the cap is applied: 0.8·30,000 = 24,000 lb in
        // the first case.
        EXPECT_DOUBLE_EQ(values.GetValue(MVAR_PHI_VN), 0.8 * c.vn);
        EXPECT_TRUE(check->IsSatisfied());
        const std::vector<CString> rows = ReportRows(*check);
        // As in the 2005 check, a ratio of exactly 1.0 keeps the M/(V·d) form and only a larger
        // one shows the constant.
        EXPECT_EQ(rows[1].Find(c.r > 1.0 ? "V\xBBm=[4.0-1.75*(1.0)]*A\xBBn\xBBv" : "V\xBBm=[4.0-1.75*(M\xBBu"), 0);
        EXPECT_TRUE(HasRow(rows, c.limitNote));
        EXPECT_TRUE(HasRowContaining(rows, "*A\xBBn\xBBv*\xA5" "f'\xBBm = "));
    }

    // No shear steel: Vn = Vm = 3.5625·5000 = 17,812.5 lb stays below 30,000; Vu above φVn fails
    // and still publishes φVn.
    CRecordingProvider weak{{MVAR_ANV, 100.0}, {MVAR_FPM, 2500.0}, {MVAR_V, 15000.0}, {MVAR_P, 0.0}, {MVAR_S, 2.0},
                            {MVAR_FY, 60000.0}, {MVAR_AV_PROVIDED, 0.0}, {MVAR_D_TOTAL, 10.0}, {MVAR_M, 0.25 * 150000.0}};
    const std::unique_ptr<CEquation> failing = Calculated11(10029, weak);
    EXPECT_DOUBLE_EQ(weak.GetValue(MVAR_VN), 3.5625 * 5000.0);
    EXPECT_DOUBLE_EQ(weak.GetValue(MVAR_PHI_VN), 0.8 * 3.5625 * 5000.0);
    EXPECT_TRUE(failing->IsViolated());
    // The cap is still reported when it did not govern, with the other ending.
    EXPECT_TRUE(HasRow(ReportRows(*failing), "     upper limit on V\xBBn from eqn (3-21): did not control"));
}
