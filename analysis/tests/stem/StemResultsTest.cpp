#include "analysis/checks/CheckIds.h"
#include "analysis/forces/ForceCalcs.h"
#include "analysis/stem/StemDevLengthCalcs.h"
#include "analysis/stem/StemResults.h"
#include "analysis/tests/stem/StemWallTest.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/csa/CSA04EquationFactory.h"
#include "equations/csa/CSA94EquationFactory.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "loadcombos/AppliedLoadCombination.h"
#include "model/criteria/BuildingCode.h"
#include "model/wall/StemPiece.h"

#include <algorithm>
#include <cmath>

namespace {

// The default stem by hand (ACI 318-14): #7 at 12 in, d = 7.5625, As = 0.05 in²/in, f'c 3000,
// fy 60000, backfill Ka·γ = (1/3)(100/1728) over the lower 108 in: base moment 4050·γH and
// base shear 112.5·γH lb/in.
constexpr double kHandKaGamma = 100.0 / 1728.0 / 3.0;
constexpr double kHandBaseMoment = 4050.0;
constexpr double kHandBaseShear = 112.5;
// 22.2, 22.3: a = 0.05·60000/(0.85·3000) = 1.17647, φMn = 0.9·0.05·60000·(7.5625 - a/2).
constexpr double kHandPhiMn = 18830.5;
// 21.2.2: c = a/0.85 = 1.38408, εt = 0.003·(7.5625 - c)/c.
constexpr double kNetTensileStrain = 0.013392;
// 22.5.5.1: φVc = 0.75·2·√3000·7.5625.
constexpr double kHandPhiVc = 621.32;
// 9.6.1.2: max(3√f'c/fy, 200/fy)·d = (200/60000)·7.5625.
constexpr double kMinSteelArea = 0.0252083;
// 25.4.3.1: ldh = 0.7·60000/(50·√3000)·0.875 (ψc = 0.7 with 3 in of cover on the extension).
constexpr double kHookedLength = 13.4190;
// The hooked bars reach down to the footing's 3 in bottom cover: 12 - 3.
constexpr double kBaseEmbedment = 9.0;
// With alternate bars cut off the continuing bars are #7 at 24 in: As = 0.025, a = 0.58824,
// φMn = 0.9·0.025·60000·(7.5625 - a/2).
constexpr double kCutoffPhiMn = 9812.3;
// 7.7.3.3: max(d, 12db) = 12·0.875.
constexpr double kCutoffExtension = 10.5;

class StemResultsTest : public StemWallTest {
protected:
    // The concrete combination gammaH·H; the masonry one its own factor.
    CStemResults& Calculate(double gammaH, double masonryGammaH = -1.0)
    {
        m_forceCalcs.Calculate(Criteria(), Wall(), LoadSet(), LCF_NORMAL, LCF_NORMAL);
        CAppliedLoadCombination concrete;
        concrete.SetFactor(LS_EARTH, gammaH);
        CAppliedLoadCombination masonry;
        masonry.SetFactor(LS_EARTH, masonryGammaH < 0.0 ? gammaH : masonryGammaH);
        m_developments.Calculate(Wall(), Criteria());
        m_results.Calculate(3, Inputs(), m_forceCalcs, concrete, masonry, "1.6H", m_developments);
        return m_results;
    }

    const CDesignCheck& Check(int checkId) const
    {
        const CDesignCheck* check = m_results.GetStemChecks().FindCheck(checkId);
        EXPECT_NE(check, nullptr) << checkId;
        static const CDesignCheck none;
        return check != nullptr ? *check : none;
    }

    void CutOffAlternateBarsAt(double height)
    {
        Wall().m_CutOffAlternateBars = TRUE;
        Wall().m_CutoffLength = height;
        Wall().InvalidateCachedValues();
    }

    CForceCalcs m_forceCalcs;
    CStemDevLengthCalcs m_developments;
    CStemResults m_results;
};

} // namespace

