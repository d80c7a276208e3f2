#include "analysis/checks/CheckIds.h"
#include "analysis/footing/HeelToeMiscCalcs.h"
#include "analysis/results/ResultsCIP.h"
#include "analysis/stem/StemDevLengthCalcs.h"
#include "analysis/stem/StemLapSpliceChecks.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/results/MasonryEditions.h"
#include "equations/common/MasonryVariables.h"
#include "model/criteria/BuildingCode.h"
#include "model/loads/LoadSetEnumerations.h"
#include "model/wall/StemPiece.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

// A stem of two fully grouted masonry sections on the default footing: 64 in of 12 in block
// (11.625 in, f'm 2000 psi) with #6 at 16 in on the inner face under 2 in cover, hooked into the
// footing, d = 11.625 - 2 - 0.375 = 9.25 in; under 92 in of 8 in block (7.625 in, f'm 1500 psi)
// with #6 at 16 in centred, d = 3.8125 in, whose bars reach 30 in down into the 12 in block and
// lap there with its bars. The toe faces are flush, so the backfill face steps 4 in at the joint.
// Backfill 108 in above the footing top (Rankine, Ka 1/3, 100 pcf), a 100 psf surcharge and the
// seismic increment of Mononobe-Okabe with kh 0.2, kv 0, phi 30 deg and wall friction 25 deg.
//
// Per inch of wall, z = 108 - y below the backfill top:
//   earth   Mh = Ka g z^3/6:  base 4050.0, joint (y 64) 273.868; Vh = Ka g z^2/2: 112.5, 18.673
//   surch.  Ml = Ka q z^2/2:  base 1350.0, joint 224.074;       Vl = Ka q z: 25.0, 10.185
//   seismic Coulomb Ka (delta 25) = 0.295927, theta' = atan 0.2,
//           Kae = sin^2(phi + 90 - theta')/(cos theta' sin(90 - theta' - delta)(1 + sqrt S)^2) = 0.460266,
//           dPae = (Kae - Ka) g 108^2/2 = 55.4644 lb/in, laid as 1.6 dPae/H at the top and
//           0.4 dPae/H at the base on the stem's back face, inclined by delta: horizontally
//           cos 25 x dPae = 50.2679 at 0.6 H, Me = 3257.357 at the base, 647.455 at the joint
//           (Ve 27.7611 there).
// The masonry combinations take H at 1.0 or 0.6, L at 1.0 or 0.75 and E at 0.7 or 0.525 (with
// 0.75 L): the largest base moment is 4050 + 0.75 x 1350 + 0.525 x 3257.357 = 6772.612 and base
// shear 112.5 + 18.75 + 0.525 x 50.2679 = 157.6406; at the joint 781.838.
namespace {
namespace twosections {

constexpr double kBaseMoment = 6772.612;
constexpr double kBaseShear = 157.6406;
constexpr double kJointMoment = 781.838;
// The heel takes the stem base moment of its concrete combination, 1.2D + 0.5L + 1.6H + 1.0E:
// 1.6 x 4050 + 0.5 x 1350 + 3257.357.
constexpr double kHeelStemBaseMoment = 10412.357;

// n = 29,000,000/(900 f'm), rho = As/d with As = 0.44/16 = 0.0275 in^2/in,
// k = sqrt(2 rho n + (rho n)^2) - rho n, j = 1 - k/3:
//   base, f'm 2000, d 9.25:      k 0.265295, j 0.911568
//   joint above, f'm 1500, d 3.8125: k 0.422897, j 0.859034
// Mm = Fb k j d^2/2, Ms = As Fs j d, Mallow = the lesser.
struct TEdition {
    int buildingCode;
    double baseAllowedMoment;
    double jointAllowedMoment;
    double baseAllowedShear;
    double jointAllowedShear;
    double developmentBelowInLower;  // the lower bars' bottom end, taken at the stem base
    double developmentAtJoint;
    double developmentUpperInLower;  // the upper bars' lower end, in the 12 in block
    double developmentUpperInUpper;
    double lap;
    bool momentPasses;
    double baseDevelopmentRatio;
};

// MSJC 2002 (IBC 2003): Fb = f'm/3, Fs 24,000: base Mm 6897.330, Ms 5565.124; joint Mm 1320.095,
// Ms 2161.545. Fv = sqrt f'm (eqn 2-20): 44.7214 x 9.25 = 413.673, 38.7298 x 3.8125 = 147.657.
// ld = 0.0015 db Fs = 27.0 at every end. Lap (IBC 2003): 0.16 db^2 fy gamma/(K sqrt f'm) with
// gamma 1.4 for a #6 and K the cover 2.0, f'm 2000 at the lap: 84.5234.
// MSJC 2005 (IBC 2006): eqn 2-9, ld = 0.13 db^2 fy gamma/(K sqrt f'm), gamma 1.3, K the least of
// cover, clear spacing 15.25 and 5 db 3.75: lower bars K 2.0: 63.7699 (f'm 2000), 73.6351
// (f'm 1500, the joint's upper section); upper bars K 3.4375: 37.1025, 42.8422; the lap by
// eqn 2-9 with K the cover 2.0: 63.7699 (at least 12).
// MSJC 2011 (IBC 2012) and TMS 402-16 (IBC 2018): Fb = 0.45 f'm, Fs 32,000: base Mm 9311.396,
// Ms 7420.165; joint Mm 1782.128, Ms 2882.060. Fv = Fvm = 1/2 (4 - 1.75 x 1.0) sqrt f'm, the ratio
// M/(V d) (and M/(V dv), dv the thickness) above 1 at both places (base 5400/(137.5 x 9.25) = 4.25):
// 50.3115 x 9.25 = 465.382, 43.5711 x 3.8125 = 166.115; K at most 9 db changes nothing here.
// The bars' hooks in the footing (f'c 3000, 12 - 3 = 9 in available) by the concrete edition:
// ldh = 0.02 fy db/sqrt f'c x 0.7 (side and end cover) = 11.5022, scaled by the base's
// utilisation where that is below 1 (as required over as provided): 6772.612/7420.165 =
// 0.912731 under MSJC 2011 and TMS 402-16, so 10.4984; ratio 11.5022/9 = 1.27802, else 1.16649.
const TEdition kEditions[] = {
    {BUILDING_CODE_IBC_2003, 5565.124, 1320.095, 413.673, 147.657, 27.0, 27.0, 27.0, 27.0, 84.5234, false, 1.27802},
    {BUILDING_CODE_IBC_2006, 5565.124, 1320.095, 413.673, 147.657, 63.7699, 73.6351, 37.1025, 42.8422, 63.7699, false, 1.27802},
    {BUILDING_CODE_IBC_2012, 7420.165, 1782.128, 465.382, 166.115, 63.7699, 73.6351, 37.1025, 42.8422, 63.7699, true, 1.16649},
    {BUILDING_CODE_IBC_2018, 7420.165, 1782.128, 465.382, 166.115, 63.7699, 73.6351, 37.1025, 42.8422, 63.7699, true, 1.16649},
};

} // namespace twosections

// The default stem propped at its top (L = 156) and pinned at its base, of two masonry sections
// with their bars centred: 72 in of 10 in block (9.625 in, f'm 3000 psi) with #5 at 16 in,
// d = 4.8125, under 84 in of 8 in block (7.625 in, f'm 1500 psi) with #5 at 16 in, d = 3.8125,
// lapped 24 in down into the 10 in block. The restrained backfill is at rest, K0 = 1 - sin 30 =
// 0.5, under the 100 psf surcharge: w = K0 g z (z = 108 - y), p = K0 q = 0.347222 psi over the
// backfill's 108 in. Under the largest masonry combination, 1.0H + 1.0L, per inch:
//   sum M(B) = w 108^3/6 + p 108^2/2 = 6075 + 2025 = 8100, so the prop takes R = 8100/156 =
//   51.9231 and the base W - R = 168.75 + 37.5 - 51.9231 = 154.3269, with no moment there;
//   at the joint M = R (156 - 72) - (w 36^3/6 + p 36^2/2) = 4361.538 - 450 = 3911.538, the toe
//   face in tension.
namespace proppedsections {

constexpr double kProp = 51.92308;
constexpr double kBaseShear = 154.32692;
constexpr double kJointMoment = 3911.538;

// As = 0.31/16 = 0.019375 in^2/in. Below: n = 29,000,000/2,700,000, k 0.254002, j 0.915333;
// above: n = 29,000,000/1,350,000, k 0.370680, j 0.876440.
// MSJC 2002 and 2005: Fb = f'm/3, Fs 24,000: base Mm 2692.322, Ms 2048.343; above the joint
// Mm 1180.540, Ms 1553.764. At the pinned base M/(V d) = 0 and the 10 in block takes
// Fv = sqrt f'm = 54.772, held to 50 psi (eqn 2-20): Vallow = 50 x 4.8125 = 240.625.
// Lap in the 10 in block: K the lesser cover of the two bar lines, 3.8125 - 0.3125 = 3.5, at most
// 5 db = 3.125: 2002 (IBC 2003) 0.16 db^2 fy/(K sqrt f'm) = 3750/(3.125 x 54.772) = 21.9089 (gamma
// 1.0); 2005 eqn 2-9 with 0.13: 17.8010.
// MSJC 2011 and TMS 402-16: Fb = 0.45 f'm, Fs 32,000: base Mm 3634.635, Ms 2731.124; above
// Mm 1593.729, Ms 2071.685. Fvm = 1/2 (4 - 1.75 x 0) sqrt f'm = 109.5445, under 3 sqrt f'm (M/(V d)
// at most 0.25): Vallow = 527.183. The lap takes K at most 9 db = 5.625, so 3.5: 15.8937.
struct TEdition {
    int buildingCode;
    double baseAllowedMoment;
    double jointAllowedMoment;
    double baseAllowedShear;
    double lap;
};

const TEdition kEditions[] = {
    {BUILDING_CODE_IBC_2003, 2048.343, 1180.540, 240.625, 21.9089},
    {BUILDING_CODE_IBC_2006, 2048.343, 1180.540, 240.625, 17.8010},
    {BUILDING_CODE_IBC_2012, 2731.124, 1593.729, 527.183, 15.8937},
    {BUILDING_CODE_IBC_2021, 2731.124, 1593.729, 527.183, 15.8937},
};

} // namespace proppedsections

// The masonry capacity at a height on one side (the toe face in tension when positive), of the
// section above a joint when upper.
template <class TCapacity>
const CStemEqnMgr* MasonryPointOfSide(const TCapacity& capacity, double height, bool upper, bool positive = false)
{
    const CStemEqnMgr* found = nullptr;
    for (int p = 0; p < capacity.GetPointCount(); ++p) {
        const CStemEqnMgr& manager = capacity.GetPoint(p).GetManager(positive);
        if (capacity.GetPoint(p).height != height || manager.GetMasonryGroup() == nullptr)
            continue;
        if (found == nullptr || upper)
            found = &manager;
    }
    return found;
}

class MasonrySectionsByHandTest : public DefaultProjectTest {
protected:
    void SetUp() override
    {
        DefaultProjectTest::SetUp();
        RegisterMasonryWallEditions();
    }

