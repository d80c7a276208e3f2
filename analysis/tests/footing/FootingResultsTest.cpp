/*
 * Runs the toe and heel design of the default footing through the load set's forces and the stem
 * for one factored combination, then compares the results with hand figures. The fixture's
 * Calculate builds the chain in order, because the heel takes the stem and the toe takes both the
 * stem and the heel's forces. Tests edit the shared wall, criteria or code first and calculate
 * afterwards, so a result reflects the inputs as they stood at that call. Expected toe values come
 * from hand::Bearing or the same arithmetic written out, and capacities from HandPhiMn and
 * HandPhiVc.
 */
#include "analysis/checks/CheckIds.h"
#include "analysis/footing/FootingResults.h"
#include "analysis/forces/ForceCalcs.h"
#include "analysis/forces/StemForces.h"
#include "analysis/tests/footing/FootingHand.h"
#include "analysis/tests/stem/StemWallTest.h"
#include "equations/common/ACI19Mode.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/groups/ConcreteEquationGroupFactory.h"
#include "framework/equations/Equation.h"
#include "model/criteria/BuildingCode.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

// The default footing's #5 bars at 12 in (As = 0.31/12 per inch), f'c 3000, fy 60000, by
// ACI 318-14 22.2-22.3 (phi Mn = 0.9 As fy (d - a/2), a = As fy / 0.85 f'c) and 22.5.5.1
// (phi Vc = 0.75 x 2 sqrt(f'c) d).
constexpr double kFootingAs = 0.31 / 12.0;
// Depth to the bar centre: 3 in of cover and half a 0.625 in bar off 12 in leaves 8.6875 in. The
// heel has 2 in of cover, hence 9.6875 in.
constexpr double kToeD = 12.0 - 3.0 - 0.625 / 2.0;
constexpr double kHeelD = 12.0 - 2.0 - 0.625 / 2.0;

// Moment strength per inch of wall, in lb-in/in. The steel carries 1550 lb/in, so a = 1550 / 2550
// = 0.608 in, and the toe gets 0.9 x 1550 x (8.6875 - 0.304) = 11695.1. It assumes that the bars
// yield.
double HandPhiMn(double d)
{
    const double a = kFootingAs * 60000.0 / (0.85 * 3000.0);
    return 0.9 * kFootingAs * 60000.0 * (d - a / 2.0);
}

// Shear strength per inch of wall without a steel ratio or size factor: 713.8 lb/in for the toe
// and 795.9 for the heel. The ACI 318-19 test below uses its own expression instead.
double HandPhiVc(double d)
{
    return 0.75 * 2.0 * std::sqrt(3000.0) * d;
}

// Everything one strength combination needs, the heel before the toe.
struct TFootingPair {
    CForceCalcs forces;
    CStemForces stem;
    CHeelResults heel;
    CToeResults toe;
};

// Returns the ids in the order the checks are appended, so comparing the result with a vector pins
// the order as well as the set.
std::vector<int> CheckIdsOf(const CFootingChecks& checks)
{
    CDesignCheckCollection all;
    checks.AppendChecksTo(all);
    std::vector<int> ids;
    for (INT_PTR i = 0; i < all.GetSize(); ++i)
        ids.push_back(all[i]->checkId);
    return ids;
}

// Searches the displayed items of the equations in all groups for a substring. Find gives 0 for a
// match at the very start and -1 for none, hence the >= 0.
bool ShowsText(const CDisplayGroupedEquationCollection& display, const CString& text)
{
    for (int g = 0; g < display.GetGroupCount(); ++g) {
        const CEquationDisplayGroup* group = display.GetGroup(g);
        for (int e = 0; e < group->GetEquationCount(); ++e) {
            const CEquationList& items = group->GetEquation(e)->GetDisplayedItems();
            for (INT_PTR i = 0; i < items.GetSize(); ++i) {
                if (items[i]->GetFormulaText().Find(text) >= 0)
                    return true;
            }
        }
    }
    return false;
}

