#pragma once
// Two variants of the default wall worked by hand under each code, and the check of a table of
// governing ratios by hand against a calculation.
//
// The taller stem: 168 in high, backfill 156 in above the footing top under a 100 psf surcharge
// (Live), #6 at 6 in with alternate bars cut off 60 in above the base.
//
// The wide-toe footing: 18 in thick, toe 72, stem 10, heel 30 (W 112), toe #7 at 8 in under 3 in
// cover, heel #6 at 10 in under 2 in; the default stem, backfill 102 in above the footing top,
// soil over the toe 30 in; bearing at the heel neglected. Unfactored weights per inch: stem 10 x
// 156 x 150/1728 = 135.417 at 77, footing 112 x 18 x 150/1728 = 175.0 at 56, soil over the toe
// 72 x 30 x 100/1728 = 125.0 at 36, backfill over the heel 30 x 102 x 100/1728 = 177.083 at 97:
// P = 612.5, about the toe corner 41904.17; thrust on the heel plane 120 in high: Ka g 120^2/2
// = 138.889 at 40 in.

#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/results/HandRatios.h"
#include "model/loads/LoadSetEnumerations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace wallvariants {

inline void MakeTallerStemWithCutoffBars(CRetWall& wall, CLoadSet& loadSet)
{
    Edit(loadSet, loadSet.m_BackfillDepth, 120.0);
    Edit(wall, wall.m_Height, 12.0);
    Edit(wall, wall.m_VerticalBarSize, 3); // #6
    Edit(wall, wall.m_VerticalBarSpacing, 6.0);
    Edit(wall, wall.m_CutOffAlternateBars, TRUE);
    Edit(wall, wall.m_CutoffLength, 60.0);
    Edit(loadSet, loadSet.m_SurchargeType, SURCHARGE_PRESSURE);
    Edit(loadSet, loadSet.m_SurchargePressure, 100.0 / 144.0);
}

// The taller stem battered on the toe side, from 10 in at the top to 16 in at the base.
inline void MakeTallerBatteredStemWithCutoffBars(CRetWall& wall, CLoadSet& loadSet)
{
    MakeTallerStemWithCutoffBars(wall, loadSet);
    Edit(wall, wall.m_Tapered, TRUE);
    Edit(wall, wall.m_ExtraThicknessAtToe, 6.0);
    Edit(wall, wall.m_ExtraThicknessAtHeel, 0.0);
}

inline void MakeWideToeFooting(CRetWall& wall)
{
    Edit(wall, wall.m_FootingThickness, 18.0);
    Edit(wall, wall.m_ToeLength, 72.0);
    Edit(wall, wall.m_HeelLength, 30.0);
    Edit(wall, wall.m_ToeBarSize, 4); // #7
    Edit(wall, wall.m_ToeBarSpacing, 8.0);
    Edit(wall, wall.m_HeelBarSize, 3); // #6
    Edit(wall, wall.m_HeelBarSpacing, 10.0);
}

namespace widetoefooting {

constexpr double kWidth = 112.0;
constexpr double kToe = 72.0;
constexpr double kToeD = 18.0 - 3.0 - 0.875 / 2.0;
constexpr double kHeelD = 18.0 - 2.0 - 0.75 / 2.0;
constexpr double kToeAs = 0.60 / 8.0;
constexpr double kHeelAs = 0.44 / 10.0;
// Footing and soil over the toe (factored as Dead), lb/in per inch.
constexpr double kToeLoad = 18.0 * 150.0 / 1728.0 + 30.0 * 100.0 / 1728.0;
// Footing and backfill over the heel, 30 (1.5625 + 5.9028) = 223.96 lb/in, at 15 in from the
// stem's back face.
constexpr double kHeelLoad = 30.0 * (18.0 * 150.0 / 1728.0 + 102.0 * 100.0 / 1728.0);
// The trapezoid under the factored resultant: r = (gD 41904.17 - gH 138.889 x 40) / (gD 612.5),
// e = r - W/2, q = P/W (1 -+ 6e/W) at the toe and the heel end.
struct TToe {
    double moment; // about the stem's front face
    double shearAtD; // at 72 - d = 57.4375 from the toe end
};

// The net load on the toe x from its end: q0 + k x of bearing less w.
struct TToeLoad {
    double q0, k, w;
};

inline TToeLoad ToeLoad(double gD, double gH)
{
    const double P = gD * 612.5;
    const double r = (gD * 41904.166667 - gH * 138.888889 * 40.0) / P;
    const double e = r - kWidth / 2.0;
    const double q0 = P / kWidth * (1.0 - 6.0 * e / kWidth);
    return {q0, (P / kWidth * (1.0 + 6.0 * e / kWidth) - q0) / kWidth, gD * kToeLoad};
}

// The toe's shear x from its end.
inline double ToeShearAt(double gD, double gH, double x)
{
    const TToeLoad load = ToeLoad(gD, gH);
    return load.q0 * x + load.k * x * x / 2.0 - load.w * x;
}

inline TToe Toe(double gD, double gH)
{
    const TToeLoad load = ToeLoad(gD, gH);
    return {load.q0 * kToe * kToe / 2.0 + load.k * kToe * kToe * kToe / 6.0 - load.w * kToe * kToe / 2.0,
            ToeShearAt(gD, gH, kToe - kToeD)};
}

// The heel's own moment, limited by the stem base moment Ka g 102^3/6 per unit factor on Earth.
inline double HeelMoment(double gD, double gH) { return std::min(gD * kHeelLoad * 15.0, 3411.8056 * gH); }

} // namespace widetoefooting

// The taller stem: 10 in thick, #6 at 6 in under 2 in cover, backfill 156 in above the footing
// top (Rankine, Ka 1/3, 100 pcf) under the 100 psf surcharge. Under 1.2D + 1.6L + 1.6H, with
// z = 156 - y below the backfill top:
//   Mf(y) = 1.6 Ka g z^3/6 + 1.6 Ka q z^2/2, Vf(y) = 1.6 Ka g z^2/2 + 1.6 Ka q z;
//   base: Mf = 19528.9 + 4506.7 = 24035.6 lb in/in, Vf = 433.33 lb/in.
namespace tallerstem {

constexpr double kD = 10.0 - 2.0 - 0.75 / 2.0;
constexpr double kFullAs = 0.44 / 6.0;
constexpr double kHalfAs = 0.44 / 12.0;

inline double Moment(double y)
{
    const double z = 156.0 - y;
    return 1.6 * kKa * kGamma * z * z * z / 6.0 + 1.6 * kKa * (100.0 / 144.0) * z * z / 2.0;
}

} // namespace tallerstem

// A stem moment check point by hand: its height, the capacity there and the demand.
struct TMomentPoint {
    double height;
    double capacity;
    double demand;
};

// The negative-bending check points of a combination at those heights; the demand is read at
// the diagram's station nearest, so within 2 %.
template <std::size_t N>
void ExpectMomentCheckPoints(const CStrengthResults& strength, const TMomentPoint (&hands)[N])
{
    const TStemCheckPoints& points = strength.stem.GetMomentResults().GetCheckPoints().GetPoints(false);
    for (const TMomentPoint& hand : hands) {
        SCOPED_TRACE(hand.height);
        const auto point = std::find_if(points.begin(), points.end(), [&](const auto& p) { return std::fabs(p->height - hand.height) < 1e-3; });
        ASSERT_NE(point, points.end());
        EXPECT_NEAR((*point)->capacity, hand.capacity, 1e-4 * hand.capacity);
        EXPECT_NEAR((*point)->demand, hand.demand, 0.02 * hand.demand);
    }
}

} // namespace wallvariants
