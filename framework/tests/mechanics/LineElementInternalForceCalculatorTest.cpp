#include "framework/forces/ArbitraryForce2D.h"
#include "framework/forces/LineForce2D.h"
#include "framework/forces/Moment2D.h"
#include "framework/mechanics/LineElementInternalForceCalculator.h"
#include "platform/mfc/Exceptions.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <vector>

namespace {

std::vector<double> Positions(const CLineElementInternalForceCalculator& calculator)
{
    std::vector<double> positions;
    for (const TResultPt& result : calculator.results)
        positions.push_back(result.position);
    return positions;
}

// A vertical member on x = 0 from 0 to 10 with 100 lb toward +x at (0, 4).
class PushedPostTest : public testing::Test {
protected:
    void SetUp() override
    {
        forces.AddPointForce(100, 0, {0, 4}, nullptr, 0, "");
        calculator.CalculateAlongY(&forces, 0, 10, 0);
    }

    CForce2DCollection forces;
    CLineElementInternalForceCalculator calculator;
};

} // namespace

TEST_F(PushedPostTest, StationsValuesAndExtremes)
{
    // 0, 1e-5, the 98 inner stations 10 i / 99, 4 -+ 1e-5, 10 - 1e-5 and 10.
    std::vector<double> expected = {0.0, 1e-5};
    for (int i = 1; i <= 98; ++i)
        expected.push_back(10.0 * i / 99);
    expected.insert(expected.begin() + 2 + 39, {4 - 1e-5, 4 + 1e-5}); // after 10 x 39 / 99 = 3.94
    expected.insert(expected.end(), {10 - 1e-5, 10.0});
    const std::vector<double> positions = Positions(calculator);
    ASSERT_EQ(positions.size(), 104u);
    for (std::size_t i = 0; i < positions.size(); ++i)
        EXPECT_NEAR(positions[i], expected[i], 1e-12) << i;

    // Below the load nothing; above it the load's 100 lb and its moment 100 (s - 4) about (0, s).
    for (const TResultPt& result : calculator.results) {
        SCOPED_TRACE(result.position);
        const bool above = result.position > 4.0;
        EXPECT_EQ(result.shear, above ? 100.0 : 0.0);
        EXPECT_NEAR(result.moment, above ? 100.0 * (result.position - 4.0) : 0.0, 1e-9);
        EXPECT_EQ(result.axial, 0.0);
    }
    EXPECT_NEAR(calculator.maxMoment, 600.0, 1e-9);
    EXPECT_EQ(calculator.minMoment, 0.0);
    EXPECT_EQ(calculator.maxShear, 100.0);
    EXPECT_EQ(calculator.minShear, 0.0);
    EXPECT_EQ(calculator.maxAxial, 0.0);
    EXPECT_EQ(calculator.minAxial, 0.0);
    EXPECT_FALSE(calculator.IsHorizontal());
}

TEST_F(PushedPostTest, ResultsNearAPosition)
{
    // Halfway between the first two stations: the lower one.
    EXPECT_EQ(calculator.GetResultAt(0.5e-5).position, 0.0);
    EXPECT_NEAR(calculator.GetShearAt(4.1), 100.0, 1e-12);
    // Nearest station to 7 is 10 x 69 / 99 = 6.9697: moment 100 x 2.9697.
    EXPECT_NEAR(calculator.GetMomentAt(7.0), 100.0 * (690.0 / 99.0 - 4.0), 1e-9);
    EXPECT_EQ(calculator.GetResultPoint(103)->position, 10.0);
    EXPECT_THROW(calculator.GetResultPoint(104), CInvalidArgException);
    EXPECT_THROW(calculator.GetResultPoint(-1), CInvalidArgException);
    EXPECT_EQ(CLineElementInternalForceCalculator().GetMomentAt(3.0), 0.0);
}