class FootingResultsTest : public StemWallTest {
protected:
    // Works one combination on the fixture's current inputs. The result is independent of the next
    // call's, so a test can hold one while it edits the wall for another.
    std::unique_ptr<TFootingPair> Calculate(const CAppliedLoadCombination& combination)
    {
        auto pair = std::make_unique<TFootingPair>();
        pair->forces.Calculate(Criteria(), Wall(), LoadSet(), LCF_NORMAL, LCF_NORMAL);
        pair->stem.Calculate(Wall(), Criteria(), pair->forces, combination);
        // The 3 is the combination index, an arbitrary non-zero value that the hand test expects
        // to find again on the toe's moment check.
        pair->heel.Calculate(3, Inputs(), pair->forces, combination, pair->stem);
        pair->toe.Calculate(3, Inputs(), pair->forces, combination, pair->stem, pair->heel.GetForces());
        return pair;
    }
};

TEST_F(FootingResultsTest, TheHeelsDesignMomentIsLimitedByTheStemBaseTheToesIsNot)
{
    // The cases straddle the point where the heel's own moment, 13125 gammaD with no bearing
    // counted, crosses the stem's 4050 gammaH. At 0.9D + 3.0H it is 11812.5 against 12150, so the
    // heel keeps its own; at 1.2D + 1.6H it is 15750 against 6480, so the stem base governs.
    struct TFootingMomentCase {
        double gammaD;
        double gammaH;
        bool heelLimited;
    };
    // The stem base moment is 4050 gammaH (the stem's backfill, 108 in at Ka = 1/3). Without
    // earth pressure the toe still bears: its moment is its own.
    const TFootingMomentCase cases[] = {
        {1.2, 1.6, true},
        {0.9, 1.6, true},
        {1.2, 0.5, true},
        {0.9, 3.0, false},
        {1.4, 0.0, true},
    };
    for (const TFootingMomentCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.gammaD << "D + " << c.gammaH << "H");
        const auto pair = Calculate(Combination({{LS_DEAD, c.gammaD}, {LS_EARTH, c.gammaH}}));
        const double stem = 4050.0 * c.gammaH;
        EXPECT_NEAR(pair->toe.GetMiscCalcs().GetValue(CHeelToeMiscCalcs::VALUE_STEM_BASE_MOMENT), stem, 1e-3);
        // The toe's figure has no min() with the stem moment. At 1.4D alone the stem moment is 0,
        // yet the toe still has to come to about 1659 lb-in/in.
        const double toe = hand::Bearing(c.gammaD, c.gammaH).ToeMoment();
        // 13125 is the heel's 437.5 lb/in of footing and backfill acting 30 in from the stem face.
        // With no earth pressure the limit takes the heel's design moment to zero.
        const double heel = std::min(13125.0 * c.gammaD, stem);
        EXPECT_NEAR(pair->toe.GetDesignValue(VAR_MU_PER_LENGTH), toe, 0.01);
        EXPECT_NEAR(pair->toe.GetDesignValue(VAR_MU), toe, 0.01);
        EXPECT_NEAR(pair->heel.GetDesignValue(VAR_MU_PER_LENGTH), heel, 0.01);
        EXPECT_FALSE(ShowsText(pair->toe.GetDisplayCollection(), "(stem base moment controls)"));
        EXPECT_EQ(ShowsText(pair->heel.GetDisplayCollection(), "(stem base moment controls)"), c.heelLimited);
    }
}

// The factored moments about the toe corner are 14948.75 resisting against 16666.67 overturning,
// so the resultant falls off the footing. The checks must still be present and failed, with text
// in place of a required value, rather than be left out.
TEST_F(FootingResultsTest, FactoredLoadsThatOverturnTheWallFailTheToesChecks)
{
    // 0.3 x 49829.17 < 3 x 5555.56 about the toe corner: no soil reaction under the factored loads.
    const auto pair = Calculate(Combination({{LS_DEAD, 0.3}, {LS_EARTH, 3.0}}));
    for (const int id : {CHECK_TOE_MOMENT, CHECK_TOE_SHEAR}) {
        SCOPED_TRACE(id);
        const CDesignCheck* check = pair->toe.GetChecks().FindCheck(id);
        ASSERT_NE(check, nullptr);
        EXPECT_FALSE(check->passed);
        EXPECT_EQ(check->requiredDescription, "Can't calc");
    }
}

