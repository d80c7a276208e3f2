#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/results/AciSectionByHand.h"
#include "analysis/tests/results/HandRatios.h"
#include "equations/common/ACI19Mode.h"
#include "equations/csa/CSA04EquationFactory.h"
#include "equations/csa/CSA94EquationFactory.h"
#include "model/criteria/BuildingCode.h"
#include "model/wall/StemPiece.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

namespace {
namespace stemsections {

// Stems of concrete sections stacked from the base, each with its own thickness, bars, spacing
// and cover, the upper bars lapped down onto the lower ones at each joint, by hand per inch of
// wall (AciSectionByHand.h: f'c 3000 psi, fy 60000 psi). The backfill stands 144 in above the
// footing top (Rankine, Ka 1/3, 100 pcf) against the 156 in stem; with z = 144 - y,
//   M(y) = Ka g z^3/6, V(y) = Ka g z^2/2; under 1.6H at the base Mu = 15360, Vu = 320.
// The bottom bars hook into the 12 in footing, 12 - 3 = 9 in below the base.
using acihand::kSqrtFc;
using acihand::PhiMn;
using acihand::StrainT;

constexpr double kKaGamma = kKa * 100.0 / 1728.0;
double Moment(double y) { return kKaGamma * std::pow(144.0 - y, 3) / 6.0; }
double Shear(double y) { return kKaGamma * (144.0 - y) * (144.0 - y) / 2.0; }

struct TSection {
    double height;
    double thickness;
    int barSize; // #3 is 0
    double spacing;
    double cover;
    int barPosition;
    double embedmentBelow;
};

// A height along the stem and the value there.
struct TAt {
    double height;
    double value;
};

} // namespace stemsections

class ConcreteSectionsStemByHandTest : public DefaultProjectTest {
protected:
    void TearDown() override
    {
        ResetACI19ModeForACI14();
        DefaultProjectTest::TearDown();
    }

    void MakeStem(std::initializer_list<stemsections::TSection> sections)
    {
        // 108 in below the lower grade, 48 in above the footing's underside: 144 in above its top.
        Edit(LoadSet(), LoadSet().m_BackfillDepth, 108.0);
        EditField(Wall(), Wall().m_StemType, STEM_MULTI_SECTION, CRetWall::ITEM_STEM_TYPE);
        EditField(Wall(), Wall().m_NumberOfStemSections, static_cast<int>(sections.size()) - 1,
                  CRetWall::ITEM_NUMBER_OF_STEM_SECTIONS);
        int k = 0;
        for (const stemsections::TSection& s : sections) {
            CStemPiece& section = *Wall().m_StemSections[k++];
            section.m_Type = STEM_CONCRETE;
            section.m_Height = s.height;
            section.m_Thickness = s.thickness;
            section.m_BarSize = s.barSize;
            section.m_BarSpacing = s.spacing;
            section.m_BarCover = s.cover;
            section.m_BarPosition = s.barPosition;
            section.m_EmbedmentBelow = s.embedmentBelow;
            section.m_EmbedmentAbove = 0.0;
        }
        Wall().InvalidateCachedValues();
        ASSERT_DOUBLE_EQ(Wall().GetStemHeight(), 156.0);
    }