TEST_F(StemResultsTest, DefaultStemChecksMatchTheCodeFormulasByHand)
{
    struct TCase {
        double gammaH;
        double requiredMinSteel; // none while φMn >= (4/3)Mu
    };
    // 4/3·4050·γH passes 18830.5 at γH = 3.49.
    for (const TCase& c : {TCase{1.6, 0.0}, TCase{4.0, kMinSteelArea}}) {
        SCOPED_TRACE(c.gammaH);
        const CStemResults& results = Calculate(c.gammaH);
        const double Mu = kHandBaseMoment * c.gammaH;
        EXPECT_NEAR(Check(CHECK_STEM_MOMENT).ratio, Mu / kHandPhiMn, 1e-4);
        EXPECT_NEAR(Check(CHECK_STEM_SHEAR).ratio, kHandBaseShear * c.gammaH / kHandPhiVc, 1e-4);
        EXPECT_NEAR(Check(CHECK_STEM_MAX_STEEL).ratio, 0.004 / kNetTensileStrain, 1e-4);
        EXPECT_NEAR(Check(CHECK_STEM_MIN_STEEL).ratio, c.requiredMinSteel / kDefaultAs, 1e-5);
        EXPECT_NEAR(results.GetMinSteelChecks().GetValue(CStemMinSteelChecks::VALUE_PROVIDED_AREA), kDefaultAs, 1e-12);
        const double required = std::max({kHookedLength * Mu / kHandPhiMn, 8.0 * 0.875, 6.0});
        EXPECT_NEAR(Check(CHECK_STEM_BASE_DEVELOPMENT).ratio, required / kBaseEmbedment, 1e-4);
        EXPECT_EQ(Check(CHECK_STEM_BASE_DEVELOPMENT).passed, required <= kBaseEmbedment);

        // Every point of the flexural-steel families: the base and the top of the bars.
        const CStemMaxSteelChecks& maxSteel = results.GetMaxSteelChecks();
        ASSERT_EQ(maxSteel.GetPointCount(), 2);
        for (int i = 0; i < maxSteel.GetPointCount(); ++i) {
            EXPECT_NEAR(maxSteel.GetPoint(i).netTensileStrain, kNetTensileStrain, 1e-6);
            EXPECT_EQ(maxSteel.GetPoint(i).minimumStrain, 0.004);
        }
        EXPECT_EQ(maxSteel.GetPoint(1).height, 156.0);
        for (const CDesignCheck* check : {&Check(CHECK_STEM_MOMENT), &Check(CHECK_STEM_MAX_STEEL)})
            EXPECT_EQ(check->groupId, CHECK_GROUP_STEM);
        EXPECT_EQ(Check(CHECK_STEM_MOMENT).combinationIndex, 3);
        EXPECT_EQ(Check(CHECK_STEM_MOMENT).label, "1.6H");
    }
}

TEST_F(StemResultsTest, CutOffBarsExtendPastWhereTheMomentReachesTheContinuingBarsCapacity)
{
    struct TCase {
        double gammaH;
        bool reached; // 4050·γH reaches 9812.3 from γH = 2.423
    };
    for (const TCase& c : {TCase{1.6, false}, TCase{2.0, false}, TCase{3.0, true}}) {
        SCOPED_TRACE(c.gammaH);
        CutOffAlternateBarsAt(36.0);
        const CStemResults& results = Calculate(c.gammaH);
        ASSERT_EQ(results.GetBarCutoffChecks().GetPointCount(), 1);
        const CStemBarCutoffCheckPoint& point = results.GetBarCutoffChecks().GetPoint(0);
        EXPECT_NEAR(results.GetMomentCapacityAt(36.0, false), kCutoffPhiMn, 0.1);
        // M(h) = γH·Ka·γ·(108 - h)³/6 reaches φMn at h0.
        const double h0 = 108.0 - std::cbrt(6.0 * kCutoffPhiMn / (c.gammaH * kHandKaGamma));
        EXPECT_NEAR(point.providedExtension, c.reached ? std::max(0.0, 36.0 - h0) : 36.0, 0.02);
        EXPECT_NEAR(point.requiredExtension, c.reached ? kCutoffExtension : 0.0, 1e-9);
        const CSimpleVariableValueCollection& values = point.GetManager().GetConcreteGroup()->GetValues();
        EXPECT_EQ(values.GetValue(VAR_CUTOFF_CHECK_NOT_NEEDED), c.reached ? 0.0 : 1.0);
        // Read at the station nearest the cut-off (36.24): 50·γH exactly at 36 in.
        EXPECT_NEAR(point.shear, c.gammaH * kHandKaGamma * 72.0 * 72.0 / 2.0, c.gammaH * 0.5);
        EXPECT_NEAR(point.shearCapacity, kHandPhiVc, 0.01);
        EXPECT_NEAR(Check(CHECK_STEM_BAR_CUTOFF_SHEAR).ratio, point.shear / (2.0 / 3.0 * point.shearCapacity), 1e-9)
            << "bars may end in a tension zone where Vu is at most 2/3 phi Vn";
        EXPECT_EQ(Check(CHECK_STEM_BAR_CUTOFF_EXTENSION).ratio, point.requiredExtension / point.providedExtension);
        EXPECT_EQ(point.GetManager().GetDisplayCollection()->GetGroup(0)->GetTitle(),
                  "Cutoff Checks (ACI 318-14 7.7.3.3, 7.7.3.5) - #7  cut off at 3 ft");
    }
    // A cut-off above the stem has no depth.
    CutOffAlternateBarsAt(200.0);
    Calculate(3.0);
    const CStemBarCutoffCheckPoint& above = m_results.GetBarCutoffChecks().GetPoint(0);
    EXPECT_EQ(above.GetManager().GetConcreteGroup()->GetValues().GetValue(VAR_D), 0.0);
}