TEST_F(FootingResultsTest, PinnedBaseOrUpwardHeelLeavesTheToeMomentUnlimited)
{
    // The lambda runs at once, so the edit is made before the calculation and the result can stay
    // const. Counting the bearing is what allows a negative heel moment: 1.4 x 13125 = 18375 down
    // against about 20370 up.
    const auto upward = [&] {
        Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, FALSE);
        // Without earth the resultant moves heelward: the pressure lifts the heel (-1996.5 by hand).
        return Calculate(Combination({{LS_DEAD, 1.4}}));
    }();
    EXPECT_LT(upward->heel.GetForces().GetValue(CHeelForces::VALUE_SIGNED_MOMENT), 0.0);
    EXPECT_TRUE(upward->heel.GetForces().heelMomentNonNegative);
    // With the heel bent upwards the toe's design moment has to equal the moment from its own
    // forces, and the display has to say why no limit was applied.
    EXPECT_NEAR(upward->toe.GetDesignValue(VAR_MU_PER_LENGTH),
                upward->toe.GetForces().GetValue(CToeForces::VALUE_MOMENT), 1e-9);
    EXPECT_TRUE(ShowsText(upward->toe.GetDisplayCollection(), "because heel is bent 'upwards'"));
    EXPECT_FALSE(upward->heel.GetChecks().IsCheckPassed(CHECK_HEEL_MOMENT)) << "an upward heel is not designed";

    // The first half switched this off on the shared criteria. Restoring it makes the heel's
    // moment come from its downward loads again, so the pinned case starts from a positive moment.
    Edit(Criteria(), Criteria().m_NeglectBearingAtHeel, TRUE);
    Edit(Wall(), Wall().m_HasLateralSupport, TRUE);
    Edit(Wall(), Wall().m_StemBaseIsPinned, TRUE);
    const auto pinned = Calculate(Combination({{LS_DEAD, 1.2}, {LS_EARTH, 1.6}}));
    // The casts give both parts a common base pointer, so one loop can check them. The moment must
    // be positive first, or the equality below could hold trivially at zero.
    for (const CFootingResults* part : {static_cast<const CFootingResults*>(&pinned->toe),
                                        static_cast<const CFootingResults*>(&pinned->heel)}) {
        EXPECT_GT(part->GetForces().GetValue(CFootingForces::VALUE_MOMENT), 0.0);
        EXPECT_NEAR(part->GetDesignValue(VAR_MU_PER_LENGTH), part->GetForces().GetValue(CFootingForces::VALUE_MOMENT),
                    1e-9);
        EXPECT_TRUE(ShowsText(part->GetDisplayCollection(), "because stem base is pinned"));
    }
}

TEST_F(FootingResultsTest, AtAci318_19ShearTakesTheBarsRatioAndMinimumSteelTheGrossSection)
{
    // The code and the mode are both set before Calculate, since the strengths compared below
    // belong to that edition.
    SetBuildingCode(BUILDING_CODE_IBC_2021);
    SetACI19ModeForACI14(true);
    const auto pair = Calculate(Combination({{LS_DEAD, 1.2}, {LS_EARTH, 1.6}}));
    // 22.5.5.1(c): phi Vc = 0.75 x 8 lambda_s rho_w^(1/3) sqrt(f'c) d, rho_w = As / (s d) of the
    // #5 bars at 12 in, lambda_s = sqrt(2 / (1 + d/10)) held at 1.0 for these depths; 7.6.1.1:
    // As,min = 0.0018 x 12 in.
    for (const auto& [part, d] : {std::pair<const CFootingResults*, double>{&pair->toe, kToeD},
                                  std::pair<const CFootingResults*, double>{&pair->heel, kHeelD}}) {
        SCOPED_TRACE(d);
        // For the heel, rho = 0.31 / 116.25 = 0.002667, whose cube root of 0.1387 gives 441.5
        // lb/in, well below the 795.9 of the earlier formula. That is why the heel's 525 lb/in
        // fails here and passes in the default test.
        const double rho = 0.31 / (12.0 * d);
        EXPECT_NEAR(part->GetDesignValue(VAR_RHO), rho, 1e-12);
        EXPECT_NEAR(part->GetDesignValue(VAR_PHI_VN_PER_LENGTH), 0.75 * 8.0 * std::cbrt(rho) * std::sqrt(3000.0) * d,
                    0.01);
        EXPECT_NEAR(part->GetDesignValue(VAR_AS_MIN_PER_LENGTH), 0.0018 * 12.0, 1e-9);
    }
    EXPECT_FALSE(pair->heel.GetChecks().IsCheckPassed(CHECK_HEEL_SHEAR)) << "525 lb/in against 441.5";
}

