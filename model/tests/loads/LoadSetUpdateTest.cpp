/*
 * Checks what a load set changes on its own after an edit to itself or to its wall. Under the
 * Rankine and Coulomb methods the seismic angle is copied from the backfill angle and locked, and
 * the water table depth is held at or below the stem top. A CHintLog attached after the setup
 * records the notifications of the edit under test, and whole sequences are compared, so their
 * order counts as well as their content.
 */
#include "model/tests/loads/LoadSetFixtures.h"
#include "model/tests/wall/WallTestSupport.h"

#include "framework/core/Hints.h"
#include "framework/units/QuantityPropertyItem2.h"
#include "testsupport/HintLog.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using THints = std::vector<std::pair<int, int>>;

} // namespace

TEST(LoadSetUpdate, TheSeismicAngleFollowsTheBackfillAngleUnlessEnteredApart)
{
    struct TCase {
        int method;
        const THints hints;
        double seismicPhi;
    };
    // Under Coulomb the copied angle is announced first, then the rule, and the edited field last.
    // The other two methods send only the edit's own hint and leave the seismic angle at its
    // default of 30 degrees.
    const TCase cases[] = {
        {BACKFILL_COULOMB_ACTIVE,
         {{HINT_INPUT_MODIFIED, CLoadSet::ITEM_SEISMIC_PHI},
          {HINT_SEISMIC_FRICTION_RULE_RAN, 0},
          {HINT_INPUT_MODIFIED, CLoadSet::ITEM_BACKFILL_PHI}},
         Degrees(34.0)},
        {BACKFILL_AT_REST, {{HINT_INPUT_MODIFIED, CLoadSet::ITEM_BACKFILL_PHI}}, Degrees(30.0)},
        {BACKFILL_EQUIV_FLUID, {{HINT_INPUT_MODIFIED, CLoadSet::ITEM_BACKFILL_PHI}}, Degrees(30.0)},
    };
    for (const TCase& c : cases) {
        CLoadSet loadSet;
        loadSet.m_BackfillAnalysisType = c.method;
        // The direct assignment above notifies nobody, so the change is handled here, before the
        // log is attached, which keeps its hints out of the comparison.
        loadSet.HandlePropertyChange(CLoadSet::ITEM_BACKFILL_ANALYSIS_TYPE);
        CHintLog log;
        loadSet.Attach(&log);
        EditField(loadSet, loadSet.m_BackfillPhi, Degrees(34.0), CLoadSet::ITEM_BACKFILL_PHI);
        EXPECT_EQ(log.m_heard, c.hints) << "method " << c.method;
        EXPECT_NEAR(loadSet.m_SeismicPhi, c.seismicPhi, 1e-12) << "method " << c.method;
    }
}

TEST(LoadSetUpdate, SwitchingTheMethodCopiesTheAngleAndLocksItsItem)
{
    CLoadSet loadSet;
    EXPECT_TRUE(SeismicPhiIsReadOnly(loadSet)) << "Rankine Active by default";

    EditField(loadSet, loadSet.m_BackfillAnalysisType, static_cast<int>(BACKFILL_AT_REST), CLoadSet::ITEM_BACKFILL_ANALYSIS_TYPE);
    EXPECT_FALSE(SeismicPhiIsReadOnly(loadSet));
    // Direct writes bypass change handling, so the two angles can stand apart, 32 against 25
    // degrees, until the method is switched back.
    loadSet.m_BackfillPhi = Degrees(32.0);
    loadSet.m_SeismicPhi = Degrees(25.0);

    CHintLog log;
    loadSet.Attach(&log);
    EditField(loadSet, loadSet.m_BackfillAnalysisType, static_cast<int>(BACKFILL_RANKINE_ACTIVE),
              CLoadSet::ITEM_BACKFILL_ANALYSIS_TYPE);
    EXPECT_TRUE(SeismicPhiIsReadOnly(loadSet));
    // The angle is copied, not recalculated, so exact equality holds.
    EXPECT_EQ(loadSet.m_SeismicPhi, Degrees(32.0));
    EXPECT_EQ(log.m_heard, (THints{{HINT_INPUT_MODIFIED, CLoadSet::ITEM_SEISMIC_PHI},
                                   {HINT_SEISMIC_FRICTION_RULE_RAN, 0},
                                   {HINT_INPUT_MODIFIED, CLoadSet::ITEM_BACKFILL_ANALYSIS_TYPE}}));

    // Leaving the Rankine method unlocks the item without restoring the 25 degrees held before the
    // copy.
    EditField(loadSet, loadSet.m_BackfillAnalysisType, static_cast<int>(BACKFILL_EQUIV_FLUID),
              CLoadSet::ITEM_BACKFILL_ANALYSIS_TYPE);
    EXPECT_FALSE(SeismicPhiIsReadOnly(loadSet));
    EXPECT_EQ(loadSet.m_SeismicPhi, Degrees(32.0)) << "the copied value stays";
}

