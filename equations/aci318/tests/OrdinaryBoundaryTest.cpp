#include "equations/aci318/tests/ACI14TestSupport.h"

#include <cmath>

using namespace aci318test;

namespace {

class OrdinaryBoundaryTest : public ACI318EquationTest {};
class WebBarAnchorageTest : public ACI318EquationTest {};

// A wall 120 in long and 480 in high whose controlling vertical extent is max(lw, Mu/(4Vu)) =
// max(120, 6.0e6/200,000) = 120 in above the base.
CRecordingProvider Boundary(double height, double db, double fy)
{
    return CRecordingProvider{{VAR_ST, 6.0},  {VAR_DB, db},      {VAR_SECTION_HEIGHT, height}, {VAR_LW, 120.0},
                              {VAR_MU, 6.0e6}, {VAR_VU, 50000.0}, {VAR_HW, 480.0},              {VAR_FY, fy}};
}

} // namespace

TEST_F(OrdinaryBoundaryTest, TheBoundaryRatioAndItsLimit)
{
    // 18.10.6.5: 4 No. 8 bars (0.79 in²) over 8 x 24 in: 3.16/192 = 0.01646; 400/60000 = 0.0067.
    CRecordingProvider values{{VAR_N_BARS, 4.0}, {VAR_AB, 0.79}, {VAR_AWB, 192.0}, {VAR_FY, 60000.0}};
    const std::unique_ptr<CEquation> rho = Calculated(4037, values);
    const std::unique_ptr<CEquation> limit = Calculated(4038, values);
    EXPECT_NEAR(values.GetValue(VAR_RHO_WB), 3.16 / 192.0, 1e-15);
    EXPECT_NEAR(values.GetValue(VAR_RHO_WB_LIMIT), 400.0 / 60000.0, 1e-15);
    EXPECT_EQ(limit->GetFormulaText(), "\xA7r\xBBw\xBB" "b\xBB_\xBBl\xBBi\xBBm\xBBi\xBBt=400/f\xBBy = 400/(60000 psi) = 0.0067");
    EXPECT_EQ(rho->GetQualifier(), "(\xA7r at the wall boundary)");
    for (int zeroed : {VAR_FY, VAR_AWB}) {
        CRecordingProvider bad{{VAR_N_BARS, 4.0}, {VAR_AB, 0.79}, {VAR_AWB, 192.0}, {VAR_FY, 60000.0}};
        bad.Give(zeroed, 0.0);
        EXPECT_FALSE(Calculated(zeroed == VAR_FY ? 4038 : 4037, bad)->IsCalculable()) << zeroed;
    }
    EXPECT_EQ(ReportRows(*Calculated(4085, values)).size(), 4u);
}

TEST_F(OrdinaryBoundaryTest, TheTieSpacingNearTheBaseAndAbove)
{
    // ACI 318-14 18.10.6.5(a): within the controlling extent 6db and 6 in, elsewhere 8db and 8 in.
    struct Case {
        double height, db;
        double sMax;
    };
    const Case cases[] = {{60.0, 1.0, 6.0}, {60.0, 0.75, 4.5}, {150.0, 1.128, 8.0}, {150.0, 0.875, 7.0}, {120.0, 1.0, 8.0}};
    for (const Case& c : cases) {
        CRecordingProvider values = Boundary(c.height, c.db, 60000.0);
        const std::unique_ptr<CEquation> check = Calculated(4149, values);
        EXPECT_NEAR(values.GetValue(VAR_ST_MAX), c.sMax, 1e-12) << c.height << " " << c.db;
        EXPECT_EQ(check->IsSatisfied(), 6.0 <= c.sMax + 1e-12) << c.height << " " << c.db;
    }
    // ACI 318-19 Table 18.10.6.5(b), Grade 80 near the base: the lesser of 5db = 6.35 in and 6 in.
    const CACI19ModeGuard mode(true);
    CRecordingProvider values = Boundary(60.0, 1.27, 80000.0);
    Calculated(4149, values);
    EXPECT_EQ(values.GetValue(VAR_ST_MAX), 6.0);
}

TEST_F(OrdinaryBoundaryTest, HorizontalBarsEndInHooksAboveTheShearLimit)
{
    // 18.10.6.5(b): λ·Acv·√f'c = 960·√4000 = 60,715.8 lb.
    const double limit = 960.0 * std::sqrt(4000.0);
    struct Case {
        double vu, hooked;
        double restricted;
        bool passes;
    };
    const Case cases[] = {{limit, 1.0, 1.0, true}, {limit, 0.5, 1.0, false}, {limit, 0.0, 1.0, false}, {limit * 0.999, 0.0, 0.0, true}};
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_VU_SEISMIC, c.vu}, {VAR_ACV, 960.0}, {VAR_FC, 4000.0}, {VAR_WEB_BARS_HOOKED, c.hooked}};
        const std::unique_ptr<CEquation> check = Calculated(4150, values);
        EXPECT_EQ(values.GetValue(VAR_HOOKS_REQUIRED), c.restricted) << c.vu << " " << c.hooked;
        EXPECT_EQ(check->IsSatisfied(), c.passes) << c.vu << " " << c.hooked;
    }
}

TEST_F(WebBarAnchorageTest, TheBarEndAndTheHooks)
{
    for (double distance : {6.0, 6.1}) {
        CRecordingProvider values{{VAR_WEB_BAR_END_DISTANCE, distance}};
        const std::unique_ptr<CEquation> check = Calculated(4145, values);
        EXPECT_EQ(check->IsSatisfied(), distance == 6.0);
        EXPECT_EQ(values.GetValue(VAR_WEB_BAR_END_DISTANCE_MAX), 6.0);
    }
    // 18.10.6.4(h): web bars Av·fy/s = 0.4·60000/12 = 2,000 lb/in against the boundary ties
    // Ash·fyt/st = 0.6·60000/4 = 9,000 lb/in: straight bars are developed.
    struct Case {
        double hooked, st;
        bool passes;
    };
    const Case cases[] = {{0.0, 4.0, true}, {0.0, 20.0, false}, {0.0, 0.0, false}, {1.0, 0.0, true}};
    for (const Case& c : cases) {
        CRecordingProvider values{{VAR_AV, 0.4},    {VAR_FY, 60000.0}, {VAR_S, 12.0}, {VAR_ASH_ACTUAL, 0.6},
                                  {VAR_FYT, 60000.0}, {VAR_ST, c.st},  {VAR_WEB_BARS_HOOKED, c.hooked}};
        EXPECT_EQ(Calculated(4147, values)->IsSatisfied(), c.passes) << c.hooked << " " << c.st;
    }
    CRecordingProvider half{{VAR_WEB_BARS_HOOKED, 0.5}};
    EXPECT_FALSE(Calculated(4147, half)->IsCalculable());
}
