#include "analysis/forces/ForceCalcs.h"
#include "analysis/results/AppliedLoadCombinationSet.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/stability/StabilityResults.h"
#include "analysis/tests/DefaultProject.h"

#include <cmath>
#include <functional>

namespace {

// The default stem by hand: 10 in thick, #7 at 12 in with 2 in cover on the backfill face,
// f'c 3000 psi.
const double kEc = 57000.0 * std::sqrt(3000.0); // 3,122,018.6 psi
const double kIg = 10.0 * 10.0 * 10.0 / 12.0;   // 83.333 in^4 per in
const double kMcr = 7.5 * std::sqrt(3000.0) * kIg / 5.0; // fr 410.792 psi x Ig / yt: 6846.53 lb-in per in

// The cracked transformed section, n = Es / Ec = 29e6 / 3,122,018.6 = 9.28886,
// As = 0.60 / 12 = 0.05 in^2 per in, d = 10 - 2 - 0.875 / 2 = 7.5625:
// c^2 / 2 = n As (d - c) gives c = 2.22636, Icr = c^3 / 3 + n As (d - c)^2 = 16.9032 in^4 per in.
double CrackedInertia()
{
    const double nAs = 29.0e6 / kEc * 0.05;
    const double c = -nAs + std::sqrt(nAs * nAs + 2.0 * nAs * 7.5625);
    return c * c * c / 3.0 + nAs * (7.5625 - c) * (7.5625 - c);
}

// Ie of a section under its service moment: Ig up to (2/3) Mcr, above it
// Icr / (1 - ((2/3) Mcr / Ma)^2 (1 - Icr / Ig)).
double EffectiveInertia(double Ma)
{
    if (Ma <= 2.0 / 3.0 * kMcr)
        return kIg;
    const double Icr = CrackedInertia();
    const double ratio = 2.0 / 3.0 * kMcr / Ma;
    return Icr / (1.0 - ratio * ratio * (1.0 - Icr / kIg));
}

// The top of the 156 in cantilever moves int_0^156 M(s) / (Ec Ie(s)) (156 - s) ds, here by the
// midpoint rule on 0.0078 in slices.
double TopDeflection(const std::function<double(double)>& moment)
{
    constexpr int kSlices = 20000;
    constexpr double kHs = 156.0;
    const double ds = kHs / kSlices;
    double sum = 0.0;
    for (int i = 0; i < kSlices; ++i) {
        const double s = (i + 0.5) * ds;
        sum += moment(s) / (kEc * EffectiveInertia(moment(s))) * (kHs - s) * ds;
    }
    return sum;
}

// The program steps over 1,000 slices with the moments of the stem diagram's 100 stations:
// within 0.05 % of the fine integral.
void ExpectDisplacement(const CStabilityResults& r, double flexural, double rotation)
{
    SCOPED_TRACE(static_cast<const char*>(r.name));
    ASSERT_NE(r.wallTopDisplacement, nullptr);
    EXPECT_NEAR(r.wallTopDisplacement->flexural, flexural, 0.001 * flexural);
    EXPECT_NEAR(r.wallTopDisplacement->rotation, rotation, 1e-8);
}

class WallTopDisplacementByHandTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        ASSERT_EQ(Criteria().m_BuildingCode, BUILDING_CODE_IBC_2021) << "the cracked stem counts";
    }
};

} // namespace