TEST_F(FootingResultsTest, DefaultFootingAtFactoredDeadAndEarthByHand)
{
    const auto pair = Calculate(Combination({{LS_DEAD, 1.2}, {LS_EARTH, 1.6}}));
    const CToeResults& toe = pair->toe;
    const CHeelResults& heel = pair->heel;
    // These two lines test the hand formulas themselves against fixed figures, so an error in the
    // helpers can't hide behind a matching ratio.
    EXPECT_NEAR(HandPhiMn(kToeD), 11695.1, 0.05);
    EXPECT_NEAR(HandPhiMn(kHeelD), 13090.1, 0.05);
    EXPECT_NEAR(toe.GetDesignValue(VAR_PHI_MN_PER_LENGTH), HandPhiMn(kToeD), 0.05);
    EXPECT_NEAR(heel.GetDesignValue(VAR_PHI_MN_PER_LENGTH), HandPhiMn(kHeelD), 0.05);
    EXPECT_NEAR(toe.GetDesignValue(VAR_PHI_VN_PER_LENGTH), HandPhiVc(kToeD), 0.01);
    EXPECT_NEAR(heel.GetDesignValue(VAR_PHI_VN_PER_LENGTH), HandPhiVc(kHeelD), 0.01);

    // Toe under the pressure of the factored resultant (FootingHand.h): 4638.0 over phi Mn;
    // 157.21 over phi Vc within the station spacing. Heel: 4050 x 1.6 (the stem base controls);
    // 437.5 x 1.2.
    EXPECT_NEAR(toe.GetCheckRatio(CHECK_TOE_MOMENT), 4638.0 / HandPhiMn(kToeD), 5e-5);
    // 157.21 is the toe shear at d from the stem face, x = 48 - 8.6875 = 39.3125 in: bearing
    // 304.63 less weight 147.42. The tolerance is wider than for the other ratios because the
    // program takes shear at stations.
    EXPECT_NEAR(toe.GetCheckRatio(CHECK_TOE_SHEAR), 157.21 / HandPhiVc(kToeD), 0.001);
    EXPECT_NEAR(heel.GetCheckRatio(CHECK_HEEL_MOMENT), 6480.0 / HandPhiMn(kHeelD), 5e-5);
    EXPECT_NEAR(heel.GetCheckRatio(CHECK_HEEL_SHEAR), 525.0 / HandPhiVc(kHeelD), 5e-5);
    EXPECT_NEAR(toe.GetCheckRatio(CHECK_TOE_MOMENT), 0.397, 0.0005);
    EXPECT_NEAR(toe.GetCheckRatio(CHECK_TOE_SHEAR), 0.220, 0.0005);
    EXPECT_NEAR(heel.GetCheckRatio(CHECK_HEEL_MOMENT), 0.495, 0.0005);
    EXPECT_NEAR(heel.GetCheckRatio(CHECK_HEEL_SHEAR), 0.660, 0.0005);

    const CDesignCheck* moment = toe.GetChecks().FindCheck(CHECK_TOE_MOMENT);
    ASSERT_NE(moment, nullptr);
    EXPECT_EQ(moment->groupId, CHECK_GROUP_TOE);
    EXPECT_EQ(moment->combinationIndex, 3);
    EXPECT_TRUE(moment->passed);
    EXPECT_EQ(heel.GetChecks().FindCheck(CHECK_HEEL_SHEAR)->groupId, CHECK_GROUP_HEEL);
    // A ratio of -1 marks a check that the collection doesn't hold; the toe has no heel shear
    // check.
    EXPECT_EQ(toe.GetCheckRatio(CHECK_HEEL_SHEAR), -1.0);
}