    struct TSection {
        double height;
        int block; // 1 is 8 in, 2 is 10 in, 3 is 12 in
        double fm;
        int barSize; // #3 is 0
        int barPosition;
        double embedmentBelow;
    };

    // Masonry sections with bars at 16 in under 2 in cover, none reaching into the section above;
    // the bottom one's hooked into the footing.
    void MakeMasonrySections(const TSection (&sections)[2])
    {
        EditField(Wall(), Wall().m_StemType, STEM_MULTI_SECTION, CRetWall::ITEM_STEM_TYPE);
        EditField(Wall(), Wall().m_NumberOfStemSections, 1, CRetWall::ITEM_NUMBER_OF_STEM_SECTIONS);
        for (int k = 0; k < 2; ++k) {
            CStemPiece& section = *Wall().m_StemSections[k];
            section.m_Type = STEM_MASONRY;
            section.m_Height = sections[k].height;
            section.m_BlockThickness = sections[k].block;
            section.m_MasonryFm = sections[k].fm;
            section.m_BarSize = sections[k].barSize;
            section.m_BarSpacing = 16.0;
            section.m_BarCover = 2.0;
            section.m_BarPosition = sections[k].barPosition;
            section.m_EmbedmentAbove = 0.0;
            section.m_EmbedmentBelow = sections[k].embedmentBelow;
        }
        Wall().InvalidateCachedValues();
        Edit(LoadSet(), LoadSet().m_SurchargeType, SURCHARGE_PRESSURE);
    }