TEST_F(PushedPostTest, ExtremesInARange)
{
    double max = 0.0;
    double min = 0.0;
    double atMax = -1.0;
    double atMin = -1.0;
    ASSERT_TRUE(calculator.GetExtremesInRange(1, 0, 5, max, min, atMax, atMin));
    EXPECT_EQ(max, 100.0);
    EXPECT_NEAR(atMax, 4 + 1e-5, 1e-12); // the first station with 100
    EXPECT_EQ(min, 0.0);
    EXPECT_EQ(atMin, 0.0);

    atMax = -1.0;
    EXPECT_FALSE(calculator.GetExtremesInRange(0, 10.5, 20, max, min, atMax, atMin));
    EXPECT_EQ(max, -DBL_MAX);
    EXPECT_EQ(min, DBL_MAX);
    EXPECT_EQ(atMax, -1.0);
    EXPECT_FALSE(calculator.GetExtremesInRange(3, 0, 10, max, min, atMax, atMin));
}

TEST_F(PushedPostTest, PlotOfAVerticalMember)
{
    calculator.plotComponent = CLineElementInternalForceCalculator::componentShear;
    calculator.plotOffset = 5.0;
    TPlotPointArray points;
    points.Add({-1, -1});
    calculator.GetPlotPoints(points, 0);
    ASSERT_EQ(points.GetSize(), 105);
    EXPECT_EQ(points[1].x, 0.0);
    EXPECT_EQ(points[1].y, 5.0);
    EXPECT_EQ(points[104].x, 100.0);
    EXPECT_EQ(points[104].y, 15.0);

    double xMin, xMax, yMin, yMax;
    calculator.GetPlotExtents(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMin, 0.0);
    EXPECT_EQ(xMax, 100.0);
    EXPECT_EQ(yMin, 5.0);
    EXPECT_EQ(yMax, 15.0);
    CString title;
    CString xTitle;
    CString yTitle = "old";
    calculator.GetPlotTitles(title, xTitle, yTitle);
    EXPECT_EQ(title, "Shear");
    EXPECT_EQ(xTitle, "V");
    EXPECT_EQ(yTitle, "");

    // Axial force is 0 throughout: its value range opens to -100..100.
    calculator.plotComponent = CLineElementInternalForceCalculator::componentAxial;
    calculator.GetPlotExtents(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMin, -100.0);
    EXPECT_EQ(xMax, 100.0);

    calculator.plotComponent = 7;
    points.RemoveAll();
    calculator.GetPlotPoints(points, 0);
    EXPECT_EQ(points[103].x, 0.0);
    calculator.GetPlotExtents(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMin, -100.0);
    EXPECT_EQ(xMax, 100.0);
    calculator.GetPlotTitles(title, xTitle, yTitle);
    EXPECT_EQ(title, "Shear");
    EXPECT_EQ(xTitle, "");
    EXPECT_EQ(calculator.IsPlotAvailable(), 1);
}

TEST_F(PushedPostTest, AnEmptyIntervalKeepsThePreviousResults)
{
    calculator.CalculateAlongX(&forces, 5, 5, 0);
    EXPECT_EQ(calculator.GetResultCount(), 104);
    EXPECT_TRUE(calculator.IsVertical()) << "still the post's results";
}

TEST(LineElementInternalForceCalculator, SimplySupportedBeamUnderUniformLoad)
{
    // L = 120, w = 10 lb/in downward, reactions wL/2 = 600 up at both ends. The loads left of a
    // section at s give V = 600 - 10 s and, about the section, -(600 s - 5 s^2): the sagging
    // moment with the counter-clockwise sign.
    CForce2DCollection forces;
    forces.AddPointForce(0, 600, {0, 0}, nullptr, 0, "");
    forces.AddLineForce(10, 10, {0, 0}, {120, 0}, "", "", 0, 0, nullptr);
    forces.AddPointForce(0, 600, {120, 0}, nullptr, 0, "");
    CLineElementInternalForceCalculator calculator;
    calculator.CalculateAlongX(&forces, 0, 120, 0);
    EXPECT_EQ(calculator.GetResultCount(), 102); // supports at the ends add no stations

    for (const TResultPt& result : calculator.results) {
        const double s = result.position;
        SCOPED_TRACE(s);
        const double shear = s == 120.0 ? 0.0 : 600.0 - 10.0 * s; // the right support is at s = L
        EXPECT_NEAR(result.shear, shear, 1e-6);
        EXPECT_NEAR(result.moment, -(600.0 * s - 5.0 * s * s), 1e-6);
    }
    // Largest sag wL^2/8 = 18000 lies midway between two stations; the nearest, 120 x 50 / 99,
    // carries 600 s - 5 s^2 = 17998.16.
    const double s = 6000.0 / 99.0;
    EXPECT_NEAR(calculator.minMoment, -(600.0 * s - 5.0 * s * s), 1e-6);
    EXPECT_NEAR(calculator.maxShear, 600.0, 1e-9);
    EXPECT_NEAR(calculator.minShear, -600.0, 1e-3);
    EXPECT_EQ(calculator.maxMoment, 0.0);
}

