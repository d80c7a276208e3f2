#pragma once
// A stem propped above its base, fixed or pinned there, by hand per inch of wall: its prop
// reaction, moment and shear from its load pieces and a couple at its top, and how near the
// analysis comes to them.

#include "analysis/forces/StemForces.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace restrainedhand {

// A load on the stem from a height down to its base: k z + p at the depth z below that height.
struct TLoadPiece {
    double top;
    double k;
    double p;
};

// The stem propped at L above its base, fixed or pinned there, under its load pieces and a couple
// C at its top that bends the backfill face. A fixed base with constant EI takes R = 3/L^3 x
// int_0^L -Mc(s) (L - s) ds over the cantilever's moment Mc, piece by piece (top t <= L): the
// triangle k t/(2L^3) (L t^3/4 - t^4/20), the uniform 3p/L^3 ((L - t) t^3/6 + t^4/8), the couple
// 3C/(2L); a pinned base R = sum M(B) / L.
struct TProppedStem {
    std::vector<TLoadPiece> pieces;
    double couple;
    double L;
    bool pinned;

    double CantileverMoment(double y) const
    {
        double moment = -couple;
        for (const TLoadPiece& piece : pieces) {
            const double z = std::max(0.0, piece.top - y);
            moment -= piece.k * z * z * z / 6.0 + piece.p * z * z / 2.0;
        }
        return moment;
    }
    double Load(double y) const
    {
        double load = 0.0;
        for (const TLoadPiece& piece : pieces) {
            const double z = std::max(0.0, piece.top - y);
            load += piece.k * z * z / 2.0 + piece.p * z;
        }
        return load;
    }
    double Reaction() const
    {
        if (pinned)
            return -CantileverMoment(0.0) / L;
        const double L3 = L * L * L;
        double R = 3.0 * couple / (2.0 * L);
        for (const TLoadPiece& piece : pieces) {
            const double t = piece.top;
            R += piece.k * t / (2.0 * L3) * (L * std::pow(t, 3) / 4.0 - std::pow(t, 4) / 20.0) +
                 3.0 * piece.p / L3 * ((L - t) * std::pow(t, 3) / 6.0 + std::pow(t, 4) / 8.0);
        }
        return R;
    }
    double Moment(double y) const { return CantileverMoment(y) + (y < L ? Reaction() * (L - y) : 0.0); }
    double Shear(double y) const { return Load(y) - (y < L ? Reaction() : 0.0); }
    // Where the shear W(above y) - R vanishes, by bisection below the highest load.
    double PeakHeight() const
    {
        double low = 0.0;
        double high = pieces.front().top;
        for (int i = 0; i < 80; ++i) {
            const double middle = (low + high) / 2.0;
            (Shear(middle) > 0.0 ? low : high) = middle;
        }
        return low;
    }
};

// The fixed-base reaction of the analysis reads the cantilever's moment at the nearest of its 100
// stations, within 0.05 % of these, and its peak moment lies on a station near the exact one.
constexpr double kStations = 156.0 / 99.0;
constexpr double kReactionTolerance = 5e-4;

inline ::testing::AssertionResult NearHand(double actual, double hand, double relative = kReactionTolerance)
{
    if (std::fabs(actual - hand) <= relative * std::max(1.0, std::fabs(hand)))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not " << hand << " by hand";
}

// The reaction, the base's moment and shear and the span's peak of the stem's forces.
inline void ExpectForces(const CStemForces& forces, const TProppedStem& hand)
{
    EXPECT_TRUE(NearHand(forces.supportReaction, hand.Reaction()));
    EXPECT_TRUE(NearHand(forces.GetMomentAt(0.0), hand.Moment(0.0)));
    EXPECT_TRUE(NearHand(forces.GetShearAt(0.0), hand.Shear(0.0)));
    EXPECT_TRUE(NearHand(forces.maxMoment, hand.Moment(hand.PeakHeight())));
}

} // namespace restrainedhand
