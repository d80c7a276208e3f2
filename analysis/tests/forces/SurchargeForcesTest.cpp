#include "analysis/forces/ForceCalcs.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/ForceExpectations.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;

class SurchargeForcesTest : public DefaultProjectTest {
protected:
    CForceCalcs& Calculate()
    {
        m_forces = std::make_unique<CForceCalcs>();
        m_forces->Calculate(Criteria(), Wall(), LoadSet(), 0, 0);
        return *m_forces;
    }
    // A line or strip load at the depth below the backfill surface (120 above the footing
    // bottom, 108 above its top) and the distance behind the stem's back face (x = 58).
    void SetAreaLoad(int type, double depth, double distance)
    {
        Edit(LoadSet(), LoadSet().m_LineStripType, type);
        Edit(LoadSet(), LoadSet().m_LineStripDepth, depth);
        Edit(LoadSet(), LoadSet().m_LineStripDistance, distance);
    }

    std::unique_ptr<CForceCalcs> m_forces;
};

// Simpson's rule in 20000 slices.
template <class F>
double Integrate(F f, double from, double to)
{
    constexpr int n = 20000;
    const double h = (to - from) / n;
    double sum = f(from) + f(to);
    for (int i = 1; i < n; ++i)
        sum += f(from + i * h) * (i % 2 == 1 ? 4.0 : 2.0);
    return sum * h / 3.0;
}

bool WithinTenthOfAPercent(double actual, double expected)
{
    return std::fabs(actual - expected) <= 1e-3 * std::fabs(expected);
}

} // namespace

TEST_F(SurchargeForcesTest, UniformSurchargeIsAUniformPressureAndItsWeightOnTheHeel)
{
    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
    const CSurchargePressure& surcharge = Calculate().surcharge;
    const double q = 100.0 / 144.0;
    ExpectLine(surcharge.heelPlane.diagram, -kKa * q, -kKa * q, {118.0, 0.0}, {118.0, 120.0});
    ExpectForce(surcharge.heelPlane.resultant, -kKa * q * 120.0, 0.0, 118.0, 60.0);
    EXPECT_TRUE(NearFigure(surcharge.heelPlane.resultant.forceX, -27.7778));
    ExpectLine(surcharge.stem.diagram, -kKa * q, -kKa * q, {58.0, 12.0}, {58.0, 120.0});
    ExpectForce(surcharge.stem.resultant, -25.0, 0.0, 58.0, 66.0);
    // 100 psf over the heel of 60 at its middle.
    ExpectForce(surcharge.verticalResultant, 0.0, -q * 60.0, 118.0 - 30.0, 12.0);
    EXPECT_TRUE(NearFigure(surcharge.verticalResultant.forceY, -41.6667));
    EXPECT_EQ(surcharge.verticalResultant.quantity, nullptr);
    ExpectLine(surcharge.verticalLoad, q, q, {58.0, 12.0}, {118.0, 12.0});
    EXPECT_TRUE(Near(surcharge.verticalLoad.resultant.forceY, -q * 60.0));
}

TEST_F(SurchargeForcesTest, SurchargeAsAddedDepthWeighsWhateverThePressureHolds)
{
    Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_ADDED_DEPTH);
    Edit(LoadSet(), LoadSet().m_SurchargeExtraDepth, 24.0);
    Edit(LoadSet(), LoadSet().m_BackfillUnitWeight, 0.07);
    LoadSet().m_SurchargePressure = 5.0;
    const CSurchargePressure& surcharge = Calculate().surcharge;
    EXPECT_TRUE(Near(surcharge.verticalLoad.startIntensity, 1.68));
    EXPECT_TRUE(Near(surcharge.heelPlane.diagram.startIntensity, -kKa * 1.68));
}