TEST(LineElementInternalForceCalculator, SimplySupportedBeamUnderAPointLoad)
{
    // P = 1000 lb down at a = 40 on L = 120: R1 = P b / L = 666.67, R2 = P a / L = 333.33,
    // largest sag P a b / L = 26,666.67 under the load.
    CForce2DCollection forces;
    forces.AddPointForce(0, 2000.0 / 3.0, {0, 0}, nullptr, 0, "");
    forces.AddPointForce(0, -1000, {40, 0}, nullptr, 0, "");
    forces.AddPointForce(0, 1000.0 / 3.0, {120, 0}, nullptr, 0, "");
    CLineElementInternalForceCalculator calculator;
    calculator.CalculateAlongX(&forces, 0, 120, 0);
    EXPECT_NEAR(calculator.GetShearAt(40 - 1e-5), 2000.0 / 3.0, 1e-9);
    EXPECT_NEAR(calculator.GetShearAt(40 + 1e-5), -1000.0 / 3.0, 1e-9);
    EXPECT_NEAR(calculator.minMoment, -80000.0 / 3.0, 0.01);
    // Right of the load the loads on the left add up to R1 - P = -R2: M = -R2 (L - s).
    const TResultPt nearHundred = calculator.GetResultAt(100.0);
    EXPECT_NEAR(nearHundred.moment, -1000.0 / 3.0 * (120.0 - nearHundred.position), 1e-6);

    double max, min, atMax, atMin;
    ASSERT_TRUE(calculator.GetExtremesInRange(0, 0, 120, max, min, atMax, atMin));
    EXPECT_EQ(atMin, 40.0); // the equal station 120 x 33 / 99 = 40 already carries the load
}

namespace {

// Stem 120 in high fixed at y = 0; pressure 10 lb/in at the base to 0 at the top, toward +x:
// 600 lb at H/3. Base reactions: -600 lb and +600 x 40 = 24,000 lb-in. Below a section at s
// the loads must balance those above it, q (H - s)^2 / 2H toward +x at (H - s) / 3 above s:
// V(s) = -10 (120 - s)^2 / 240 and M(s) = 10 (120 - s)^3 / 720.
void ExpectStemDiagram(CForce2D* pressure, double momentTolerance)
{
    CForce2DCollection forces;
    forces.AddPointForce(-600, 0, {0, 0}, nullptr, 0, "");
    forces.Add(new CMoment2D(24000, {0, 0}, nullptr));
    forces.Add(pressure);
    CLineElementInternalForceCalculator calculator;
    calculator.CalculateAlongY(&forces, 0, 120, 0);
    for (const TResultPt& result : calculator.results) {
        const double above = 120.0 - result.position;
        SCOPED_TRACE(result.position);
        EXPECT_NEAR(result.shear, -10.0 * above * above / 240.0, 1e-6);
        EXPECT_NEAR(result.moment, 10.0 * above * above * above / 720.0, momentTolerance);
    }
    EXPECT_NEAR(calculator.maxMoment, 24000.0, momentTolerance);
    EXPECT_NEAR(calculator.minShear, -600.0, 1e-6);
}

} // namespace

