#pragma once
// The governing ratios of the default project's checks under ACI 318-02 to -11, worked by hand,
// and the rows of a display group as the report shows them.

#include "analysis/checks/CheckIds.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/tests/footing/FootingHand.h"
#include "analysis/tests/results/HandRatios.h"
#include "equations/testkit/EquationTestKit.h"
#include "framework/equations/EquationDisplayGroup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// The default wall under ACI 318-02 by hand (f'c 3000 psi, beta1 0.85, fy 60000 psi); the later
// editions up to ACI 318-11 give the same ratios for it (lambda 1.0, the same factors):
// - footing #5 at 12 (As 0.31/12 in^2/in): a = As fy / (0.85 f'c) = 0.60784 in, c = a / beta1
//   = 0.71511 in; toe d 8.6875: phi Mn = 0.9 As fy (d - a/2) = 11695.1 lb in/in, eps_t =
//   0.003 (d/c - 1) = 0.033445; heel d 9.6875: 13090.1 and 0.037641 (10.2, 10.3.5);
// - stem #7 at 12 (As 0.05 in^2/in), d 7.5625: a = 1.17647, eps_t = 0.013392 (10.3.5);
// - toe and heel minimum steel of a footing of uniform thickness (10.5.4): the shrinkage and
//   temperature steel of 7.12.2.1, 0.0018 b h = 0.0018 x 12 = 0.0216 in^2/in for Grade 60 bars,
//   against 0.31 / 12 = 0.025833: 0.83613, although phi Mn is more than 4/3 Mu (at most 4/3 x
//   6480 = 8640): 10.5.3 waives only 10.5.1 and 10.5.2;
// - stem #7 bars hooked into the footing (12.5): ldh = 0.02 fy / sqrt(f'c) db = 19.170 in, times
//   Mu/phi Mn = 6480 / 18830.5 = 0.34412 gives 6.60 in (4.62 with 0.7), so 8 db = 7.0 in governs
//   against 12 - 3 = 9 in available; the bars are developed at the base, where phi Mn = 0.9 x
//   0.05 x 60000 x (7.5625 - 1.17647/2) = 18830.5 lb in/in carries 4050 gH, and the stem's minimum
//   steel is waived (4/3 x 6480 = 8640);
// - one-way shear without stirrups (11.3.1.1 per inch): phi Vn = 0.75 x 2 sqrt(f'c) d = 621.32
//   (stem), 713.75 (toe) and 795.91 lb/in (heel), against the demands of FootingHand.h, 437.5 gD
//   on the heel and 112.5 gH on the stem;
// - shrinkage and temperature steel of the 12 in footing, #5 in two mats at 12 in (7.12.2):
//   0.62 / (12 x 12) = 0.0043056 against 0.0018 (Grade 60), spacing 12 in against 5 x 12 = 60
//   limited to 18 in;
// - the stem's horizontal #5 at 12 in in the 10 in stem (14.3.3, 14.3.5): (0.31 / 12) / 10 =
//   0.0025833 against 0.0020 (No. 5 bars of Grade 60), spacing 12 in against 3 x 10 = 30 limited
//   to 18 in.
inline constexpr double kToePhiMn = 11695.1;
inline constexpr double kHeelPhiMn = 13090.1;
inline constexpr double kStemPhiMn = 18830.5;
inline constexpr double kStemPhiVn = 621.32;
inline constexpr double kToePhiVn = 713.75;
inline constexpr double kHeelPhiVn = 795.91;

inline const THandCheck kAciDefaultWallRatios[] = {
    {CHECK_TOE_MOMENT, [](double gD, double gH) { return hand::Bearing(gD, gH).ToeMoment() / kToePhiMn; }, true},
    {CHECK_HEEL_MOMENT, [](double gD, double gH) { return std::min(13125.0 * gD, 4050.0 * gH) / kHeelPhiMn; }, true},
    {CHECK_TOE_MIN_STRAIN, [](double, double) { return 0.004 / 0.033445; }, true},
    {CHECK_HEEL_MIN_STRAIN, [](double, double) { return 0.004 / 0.037641; }, true},
    {CHECK_STEM_MAX_STEEL, [](double, double) { return 0.004 / 0.013392; }, true},
    {CHECK_TOE_MIN_STEEL, [](double, double) { return 0.0018 * 12.0 / (0.31 / 12.0); }, true},
    {CHECK_HEEL_MIN_STEEL, [](double, double) { return 0.0018 * 12.0 / (0.31 / 12.0); }, true},
    {CHECK_STEM_MOMENT, [](double, double gH) { return 4050.0 * gH / kStemPhiMn; }, true},
    {CHECK_STEM_MIN_STEEL, [](double, double) { return 0.0; }, true},
    {CHECK_STEM_BASE_DEVELOPMENT, [](double, double) { return 7.0 / 9.0; }, true},
    {CHECK_TOE_SHEAR, [](double gD, double gH) { return hand::Bearing(gD, gH).ToeShearAt(hand::kToeShearSection) / kToePhiVn; }, true,
     2e-3},
    {CHECK_HEEL_SHEAR, [](double gD, double) { return 437.5 * gD / kHeelPhiVn; }, true},
    {CHECK_STEM_SHEAR, [](double, double gH) { return 112.5 * gH / kStemPhiVn; }, true},
    {CHECK_TOE_ST_MIN_RHO, [](double, double) { return 0.0018 / (0.62 / 144.0); }, true},
    {CHECK_HEEL_ST_MIN_RHO, [](double, double) { return 0.0018 / (0.62 / 144.0); }, true},
    {CHECK_TOE_ST_MAX_SPACING, [](double, double) { return 12.0 / 18.0; }, true},
    {CHECK_HEEL_ST_MAX_SPACING, [](double, double) { return 12.0 / 18.0; }, true},
    {CHECK_STEM_HORZ_BAR_RHO, [](double, double) { return 0.0020 / (0.31 / 120.0); }, true},
    {CHECK_STEM_HORZ_BAR_SPACING, [](double, double) { return 12.0 / 18.0; }, true},
};

// Each check's governing ratio against the largest over the combinations by hand.
inline void ExpectAciDefaultWallRatios(const CResultsCIP& results)
{
    ExpectGoverningRatios(results, kAciDefaultWallRatios);
}

// The report's rows of a display group's equations, in order.
inline std::vector<std::string> DisplayRows(const CEquationDisplayGroup& display)
{
    std::vector<std::string> rows;
    for (int e = 0; e < display.GetEquationCount(); ++e) {
        for (const CString& row : ReportRows(*display.GetEquation(e)))
            rows.emplace_back(row.GetString());
    }
    return rows;
}

// The display groups' titles of a collection, in order.
inline std::vector<std::string> DisplayTitles(const CDisplayGroupedEquationCollection& display)
{
    std::vector<std::string> titles;
    for (int g = 0; g < display.GetGroupCount(); ++g)
        titles.emplace_back(display.GetGroup(g)->GetTitle().GetString());
    return titles;
}