    void MakeTwoMasonrySections()
    {
        MakeMasonrySections({{64.0, 3, 2000.0, 3, BARS_INNER_FACE, 36.0}, {92.0, 1, 1500.0, 3, BARS_CENTERED, 30.0}});
        Edit(LoadSet(), LoadSet().m_HasSeismic, TRUE);
    }

    void MakeProppedSections()
    {
        Edit(Wall(), Wall().m_HasLateralSupport, TRUE);
        Edit(Wall(), Wall().m_SupportTopOffset, 0.0);
        Edit(Wall(), Wall().m_StemBaseIsPinned, TRUE);
        MakeMasonrySections({{72.0, 2, 3000.0, 2, BARS_CENTERED, 36.0}, {84.0, 1, 1500.0, 2, BARS_CENTERED, 24.0}});
    }
};

} // namespace

TEST_F(MasonrySectionsByHandTest, TwoBlockSizesUnderSurchargeAndSeismicByEachEdition)
{
    using namespace twosections;
    MakeTwoMasonrySections();
    for (const TEdition& edition : kEditions) {
        SCOPED_TRACE(edition.buildingCode);
        SetBuildingCode(edition.buildingCode);
        CResultsCIP results;
        results.Calculate(Inputs());
        ASSERT_GT(results.GetStrengthResultsCount(), 0);

        double largestBaseMoment = 0.0, largestBaseShear = 0.0, largestHeelStemBaseMoment = 0.0;
        for (int i = 0; i < results.GetStrengthResultsCount(); ++i) {
            const CStrengthResults& strength = *results.GetStrengthResults(i);
            const CStemResults& stem = strength.stem;
            const CStemMomentCapacityCalcs& moments = stem.GetMomentResults().GetCapacity();
            const CStemEqnMgr* base = MasonryPointOfSide(moments, 0.0, false);
            const CStemEqnMgr* joint = MasonryPointOfSide(moments, 64.0, true);
            ASSERT_NE(base, nullptr);
            ASSERT_NE(joint, nullptr);
            EXPECT_NEAR(MasonryValues(*base).GetValue(MVAR_M_ALLOW_PER_LENGTH), edition.baseAllowedMoment, 2e-3);
            EXPECT_NEAR(MasonryValues(*joint).GetValue(MVAR_M_ALLOW_PER_LENGTH), edition.jointAllowedMoment, 2e-3);
            EXPECT_NEAR(MasonryValues(*base).GetValue(MVAR_K), 0.265295, 1e-6);
            EXPECT_NEAR(MasonryValues(*joint).GetValue(MVAR_K), 0.422897, 1e-6);

            const CStemShearCapacityCalcs& shears = stem.GetShearResults().GetCapacity();
            const CStemEqnMgr* baseShear = MasonryPointOfSide(shears, 0.0, false);
            const CStemEqnMgr* jointShear = MasonryPointOfSide(shears, 64.0, true);
            ASSERT_NE(baseShear, nullptr);
            ASSERT_NE(jointShear, nullptr);
            EXPECT_NEAR(MasonryValues(*baseShear).GetValue(MVAR_V_ALLOW_PER_LENGTH), edition.baseAllowedShear, 2e-3);
            EXPECT_NEAR(MasonryValues(*jointShear).GetValue(MVAR_V_ALLOW_PER_LENGTH), edition.jointAllowedShear, 2e-3);

            largestBaseMoment = std::max(largestBaseMoment, -stem.GetMasonryForces().GetMomentAt(0.0));
            largestBaseShear = std::max(largestBaseShear, stem.GetMasonryForces().GetShearAt(0.0));
            largestHeelStemBaseMoment = std::max(largestHeelStemBaseMoment,
                strength.heel.GetMiscCalcs().GetValue(CHeelToeMiscCalcs::VALUE_STEM_BASE_MOMENT));
            // The footing takes the base shear of the masonry combination, the bottom section being masonry.
            const CStemSectionForceTransferResults* transfer = stem.GetJointForceTransfer();
            ASSERT_NE(transfer, nullptr);
            ASSERT_EQ(transfer->GetCount(), 2);
            EXPECT_NEAR(transfer->GetAt(0)->shear, stem.GetMasonryForces().GetShearAt(0.0), 1e-9);

            const CStemLapSpliceChecks& laps = stem.GetLapSpliceChecks();
            ASSERT_EQ(laps.GetPointCount(), 1);
            EXPECT_TRUE(laps.GetPoint(0).isMasonry);
            EXPECT_NEAR(laps.GetPoint(0).requiredLength, edition.lap, 1e-3);
            EXPECT_DOUBLE_EQ(laps.GetPoint(0).providedLength, 30.0);
        }
        EXPECT_NEAR(largestBaseMoment, kBaseMoment, 1e-3);
        EXPECT_NEAR(largestBaseShear, kBaseShear, 1e-3);
        EXPECT_NEAR(largestHeelStemBaseMoment, kHeelStemBaseMoment, 1e-3);

        // The base governs both checks (the joint: 781.838 against the 8 in block's Mallow).
        const CExtremeCheck* moment = results.GetGoverningChecks().FindGoverningCheck(CHECK_STEM_MOMENT);
        ASSERT_NE(moment, nullptr);
        EXPECT_NEAR(moment->ratio, kBaseMoment / edition.baseAllowedMoment, 1e-6);
        EXPECT_EQ(moment->passed, edition.momentPasses);
        EXPECT_GT(kBaseMoment / edition.baseAllowedMoment, kJointMoment / edition.jointAllowedMoment);
        const CExtremeCheck* shear = results.GetGoverningChecks().FindGoverningCheck(CHECK_STEM_SHEAR);
        ASSERT_NE(shear, nullptr);
        EXPECT_NEAR(shear->ratio, kBaseShear / edition.baseAllowedShear, 1e-6);
        EXPECT_TRUE(shear->passed);
        const CExtremeCheck* lap = results.GetGoverningChecks().FindGoverningCheck(CHECK_STEM_LAP_SPLICE_LENGTH);
        ASSERT_NE(lap, nullptr);
        EXPECT_NEAR(lap->ratio, edition.lap / 30.0, 1e-5);
        EXPECT_FALSE(lap->passed);
        const CExtremeCheck* base = results.GetGoverningChecks().FindGoverningCheck(CHECK_STEM_BASE_DEVELOPMENT);
        ASSERT_NE(base, nullptr);
        EXPECT_NEAR(base->ratio, edition.baseDevelopmentRatio, 1e-5);
        EXPECT_FALSE(base->passed);

        // Bar set 0 is the 12 in block's bars, 1 the 8 in block's; each end lies in the section
        // above it at a joint.
        const CStemDevLengthCalcs& developments = results.GetStemDevLengthCalcs();
        ASSERT_EQ(developments.GetCount(), 2);
        EXPECT_NEAR(developments.GetAt(0)->GetTopLength(), edition.developmentAtJoint, 1e-4);
        EXPECT_NEAR(developments.GetAt(1)->GetBottomLength(), edition.developmentUpperInLower, 1e-4);
        EXPECT_NEAR(developments.GetAt(1)->GetTopLength(), edition.developmentUpperInUpper, 1e-4);
        EXPECT_NEAR(developments.GetAt(0)->GetBottomLength(), edition.developmentBelowInLower, 1e-4);
    }
}