TEST_F(WallTopDisplacementByHandTest, DefaultWallStaysUncracked)
{
    // Backfill 108 in above the footing top: M(s) = Ka gamma (108 - s)^3 / 6, at the base
    // 4050 lb-in per in, below (2/3) Mcr = 4564.35, so Ie = Ig all the way up.
    const auto moment = [](double s) { return s < 108.0 ? kKa * kGamma * std::pow(108.0 - s, 3) / 6.0 : 0.0; };
    ASSERT_LT(moment(0.0), 2.0 / 3.0 * kMcr);
    const double flexural = TopDeflection(moment);
    EXPECT_NEAR(flexural, 0.056489, 0.000001);
    // 733.333 bears at 60.3731 from the toe, e = 1.3731 heel-ward of the middle of the 118 in
    // footing: q = 733.333 / 118 (1 -+ 6 e / 118) = 5.78079 at the toe, 6.64859 at the heel;
    // 156 / 118 x (5.78079 - 6.64859) / 100 pci leans the top toward the heel.
    // Every stability combination works from the unfactored loads, whatever its factors.
    CForceCalcs forces;
    forces.Calculate(Criteria(), Wall(), LoadSet(), Criteria().m_ConcreteLoadCombinations.GetForm(),
                     Criteria().m_StabilityLoadCombinations.GetForm());
    CAppliedLoadCombinationSet set(Criteria().m_StabilityLoadCombinations, false, -1.0);
    PrepareAppliedLoadCombinations(set, LoadSet(), Criteria());
    ASSERT_GT(set.GetCount(), 0);
    for (int k = 0; k < set.GetCount(); ++k) {
        CStabilityResults r;
        r.CalculateStabilityForLoadCombination(Inputs(), forces, *set.GetCombination(k), k);
        ExpectDisplacement(r, flexural, -0.01147269);
    }
}

TEST_F(WallTopDisplacementByHandTest, ASecondLoadSetsSurchargeCracksTheStemBase)
{
    // The default load set and a second one with a 250 psf surcharge, analysed together (their
    // cracked stem sections then worked out once for both). The surcharge adds
    // Ka q (108 - s)^2 / 2 with q = 1.73611 psi: at the base 4050 + 3375 = 7425 lb-in per in,
    // above Mcr; the stem is cracked (Ma > (2/3) Mcr) up to 18.95 in.
    CLoadSet& surcharged = *Inputs().AddLoadSet("Surcharged");
    Edit(surcharged, surcharged.m_SurchargeType, SURCHARGE_PRESSURE);
    Edit(surcharged, surcharged.m_SurchargePressure, 250.0 / 144.0);
    const double q = 250.0 / 144.0;
    const auto moment = [q](double s) {
        const double u = s < 108.0 ? 108.0 - s : 0.0;
        return kKa * kGamma * u * u * u / 6.0 + kKa * q * u * u / 2.0;
    };
    ASSERT_NEAR(moment(0.0), 7425.0, 1e-9);
    // At the base (2/3) Mcr / Ma = 0.614728: Ie = 16.9032 / (1 - 0.614728^2 x 0.797162) = 24.1903.
    ASSERT_NEAR(EffectiveInertia(moment(0.0)), 24.1903, 0.0001);
    const double flexural = TopDeflection(moment);
    // 0.11673 with Ig throughout; 0.11822 by the older Ie = (Mcr / Ma)^3 Ig + (1 - (Mcr / Ma)^3) Icr.
    EXPECT_NEAR(flexural, 0.216632, 0.000001);
    // The surcharge adds 104.167 on the heel at x = 88 and 69.444 toward the toe at y = 60:
    // 837.5 bears at (58995.83 - 9722.22) / 837.5 = 58.8342, e = 0.16584 toe-ward;
    // q = 837.5 / 118 (1 +- 6 e / 118) = 7.15731 at the toe, 7.03761 at the heel;
    // 156 / 118 x 0.119698 / 100 pci leans the top toward the toe.
    CResultsCIP results;
    results.Calculate(Inputs());
    int withSurcharge = 0;
    for (int k = 0; k < results.GetStabilityResultsCount(); ++k) {
        const CStabilityResults& r = *results.GetStabilityResults(k);
        if (r.name.Find("Surcharged:  ") == 0) {
            ++withSurcharge;
            ExpectDisplacement(r, flexural, 0.00158244);
        } else {
            ExpectDisplacement(r, 0.056489, -0.01147269); // the default wall's
        }
    }
    EXPECT_GT(withSurcharge, 0);
    EXPECT_LT(withSurcharge, results.GetStabilityResultsCount());
}
