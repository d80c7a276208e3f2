#include "equations/aci318/aci318_14/ACI14EquationFactory.h"
#include "equations/aci318/aci318_19/ACI19EquationFactory.h"
#include "equations/aci318/aci318_19/ReinforcementEqns_ACI19.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/groups/ConcreteEquationGroupFactory.h"
#include "equations/common/groups/EquationDispatchers.h"
#include "equations/testkit/EquationTestKit.h"
#include "equations/testkit/GroupTestKit.h"
#include "framework/equations/Equation.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "framework/equations/LogicalEquationGroup.h"
#include "platform/mfc/Array.h"

#include <cmath>
#include <memory>

namespace {

class ACI318GroupsTest : public EquationLibrariesTest {
protected:
    void SetUp() override
    {
        EquationLibrariesTest::SetUp();
        RegisterACI14Equations();
        RegisterACI19Equations();
    }

private:
    CACI19ModeGuard m_mode{false};
};

std::unique_ptr<CLogicalEquationGroup> ConcreteGroup(int edition, int group)
{
    return std::unique_ptr<CLogicalEquationGroup>(CreateConcreteEquationGroup(edition, group));
}

// The identifiers whose classes the ACI 318-14 and 318-19 libraries have so far: a group
// leaves the others out of its display groups.
std::vector<int> MadeByLibraries(std::initializer_list<int> equationIds)
{
    std::vector<int> made;
    for (int equationId : equationIds) {
        if (std::unique_ptr<CEquation>(CreateGroupEquationACI19(equationId)) != nullptr)
            made.push_back(equationId);
    }
    return made;
}

// A wall strip per inch: f'c 4000 psi, fy 60 ksi, 12 in thick with d 10 in, As 0.05 in²/in of
// #6 bars, no axial load, within its strengths.
CRecordingProvider WallStrip()
{
    return CRecordingProvider{{VAR_FC, 4000.0},          {VAR_FY, 60000.0},         {VAR_H, 12.0},
                              {VAR_D, 10.0},             {VAR_SM, 24.0},            {VAR_AS_PER_LENGTH, 0.05},
                              {VAR_DB, 0.75},            {VAR_UNREINFORCED, 0.0},   {VAR_NU_PER_LENGTH, 0.0},
                              {VAR_MU_PER_LENGTH, 20000.0}, {VAR_VU_PER_LENGTH, 800.0}};
}

} // namespace

TEST_F(ACI318GroupsTest, TheACI14ToeAndHeelGroupCalculatesAStripAndShowsItsChecks)
{
    // ACI 318-14 22.2 and 22.3 per inch: a = 0.05·60000/(0.85·4000) = 0.8824 in,
    // φMn = 0.9·0.05·60000·(10 − 0.8824/2) = 25,808.8 lb·in/in; 22.5.5.1: φVn = 0.75·2·√4000·10 = 948.68 lb/in.
    const std::unique_ptr<CLogicalEquationGroup> group = ConcreteGroup(CONCRETE_ACI14, EGS_TOE_HEEL_CHECKS);
    CRecordingProvider inputs = WallStrip();
    group->Calculate(&inputs);
    EXPECT_NEAR(group->GetValue(VAR_PHI_MN_PER_LENGTH), 25808.8, 0.05);
    EXPECT_NEAR(group->GetValue(VAR_PHI_VN_PER_LENGTH), 0.75 * 2.0 * std::sqrt(4000.0) * 10.0, 1e-9);
    EXPECT_NEAR(group->GetValue(VAR_PHI_VN_PER_LENGTH), 948.68, 0.005);

    const std::vector<TDisplayed> shown = {{0, MadeByLibraries({4170})},       {1, MadeByLibraries({4163})},
                                           {2, MadeByLibraries({4087})},       {3, MadeByLibraries({4095})},
                                           {4, MadeByLibraries({4217, 4189})}, {5, MadeByLibraries({4184, 4185})}};
    EXPECT_EQ(DisplayedGroups(*group), shown);
    CEquationDisplayGroup shear, flexure;
    group->FillDisplayGroup(0, &shear);
    group->FillDisplayGroup(1, &flexure);
    ASSERT_EQ(ShownIds(shear), (std::vector<int>{4170}));
    ASSERT_EQ(ShownIds(flexure), (std::vector<int>{4163}));
    EXPECT_TRUE(shear.GetEquation(0)->IsCalculable());
    EXPECT_TRUE(flexure.GetEquation(0)->IsCalculable());
}