    // The first combination, 1.2D + 1.6H.
    const CStemResults& Worked(const CResultsCIP& results)
    {
        const CStrengthResults& worked = *results.GetStrengthResults(0);
        EXPECT_EQ(Factor(worked, LS_EARTH), 1.6);
        return worked.stem;
    }
};

namespace stemsections {

// The negative-bending capacity points, in height order.
void ExpectCapacityPoints(const CStemResults& stem, const std::vector<TAt>& hands)
{
    const CStemMomentCapacityCalcs& capacity = stem.GetMomentResults().GetCapacity();
    std::vector<TAt> points;
    for (int i = 0; i < capacity.GetPointCount(); ++i) {
        const CStemMomentCapacityPoint& point = capacity.GetPoint(i);
        if (point.HasCalculation(false))
            points.push_back({point.height, point.GetManager(false).GetCapacity()});
    }
    ASSERT_EQ(points.size(), hands.size());
    for (std::size_t i = 0; i < hands.size(); ++i) {
        SCOPED_TRACE(hands[i].height);
        EXPECT_NEAR(points[i].height, hands[i].height, 1e-4);
        EXPECT_NEAR(points[i].value, hands[i].value, 1e-6 * std::max(hands[i].value, 1.0));
    }
}

// A check point at a height: its demand, read between the stations around it, and its capacity.
void ExpectCheckPoint(const TStemCheckPoints& points, double height, double demand, double capacity)
{
    SCOPED_TRACE(height);
    const auto point = std::find_if(points.begin(), points.end(), [&](const auto& p) { return p->height == height; });
    ASSERT_NE(point, points.end());
    EXPECT_NEAR((*point)->demand, demand, 1e-3 * demand);
    EXPECT_NEAR((*point)->capacity, capacity, 1e-6 * capacity);
}

// The shear passed down at the base and at each joint, read at the station nearest: the 100
// stations lie 156/99 in apart.
void ExpectJointShears(const CStemResults& stem, const std::vector<const char*>& locations,
                       const std::vector<double>& stations)
{
    const CStemSectionForceTransferResults& joints = *stem.GetJointForceTransfer();
    ASSERT_EQ(joints.GetSize(), static_cast<INT_PTR>(locations.size()));
    for (std::size_t i = 0; i < locations.size(); ++i) {
        EXPECT_EQ(joints.GetAt(static_cast<INT_PTR>(i))->location, locations[i]);
        EXPECT_NEAR(joints.GetAt(static_cast<INT_PTR>(i))->shear, 1.6 * Shear(stations[i] * 156.0 / 99.0), 1e-6)
            << locations[i];
    }
}

} // namespace stemsections
} // namespace