TEST(LineElementInternalForceCalculator, CantileverStemUnderTriangularPressure)
{
    ExpectStemDiagram(new CLineForce2D(10, 0, {0, 0}, {0, 120}, 0, nullptr), 1e-6);
    // The same pressure as a function of depth gives the same diagram, but for the midpoint rule's
    // first moment: 100 slices of h = 1.2 in miss h^2 / 24 x the integral of (z q)'' = 2 / 12 over
    // 120 in, 1.44 / 24 x 20 = 1.2 lb-in.
    ExpectStemDiagram(
        new CArbitraryForce2D([](double depth) { return depth / 12.0; }, 0, 120, {0, 120}, {0, 0}, nullptr, 1.0),
        1.2 + 1e-6);
}

TEST(LineElementInternalForceCalculator, AxialForceAlongTheMember)
{
    // 500 lb down on top of a 60 in stem and its 500 lb reaction at the base: below every
    // section the reaction alone, +500 along y; at the top both, 0.
    CForce2DCollection forces;
    forces.AddPointForce(0, 500, {6, 0}, nullptr, 0, "");
    forces.AddPointForce(0, -500, {6, 60}, nullptr, 0, "");
    CLineElementInternalForceCalculator calculator;
    calculator.CalculateAlongY(&forces, 0, 60, 6);
    EXPECT_EQ(calculator.GetResultAt(30).axial, 500.0);
    EXPECT_EQ(calculator.GetResultAt(60).axial, 0.0);
    EXPECT_EQ(calculator.maxAxial, 500.0);
    EXPECT_EQ(calculator.GetResultAt(30).moment, 0.0);
}

TEST(LineElementInternalForceCalculator, LoadPositionsBelongToOneCalculation)
{
    CForce2DCollection first;
    first.AddPointForce(0, -100, {41, 0}, nullptr, 0, "");
    first.AddPointForce(0, -100, {150, 0}, nullptr, 0, ""); // beyond the member
    first.Add(new CMoment2D(10, {-5, 0}, nullptr));         // before it
    CLineElementInternalForceCalculator calculator;
    calculator.CalculateAlongX(&first, 0, 120, 0);
    ASSERT_EQ(calculator.loadPositions.GetSize(), 1);
    EXPECT_EQ(calculator.loadPositions[0], 41.0);
    EXPECT_EQ(calculator.GetResultCount(), 104);
    EXPECT_EQ(calculator.results[0].position, 0.0);
    EXPECT_EQ(calculator.results[103].position, 120.0);

    CForce2DCollection second;
    second.AddPointForce(0, -100, {70, 0}, nullptr, 0, "");
    calculator.CalculateAlongX(&second, 0, 120, 0);
    ASSERT_EQ(calculator.loadPositions.GetSize(), 1);
    EXPECT_EQ(calculator.loadPositions[0], 70.0);
    EXPECT_EQ(calculator.GetResultCount(), 104);
    EXPECT_NEAR(calculator.GetResultAt(41).position, 120.0 * 34 / 99, 1e-12); // 41.21: none at 41 now
    EXPECT_TRUE(calculator.IsHorizontal());
}

TEST(LineElementInternalForceCalculator, TheEndStationsAreTheMembersEnds)
{
    // from + (to - from) x 99 / 99 rounds to 199.90999999999994 for these ends; the load at the
    // end must still act at the last station: V = -100 there, and the stations before it see
    // nothing.
    const double from = 19.23;
    const double to = 199.90999999999997;
    CForce2DCollection forces;
    forces.AddPointForce(0, -100, {to, 0}, nullptr, 0, "");
    CLineElementInternalForceCalculator calculator;
    calculator.CalculateAlongX(&forces, from, to, 0);
    ASSERT_EQ(calculator.GetResultCount(), 102);
    EXPECT_EQ(calculator.results[0].position, from);
    EXPECT_EQ(calculator.results[101].position, to);
    EXPECT_EQ(calculator.results[101].shear, -100.0);
    EXPECT_EQ(calculator.results[100].shear, 0.0);
    EXPECT_EQ(calculator.minShear, -100.0);
}