TEST_F(ACI318GroupsTest, InACI19ModeTheACI19MomentCheckCalculatesAsTheACI14OneUnderItsOwnTitle)
{
    const CACI19ModeGuard mode(true);
    const std::unique_ptr<CLogicalEquationGroup> aci14 = ConcreteGroup(CONCRETE_ACI14, EGS_MOMENT_CHECK);
    const std::unique_ptr<CLogicalEquationGroup> aci19 = ConcreteGroup(CONCRETE_ACI19, EGS_MOMENT_CHECK);
    CRecordingProvider inputs14{{VAR_PHI_MN_PER_LENGTH, 25808.8}, {VAR_MU_PER_LENGTH, 26000.0}};
    CRecordingProvider inputs19{{VAR_PHI_MN_PER_LENGTH, 25808.8}, {VAR_MU_PER_LENGTH, 26000.0}};
    aci14->Calculate(&inputs14);
    aci19->Calculate(&inputs19);

    CEquationDisplayGroup shown14, shown19;
    ASSERT_TRUE(aci14->FillDisplayGroup(7, &shown14));
    ASSERT_TRUE(aci19->FillDisplayGroup(7, &shown19));
    EXPECT_EQ(shown14.GetTitle(), "Check (ACI 318-14 11.5.1.1b)");
    EXPECT_EQ(shown19.GetTitle(), "Check (ACI 318-19 13.3.6.1\xBB, 7.5.1.1a)");
    ASSERT_EQ(ShownIds(shown19), (std::vector<int>{4164}));
    ASSERT_EQ(ShownIds(shown14), ShownIds(shown19));
    const CEquation& check14 = *shown14.GetEquation(0);
    const CEquation& check19 = *shown19.GetEquation(0);
    EXPECT_TRUE(check19.IsViolated()) << "Mu above φMn";
    EXPECT_EQ(check19.IsViolated(), check14.IsViolated());
    EXPECT_EQ(ReportRows(check19), ReportRows(check14));
    CArray<int, int> ids;
    aci14->GetValues().GetVariableIds(ids);
    EXPECT_EQ(aci19->GetValues().GetCount(), ids.GetSize());
    for (int i = 0; i < ids.GetSize(); ++i)
        EXPECT_EQ(aci19->GetValue(ids[i]), aci14->GetValue(ids[i])) << ids[i];
}

TEST_F(ACI318GroupsTest, TheACI19ToeAndHeelGroupTakesItsMinimumSteelCheckFromTheACI19Library)
{
    const CACI19ModeGuard mode(true);
    const std::unique_ptr<CLogicalEquationGroup> group = ConcreteGroup(CONCRETE_ACI19, EGS_TOE_HEEL_CHECKS);
    const std::vector<TDisplayed> shown = {{0, MadeByLibraries({4170})},       {1, MadeByLibraries({4163})},
                                           {2, MadeByLibraries({4087})},       {3, {7009}},
                                           {4, MadeByLibraries({4217, 4189})}, {5, MadeByLibraries({4184, 4185})}};
    EXPECT_EQ(DisplayedGroups(*group), shown);
    CEquationDisplayGroup minimumSteel;
    group->FillDisplayGroup(3, &minimumSteel);
    EXPECT_NE(dynamic_cast<const C7_6_1_1MinimumSteelOneWaySlabCheckPerLengthEqn_ACI19*>(minimumSteel.GetEquation(0)),
              nullptr);
}