// ACI 318-14: a 16 in section 40 in high, #7 at 12 in under 2 in cover, under a 10 in section
// with #5 at 12 in under 1.5 in cover, both on the backfill face; the #5 bars reach 30 in down
// into the lower section. The joint governs the moment and the lap is too short.
TEST_F(ConcreteSectionsStemByHandTest, Aci14TwoSectionsWhereTheJointGovernsAndTheLapIsShort)
{
    using namespace stemsections;
    SetBuildingCode(BUILDING_CODE_IBC_2015);
    MakeStem({{40.0, 16.0, 4, 12.0, 2.0, BARS_INNER_FACE, 0.0}, {116.0, 10.0, 2, 12.0, 1.5, BARS_INNER_FACE, 30.0}});
    CResultsCIP results;
    results.Calculate(Inputs());

    // Lower bars: As = 0.60/12 = 0.05, d = 16 - 2 - 0.4375 = 13.5625, phi Mn 35030.5 (a 1.1765).
    // Upper bars: As = 0.31/12 = 0.025833, d = 10 - 1.5 - 0.3125 = 8.1875, the same in the
    // lower section (1.5 + 6 in from its backfill face), phi Mn 10997.6 (a 0.6078).
    const double lowerAs = 0.60 / 12.0, lowerD = 16.0 - 2.0 - 0.4375;
    const double upperAs = 0.31 / 12.0, upperD = 10.0 - 1.5 - 0.3125;
    const double lowerMn = PhiMn(lowerAs, lowerD);
    const double upperMn = PhiMn(upperAs, upperD);
    // In the lap (10 to 40 in) each set's force grows from 0 at its own end to full at the
    // other's: at its foot the lower bars carry all, at the joint the upper bars. The upper bars
    // are not developed at the top: ld = 3/40 x 60000/sqrt(f'c) x 0.8/2.5 x 0.625 = 16.432 in
    // (cb = 1.8125, cb/db held at 2.5), full from 156 - 16.432 down.
    const double topLd = acihand::StraightLd(0.625, 1.0);
    const CStemResults& stem = Worked(results);
    ExpectCapacityPoints(stem, {{0.0, lowerMn}, {10.0, lowerMn}, {40.0, upperMn}, {156.0 - topLd, upperMn}, {156.0, 0.0}});
    // Mu at the joint 1.6 x 3616.5 = 5786.3 against the upper bars' 10997.6, 0.526; at the base
    // 15360 against 35030.5, 0.438.
    const TStemCheckPoints& moments = stem.GetMomentResults().GetCheckPoints().GetPoints(false);
    ExpectCheckPoint(moments, 0.0, 1.6 * Moment(0.0), lowerMn);
    ExpectCheckPoint(moments, 10.0, 1.6 * Moment(10.0), lowerMn);
    ExpectCheckPoint(moments, 40.0, 1.6 * Moment(40.0), upperMn);
    // phi Vc = 0.75 x 2 sqrt(f'c) d: 1114.27 at the base, 672.67 at the joint, where the lower
    // bars end.
    const TStemCheckPoints& shears = stem.GetShearResults().GetCheckPoints().GetPoints(true);
    ExpectCheckPoint(shears, 0.0, 1.6 * Shear(0.0), acihand::PhiVc(lowerD));
    ExpectCheckPoint(shears, 40.0, 1.6 * Shear(40.0), acihand::PhiVc(upperD));

    // Class B, 1.3 ld of the larger bar at the smaller cover and spacing (25.5.2): cb = 1.5 +
    // 0.4375 = 1.9375, cb/db = 2.2143, psi_s 1.0 for #7: ld = 82.158 / 2.2143 x 0.875 = 32.466,
    // ls = 42.206 in against 30. Noncontact bars (25.5.1.3): the #5 bars lie 1.5 + 6 in from the
    // lower section's back face, the #7 bars 2 in, 5.5 in apart against min(ls/5, 6 in) = 6.
    const double lapLength = 1.3 * 3.0 / 40.0 * 60000.0 / kSqrtFc / (1.9375 / 0.875) * 0.875;
    const CStemLapSpliceChecks& laps = stem.GetLapSpliceChecks();
    ASSERT_EQ(laps.GetPointCount(), 1);
    const CStemLapSpliceCheck& lap = laps.GetPoint(0);
    EXPECT_EQ(lap.firstBarName, "#7");
    EXPECT_EQ(lap.secondBarName, "#5");
    EXPECT_EQ(lap.lapStart, 10.0);
    EXPECT_EQ(lap.lapEnd, 40.0);
    EXPECT_NEAR(lap.requiredLength, lapLength, 1e-4);
    EXPECT_EQ(lap.providedLength, 30.0);
    EXPECT_EQ(lap.maximumSpacing, 6.0);
    EXPECT_DOUBLE_EQ(lap.transverseDistance, 5.5);

    // Stations 0, 25 (39.394 in, nearest the joint at 40).
    ExpectJointShears(stem, {"@ stem base", "@ joint 3.33 ft from stem base"}, {0.0, 25.0});

    const THandCheck ratios[] = {
        {CHECK_STEM_MOMENT, [&](double, double gH) { return gH * Moment(40.0) / upperMn; }, true, 1e-3},
        {CHECK_STEM_SHEAR, [&](double, double gH) { return gH * Shear(0.0) / acihand::PhiVc(lowerD); }, true},
        // eps_t at the base 0.026397, of the upper bars 0.031348.
        {CHECK_STEM_MAX_STEEL, [&](double, double) { return 0.004 / StrainT(lowerAs, lowerD); }, true},
        // phi Mn >= 4/3 Mu at every point: waived (9.6.1.3).
        {CHECK_STEM_MIN_STEEL, [](double, double) { return 0.0; }, true},
        // #7 hooked, psi_c 0.7: ldh = 60000 x 0.7 / (50 sqrt(f'c)) x 0.875 = 13.419 in, x Mu/phi
        // Mn 0.43847 = 5.884 (25.4.10), so 8 db = 7.0 in against 9.
        {CHECK_STEM_BASE_DEVELOPMENT, [](double, double) { return 7.0 / 9.0; }, true},
        {CHECK_STEM_LAP_SPLICE_LENGTH, [&](double, double) { return lapLength / 30.0; }, false},
        {CHECK_STEM_LAP_SPLICE_SPACING, [](double, double) { return 5.5 / 6.0; }, true},
        // #5 at 12 in horizontally, checked in each section: the 16 in one governs, 0.025833/16
        // = 0.0016146 against 0.0020 (11.6.1): it fails.
        {CHECK_STEM_HORZ_BAR_RHO, [](double, double) { return 0.0020 / (0.31 / 12.0 / 16.0); }, false},
        {CHECK_STEM_HORZ_BAR_SPACING, [](double, double) { return 12.0 / 18.0; }, true},
    };
    ExpectGoverningRatios(results, ratios);
}

