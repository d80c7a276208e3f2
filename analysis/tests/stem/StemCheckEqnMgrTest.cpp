#include "analysis/stem/StemCheckEqnMgr.h"
#include "analysis/stem/StemVariables.h"
#include "analysis/tests/stem/StemWallTest.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/groups/ConcreteEquationGroupFactory.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "model/criteria/BuildingCode.h"

#include <memory>

namespace {

class StemCheckEqnMgrTest : public StemWallTest {};

} // namespace

TEST_F(StemCheckEqnMgrTest, TheCheckGroupsGetDemandAndCapacityUnderTheirOwnVariables)
{
    struct Case {
        std::unique_ptr<CStemCheckEqnMgr> manager;
        int demandId;
        int capacityId;
        const char* title;
    };
    Case cases[] = {
        {std::make_unique<CStemMomentCheckEqnMgr>(), VAR_MU_PER_LENGTH, VAR_PHI_MN_PER_LENGTH, "Check (ACI 318-14 11.5.1.1b)"},
        {std::make_unique<CStemShearCheckEqnMgr>(), VAR_VU_PER_LENGTH, VAR_PHI_VN_PER_LENGTH,
         "Shear Check (ACI 318-14 11.5.1.1c)"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.title);
        c.manager->SetDemandAndCapacity(4050.0, 18830.5);
        c.manager->SetCodeAndCalculate(CONCRETE_ACI14);
        ASSERT_NE(c.manager->GetConcreteGroup(), nullptr);
        EXPECT_EQ(c.manager->GetMasonryGroup(), nullptr);
        double demand = 0.0;
        double capacity = 0.0;
        EXPECT_TRUE(c.manager->ReadResult(c.demandId, MVAR_M_PER_LENGTH, demand));
        EXPECT_TRUE(c.manager->ReadResult(c.capacityId, MVAR_M_ALLOW_PER_LENGTH, capacity));
        EXPECT_EQ(demand, 4050.0);
        EXPECT_EQ(capacity, 18830.5);
        const CEquationDisplayGroup* shown = c.manager->BuildDisplayGroup();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetTitle(), c.title);

        // Only the kinds the manager knows reach a factory.
        EXPECT_EQ(c.manager->CreateEquationGroup(CONCRETE_ACI14, EGS_MOMENT_CHECK, "MasonryShearCapacityCalc"), nullptr);
        c.manager->SetCodeAndCalculate(MASONRY_CODE_NONE);
        EXPECT_FALSE(c.manager->HasGroup());
        EXPECT_EQ(c.manager->BuildDisplayGroup(), nullptr);
    }
}