TEST(LineElementInternalForceCalculator, PlotOfAHorizontalMember)
{
    CForce2DCollection forces;
    forces.AddPointForce(0, -100, {0, 0}, nullptr, 0, "");
    CLineElementInternalForceCalculator calculator;
    calculator.CalculateAlongX(&forces, 0, 10, 0);
    // 100 lb down at the start acts at every station: V = -100 and, about (s, 0),
    // M = (0 - s)(-100) = 100 s.
    EXPECT_EQ(calculator.results[0].shear, -100.0);
    EXPECT_NEAR(calculator.maxMoment, 1000.0, 1e-9);
    TPlotPointArray points;
    calculator.GetPlotPoints(points, 0);
    EXPECT_EQ(points[101].x, 10.0);
    EXPECT_NEAR(points[101].y, 1000.0, 1e-9);
    double xMin, xMax, yMin, yMax;
    calculator.GetPlotExtents(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMin, 0.0);
    EXPECT_EQ(xMax, 10.0);
    EXPECT_EQ(yMin, 0.0);
    EXPECT_NEAR(yMax, 1000.0, 1e-9);
    CString title;
    CString xTitle = "old";
    CString yTitle;
    calculator.GetPlotTitles(title, xTitle, yTitle);
    EXPECT_EQ(title, "Moment");
    EXPECT_EQ(xTitle, "");
    EXPECT_EQ(yTitle, "M");

    CLineElementInternalForceCalculator empty;
    xMin = 42.0;
    empty.GetPlotExtents(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMin, 42.0);
}

TEST(LineElementInternalForceCalculator, ServesTheDeflectionOfACantilever)
{
    // 1000 lb toward +x at the top of a 120 in stem; base reactions -1000 lb and 120,000 lb-in.
    // From the base M(s) = 1000 (120 - s), so with EI = 1e9 the top moves P L^3 / 3EI = 0.576 in.
    CForce2DCollection forces;
    forces.AddPointForce(-1000, 0, {0, 0}, nullptr, 0, "");
    forces.Add(new CMoment2D(120000, {0, 0}, nullptr));
    forces.AddPointForce(1000, 0, {0, 120}, nullptr, 0, "");
    CLineElementInternalForceCalculator moments;
    moments.CalculateAlongY(&forces, 0, 120, 0);

    class CUniformStem : public CDeflectionCalculator::CGeometryProvider {
    public:
        double GetStiffness(double) const override { return 1e9; }
        void GetSectionChangePositions(CDoubleArray&) const override {}
        double GetModulus(double) const override { return 0.0; }
        double GetHalfThickness(double) const override { return 0.0; }
        void GetCrackedSectionInputs(double, BOOL, double&, double&, double&, double&) const override {}
        double GetGrossInertia(double) const override { return 0.0; }
        double GetWidth() const override { return 1.0; }
        double GetConcreteStrength() const override { return 0.0; }
        BOOL ConsiderCracking() const override { return FALSE; }
    } stem;
    // The moments come from the nearest of stations 1.2 in apart, which costs a little accuracy.
    EXPECT_NEAR(CDeflectionCalculator(120.0).CalculateDeflection(120.0, moments, stem, TRUE), 0.576, 1e-4);
}

