#include "analysis/forces/ForceCalcs.h"
#include "analysis/tests/DefaultProject.h"
#include "analysis/tests/ForceExpectations.h"

#include <vector>

// The helper's edit is the grid's: ticking "Has Lateral Support" on the page of a second project
// and through Edit on the default one leaves both walls and load sets alike, reported under the
// same item, with the load set following the restraint to at-rest pressure and the stem to two
// curtains.
TEST_F(DefaultProjectTest, AnEditThroughTheHelperIsTheGridsEdit)
{
    CTzqProjectCIP gridProject;
    CUserInputsCIP& grid = gridProject.GetInputs();
    CInputChangeLog helperLog;
    CInputChangeLog gridLog;
    Wall().Attach(&helperLog);
    grid.m_Wall.Attach(&gridLog);

    Edit(Wall(), Wall().m_HasLateralSupport, TRUE);
    grid.m_Wall.GetPropertyPage()->GetFieldItem(CRetWall::ITEM_HAS_LATERAL_SUPPORT)->Toggle();

    // The layout follows inside the edit, so it is reported first.
    EXPECT_EQ(helperLog.m_indices,
              (std::vector<int>{CRetWall::ITEM_REINFORCEMENT_LAYOUT, CRetWall::ITEM_HAS_LATERAL_SUPPORT}));
    EXPECT_EQ(gridLog.m_indices, helperLog.m_indices);
    for (CUserInputsCIP* inputs : {&Inputs(), &grid}) {
        EXPECT_EQ(inputs->m_Wall.m_HasLateralSupport, TRUE);
        EXPECT_EQ(inputs->GetFirstLoadSet()->m_BackfillAnalysisType, BACKFILL_AT_REST);
        EXPECT_EQ(inputs->m_Wall.m_ReinforcementLayout, LAYOUT_TWO_CURTAINS);
        // K0 = 1 - sin 30 deg = 0.5 over the 108 in of backfill on the stem: 0.5 K0 gamma 108^2.
        CForceCalcs forces;
        forces.Calculate(inputs->m_Criteria, inputs->m_Wall, *inputs->GetFirstLoadSet(), LCF_NORMAL, LCF_NORMAL);
        EXPECT_TRUE(Near(forces.backfill.stem.resultant.forceX, -0.5 * 0.5 * kGamma * 108.0 * 108.0));
        EXPECT_TRUE(NearFigure(forces.backfill.stem.resultant.forceX, -168.75));
    }
}