TEST_F(MasonrySectionsByHandTest, ProppedAndPinnedSectionsByEachEdition)
{
    using namespace proppedsections;
    MakeProppedSections();
    for (const TEdition& edition : kEditions) {
        SCOPED_TRACE(edition.buildingCode);
        SetBuildingCode(edition.buildingCode);
        CResultsCIP results;
        results.Calculate(Inputs());
        ASSERT_GT(results.GetStrengthResultsCount(), 0);

        double largestBaseShear = 0.0, largestProp = 0.0;
        for (int i = 0; i < results.GetStrengthResultsCount(); ++i) {
            const CStrengthResults& strength = *results.GetStrengthResults(i);
            const CStemResults& stem = strength.stem;
            const CStemForces& forces = stem.GetMasonryForces();
            largestBaseShear = std::max(largestBaseShear, forces.GetShearAt(0.0));
            largestProp = std::max(largestProp, std::fabs(forces.supportReaction));
            EXPECT_NEAR(forces.GetMomentAt(0.0), 0.0, 1e-6);
            // A pinned base gives the footing shear and no moment.
            EXPECT_NEAR(strength.heel.GetMiscCalcs().GetValue(CHeelToeMiscCalcs::VALUE_STEM_BASE_MOMENT), 0.0, 1e-6);
            EXPECT_NEAR(stem.GetJointForceTransfer()->GetAt(0)->shear, forces.GetShearAt(0.0), 1e-9);

            const CStemMomentCapacityCalcs& moments = stem.GetMomentResults().GetCapacity();
            const CStemShearCapacityCalcs& shears = stem.GetShearResults().GetCapacity();
            for (bool positive : {false, true}) {
                const CStemEqnMgr* base = MasonryPointOfSide(moments, 0.0, false, positive);
                const CStemEqnMgr* joint = MasonryPointOfSide(moments, 72.0, true, positive);
                ASSERT_NE(base, nullptr);
                ASSERT_NE(joint, nullptr);
                EXPECT_NEAR(MasonryValues(*base).GetValue(MVAR_M_ALLOW_PER_LENGTH), edition.baseAllowedMoment, 2e-3);
                EXPECT_NEAR(MasonryValues(*joint).GetValue(MVAR_M_ALLOW_PER_LENGTH), edition.jointAllowedMoment, 2e-3);
                const CStemEqnMgr* baseShear = MasonryPointOfSide(shears, 0.0, false, positive);
                ASSERT_NE(baseShear, nullptr);
                EXPECT_NEAR(MasonryValues(*baseShear).GetValue(MVAR_V_ALLOW_PER_LENGTH), edition.baseAllowedShear, 2e-3);
            }
            const CStemLapSpliceChecks& laps = stem.GetLapSpliceChecks();
            ASSERT_EQ(laps.GetPointCount(), 1);
            EXPECT_NEAR(laps.GetPoint(0).requiredLength, edition.lap, 1e-3);
        }
        EXPECT_NEAR(largestBaseShear, kBaseShear, 1e-4);
        EXPECT_NEAR(largestProp, kProp, 1e-4);

        // The toe face in tension above the joint governs; its demand is read between the stations.
        const CExtremeCheck* moment = results.GetGoverningChecks().FindGoverningCheck(CHECK_STEM_MOMENT);
        ASSERT_NE(moment, nullptr);
        EXPECT_NEAR(moment->ratio, kJointMoment / edition.jointAllowedMoment, 1e-4 * moment->ratio);
        EXPECT_FALSE(moment->passed);
        const CExtremeCheck* shear = results.GetGoverningChecks().FindGoverningCheck(CHECK_STEM_SHEAR);
        ASSERT_NE(shear, nullptr);
        EXPECT_NEAR(shear->ratio, kBaseShear / edition.baseAllowedShear, 1e-5);
        EXPECT_TRUE(shear->passed);
    }
}