TEST(LineElementInternalForceCalculator, NearestStationTakesTheFirstOfEquallyNearOnes)
{
    CLineElementInternalForceCalculator calculator;
    const double stations[] = {0.0, 1.0, 2.0, 2.0, 4.0};
    for (int i = 0; i < 5; ++i) {
        TResultPt station;
        station.position = stations[i];
        station.moment = i;
        calculator.results.Add(station);
    }
    const struct {
        double position;
        double index;
    } cases[] = {{-5.0, 0}, {0.0, 0}, {0.5, 0}, {0.6, 1}, {1.5, 1}, {1.9, 2}, {2.0, 2},
                 {3.0, 2}, {3.1, 4}, {4.0, 4}, {9.0, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(calculator.GetMomentAt(c.position), c.index) << c.position;
}

namespace {

struct CToeStrip {
    CToeStrip()
    {
        forces.AddLineForce(2, 5, {0, 0}, {48, 0}, "", "", 0, 0, nullptr);
        forces.AddLineForce(-1.5, -1.5, {0, 12}, {48, 12}, "", "", 0, 0, nullptr);
        forces.AddPointForce(0, -40, {30, 12}, nullptr, 0, "");
        forces.Add(new CMoment2D(75, {30, 6}, nullptr));
        forces.AddPointForce(0, -52, {48, 6}, nullptr, 0, "");
        forces.Add(new CMoment2D(-900, {48, 6}, nullptr));
    }
    CForce2DCollection forces;
};

} // namespace

TEST(LineElementInternalForceCalculator, NearestStationAloneIsTheDiagramsOwn)
{
    // A toe-like strip: bearing rising 2..5 lb/in, a self weight down, a point load and a moment
    // at x = 30 and the reactions at the far end. At each position the lone station must equal,
    // bit for bit, the diagram's nearest one: below, at and between stations, on both sides of
    // the load's jump, past the end.
    CToeStrip strip;
    CLineElementInternalForceCalculator diagram;
    diagram.CalculateAlongX(&strip.forces, 0, 48, 0);
    for (const double position : {-3.0, 0.0, 4e-6, 11.7, 30.0 - 1e-5, 30.0, 30.0 + 6e-6, 47.99999, 48.0, 60.0}) {
        SCOPED_TRACE(position);
        CLineElementInternalForceCalculator lone;
        const TResultPt station = lone.CalculateNearestStationAlongX(&strip.forces, 0, 48, 0, position);
        const TResultPt expected = diagram.GetResultAt(position);
        EXPECT_EQ(station.position, expected.position);
        EXPECT_EQ(station.shear, expected.shear);
        EXPECT_EQ(station.moment, expected.moment);
        EXPECT_EQ(station.axial, expected.axial);
        EXPECT_EQ(lone.GetResultCount(), 0);
    }
    CLineElementInternalForceCalculator empty;
    const TResultPt none = empty.CalculateNearestStationAlongX(&strip.forces, 5, 5, 0, 5);
    EXPECT_EQ(none.position, 0.0);
    EXPECT_EQ(none.shear, 0.0);
}

TEST(LineElementInternalForceCalculator, MomentsAtManyPositionsAreEachPositionsOwn)
{
    // Ties, equal stations, positions at, between, before and beyond the stations, a step back,
    // infinities and NaN; and stations that are not in order, which every lookup must survive.
    const double nan = std::nan("");
    const double inf = HUGE_VAL;
    const std::vector<double> positions = {-inf, -5.0, 0.0, 0.5, 0.6, 1.5, 1.9, 2.0, 2.0, 3.0, 3.1,
                                           1.0,  0.2,  4.0, 9.0, inf, nan, 2.5, -1.0, 3.0};
    const std::vector<std::vector<double>> stationSets = {
        {0.0, 1.0, 2.0, 2.0, 4.0}, {0.0, 1.0, 2.0, 2.0, 4.0, 4.0}, {3.0}, {0.0, nan, 2.0, 4.0}, {4.0, 1.0, 2.0}};
    for (const std::vector<double>& stations : stationSets) {
        CLineElementInternalForceCalculator calculator;
        for (std::size_t i = 0; i < stations.size(); ++i) {
            TResultPt station;
            station.position = stations[i];
            station.moment = static_cast<double>(i);
            calculator.results.Add(station);
        }
        std::vector<double> moments = {42.0};
        calculator.GetMomentsAt(positions, moments);
        ASSERT_EQ(moments.size(), positions.size());
        for (std::size_t i = 0; i < positions.size(); ++i)
            EXPECT_EQ(moments[i], calculator.GetMomentAt(positions[i])) << stations.size() << " at " << positions[i];
    }
    std::vector<double> moments;
    CLineElementInternalForceCalculator().GetMomentsAt({1.0, 2.0}, moments);
    EXPECT_EQ(moments, std::vector<double>({0.0, 0.0}));
}