TEST_F(FootingResultsTest, CheckSetsFollowReinforcementTransverseBarsAndCode)
{
    struct TCheckSetCase {
        const char* what;
        int buildingCode;
        BOOL reinforced;
        BOOL transverse;
        std::vector<int> toeIds;
    };
    // The unreinforced case leaves transverse bars on to show that they add no checks to a part
    // without its own reinforcement. CSA lacks 102, and with transverse bars it has 107 where ACI
    // has 106.
    const TCheckSetCase cases[] = {
        {"unreinforced", BUILDING_CODE_IBC_2015, FALSE, TRUE, {100, 101}},
        {"ACI", BUILDING_CODE_IBC_2015, TRUE, FALSE, {100, 101, 102, 103, 104}},
        {"CSA", BUILDING_CODE_CSA_A23_3_04, TRUE, FALSE, {100, 101, 103, 104}},
        {"ACI with transverse bars", BUILDING_CODE_IBC_2015, TRUE, TRUE, {100, 101, 102, 103, 104, 105, 106}},
        {"CSA with transverse bars", BUILDING_CODE_CSA_A23_3_94, TRUE, TRUE, {100, 101, 103, 104, 105, 107}},
    };
    for (const TCheckSetCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetBuildingCode(c.buildingCode);
        Edit(Wall(), Wall().m_HasToeReinforcement, c.reinforced);
        Edit(Wall(), Wall().m_HasHeelReinforcement, c.reinforced);
        Edit(Wall(), Wall().m_HasTransverseBars, c.transverse);
        const auto pair = Calculate(Combination({{LS_DEAD, 1.2}, {LS_EARTH, 1.6}}));
        EXPECT_EQ(CheckIdsOf(pair->toe.GetChecks()), c.toeIds);
        // The heel's ids run parallel to the toe's, 100 higher and in the same order.
        std::vector<int> heelIds = c.toeIds;
        for (int& id : heelIds)
            id += 100;
        EXPECT_EQ(CheckIdsOf(pair->heel.GetChecks()), heelIds);
    }
}

TEST_F(FootingResultsTest, UnreinforcedCsaPartsUseThePlainConcreteEdition)
{
    struct TPlainCase {
        int buildingCode;
        BOOL toeReinforced;
        BOOL heelReinforced;
        int toeCode;
        int heelCode;
    };
    // The toe and heel choose their edition separately: under CSA 94 a plain part moves to CSA04
    // while a reinforced one beside it stays on CSA94. The other two codes keep one edition for
    // both parts.
    const TPlainCase cases[] = {
        {BUILDING_CODE_CSA_A23_3_94, FALSE, TRUE, CONCRETE_CSA04, CONCRETE_CSA94},
        {BUILDING_CODE_CSA_A23_3_94, TRUE, FALSE, CONCRETE_CSA94, CONCRETE_CSA04},
        {BUILDING_CODE_CSA_A23_3_04, FALSE, FALSE, CONCRETE_CSA04, CONCRETE_CSA04},
        {BUILDING_CODE_IBC_2015, FALSE, FALSE, CONCRETE_ACI14, CONCRETE_ACI14},
    };
    for (const TPlainCase& c : cases) {
        SCOPED_TRACE(c.buildingCode);
        SetBuildingCode(c.buildingCode);
        Edit(Wall(), Wall().m_HasToeReinforcement, c.toeReinforced);
        Edit(Wall(), Wall().m_HasHeelReinforcement, c.heelReinforced);
        const auto pair = Calculate(Combination({{LS_DEAD, 1.2}, {LS_EARTH, 1.6}}));
        EXPECT_EQ(pair->toe.GetEqnMgr().GetCodeId(), c.toeCode);
        EXPECT_EQ(pair->heel.GetEqnMgr().GetCodeId(), c.heelCode);
        // The controlling moment has a manager of its own, whose code id stays 0 whatever the
        // design code or reinforcement.
        EXPECT_EQ(pair->toe.GetControllingMomentEqnMgr().GetCodeId(), 0);
    }
}