// The two sections of the ACI 318-14 case above under CSA A23.3-94 and -04: the lap is too short,
// but the bars lie close enough together for it.
TEST_F(ConcreteSectionsStemByHandTest, CsaTwoSectionsWhereTheLapIsShortButItsBarsCloseEnough)
{
    using namespace stemsections;
    RegisterCSA94Equations();
    RegisterCSA04Equations();
    // Class B, 1.3 ld (12.15.1) of the larger bar at the smaller cover (12.2.2): dcs = 1.5 + 0.4375
    // = 1.9375 in, under 2s/3 = 8 in and 2.5 db = 2.1875 in; k4 1.0 for #7; fy 413.7 MPa, f'c
    // 20.685 MPa: ld = 1.15 x 1.0/1.9375 x (413.7/4.54808) x 0.60 = 32.396 in, ls = 42.115 in
    // against 30. Noncontact bars 5.5 in apart against the lesser of ls/5 = 8.423 in and 150 mm
    // = 5.9055 in (12.14.2.3).
    const double fyMPa = 60000.0 * 0.006895;
    const double fcMPa = 3000.0 * 0.006895;
    const double lapLength = 1.3 * 1.15 / 1.9375 * (fyMPa / std::sqrt(fcMPa)) * 0.60;
    const double spacingLimit = 150.0 / 25.4;
    for (const int code : {BUILDING_CODE_CSA_A23_3_94, BUILDING_CODE_CSA_A23_3_04}) {
        SCOPED_TRACE(code);
        SetBuildingCode(code);
        MakeStem({{40.0, 16.0, 4, 12.0, 2.0, BARS_INNER_FACE, 0.0}, {116.0, 10.0, 2, 12.0, 1.5, BARS_INNER_FACE, 30.0}});
        CResultsCIP results;
        results.Calculate(Inputs());

        const CStemLapSpliceChecks& laps = Worked(results).GetLapSpliceChecks();
        ASSERT_EQ(laps.GetPointCount(), 1);
        EXPECT_NEAR(laps.GetPoint(0).requiredLength, lapLength, 1e-4 * lapLength);
        EXPECT_NEAR(laps.GetPoint(0).maximumSpacing, spacingLimit, 1e-12);
        EXPECT_DOUBLE_EQ(laps.GetPoint(0).transverseDistance, 5.5);
        const THandCheck ratios[] = {
            {CHECK_STEM_LAP_SPLICE_LENGTH, [&](double, double) { return lapLength / 30.0; }, false},
            {CHECK_STEM_LAP_SPLICE_SPACING, [&](double, double) { return 5.5 / spacingLimit; }, true},
        };
        ExpectGoverningRatios(results, ratios);
    }
}