TEST_F(SurchargeForcesTest, LineLoadIntensityTakesTheCloseBranchUpToFourTenthsOfTheHeight)
{
    const TAreaSurcharge close{.H = 120.0, .x = 48.0, .m = 0.4, .Q = 100.0};
    const TAreaSurcharge far{.H = 120.0, .x = 48.012, .m = 0.4001, .Q = 100.0};
    for (double z : {0.0, 10.0, 30.0, 60.0, 120.0}) {
        const double n = z / 120.0;
        EXPECT_DOUBLE_EQ(LineSurchargeIntensity(close, z), 100.0 / 120.0 * 0.203 * n / std::pow(0.16 + n * n, 2.0));
        EXPECT_DOUBLE_EQ(LineSurchargeIntensity(far, z),
                         4.0 * 100.0 / (kPi * 120.0) * 0.4001 * 0.4001 * n / std::pow(0.4001 * 0.4001 + n * n, 2.0));
    }
    EXPECT_EQ(LineSurchargeIntensity({.H = 0.0, .Q = 100.0}, 5.0), 0.0);
}

TEST_F(SurchargeForcesTest, LineLoadDiagramsIntegrateTheElasticSolution)
{
    constexpr double Q = 200.0;
    Edit(LoadSet(), LoadSet().m_LineForce, Q);
    // m = 48/120 = 0.4: the resultant over the full height is Q 0.203/2 (1/0.16 - 1/1.16).
    SetAreaLoad(LINE_STRIP_LINE, 0.0, 48.0);
    const CAreaSurchargePressure& line = Calculate().areaSurcharge;
    EXPECT_TRUE(WithinTenthOfAPercent(line.fullHeight.resultant.forceX, -Q * 0.203 / 2.0 * (1.0 / 0.16 - 1.0 / 1.16)));
    EXPECT_EQ(line.fullHeight.diagram.point1.y, 120.0);
    EXPECT_EQ(line.fullHeight.diagram.point2.y, 0.0);
    EXPECT_EQ(line.stem.diagram.point2.y, 12.0);
    EXPECT_NE(line.lineEquations.GetRecord(CLineSurchargePressureEqnMgr::FIRST), nullptr);
    EXPECT_EQ(line.stripEquations.GetRecord(CStripSurchargePressureEqnMgr::FIRST), nullptr);

    // m = 60/120 = 0.5: (2Q/pi)/(m^2 + 1).
    SetAreaLoad(LINE_STRIP_LINE, 0.0, 60.0);
    EXPECT_TRUE(WithinTenthOfAPercent(Calculate().areaSurcharge.fullHeight.resultant.forceX,
                                      -2.0 * Q / kPi / (0.25 + 1.0)));
}

TEST_F(SurchargeForcesTest, StripLoadIntensityVanishesAtTheLoadLevelAndIntegratesFinely)
{
    const TAreaSurcharge strip{.H = 120.0, .x = 24.0, .m = 0.2, .W = 36.0, .q = 1.5};
    EXPECT_EQ(StripSurchargeIntensity(strip, 0.0), 0.0);
    const auto sigma = [](double z) {
        const double a1 = std::atan((24.0 + 36.0) / z);
        const double a2 = std::atan(24.0 / z);
        return 2.0 * 1.5 / kPi * ((a1 - a2) - std::sin(a1 - a2) * std::cos(a1 + a2));
    };
    EXPECT_DOUBLE_EQ(StripSurchargeIntensity(strip, 40.0), sigma(40.0));

    Edit(LoadSet(), LoadSet().m_StripWidth, 36.0);
    Edit(LoadSet(), LoadSet().m_StripPressure, 1.5);
    SetAreaLoad(LINE_STRIP_STRIP, 0.0, 24.0);
    const CAreaSurchargePressure& pressure = Calculate().areaSurcharge;
    EXPECT_TRUE(WithinTenthOfAPercent(pressure.fullHeight.resultant.forceX, -Integrate(sigma, 1e-9, 120.0)));
    EXPECT_TRUE(WithinTenthOfAPercent(pressure.stem.resultant.forceX, -Integrate(sigma, 1e-9, 108.0)));
}