// The propped sections fixed at their base instead, under MSJC 2011 (IBC 2012): nothing loads
// the stem above the backfill's 108 in, so just below the prop at the top the shear is the
// reaction and the moment 0. The 8 in block's strength there takes M/(V d) = 0: Fvm = 1/2 (4 -
// 1.75 x 0) sqrt 1500 = 77.4597 psi, Vallow = 77.4597 x 3.8125 = 295.315 (not the base's M/(V d)
// above 1, 1/2 (4 - 1.75) sqrt 1500 x 3.8125 = 166.115).
TEST_F(MasonrySectionsByHandTest, TheTopPropsShearAndNoMomentSetTheTopsStrength)
{
    MakeProppedSections();
    Edit(Wall(), Wall().m_StemBaseIsPinned, FALSE);
    SetBuildingCode(BUILDING_CODE_IBC_2012);
    CResultsCIP results;
    results.Calculate(Inputs());
    ASSERT_GT(results.GetStrengthResultsCount(), 0);
    for (int i = 0; i < results.GetStrengthResultsCount(); ++i) {
        SCOPED_TRACE(i);
        const CStemResults& stem = results.GetStrengthResults(i)->stem;
        const double R = stem.GetMasonryForces().supportReaction;
        ASSERT_GT(R, 0.0) << "the prop pushes the stem back toward the backfill";
        EXPECT_NEAR(stem.GetMasonryForces().GetShearAt(120.0), -R, 1e-9 * R) << "above the backfill";
        const CStemEqnMgr* top = MasonryPointOfSide(stem.GetShearResults().GetCapacity(), 156.0, false);
        ASSERT_NE(top, nullptr);
        EXPECT_NEAR(MasonryValues(*top).GetValue(MVAR_V), R, 1e-9 * R);
        EXPECT_EQ(MasonryValues(*top).GetValue(MVAR_M), 0.0);
        EXPECT_NEAR(MasonryValues(*top).GetValue(MVAR_V_ALLOW_PER_LENGTH), 2.0 * std::sqrt(1500.0) * 3.8125, 1e-3);
    }
}