// ACI 318-19: a 16 in section 48 in high, #6 at 8 in under 2.5 in cover; a 12 in one 48 in high,
// #5 at 10 in under 2 in, lapped 36 in down; an 8 in one 60 in high, #4 at 12 in centred,
// lapped 24 in down. The upper lap governs its length and its bars lie too far apart.
TEST_F(ConcreteSectionsStemByHandTest, Aci19ThreeSectionsWithACentredCurtainOnTop)
{
    using namespace stemsections;
    SetBuildingCode(BUILDING_CODE_IBC_2021);
    MakeStem({{48.0, 16.0, 3, 8.0, 2.5, BARS_INNER_FACE, 0.0},
              {48.0, 12.0, 2, 10.0, 2.0, BARS_INNER_FACE, 36.0},
              {60.0, 8.0, 1, 12.0, 2.0, BARS_CENTERED, 24.0}});
    CResultsCIP results;
    results.Calculate(Inputs());

    // As and d: 0.055 and 16 - 2.5 - 0.375 = 13.125; 0.031 and 12 - 2 - 0.3125 = 9.6875; 0.016667
    // and 4.0 (centred). phi Mn 37059.5, 15606.4, 3423.5; eps_t 0.022862, 0.030867, 0.023010
    // against 60000/29e6 + 0.003 = 0.0050690 (21.2.2), so phi 0.9.
    const double as[] = {0.44 / 8.0, 0.31 / 10.0, 0.20 / 12.0};
    const double d[] = {16.0 - 2.5 - 0.375, 12.0 - 2.0 - 0.3125, 4.0};
    const double mn[] = {PhiMn(as[0], d[0]), PhiMn(as[1], d[1]), PhiMn(as[2], d[2])};
    // The centred #4 bars are not developed at the top: cb = 4.0 (cb/db held at 2.5), ld =
    // 82.158 x 0.8 / 2.5 x 0.5 = 13.145 in (25.4.2.4), full from 156 - 13.145 down. At 96 in
    // the two sides of the joint both give the #4 bars' capacity.
    const double topLd = acihand::StraightLd(0.5, 1.0);
    const CStemResults& stem = Worked(results);
    ExpectCapacityPoints(stem, {{0.0, mn[0]},
                                {12.0, mn[0]},
                                {48.0, mn[1]},
                                {72.0, mn[1]},
                                {96.0, mn[2]},
                                {96.0, mn[2]},
                                {156.0 - topLd, mn[2]},
                                {156.0, 0.0}});
    const TStemCheckPoints& moments = stem.GetMomentResults().GetCheckPoints().GetPoints(false);
    ExpectCheckPoint(moments, 48.0, 1.6 * Moment(48.0), mn[1]);
    ExpectCheckPoint(moments, 96.0, 1.6 * Moment(96.0), mn[2]);

    // Table 22.5.5.1(c): phi Vc = 0.75 x 8 lambda_s rho_w^(1/3) sqrt(f'c) d, lambda_s =
    // sqrt(2/(1 + d/10)) <= 1: 646.71 at the base (lambda_s 0.92998), 469.14 at 48 in and
    // 211.53 at 96 in (lambda_s 1), each joint with the bars that run on above it.
    const auto phiVc = [](double bars, double depth) {
        const double sizeEffect = std::min(1.0, std::sqrt(2.0 / (1.0 + depth / 10.0)));
        return 0.75 * 8.0 * sizeEffect * std::cbrt(bars / depth) * kSqrtFc * depth;
    };
    const TStemCheckPoints& shears = stem.GetShearResults().GetCheckPoints().GetPoints(true);
    ExpectCheckPoint(shears, 0.0, 1.6 * Shear(0.0), phiVc(as[0], d[0]));
    ExpectCheckPoint(shears, 48.0, 1.6 * Shear(48.0), phiVc(as[1], d[1]));
    ExpectCheckPoint(shears, 96.0, 1.6 * Shear(96.0), phiVc(as[2], d[2]));

    // 0.0018 h (7.6.1.1) at the base and at the top of each section's bars, in the section
    // above: 0.0288, 0.0216, 0.0144, 0.0144.
    const TAt minSteel[] = {{0.0, 0.0018 * 16.0}, {48.0, 0.0018 * 12.0}, {96.0, 0.0018 * 8.0}, {156.0, 0.0018 * 8.0}};
    const CStemMinSteelChecks& minimum = stem.GetMinSteelChecks();
    ASSERT_EQ(minimum.GetPointCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(minimum.GetPoint(i).height, minSteel[i].height);
        EXPECT_NEAR(minimum.GetPoint(i).requiredArea, minSteel[i].value, 1e-9) << minSteel[i].height;
    }

    // Class B, 1.3 ld of the larger bar at the smaller cover and spacing, cb/db held at 2.5,
    // psi_s 0.8 (25.5.2, 25.4.2.4): #6 19.718 in, ls = 25.633 against 36; #5 16.432 in, ls =
    // 21.361 against 24. Apart across the wall at the middle of each lap, in the section below:
    // the #5 bars 2 + 4 in from the 16 in section's back face, the #6 bars 2.5 (3.5 in); the #4
    // bars' near side (8 - 0.5)/2 + 4 = 7.75 in from the 12 in section's back face, the #5 bars
    // 2 (5.75 in). Limits min(ls/5, 6 in) (25.5.1.3): 5.1267 and 4.2722.
    const double lowerLap = 1.3 * acihand::StraightLd(0.75, 1.0);
    const double upperLap = 1.3 * acihand::StraightLd(0.625, 1.0);
    const struct {
        const char* first;
        const char* second;
        double start;
        double end;
        double required;
        double provided;
        double distance;
    } lapHands[] = {{"#6", "#5", 12.0, 48.0, lowerLap, 36.0, 3.5}, {"#5", "#4", 72.0, 96.0, upperLap, 24.0, 5.75}};
    const CStemLapSpliceChecks& laps = stem.GetLapSpliceChecks();
    ASSERT_EQ(laps.GetPointCount(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const CStemLapSpliceCheck& lap = laps.GetPoint(i);
        EXPECT_EQ(lap.firstBarName, lapHands[i].first);
        EXPECT_EQ(lap.secondBarName, lapHands[i].second);
        EXPECT_EQ(lap.lapStart, lapHands[i].start);
        EXPECT_EQ(lap.lapEnd, lapHands[i].end);
        EXPECT_NEAR(lap.requiredLength, lapHands[i].required, 1e-4);
        EXPECT_EQ(lap.providedLength, lapHands[i].provided);
        EXPECT_NEAR(lap.maximumSpacing, lapHands[i].required / 5.0, 1e-5);
        EXPECT_DOUBLE_EQ(lap.transverseDistance, lapHands[i].distance);
    }

    // Stations 0, 30 (47.273 in) and 61 (96.121 in).
    ExpectJointShears(stem, {"@ stem base", "@ joint 4 ft from stem base", "@ joint 8 ft from stem base"},
                      {0.0, 30.0, 61.0});

    const THandCheck ratios[] = {
        {CHECK_STEM_MOMENT, [&](double, double gH) { return gH * Moment(0.0) / mn[0]; }, true},
        {CHECK_STEM_SHEAR, [&](double, double gH) { return gH * Shear(0.0) / phiVc(as[0], d[0]); }, true},
        {CHECK_STEM_MAX_STEEL, [&](double, double) { return (60000.0 / 29e6 + 0.003) / StrainT(as[0], d[0]); }, true},
        {CHECK_STEM_MIN_STEEL, [&](double, double) { return 0.0018 * 8.0 / as[2]; }, true},
        // #6 hooked (25.4.3.1): psi_c = 3000/15000 + 0.6 = 0.8, psi_r, psi_o 1.0: 0.75^1.5 x 60000
        // x 0.8 / (55 sqrt(f'c)) = 10.349 in against 9.
        {CHECK_STEM_BASE_DEVELOPMENT,
         [](double, double) { return std::pow(0.75, 1.5) * 60000.0 * 0.8 / (55.0 * kSqrtFc) / 9.0; }, false},
        {CHECK_STEM_LAP_SPLICE_LENGTH, [&](double, double) { return upperLap / 24.0; }, true},
        {CHECK_STEM_LAP_SPLICE_SPACING, [&](double, double) { return 5.75 / (upperLap / 5.0); }, false},
        // #5 at 12 in, checked in each section (24.4.3.2): the 16 in one governs, 0.0018 against
        // 0.025833/16 = 0.0016146: it fails.
        {CHECK_STEM_HORZ_BAR_RHO, [](double, double) { return 0.0018 / (0.31 / 12.0 / 16.0); }, false},
        {CHECK_STEM_HORZ_BAR_SPACING, [](double, double) { return 12.0 / 18.0; }, true},
    };
    ExpectGoverningRatios(results, ratios);
}

// ACI 318-19: the default single stem, 10 in thick with 2 in cover and the backfill 108 in above
// the footing top, its #5 bars at 12 in lapped 30 in on #6 dowels hooked into the footing. The
// dowels carry the base, the bars above the lap.
TEST_F(ConcreteSectionsStemByHandTest, Aci19SingleStemLappedOnLargerDowels)
{
    using namespace stemsections;
    SetBuildingCode(BUILDING_CODE_IBC_2021);
    Edit(Wall(), Wall().m_VerticalBarSize, 2);
    Edit(Wall(), Wall().m_LapWithDowels, TRUE);
    Edit(Wall(), Wall().m_LapLength, 30.0);
    Edit(Wall(), Wall().m_DowelBarSize, 3);
    CResultsCIP results;
    results.Calculate(Inputs());

    // Under 1.6H, z = 108 - y: Mu = 1.6 Ka g z^3/6, 6480 at the base; Vu 180.
    const auto moment = [](double y) { return 1.6 * kKaGamma * std::pow(108.0 - y, 3) / 6.0; };
    // Dowels: As = 0.44/12 = 0.036667, d = 10 - 2 - 0.375 = 7.625, phi Mn 14243.4, eps_t 0.019537.
    // Bars: As = 0.31/12 = 0.025833, d = 7.6875, phi Mn 10300.1, not developed at the top (ld
    // 16.432 in, as above).
    const double dowelAs = 0.44 / 12.0, dowelD = 10.0 - 2.0 - 0.375;
    const double barMn = PhiMn(0.31 / 12.0, 10.0 - 2.0 - 0.3125);
    const double dowelMn = PhiMn(dowelAs, dowelD);
    const CStemResults& stem = Worked(results);
    ExpectCapacityPoints(stem, {{0.0, dowelMn}, {30.0, barMn}, {156.0 - acihand::StraightLd(0.625, 1.0), barMn}, {156.0, 0.0}});
    const TStemCheckPoints& moments = stem.GetMomentResults().GetCheckPoints().GetPoints(false);
    ExpectCheckPoint(moments, 0.0, moment(0.0), dowelMn);
    ExpectCheckPoint(moments, 30.0, moment(30.0), barMn);

    // Class B on the #6 dowels, cb/db held at 2.5: 1.3 x 19.718 = 25.633 in against 30; the
    // two sets in one line, 0 in apart.
    const double lapLength = 1.3 * acihand::StraightLd(0.75, 1.0);
    const CStemLapSpliceChecks& laps = stem.GetLapSpliceChecks();
    ASSERT_EQ(laps.GetPointCount(), 1);
    EXPECT_EQ(laps.GetPoint(0).firstBarName, "#5");
    EXPECT_EQ(laps.GetPoint(0).secondBarName, "#6");
    EXPECT_NEAR(laps.GetPoint(0).requiredLength, lapLength, 1e-4);
    EXPECT_EQ(laps.GetPoint(0).transverseDistance, 0.0);
    ASSERT_EQ(stem.GetJointForceTransfer()->GetSize(), 1);
    EXPECT_NEAR(stem.GetJointForceTransfer()->GetAt(0)->shear, 1.6 * kKaGamma * 108.0 * 108.0 / 2.0, 1e-6);

    // rho_w = 0.036667/7.625, lambda_s 1 (d under 10 in): phi Vc = 0.75 x 8 x 0.16876 sqrt(f'c)
    // x 7.625 = 422.96.
    const double phiVc = 0.75 * 8.0 * std::cbrt(dowelAs / dowelD) * kSqrtFc * dowelD;
    const THandCheck ratios[] = {
        {CHECK_STEM_MOMENT, [&](double, double gH) { return gH / 1.6 * moment(0.0) / dowelMn; }, true},
        {CHECK_STEM_SHEAR, [&](double, double gH) { return gH * kKaGamma * 108.0 * 108.0 / 2.0 / phiVc; }, true},
        {CHECK_STEM_MAX_STEEL, [&](double, double) { return (60000.0 / 29e6 + 0.003) / StrainT(dowelAs, dowelD); }, true},
        // 0.0018 x 10 against the bars above the lap.
        {CHECK_STEM_MIN_STEEL, [](double, double) { return 0.018 / (0.31 / 12.0); }, true},
        // The larger dowels are developed at the base: 10.349 in against 9 (as above).
        {CHECK_STEM_BASE_DEVELOPMENT,
         [](double, double) { return std::pow(0.75, 1.5) * 60000.0 * 0.8 / (55.0 * kSqrtFc) / 9.0; }, false},
        {CHECK_STEM_LAP_SPLICE_LENGTH, [&](double, double) { return lapLength / 30.0; }, true},
    };
    ExpectGoverningRatios(results, ratios);
}