TEST(LoadSetUpdate, LoweringTheStemLowersTheWaterTable)
{
    TLinkedLoadSet linked;
    CLoadSet& loadSet = linked.loadSet;
    loadSet.m_HasWater = TRUE;
    // The wall's change reaches the load set because the fixture attaches it to the wall. The
    // default depth of 36 is under the stem height of 40 and stays.
    SetStemHeightAboveFooting(linked.wall, 40.0);
    EXPECT_EQ(loadSet.m_WaterTableDepth, 36.0) << "below the stem top";

    CHintLog log;
    loadSet.Attach(&log);
    // Now 36 exceeds the height of 30, so the depth is lowered to 30 and announced once.
    SetStemHeightAboveFooting(linked.wall, 30.0);
    EXPECT_EQ(loadSet.m_WaterTableDepth, 30.0);
    EXPECT_EQ(log.m_heard, (THints{{HINT_INPUT_MODIFIED, CLoadSet::ITEM_WATER_TABLE_DEPTH}}));

    loadSet.m_Wall = nullptr;
    loadSet.m_WaterTableDepth = 500.0;
    // Called directly, since without the m_Wall link there is no height to compare with and 500
    // must stay.
    loadSet.ClampWaterTableDepth();
    EXPECT_EQ(loadSet.m_WaterTableDepth, 500.0) << "nothing to clamp to without a wall";
}

TEST(LoadSetUpdate, AnEditAboveTheStemTopIsLoweredAfterItsOwnChange)
{
    TLinkedLoadSet linked;
    SetStemHeightAboveFooting(linked.wall, 40.0);
    CHintLog log;
    linked.loadSet.Attach(&log);
    // The edit to 50 is announced first, then the lowering to 40 sends the same hint again, so
    // listeners hear the field twice.
    EditField(linked.loadSet, linked.loadSet.m_WaterTableDepth, 50.0, CLoadSet::ITEM_WATER_TABLE_DEPTH);
    EXPECT_EQ(linked.loadSet.m_WaterTableDepth, 40.0);
    EXPECT_EQ(log.m_heard, (THints{{HINT_INPUT_MODIFIED, CLoadSet::ITEM_WATER_TABLE_DEPTH},
                                   {HINT_INPUT_MODIFIED, CLoadSet::ITEM_WATER_TABLE_DEPTH}}));
}

TEST(LoadSetUpdate, TheWaterTableLimitIsTheStemTop)
{
    TLinkedLoadSet linked;
    SetStemHeightAboveFooting(linked.wall, 40.0);
    // The upper limit is added by this call and works beside the item's own lower limit, which
    // still refuses -1 below.
    linked.loadSet.AddWaterTableLimit();
    CPropertyItem2* item = linked.loadSet.GetPropertyPage()->GetFieldItem(CLoadSet::ITEM_WATER_TABLE_DEPTH);

    CString message;
    EXPECT_TRUE(item->ValidateValue(40.0, &message)) << "exactly the stem top";
    EXPECT_FALSE(item->ValidateValue(40.5, &message));
    // Lengths are in inches here: 40 is 3 feet 4 inches.
    EXPECT_EQ(message, "Water depth cannot be above the top of the stem (3' 4\")");
    EXPECT_FALSE(item->ValidateValue(-1.0, &message));
    EXPECT_EQ(message, "Water Table Depth cannot be less than zero.");

    // The limit looks up the wall when a value is validated, not when it was added, so clearing
    // the link lifts it.
    linked.loadSet.m_Wall = nullptr;
    EXPECT_TRUE(item->ValidateValue(400.0, &message)) << "no stem to compare with";
}