TEST_F(SurchargeForcesTest, LoadSpreadsOneToTwoOntoTheHeel)
{
    constexpr double Q = 200.0;
    Edit(LoadSet(), LoadSet().m_LineForce, Q);
    struct TCase {
        const char* name;
        double depth;
        double distance;
        double forceY;
        double x;
        double intensity;
    };
    // Depth 48: the spread from 60 above the footing top reaches 30 to each side of x_s = 58 +
    // distance, no nearer the stem than its face (58), the heel ending at 118.
    const TCase cases[] = {
        {"spread ends before the heel end: the heel carries Q", 48.0, 10.0, -Q, 78.0, Q / 40.0},
        {"spread passes the heel end: 68..118 of 68..128", 48.0, 40.0, -Q * 50.0 / 60.0, 93.0, Q / 60.0},
        {"spread wholly beyond the heel end", 48.0, 100.0, 0.0, 128.0, 0.0},
        {"load below the footing top: no spread width, zero at x_s", 114.0, 10.0, 0.0, 68.0, 0.0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        SetAreaLoad(LINE_STRIP_LINE, c.depth, c.distance);
        const CAreaSurchargePressure& line = Calculate().areaSurcharge;
        ExpectForce(line.verticalResultant, 0.0, c.forceY, c.x, 12.0);
        EXPECT_TRUE(Near(line.verticalLoad.startIntensity, c.intensity));
    }

    // A strip of 24 at 10: 58..122, of which 58..118 lies on the heel, at 24/64 of q.
    Edit(LoadSet(), LoadSet().m_StripPressure, 1.5);
    SetAreaLoad(LINE_STRIP_STRIP, 48.0, 10.0);
    ExpectForce(Calculate().areaSurcharge.verticalResultant, 0.0, -60.0 * 24.0 / 64.0 * 1.5, 88.0, 12.0);
}

TEST_F(SurchargeForcesTest, LoadLevelAtOrBelowTheFootingBottomLeavesEverythingZero)
{
    SetAreaLoad(LINE_STRIP_LINE, 120.0, 10.0);
    const CAreaSurchargePressure& line = Calculate().areaSurcharge;
    EXPECT_TRUE(line.fullHeight.resultant.IsZero());
    EXPECT_TRUE(line.stem.resultant.IsZero());
    EXPECT_TRUE(line.verticalResultant.IsZero());
    EXPECT_EQ(line.fullHeight.diagram.maxIntensity, 0.0);
}

TEST_F(SurchargeForcesTest, LoadLevelInsideTheFootingPressesTheHeelPlaneButNotTheStem)
{
    // Depth 114: the load level 6 above the footing bottom, below the footing top (12).
    for (const int type : {LINE_STRIP_LINE, LINE_STRIP_STRIP}) {
        SCOPED_TRACE(type);
        SetAreaLoad(type, 114.0, 12.0);
        const CAreaSurchargePressure& load = Calculate().areaSurcharge;
        EXPECT_LT(load.fullHeight.resultant.forceX, 0.0) << "toward the toe";
        EXPECT_GT(load.fullHeight.resultant.location.y, 0.0);
        EXPECT_LT(load.fullHeight.resultant.location.y, 6.0);
        EXPECT_TRUE(load.stem.resultant.IsZero());
        EXPECT_EQ(load.stem.diagram.maxIntensity, 0.0);
    }
}

TEST_F(SurchargeForcesTest, EachDiagramKeepsItsOwnLoadSetsParameters)
{
    SetAreaLoad(LINE_STRIP_LINE, 0.0, 60.0);
    Edit(LoadSet(), LoadSet().m_LineForce, 100.0);
    CForceCalcs first;
    first.Calculate(Criteria(), Wall(), LoadSet(), 0, 0);
    Edit(LoadSet(), LoadSet().m_LineForce, 300.0);
    CForceCalcs second;
    second.Calculate(Criteria(), Wall(), LoadSet(), 0, 0);

    const std::unique_ptr<CForce2D> part(first.areaSurcharge.fullHeight.diagram.CreatePartInYRange(0.0, 120.0));
    ASSERT_NE(part, nullptr);
    EXPECT_TRUE(WithinTenthOfAPercent(part->GetForceX(), -2.0 * 100.0 / kPi / 1.25));
    EXPECT_TRUE(WithinTenthOfAPercent(second.areaSurcharge.fullHeight.resultant.forceX, -2.0 * 300.0 / kPi / 1.25));
}
