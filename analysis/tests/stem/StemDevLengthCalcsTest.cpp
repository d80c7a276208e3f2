#include "analysis/stem/BarSetDevelopmentInfo.h"
#include "analysis/stem/StemDevLengthCalcs.h"
#include "analysis/tests/stem/StemWallTest.h"
#include "equations/common/ConcreteVariables.h"
#include "framework/concrete/ConcMember.h"
#include "framework/core/RegistryKey.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "framework/properties/PropertyItem2.h"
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

TEST_F(StemDevLengthCalcsTest, AnEditOfBothEndsAreSameLeavesTheLengthsReadingZero)
{
    CStemDevLengthCalcs calcs;
    calcs.Calculate(Wall(), Criteria());
    CBarSetDevLengthCalcsCollection& barSets = calcs.GetBarSetCalcs();
    ASSERT_EQ(barSets.GetCount(), 1);
    CBarSetDevLengthCalcs& main = *barSets.GetAt(0);
    ASSERT_EQ(barSets.GetProvider(0), main.GetPropertyPage());
    EXPECT_EQ(barSets.GetProvider(1), nullptr);
    CPropertyItem2* item = main.GetPropertyPage()->GetFieldItem(0);
    ASSERT_EQ(main.GetPropertyPage()->GetFieldItemCount(), 1);
    EXPECT_EQ(item->GetLabel(), "BothEndsAreSame");
    EXPECT_EQ(item->GetValueText(), "No");
    ASSERT_GT(main.GetTopLength(), 0.0);

    item->Toggle();
    EXPECT_TRUE(main.BothEndsAreSame());
    EXPECT_EQ(main.GetValue(CBarSetDevLengthCalcs::VALUE_BOTTOM_LENGTH), 0.0);
    EXPECT_EQ(main.GetTopLength(), 0.0);
}

TEST_F(StemDevLengthCalcsTest, TheDevelopmentRecordKeepsItsTwelveFieldsAsRegistryDefaults)
{
    CBarSetDevelopmentInfo saved;
    const CString labels[] = {"Spacing",    "Cover",     "FreshConcreteBelow", "RebarFy",
                              "RebarFs",    "ConcreteFpc", "MasonryFpm",       "IsMasonry",
                              "IsHooked",   "IsEpoxyCoated", "IsVertical",     "HookExtensionEndCover"};
    const CModelPropertyPage& page = *saved.GetPropertyPage();
    ASSERT_EQ(page.GetFieldItemCount(), 12);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(page.GetFieldItem(i)->GetLabel(), labels[i]) << i;

    saved.spacing = 6.0;
    saved.cover = 2.0;
    saved.freshConcreteBelow = -1.0;
    saved.rebarFy = 60000.0;
    saved.rebarFs = 24000.0;
    saved.concreteFpc = 3000.0;
    saved.masonryFpm = 1500.0;
    saved.isMasonry = TRUE;
    saved.isVertical = TRUE;
    saved.hookExtensionEndCover = 3.0;
    const CString key = "Software\\ZvTest\\Development";
    saved.SaveDefaultsTo(HKEY_CURRENT_USER, key);

    CRegistryKey registry;
    ASSERT_EQ(registry.Open(key, HKEY_CURRENT_USER), ERROR_SUCCESS);
    double rebarFs = 0.0;
    EXPECT_EQ(registry.QueryDouble("RebarFs", rebarFs), ERROR_SUCCESS);
    EXPECT_EQ(rebarFs, 24000.0);
    bool isHooked = true;
    EXPECT_EQ(registry.QueryBool("IsHooked", isHooked), ERROR_SUCCESS);
    EXPECT_FALSE(isHooked);
    registry.Close();

    CBarSetDevelopmentInfo loaded;
    loaded.LoadDefaultsFrom(HKEY_CURRENT_USER, key);
    for (int id = CBarSetDevelopmentInfo::VALUE_SPACING; id <= CBarSetDevelopmentInfo::VALUE_HOOK_EXTENSION_END_COVER; ++id)
        EXPECT_EQ(loaded.GetValue(id), saved.GetValue(id)) << id;
    EXPECT_EQ(loaded.GetValue(CBarSetDevelopmentInfo::VALUE_IS_MASONRY), 1.0);
}
