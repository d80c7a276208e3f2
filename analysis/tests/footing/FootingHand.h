#pragma once
// The default wall's footing worked by hand, unfactored, per inch of wall.
//
// Vertical loads: stem 10 x 156 x 150/1728 = 135.417 at x = 53; footing 118 x 12 x 150/1728 =
// 122.917 at 59; soil over the toe 48 x 36 x 100/1728 = 100 at 24; backfill over the heel
// 60 x 108 x 100/1728 = 375 at 88; together 733.333. Rankine's backfill on the heel plane,
// 120 high: Ka g 120^2 / 2 = 138.889 at y = 40. About the toe corner the resultant sits at
// x = (sum of weight moments - 138.889 x 40) / 733.333 = 60.373, e = 1.373 toward the heel,
// so the trapezoid runs from q = P/L (1 - 6e/L) at the toe to P/L (1 + 6e/L) at the heel.

namespace hand {

inline constexpr double kWidth = 118.0;
inline constexpr double kVertical = 10.0 * 156.0 * 150.0 / 1728.0 + 118.0 * 12.0 * 150.0 / 1728.0 + 100.0 + 375.0;
inline constexpr double kResultantX =
    (10.0 * 156.0 * 150.0 / 1728.0 * 53.0 + 118.0 * 12.0 * 150.0 / 1728.0 * 59.0 + 100.0 * 24.0 + 375.0 * 88.0 -
     0.5 * (1.0 / 3.0) * (100.0 / 1728.0) * 120.0 * 120.0 * 40.0) /
    kVertical;
inline constexpr double kEccentricity = kResultantX - kWidth / 2.0;
inline constexpr double kToePressure = kVertical / kWidth * (1.0 - 6.0 * kEccentricity / kWidth);
inline constexpr double kHeelPressure = kVertical / kWidth * (1.0 + 6.0 * kEccentricity / kWidth);
inline constexpr double kSlope = (kHeelPressure - kToePressure) / kWidth;

// The bearing under the 48 in toe and where it acts.
inline constexpr double kToeEndPressure = kToePressure + kSlope * 48.0;
inline constexpr double kToeBearing = (kToePressure + kToeEndPressure) / 2.0 * 48.0;
inline constexpr double kToeBearingX =
    48.0 * (kToePressure + 2.0 * kToeEndPressure) / (3.0 * (kToePressure + kToeEndPressure));
// About C = (48, 6): the bearing turns the toe up, self weight (50) and soil (100) at x = 24 down.
inline constexpr double kToeMoment = kToeBearing * (48.0 - kToeBearingX) - 150.0 * 24.0;
inline constexpr double kToeSumFy = kToeBearing - 150.0;
// d of the #5 toe bars under 3 in cover: 12 - 3 - 0.625/2.
inline constexpr double kToeShearSection = 48.0 - (12.0 - 3.0 - 0.625 / 2.0);

// The shear of the loads from the toe end to x: bearing less 150/48 lb/in of weight.
inline constexpr double ToeShearAt(double x)
{
    return kToePressure * x + kSlope * x * x / 2.0 - 150.0 / 48.0 * x;
}

} // namespace hand