TEST_F(StemResultsTest, BarsCutOffWhereTheShearPassesTwoThirdsOfTheCapacityFail)
{
    // 5.0H at a cut-off 6 in up: Vu = 5.0 Ka g (108 - 6)^2 / 2 = 501.7 lb/in lies between
    // 2/3 phi Vc = 414.2 and phi Vc = 621.32, so the bars may not end there.
    CutOffAlternateBarsAt(6.0);
    Calculate(5.0);
    const CStemBarCutoffCheckPoint& point = m_results.GetBarCutoffChecks().GetPoint(0);
    ASSERT_GT(point.shear, 2.0 / 3.0 * kHandPhiVc);
    ASSERT_LT(point.shear, kHandPhiVc);
    EXPECT_FALSE(Check(CHECK_STEM_BAR_CUTOFF_SHEAR).passed);
    EXPECT_NEAR(Check(CHECK_STEM_BAR_CUTOFF_SHEAR).ratio, point.shear / (2.0 / 3.0 * point.shearCapacity), 1e-9);
}

TEST_F(StemResultsTest, UnderCSA0404CutOffBarsExtendDvCotThirtyFiveDegrees)
{
    // d 7.5625 and h 10 at the cut-off: dv = max(0.9·7.5625, 0.72·10) = 7.2 in; 7.2·cot 35° =
    // 7.2 × 1.4281480 = 10.28267 in. The continuing #7 at 24 in resist 0.025·0.85·60000·(7.5625 −
    // 0.79837/2) = 9133.2 lb·in/in, which 3.0H reaches below the cut-off.
    RegisterCSA94Equations();
    RegisterCSA04Equations();
    SetBuildingCode(BUILDING_CODE_CSA_A23_3_04);
    CutOffAlternateBarsAt(36.0);
    Calculate(3.0);
    const CStemBarCutoffCheckPoint& point = m_results.GetBarCutoffChecks().GetPoint(0);
    EXPECT_NEAR(m_results.GetMomentCapacityAt(36.0, false), 9133.2, 0.1);
    EXPECT_NEAR(point.requiredExtension, 7.2 * 1.4281480067421146, 1e-9);
    EXPECT_NE(Check(CHECK_STEM_BAR_CUTOFF_EXTENSION).requiredDescription, "Can't calc");
    EXPECT_EQ(Check(CHECK_STEM_BAR_CUTOFF_EXTENSION).ratio, point.requiredExtension / point.providedExtension);
}

TEST_F(StemResultsTest, WithoutCutOffBarsTheCutOffValuesAreNil)
{
    const CStemResults& results = Calculate(1.6);
    EXPECT_EQ(results.GetBarCutoffChecks().GetPointCount(), 0);
    for (int id = 0; id < CStemBarCutoffChecks::VALUE_COUNT; ++id) {
        EXPECT_EQ(results.GetBarCutoffChecks().GetValue(id), 0.0);
        EXPECT_FALSE(results.GetBarCutoffChecks().IsStale(id));
    }
    EXPECT_FALSE(results.GetStemChecks().HasCheck(CHECK_STEM_BAR_CUTOFF_EXTENSION));
}

