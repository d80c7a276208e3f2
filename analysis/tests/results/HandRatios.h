#pragma once
// Governing ratios by hand: a check's ratio worked from the dead and earth (and live) factors of each
// strength combination of a calculation; the largest governs.

#include "analysis/results/ResultsCIP.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>

// A ratio by hand from a combination's factors on Dead (gD) and Earth (gH).
using THandRatioOfFactors = std::function<double(double gD, double gH)>;
// One that reads the factor on Live (gL) too, for a surcharge.
using THandRatioOfThreeFactors = std::function<double(double gD, double gL, double gH)>;

inline double Factor(const CStrengthResults& strength, ETLoadSource source)
{
    return strength.concreteCombination.GetEffectiveFactor(source);
}

struct TGoverningHandRatio {
    double ratio;
    int combinationIndex; // -1 when no combination gives more than 0
};

// The largest ratio over the strength combinations, at the first combination that gives it.
inline TGoverningHandRatio GoverningHandRatio(const CResultsCIP& results, const THandRatioOfThreeFactors& ratio)
{
    TGoverningHandRatio governing{0.0, -1};
    for (int i = 0; i < results.GetStrengthResultsCount(); ++i) {
        const CStrengthResults& strength = *results.GetStrengthResults(i);
        const double value = ratio(Factor(strength, LS_DEAD), Factor(strength, LS_LIVE), Factor(strength, LS_EARTH));
        if (value > governing.ratio + 1e-9)
            governing = {value, i};
    }
    return governing;
}

inline TGoverningHandRatio GoverningHandRatio(const CResultsCIP& results, const THandRatioOfFactors& ratio)
{
    return GoverningHandRatio(results, THandRatioOfThreeFactors([&](double gD, double, double gH) { return ratio(gD, gH); }));
}

// A check's governing ratio by hand, and whether it passes.
template <class Ratio>
struct THandCheckOf {
    int checkId;
    Ratio ratio;
    bool passes;
    // Relative; a shear read at the analysis' stations wants more.
    double tolerance = 1e-4;
};
using THandCheck = THandCheckOf<THandRatioOfFactors>;
using THandCheckWithLive = THandCheckOf<THandRatioOfThreeFactors>;

// Each check's governing ratio against the largest over the combinations by hand.
template <class Ratio, std::size_t N>
void ExpectGoverningRatios(const CResultsCIP& results, const THandCheckOf<Ratio> (&hands)[N])
{
    const CExtremeCheckManager& governing = results.GetGoverningChecks();
    for (const THandCheckOf<Ratio>& hand : hands) {
        SCOPED_TRACE(hand.checkId);
        const double largest = GoverningHandRatio(results, hand.ratio).ratio;
        const CExtremeCheck* check = governing.FindGoverningCheck(hand.checkId);
        ASSERT_NE(check, nullptr);
        EXPECT_NEAR(check->ratio, largest, hand.tolerance * std::max(largest, 1e-3));
        EXPECT_EQ(check->passed, hand.passes);
    }
}
