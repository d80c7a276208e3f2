#include "analysis/stem/BarSetDevelopmentInfo.h"
#include "analysis/stem/StemDevLengthCalcs.h"
#include "analysis/tests/stem/StemWallTest.h"
#include "equations/common/ConcreteVariables.h"
#include "framework/concrete/ConcMember.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "model/criteria/BuildingCode.h"
#include "model/wall/WallEnumerations.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

class StemDevLengthCalcsTest : public StemWallTest {};

// ACI 318-14 25.4.2.3 with (cb + Ktr)/db limited to 2.5, ψt = ψe = ψs = λ = 1 (vertical,
// uncoated #7): ld = (3/40)(fy/(λ√f'c))(ψtψeψs/2.5)·db.
double StraightLength(double fy, double fc, double db)
{
    return 3.0 / 40.0 * fy / std::sqrt(fc) / 2.5 * db;
}

// 25.4.3.1 with ψe = 1, ψc = 0.7 (side cover taken as meeting 2.5 in, 3 in of cover on the
// extension), ψr = 1: ldh = (fy·ψe·ψc·ψr/(50·λ·√f'c))·db, not less than 8db or 6 in.
double HookedLength(double fy, double fc, double db)
{
    return std::max({fy * 0.7 / (50.0 * std::sqrt(fc)) * db, 8.0 * db, 6.0});
}

} // namespace

TEST_F(StemDevLengthCalcsTest, DefaultMainBarsNeedTheStraightLengthAtTheTopAndTheHookedOneAtTheBottom)
{
    CStemDevLengthCalcs calcs;
    calcs.Calculate(Wall(), Criteria());
    ASSERT_EQ(calcs.GetCount(), 1);
    const CBarSetDevLengthCalcs& main = *calcs.GetAt(0);
    EXPECT_EQ(main.GetBarSetIndex(), 0);
    EXPECT_EQ(main.GetBarSetName(), "Main vertical stem bars");
    EXPECT_NEAR(main.GetTopLength(), StraightLength(60000.0, 3000.0, 0.875), 1e-3);
    EXPECT_NEAR(main.GetTopLength(), 28.755, 1e-3);
    EXPECT_NEAR(main.GetBottomLength(), HookedLength(60000.0, 3000.0, 0.875), 1e-3);
    EXPECT_FALSE(main.BothEndsAreSame());
    EXPECT_EQ(main.GetValue(CBarSetDevLengthCalcs::VALUE_TOP_LENGTH), main.GetTopLength());
    EXPECT_EQ(main.GetValue(2), 0.0);
}
TEST_F(StemDevLengthCalcsTest, CutOffBarsShowOnlyTheirTopEndAndEqualEndsShowOneGroupWithoutAnEndText)
{
    const CString group = "Development Length Calculation (ACI 318-14 11.7.1.2, 25.4.2.3, 25.4.3)";
    Wall().m_CutOffAlternateBars = TRUE;
    Wall().m_CutoffLength = 48.0;
    Wall().InvalidateCachedValues();
    CStemDevLengthCalcs calcs;
    calcs.Calculate(Wall(), Criteria());
    ASSERT_EQ(calcs.GetCount(), 2);
    const CBarSetDevLengthCalcs& cutOff = *calcs.GetAt(1);
    EXPECT_EQ(cutOff.GetBarSetName(), "Cutoff vertical stem bars");
    EXPECT_TRUE(cutOff.IsBottomEndHidden());
    EXPECT_EQ(calcs.FindBarSet(1), &cutOff);
    EXPECT_EQ(calcs.FindBarSet(7), nullptr);

    const CDisplayGroupedEquationCollection& shown = calcs.GetDisplayCollection();
    ASSERT_EQ(shown.GetGroupCount(), 3);
    EXPECT_EQ(shown.GetGroup(0)->GetTitle(), "Main vertical stem bars  (bottom end)  -  " + group);
    EXPECT_EQ(shown.GetGroup(1)->GetTitle(), "Main vertical stem bars  (top end)  -  " + group);
    EXPECT_EQ(shown.GetGroup(2)->GetTitle(), "Cutoff vertical stem bars  (top end)  -  " + group);

    // Straight into the footing: the same straight length at both ends.
    Wall().m_CutOffAlternateBars = FALSE;
    Wall().m_VerticalBarEmbedment = STEM_BARS_STRAIGHT;
    Wall().InvalidateCachedValues();
    calcs.Calculate(Wall(), Criteria());
    ASSERT_EQ(calcs.GetCount(), 1);
    EXPECT_TRUE(calcs.GetAt(0)->BothEndsAreSame());
    EXPECT_NEAR(calcs.GetAt(0)->GetBottomLength(), 28.755, 1e-3);
    ASSERT_EQ(shown.GetGroupCount(), 1);
    EXPECT_EQ(shown.GetGroup(0)->GetTitle(), "Main vertical stem bars  -  " + group);
}

