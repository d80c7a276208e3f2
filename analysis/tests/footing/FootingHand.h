#pragma once
// The default wall's footing worked by hand per inch of wall, unfactored and under gD x Dead
// (every weight) + gH x Earth (the backfill's thrust).
//
// Vertical loads: stem 10 x 156 x 150/1728 = 135.417 at x = 53; footing 118 x 12 x 150/1728 =
// 122.917 at 59; soil over the toe 48 x 36 x 100/1728 = 100 at 24; backfill over the heel
// 60 x 108 x 100/1728 = 375 at 88; together 733.333 with 49829.17 about the toe corner.
// Rankine's backfill on the heel plane, 120 high: Ka g 120^2 / 2 = 138.889 at y = 40.
// The factored resultant sits at r = (gD 49829.17 - gH 138.889 x 40) / (gD 733.333) from the
// toe corner (60.373 unfactored), e = r - L/2, and inside the middle third the pressure runs
// from P/L (1 - 6e/L) at the toe to P/L (1 + 6e/L) at the heel.

namespace hand {

inline constexpr double kWidth = 118.0;
inline constexpr double kVertical = 10.0 * 156.0 * 150.0 / 1728.0 + 118.0 * 12.0 * 150.0 / 1728.0 + 100.0 + 375.0;
inline constexpr double kWeightMoment =
    10.0 * 156.0 * 150.0 / 1728.0 * 53.0 + 118.0 * 12.0 * 150.0 / 1728.0 * 59.0 + 100.0 * 24.0 + 375.0 * 88.0;
inline constexpr double kThrustMoment = 0.5 * (1.0 / 3.0) * (100.0 / 1728.0) * 120.0 * 120.0 * 40.0;
// d of the #5 toe bars under 3 in cover: 12 - 3 - 0.625/2.
inline constexpr double kToeShearSection = 48.0 - (12.0 - 3.0 - 0.625 / 2.0);

// The trapezoid under the factored resultant, from the toe end.
struct TBearing {
    double gD;
    double resultantX;
    double toePressure;
    double slope;

    constexpr double PressureAt(double x) const { return toePressure + slope * x; }
    // The shear of the toe's loads from its end to x: bearing less gD 150/48 lb/in of weight.
    constexpr double ToeShearAt(double x) const { return toePressure * x + slope * x * x / 2.0 - gD * 150.0 / 48.0 * x; }
    constexpr double ToeSumFy() const { return ToeShearAt(48.0); }
    // About C = (48, 6): the bearing turns the toe up, self weight (50) and soil (100) at x = 24 down.
    constexpr double ToeMoment() const
    {
        return toePressure * 48.0 * 48.0 / 2.0 + slope * 48.0 * 48.0 * 48.0 / 6.0 - gD * 150.0 * 24.0;
    }
    // About C = (58, 6): the 60 in heel's bearing up against its footing (62.5) and backfill
    // (375) at 30 in down; positive when the heel is bent the usual way.
    constexpr double SignedHeelMoment() const
    {
        const double q = PressureAt(58.0);
        return gD * 437.5 * 30.0 - (q * 60.0 * 60.0 / 2.0 + slope * 60.0 * 60.0 * 60.0 / 3.0);
    }
    constexpr double SignedHeelShear() const
    {
        const double q = PressureAt(58.0);
        return gD * 437.5 - (q * 60.0 + slope * 60.0 * 60.0 / 2.0);
    }
};

constexpr TBearing Bearing(double gD, double gH)
{
    const double P = gD * kVertical;
    const double r = (gD * kWeightMoment - gH * kThrustMoment) / P;
    const double e = r - kWidth / 2.0;
    const double toe = P / kWidth * (1.0 - 6.0 * e / kWidth);
    const double heel = P / kWidth * (1.0 + 6.0 * e / kWidth);
    return {gD, r, toe, (heel - toe) / kWidth};
}

inline constexpr TBearing kUnfactored = Bearing(1.0, 1.0);
// The unfactored bearing under the 48 in toe and where it acts.
inline constexpr double kToeBearing = (kUnfactored.toePressure + kUnfactored.PressureAt(48.0)) / 2.0 * 48.0;
inline constexpr double kToeBearingX = 48.0 * (kUnfactored.toePressure + 2.0 * kUnfactored.PressureAt(48.0)) /
                                       (3.0 * (kUnfactored.toePressure + kUnfactored.PressureAt(48.0)));

} // namespace hand