TEST_F(StemResultsTest, TheDisplayCollectionListsTheFamiliesInOrder)
{
    CutOffAlternateBarsAt(36.0);
    Wall().m_LapWithDowels = TRUE;
    Wall().InvalidateCachedValues();
    const CStemResults& results = Calculate(1.6);
    std::vector<CString> titles;
    for (int i = 0; i < results.GetDisplayCollection().GetGroupCount(); ++i)
        titles.push_back(results.GetDisplayCollection().GetGroup(i)->GetTitle());
    const CString minSteel = "Minimum Steel Check (ACI 318-14 9.6.1)";
    const CString maxSteel = "Maximum Steel Check (ACI 318-14 9.3.3.1)";
    ASSERT_GE(titles.size(), 8u);
    EXPECT_EQ(titles[0], minSteel + " @ 0 ft from base  [Stem in negative flexure]");
    std::size_t i = 0;
    while (i < titles.size() && titles[i].Find(minSteel) == 0)
        ++i;
    EXPECT_EQ(titles[i], maxSteel + " @ 0 ft from base  [Stem in negative flexure]");
    while (i < titles.size() && titles[i].Find(maxSteel) == 0)
        ++i;
    ASSERT_LE(i + 4, titles.size());
    EXPECT_EQ(titles[i], "Wall Horizontal Steel (ACI 318-14 11.6.1, 11.7.3)");
    EXPECT_EQ(titles[i + 1], "Development Check (ACI 318-14 11.7.1.2, 25.4.2.3, 25.4.10)");
    EXPECT_EQ(titles[i + 2].Find("Lap Splice Checks (ACI 318-14 11.7.1.3, 25.5.1.3, 25.5.2) - #"), 0);
    EXPECT_EQ(titles.back(), "Cutoff Checks (ACI 318-14 7.7.3.3, 7.7.3.5) - #7  cut off at 3 ft");
    EXPECT_TRUE(results.IsHorizontalSteelShown());

    // Without horizontal bars their group is not shown (nor checked).
    Wall().m_HasHorizontalBars = FALSE;
    Wall().InvalidateCachedValues();
    Calculate(1.6);
    EXPECT_FALSE(m_results.IsHorizontalSteelShown());
    for (int k = 0; k < m_results.GetDisplayCollection().GetGroupCount(); ++k)
        EXPECT_NE(m_results.GetDisplayCollection().GetGroup(k)->GetTitle().Find("Horizontal"), 0);
    EXPECT_FALSE(m_results.GetStemChecks().HasCheck(CHECK_STEM_HORZ_BAR_RHO));
}

TEST_F(StemResultsTest, ShearPassesDownAtTheBaseAndAtEachJoint)
{
    const CStemResults& single = Calculate(1.6);
    ASSERT_EQ(single.GetJointForceTransfer()->GetSize(), 1);
    EXPECT_EQ(single.GetJointForceTransfer()->GetAt(0)->location, "@ stem base");
    EXPECT_NEAR(single.GetJointForceTransfer()->GetAt(0)->shear, kHandBaseShear * 1.6, 0.01);

    // Concrete 40 in, masonry 40 in, masonry 76 in: the concrete combination 1.6H carries the
    // base and the joint on concrete, the masonry one 1.0H the joint of masonry on masonry.
    EditField(Wall(), Wall().m_StemType, STEM_MULTI_SECTION, CRetWall::ITEM_STEM_TYPE);
    EditField(Wall(), Wall().m_NumberOfStemSections, 2, CRetWall::ITEM_NUMBER_OF_STEM_SECTIONS);
    ASSERT_EQ(Wall().GetStemSectionCount(), 3);
    const double heights[] = {40.0, 40.0, 76.0};
    for (int i = 0; i < 3; ++i) {
        Wall().m_StemSections[i]->m_Height = heights[i];
        Wall().m_StemSections[i]->m_Type = i == 0 ? STEM_CONCRETE : STEM_MASONRY;
    }
    Wall().InvalidateCachedValues();
    ASSERT_EQ(Wall().GetStemHeight(), 156.0);
    const CStemResults& sections = Calculate(1.6, 1.0);
    const CStemSectionForceTransferResults& joints = *sections.GetJointForceTransfer();
    ASSERT_EQ(joints.GetSize(), 3);
    auto shear = [](double factor, double height) { return factor * kHandKaGamma * (108.0 - height) * (108.0 - height) / 2.0; };
    EXPECT_EQ(joints.GetAt(0)->location, "@ stem base");
    EXPECT_NEAR(joints.GetAt(0)->shear, shear(1.6, 0.0), 0.01);
    EXPECT_EQ(joints.GetAt(1)->location, "@ joint 3.33 ft from stem base");
    // Read at the nearest station: within an inch's change of shear.
    EXPECT_NEAR(joints.GetAt(1)->shear, shear(1.6, 40.0), 1.6 * kHandKaGamma * 68.0);
    EXPECT_EQ(joints.GetAt(2)->location, "@ joint 6.67 ft from stem base");
    EXPECT_NEAR(joints.GetAt(2)->shear, shear(1.0, 80.0), 0.5);
}