TEST_F(StemDevLengthCalcsTest, EveryEndIsTakenAsNotHorizontalAndAnEndWithoutAGroupKeepsTheLowestDouble)
{
    CStemDevLengthCalcs calcs;
    calcs.Calculate(Wall(), Criteria());
    CBarSetDevLengthCalcs& main = *calcs.GetAt(0);
    for (CBarDevLengthEqnMgr* manager : {&main.GetBottomManager(), &main.GetTopManager()}) {
        double horizontal = -1.0;
        ASSERT_TRUE(manager->GetConcreteGroup()->GetValues().TryGetValue(VAR_HORIZONTAL_BARS, &horizontal));
        EXPECT_EQ(horizontal, 0.0);
        double castBelow = 0.0;
        ASSERT_TRUE(manager->GetConcreteGroup()->GetValues().TryGetValue(VAR_CAST_BELOW_DEPTH, &castBelow));
        EXPECT_EQ(castBelow, -1.0);
    }

    // A concrete stem under a code index that has no groups.
    const std::unique_ptr<NSConcrete::CConcMember> member = Wall().CreateStemConcreteMember();
    CBarSetDevLengthCalcs lonely;
    lonely.Calculate(*member, *member->GetBarSet(0), MASONRY_CODE_MSJC_2013, -1);
    EXPECT_EQ(lonely.GetBottomLength(), -DBL_MAX);
    EXPECT_EQ(lonely.GetTopLength(), -DBL_MAX);
    EXPECT_TRUE(lonely.BothEndsAreSame());
    EXPECT_FALSE(lonely.GetBottomManager().HasGroup());
}

TEST(BarSetDevelopmentInfoTest, ServesItsFieldsAndDerivesDiameterAndClearSpacingFromTheCurrentBar)
{
    CBarSetDevelopmentInfo record;
    record.spacing = 12.0;
    record.barSize = 4; // #7
    record.isHooked = true;
    record.hookExtensionEndCover = 3.0;
    EXPECT_EQ(record.GetValue(CBarSetDevelopmentInfo::VALUE_BAR_DIAMETER), 0.875);
    EXPECT_EQ(record.GetValue(CBarSetDevelopmentInfo::VALUE_CLEAR_SPACING), 12.0 - 0.875);
    EXPECT_EQ(record.GetValue(CBarSetDevelopmentInfo::VALUE_IS_HOOKED), 1.0);
    EXPECT_EQ(record.GetValue(CBarSetDevelopmentInfo::VALUE_IS_MASONRY), 0.0);
    EXPECT_EQ(record.GetValue(CBarSetDevelopmentInfo::VALUE_HOOK_EXTENSION_END_COVER), 3.0);
    EXPECT_EQ(record.GetValue(14), 0.0);
    record.spacing = 0.5;
    EXPECT_EQ(record.GetValue(CBarSetDevelopmentInfo::VALUE_CLEAR_SPACING), 0.0);
}