TEST_F(FootingResultsTest, DisplayListsTheControllingMomentThenTheCheckGroups)
{
    struct TDisplayCase {
        BOOL reinforced;
        std::vector<int> checkGroups;
    };
    // The numbers are group indices in the order they should be displayed, which is not ascending:
    // a reinforced toe shows 1 before 0 and 5 before 4, and a plain one shows 0 before 1.
    const TDisplayCase cases[] = {
        {TRUE, {1, 0, 2, 3, 5, 4}},
        {FALSE, {0, 1}},
    };
    for (const TDisplayCase& c : cases) {
        SCOPED_TRACE(c.reinforced);
        Edit(Wall(), Wall().m_HasToeReinforcement, c.reinforced);
        const auto pair = Calculate(Combination({{LS_DEAD, 1.2}, {LS_EARTH, 1.6}}));
        const CDisplayGroupedEquationCollection& display = pair->toe.GetDisplayCollection();
        ASSERT_EQ(display.GetGroupCount(), 1 + static_cast<int>(c.checkGroups.size()));
        EXPECT_FALSE(display.OwnsGroups()) << "the managers' collections own the groups";
        // Compares pointers, since the display must refer to the manager's own group and not a
        // copy. The check groups below are compared by title, because the expected ones are filled
        // into a temporary.
        EXPECT_EQ(display.GetGroup(0), pair->toe.GetControllingMomentEqnMgr().GetDisplayCollection().GetGroup(0));
        CLogicalEquationGroup* group = pair->toe.GetEqnMgr().GetGroup()->GetGroup();
        for (std::size_t i = 0; i < c.checkGroups.size(); ++i) {
            CEquationDisplayGroup expected;
            ASSERT_TRUE(group->FillDisplayGroup(c.checkGroups[i], &expected));
            EXPECT_EQ(display.GetGroup(static_cast<int>(i) + 1)->GetTitle(), expected.GetTitle()) << i;
        }
    }
}

TEST_F(FootingResultsTest, SectionValuesByStrainCompatibilityForCsaOnly)
{
    const auto pair = Calculate(Combination({{LS_DEAD, 1.2}, {LS_EARTH, 1.6}}));
    struct TSectionCase {
        int code;
        bool heel;
        double d;
        double phiC;
    };
    // A phiC of 0 marks the ACI case, for which both the resistance and the neutral axis depth
    // must be exactly zero.
    const TSectionCase cases[] = {
        {CONCRETE_ACI14, false, kToeD, 0.0},
        {CONCRETE_CSA94, false, kToeD, 0.6},
        {CONCRETE_CSA04, true, kHeelD, 0.65},
    };
    // f'c 3000 psi = 20.685 MPa: alpha1 = 0.85 - 0.0015 x 20.685, beta1 = 0.97 - 0.0025 x 20.685.
    const double alpha1 = 0.85 - 0.0015 * 3000.0 * 0.006895;
    const double beta1 = 0.97 - 0.0025 * 3000.0 * 0.006895;
    for (const TSectionCase& c : cases) {
        SCOPED_TRACE(c.code);
        CHeelToeMiscCalcs section;
        section.Calculate(Wall(), pair->stem, c.code, c.heel);
        const double mr = section.GetValue(CHeelToeMiscCalcs::VALUE_MR);
        const double depth = section.GetValue(CHeelToeMiscCalcs::VALUE_C);
        EXPECT_NEAR(section.GetValue(CHeelToeMiscCalcs::VALUE_STEM_BASE_MOMENT), 4050.0 * 1.6, 1e-3);
        if (c.phiC == 0.0) {
            EXPECT_EQ(mr, 0.0);
            EXPECT_EQ(depth, 0.0);
            continue;
        }
        // Equilibrium of the block with the bars at 0.0035 (d - c)/c of strain, phi s 0.85.
        const double steelForce = 0.85 * kFootingAs * 2.9e7 * 0.0035 * (c.d - depth) / depth;
        EXPECT_NEAR(alpha1 * c.phiC * 3000.0 * beta1 * depth, steelForce, 1e-6);
        EXPECT_NEAR(mr, steelForce * (c.d - beta1 * depth / 2.0), 1e-6);
    }
    // Bar area per inch divides by the spacing, so zero spacing has to be caught and give zero
    // results instead of an infinite or undefined value.
    Edit(Wall(), Wall().m_HeelBarSpacing, 0.0);
    CHeelToeMiscCalcs noBars;
    noBars.Calculate(Wall(), pair->stem, CONCRETE_CSA04, true);
    EXPECT_EQ(noBars.GetValue(CHeelToeMiscCalcs::VALUE_MR), 0.0) << "no bar area per inch";
    EXPECT_EQ(noBars.GetValue(CHeelToeMiscCalcs::VALUE_C), 0.0);
}

} // namespace
