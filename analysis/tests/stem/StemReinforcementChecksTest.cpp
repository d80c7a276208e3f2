#include "analysis/checks/CheckIds.h"
#include "analysis/forces/ForceCalcs.h"
#include "analysis/stem/StemDevLengthCalcs.h"
#include "analysis/stem/StemResults.h"
#include "analysis/stem/StemVariables.h"
#include "analysis/tests/stem/StemWallTest.h"
#include "analysis/tests/StubEquationGroups.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/groups/ConcreteEquationGroupFactory.h"
#include "equations/common/groups/MasonryEquationGroupFactory.h"
#include "framework/concrete/ConcMember.h"
#include "framework/core/Hints.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "loadcombos/AppliedLoadCombination.h"
#include "model/criteria/BuildingCode.h"
#include "model/tests/wall/WallFixtures.h"
#include "model/wall/StemPiece.h"

#include <cfloat>
#include <cmath>
#include <string>

namespace {

// A family's checks with points set by hand.
template <class TChecks>
class CChecksWithPoints : public TChecks {
public:
    template <class TFill>
    CChecksWithPoints(std::size_t count, TFill fill)
    {
        for (std::size_t i = 0; i < count; ++i)
            fill(this->m_points.Add(), i);
    }
};

class StemReinforcementChecksTest : public StemWallTest {
protected:
    CStemResults& Calculate(double gammaH)
    {
        m_forceCalcs.Calculate(Criteria(), Wall(), LoadSet(), LCF_NORMAL, LCF_NORMAL);
        CAppliedLoadCombination combination;
        combination.SetFactor(LS_EARTH, gammaH);
        m_developments.Calculate(Wall(), Criteria());
        m_results.Calculate(0, Inputs(), m_forceCalcs, combination, combination, "1.6H", m_developments);
        return m_results;
    }

    CForceCalcs m_forceCalcs;
    CStemDevLengthCalcs m_developments;
    CStemResults m_results;
};

} // namespace

TEST_F(StemReinforcementChecksTest, MinimumSteelGovernsByTheLargestRatioAndABarlessPointFails)
{
    struct TAreas {
        double provided;
        double required;
    };
    struct TCase {
        const char* name;
        std::initializer_list<TAreas> points;
        double provided;
        double required;
    };
    const TCase cases[] = {
        {"0.5 then 0.8: the second", {{2.0, 1.0}, {1.0, 0.8}}, 1.0, 0.8},
        {"0.8 and 0.8: the first", {{1.0, 0.8}, {2.0, 1.6}}, 1.0, 0.8},
        {"no steel where 1.5 is needed", {{2.0, 1.0}, {0.0, 1.5}}, 0.0, 1.5},
        {"no steel where 0.8 is needed", {{2.0, 1.0}, {0.0, 0.8}}, 0.0, 0.8},
        {"the larger need of two bar-less points", {{0.0, 0.8}, {2.0, 1.0}, {0.0, 1.2}}, 0.0, 1.2},
        {"neither steel nor need changes nothing", {{2.0, 1.0}, {0.0, 0.0}}, 2.0, 1.0},
        {"no group for the edition", {{2.0, 1.0}, {2.0, -1.0}}, 2.0, DBL_MAX},
        {"no points", {}, 0.0, 0.0},
    };
    for (const TCase& c : cases) {
        const std::vector<TAreas> points(c.points);
        const CChecksWithPoints<CStemMinSteelChecks> checks(points.size(), [&points](auto& point, std::size_t i) {
            point.providedArea = points[i].provided;
            point.requiredArea = points[i].required;
        });
        double provided = -1.0;
        double required = -1.0;
        checks.GetGoverningPoint(&provided, &required);
        EXPECT_EQ(provided, c.provided) << c.name;
        EXPECT_EQ(required, c.required) << c.name;
    }
}

TEST_F(StemReinforcementChecksTest, MaximumSteelGovernsByTheLargestStrainRatioAndAStrainlessPointFails)
{
    struct TStrains {
        double minimum;
        double net;
        bool notCalculable = false;
    };
    struct TCase {
        const char* name;
        std::vector<TStrains> points;
        double minimum;
        double net;
    };
    const TCase cases[] = {
        {"0.3 then 0.5: the second", {{0.004, 0.0134}, {0.004, 0.008}}, 0.004, 0.008},
        {"0.5 and 0.5: the first", {{0.004, 0.008}, {0.005, 0.010}}, 0.004, 0.008},
        {"no strain where one is needed", {{0.004, 0.0134}, {0.004, 0.0}}, 0.004, 0.0},
        {"a point without a minimum leads nothing", {{0.0, 0.02}, {0.004, 0.0134}}, 0.004, 0.0134},
        {"a point without a group", {{0.004, 0.0134}, {0.0, 0.0, true}}, DBL_MAX, 0.0134},
    };
    for (const TCase& c : cases) {
        const CChecksWithPoints<CStemMaxSteelChecks> checks(c.points.size(), [&c](auto& point, std::size_t i) {
            point.minimumStrain = c.points[i].minimum;
            point.netTensileStrain = c.points[i].net;
            point.notCalculable = c.points[i].notCalculable;
        });
        double minimum = -1.0;
        double net = -1.0;
        checks.GetGoverningValues(&minimum, &net);
        EXPECT_EQ(minimum, c.minimum) << c.name;
        EXPECT_EQ(net, c.net) << c.name;
    }
}

TEST_F(StemReinforcementChecksTest, HorizontalSteelGovernsEachPairOnItsOwn)
{
    struct THorizontal {
        double minimumRatio;
        double providedRatio;
        double minimumArea;
        double providedArea;
        double maximumSpacing;
        double spacing;
    };
    struct TCase {
        const char* name;
        std::vector<THorizontal> points;
        THorizontal governing;
    };
    const TCase cases[] = {
        {"each pair from its own point",
         {{0.001, 0.002, 0.09, 0.1, 18.0, 9.0}, {0.0016, 0.002, 0.02, 0.1, 18.0, 18.0}},
         {0.0016, 0.002, 0.09, 0.1, 18.0, 18.0}},
        {"no bars where a ratio is needed", {{0.0018, 0.0, 0.02, 0.0, 18.0, 12.0}},
         {0.0018, 0.0, 0.02, 0.0, 18.0, 12.0}},
        {"no spacing limit from the group", {{0.0018, 0.002, 0.02, 0.1, -DBL_MAX, -DBL_MAX}},
         {DBL_MAX, 0.002, DBL_MAX, 0.1, 0.0, DBL_MAX}},
    };
    for (const TCase& c : cases) {
        const CChecksWithPoints<CStemShrinkTempSteelChecks> checks(c.points.size(), [&c](auto& point, std::size_t i) {
            const THorizontal& p = c.points[i];
            point.minimumRatio = p.minimumRatio;
            point.providedRatio = p.providedRatio;
            point.minimumArea = p.minimumArea;
            point.providedArea = p.providedArea;
            point.maximumSpacing = p.maximumSpacing;
            point.spacing = p.spacing;
        });
        THorizontal g{-1.0, -1.0, -1.0, -1.0, -1.0, -1.0};
        checks.GetGoverningValues(&g.minimumRatio, &g.providedRatio, &g.providedArea, &g.minimumArea,
                                  &g.maximumSpacing, &g.spacing);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(g.minimumRatio, c.governing.minimumRatio);
        EXPECT_EQ(g.providedRatio, c.governing.providedRatio);
        EXPECT_EQ(g.minimumArea, c.governing.minimumArea);
        EXPECT_EQ(g.providedArea, c.governing.providedArea);
        EXPECT_EQ(g.maximumSpacing, c.governing.maximumSpacing);
        EXPECT_EQ(g.spacing, c.governing.spacing);
    }
}

TEST_F(StemReinforcementChecksTest, LapsGovernTheirLengthAndSpacingPairsApart)
{
    struct TLap {
        double required;
        double provided;
        double maximumSpacing;
        double distance;
        bool masonry = false;
        bool notCalculable = false;
    };
    struct TCase {
        const char* name;
        std::vector<TLap> laps;
        TLap governing;
    };
    const TCase cases[] = {
        {"the larger length ratio", {{30.0, 36.0, 6.0, 0.0}, {40.0, 36.0, 6.0, 0.0}}, {40.0, 36.0, 6.0, 0.0}},
        {"equal ratios: the first", {{30.0, 36.0, 6.0, 1.0}, {60.0, 72.0, 12.0, 2.0}}, {30.0, 36.0, 6.0, 1.0}},
        {"a lap required but not provided", {{30.0, 36.0, 6.0, 1.0}, {40.0, 0.0, 6.0, 1.0}}, {40.0, 0.0, 6.0, 1.0}},
        {"a masonry lap has no spacing", {{50.0, 36.0, 0.0, 0.0, true}, {30.0, 36.0, 6.0, 3.0}},
         {50.0, 36.0, 6.0, 3.0}},
        {"a concrete lap without a group", {{30.0, 36.0, 6.0, 1.0}, {0.0, 0.0, 0.0, 0.0, false, true}},
         {DBL_MAX, 36.0, 6.0, DBL_MAX}},
        {"a masonry lap without a group", {{30.0, 36.0, 6.0, 1.0}, {0.0, 0.0, 0.0, 0.0, true, true}},
         {DBL_MAX, 36.0, 6.0, 1.0}},
    };
    for (const TCase& c : cases) {
        const CChecksWithPoints<CStemLapSpliceChecks> checks(c.laps.size(), [&c](auto& lap, std::size_t i) {
            const TLap& l = c.laps[i];
            lap.requiredLength = l.required;
            lap.providedLength = l.provided;
            lap.maximumSpacing = l.maximumSpacing;
            lap.transverseDistance = l.distance;
            lap.isMasonry = l.masonry;
            lap.notCalculable = l.notCalculable;
        });
        TLap g{-1.0, -1.0, -1.0, -1.0};
        checks.GetGoverningValues(&g.required, &g.provided, &g.maximumSpacing, &g.distance);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(g.required, c.governing.required);
        EXPECT_EQ(g.provided, c.governing.provided);
        EXPECT_EQ(g.maximumSpacing, c.governing.maximumSpacing);
        EXPECT_EQ(g.distance, c.governing.distance);
    }
}

TEST_F(StemReinforcementChecksTest, WithoutEquationGroupsEveryCheckThatAppliesCannotBeCalculated)
{
    Wall().m_CutOffAlternateBars = TRUE;
    Wall().m_LapWithDowels = TRUE;
    Wall().InvalidateCachedValues();
    m_forceCalcs.Calculate(Criteria(), Wall(), LoadSet(), LCF_NORMAL, LCF_NORMAL);
    CAppliedLoadCombination combination;
    combination.SetFactor(LS_EARTH, 1.6);
    m_developments.Calculate(Wall(), Criteria());
    {
        CStubEquationGroupFactory none({});
        m_results.Calculate(0, Inputs(), m_forceCalcs, combination, combination, "1.6H", m_developments);
    }
    CDesignCheckCollection checks;
    m_results.GetStemChecks().AppendChecksTo(checks);
    ASSERT_EQ(checks.GetSize(), 10);
    for (INT_PTR i = 0; i < checks.GetSize(); ++i) {
        const CDesignCheck& check = *checks[i];
        SCOPED_TRACE(static_cast<const char*>(check.name));
        EXPECT_EQ(check.ratio, DBL_MAX);
        EXPECT_FALSE(check.passed);
        EXPECT_TRUE(check.requiredDescription == "Can't calc" || check.capacityDescription == "Can't calc");
    }
}

TEST_F(StemReinforcementChecksTest, TheHorizontalRatioPairFollowsTheBuildingCode)
{
    // A group publishing every ratio the editions have, each its own value.
    const TPublishedValues published = {{VAR_RHO_HORZ, 0.1},     {VAR_RHO_HORZ_LIMIT, 0.2}, {VAR_RHO_ST_MIN, 0.3},
                                        {VAR_RHO_ST_PROVIDED, 0.4}, {VAR_RHO_T, 0.5},          {VAR_RHO_HORZ_MIN, 0.6},
                                        {VAR_AS_HORZ_MIN_PER_LENGTH, 0.01}, {VAR_S_MAX, 18.0}};
    CStubEquationGroupFactory stub({}, {{EGS_WALL_HORZ_REINF_CHECKS, published}});
    struct TCase {
        int buildingCode;
        double minimum;
        double provided;
    };
    const TCase cases[] = {
        {BUILDING_CODE_IBC_2003, 0.2, 0.1}, {BUILDING_CODE_IBC_2012, 0.2, 0.1}, {BUILDING_CODE_IBC_2015, 0.6, 0.5},
        {BUILDING_CODE_IBC_2018, 0.6, 0.5}, {BUILDING_CODE_IBC_2021, 0.3, 0.4}, {BUILDING_CODE_CSA_A23_3_94, 0.2, 0.1},
        {BUILDING_CODE_CSA_A23_3_04, 0.2, 0.1},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.buildingCode);
        SetBuildingCode(c.buildingCode);
        CStemShrinkTempSteelChecks checks;
        checks.Calculate(Inputs(), Wall().CreateStemConcreteMember().get());
        using V = CStemShrinkTempSteelChecks;
        EXPECT_EQ(checks.GetValue(V::VALUE_MINIMUM_RATIO), c.minimum);
        EXPECT_EQ(checks.GetValue(V::VALUE_PROVIDED_RATIO), c.provided);
        // #5 at 12 in: 0.31/12 in²/in, read back.
        EXPECT_DOUBLE_EQ(checks.GetValue(V::VALUE_PROVIDED_AREA), 0.31 / 12.0);
        EXPECT_EQ(checks.GetValue(V::VALUE_MINIMUM_AREA), 0.01);
        EXPECT_EQ(checks.GetValue(V::VALUE_MAXIMUM_SPACING), 18.0);
        EXPECT_EQ(checks.GetValue(V::VALUE_SPACING), 12.0);
    }
}

TEST_F(StemReinforcementChecksTest, HorizontalSteelIsCheckedAtTheTopWithTheWallsThicknessesAndCurtains)
{
    CStubEquationGroupFactory stub({}, {{EGS_WALL_HORZ_REINF_CHECKS, {{VAR_S_MAX, 18.0}}}});
    // #5 bars (0.31 in²) in the first curtain; the second curtain's own bars are #4 (0.20 in²).
    struct TCase {
        int layout;
        double spacing;
        BOOL sameForBothLayers;
        double secondSpacing;
        double barArea;       // per row of the first curtain
        double areaPerLength; // 0 without a spacing
    };
    const TCase cases[] = {
        {LAYOUT_SINGLE_CURTAIN, 12.0, TRUE, 0.0, 0.31, 0.31 / 12.0},
        {LAYOUT_TWO_CURTAINS, 12.0, TRUE, 0.0, 0.62, 0.62 / 12.0},
        {LAYOUT_SINGLE_CURTAIN, 0.0, TRUE, 0.0, 0.31, 0.0},
        {LAYOUT_TWO_CURTAINS, 12.0, FALSE, 18.0, 0.31 + 0.20 * 12.0 / 18.0, 0.31 / 12.0 + 0.20 / 18.0},
        {LAYOUT_TWO_CURTAINS, 12.0, FALSE, 12.0, 0.51, 0.51 / 12.0},
        {LAYOUT_SINGLE_CURTAIN, 12.0, FALSE, 18.0, 0.31, 0.31 / 12.0},
    };
    Wall().m_Tapered = TRUE;
    Wall().m_ExtraThicknessAtToe = 2.0;
    Wall().m_ExtraThicknessAtHeel = 8.0;
    Wall().m_SecondLayerHorzBarSize = 1;
    for (const TCase& c : cases) {
        Wall().m_ReinforcementLayout = c.layout;
        Wall().m_HorizontalBarSpacing = c.spacing;
        Wall().m_SameForBothLayers = c.sameForBothLayers;
        Wall().m_SecondLayerHorzBarSpacing = c.secondSpacing;
        Wall().InvalidateCachedValues();
        CStemShrinkTempSteelChecks checks;
        checks.Calculate(Inputs(), Wall().CreateStemConcreteMember().get());
        ASSERT_EQ(checks.GetPointCount(), 1);
        const CStemShrinkTempSteelCheckPoint& point = checks.GetPoint(0);
        EXPECT_EQ(point.height, 156.0);
        const CSimpleVariableValueCollection& values = point.GetManager().GetConcreteGroup()->GetValues();
        EXPECT_EQ(values.GetValue(VAR_T_ST), 20.0) << "10 at the top, 2 + 8 more at the base";
        EXPECT_EQ(values.GetValue(VAR_T_WALL), 10.0);
        EXPECT_DOUBLE_EQ(values.GetValue(VAR_AS_HORZ), c.barArea);
        EXPECT_DOUBLE_EQ(values.GetValue(VAR_AS_HORZ_PER_LENGTH), c.areaPerLength);
        // A spacing of 0 compares 0 with the maximum.
        EXPECT_EQ(checks.GetValue(CStemShrinkTempSteelChecks::VALUE_SPACING), c.spacing);
    }
}

TEST_F(StemReinforcementChecksTest, AStemOfConcreteSectionsIsCheckedSectionBySectionWithOneCurtain)
{
    // Sections of 14 in and 10 in; the single stem's fields (a 30 in top, two curtains) are hidden
    // and must not reach the check. ACI 318-14, 0.0020 against rho = 0.31 / (12 h): 0.0025833 in
    // the 10 in section passes, 0.0018452 in the 14 in one below governs and fails.
    SetStemSections(Wall(), {{72.0, 14.0}, {84.0, 10.0}});
    Wall().m_StemTopThickness = 30.0;
    Wall().m_ReinforcementLayout = LAYOUT_TWO_CURTAINS;
    Wall().InvalidateCachedValues();
    const CStemResults& results = Calculate(1.6);

    const CStemShrinkTempSteelChecks& horizontal = results.GetHorizontalSteelChecks();
    ASSERT_EQ(horizontal.GetPointCount(), 2);
    const struct {
        double height;
        double thickness;
    } sections[] = {{72.0, 14.0}, {156.0, 10.0}};
    for (int i = 0; i < 2; ++i) {
        const CStemShrinkTempSteelCheckPoint& point = horizontal.GetPoint(i);
        EXPECT_EQ(point.height, sections[i].height);
        const CSimpleVariableValueCollection& values = point.GetManager().GetConcreteGroup()->GetValues();
        EXPECT_EQ(values.GetValue(VAR_T_ST), sections[i].thickness);
        EXPECT_EQ(values.GetValue(VAR_T_WALL), sections[i].thickness);
        EXPECT_DOUBLE_EQ(values.GetValue(VAR_AS_HORZ), 0.31);
        EXPECT_NE(std::string(point.GetTitleText()).find("top of section"), std::string::npos);
    }
    EXPECT_NEAR(horizontal.GetValue(CStemShrinkTempSteelChecks::VALUE_PROVIDED_RATIO), 0.31 / 168.0, 1e-9);
    EXPECT_EQ(horizontal.GetValue(CStemShrinkTempSteelChecks::VALUE_MINIMUM_RATIO), 0.0020);
    EXPECT_EQ(horizontal.GetDisplayCollection().GetGroupCount(), 2);
}

TEST_F(StemReinforcementChecksTest, UnderAMasonryTopTheHorizontalSteelIsCheckedAtTheTopOfTheConcrete)
{
    // A concrete section 72 in high under 84 in of 8 in masonry, ACI 318-14: the horizontal bars
    // at 12 in in the concrete, rho = Ab / (s h) against 0.0020 of Table 11.6.1 for #5 and smaller
    // Grade 60 bars, else 0.0025; the spacing against min(3h, 18 in) of 11.7.3.1.
    struct TCase {
        int barSize;
        double thickness;
        double provided;
        double minimum;
        bool passes;
    };
    const TCase cases[] = {
        {2, 12.0, 0.31 / (12.0 * 12.0), 0.0020, true},  // #5: 0.0021528
        {3, 12.0, 0.44 / (12.0 * 12.0), 0.0025, true},  // #6: 0.0030556
        {2, 14.0, 0.31 / (12.0 * 14.0), 0.0020, false}, // 0.0018452
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.thickness);
        SetStemSections(Wall(), {{72.0, c.thickness}, {84.0, 8.0}});
        Wall().GetStemPiece(1)->m_Type = STEM_MASONRY;
        Wall().m_HorizontalBarSize = c.barSize;
        Wall().InvalidateCachedValues();
        const CStemResults& results = Calculate(1.6);

        const CStemShrinkTempSteelChecks& horizontal = results.GetHorizontalSteelChecks();
        ASSERT_EQ(horizontal.GetPointCount(), 1);
        EXPECT_EQ(horizontal.GetPoint(0).height, 72.0);
        EXPECT_NEAR(horizontal.GetValue(CStemShrinkTempSteelChecks::VALUE_PROVIDED_RATIO), c.provided, 1e-9);
        EXPECT_EQ(horizontal.GetValue(CStemShrinkTempSteelChecks::VALUE_MINIMUM_RATIO), c.minimum);
        const CDesignCheck* rho = results.GetStemChecks().FindCheck(CHECK_STEM_HORZ_BAR_RHO);
        ASSERT_NE(rho, nullptr);
        EXPECT_NEAR(rho->ratio, c.minimum / c.provided, 1e-9);
        EXPECT_EQ(rho->passed, c.passes);
        const CDesignCheck* spacing = results.GetStemChecks().FindCheck(CHECK_STEM_HORZ_BAR_SPACING);
        ASSERT_NE(spacing, nullptr);
        EXPECT_DOUBLE_EQ(spacing->ratio, 12.0 / 18.0);
        EXPECT_TRUE(spacing->passed);
    }

    // Masonry throughout: no point and neither check.
    Wall().GetStemPiece(0)->m_Type = STEM_MASONRY;
    Wall().InvalidateCachedValues();
    const CStemResults& masonry = Calculate(1.6);
    EXPECT_EQ(masonry.GetHorizontalSteelChecks().GetPointCount(), 0);
    EXPECT_FALSE(masonry.GetStemChecks().HasCheck(CHECK_STEM_HORZ_BAR_RHO));
    EXPECT_FALSE(masonry.GetStemChecks().HasCheck(CHECK_STEM_HORZ_BAR_SPACING));
}

TEST_F(StemReinforcementChecksTest, MaximumSteelHasNoPointsUnderTheCsaEditions)
{
    for (const int code : {BUILDING_CODE_CSA_A23_3_94, BUILDING_CODE_CSA_A23_3_04}) {
        SetBuildingCode(code);
        const CStemResults& results = Calculate(1.6);
        EXPECT_EQ(results.GetMaxSteelChecks().GetPointCount(), 0);
        EXPECT_EQ(results.GetMaxSteelChecks().GetDisplayCollection().GetGroupCount(), 0);
        EXPECT_EQ(results.GetMaxSteelChecks().GetValue(CStemMaxSteelChecks::VALUE_MINIMUM_STRAIN), 0.0);
    }
}

TEST_F(StemReinforcementChecksTest, ALapTakesTheLargerBarAndTheSmallerCoverAndSpacing)
{
    // A concrete member 100 in long: #5 bars from 0 to 60 lap #6 bars from 40 to 100.
    NSConcrete::CConcMember member;
    member.fc = 3000.0;
    member.fy = 60000.0;
    auto piece = std::make_unique<NSConcrete::CConcMemberPiece>();
    piece->length = 100.0;
    piece->startThickness = piece->endThickness = 10.0;
    member.AddPiece(std::move(piece));
    auto bars = [&member](ETRebarSize size, double from, double to, double cover, double spacing) {
        auto set = std::make_unique<NSConcrete::CConcMemberBarSet>();
        set->barSize = size;
        set->startPosition = from;
        set->endPosition = to;
        set->cover = cover;
        set->spacing = spacing;
        return member.AddBarSet(std::move(set));
    };
    NSConcrete::CConcMemberBarSet* lower = bars(2, 0.0, 60.0, 2.0, 12.0);
    NSConcrete::CConcMemberBarSet* upper = bars(3, 40.0, 100.0, 2.5, 10.0);
    ASSERT_STREQ(lower->GetBar().GetName(), "#5");
    ASSERT_STREQ(upper->GetBar().GetName(), "#6");
    member.AddBarLap(lower, upper);

    CStemLapSpliceCheck lap;
    lap.Calculate(member, 0, CONCRETE_ACI14, MASONRY_CODE_NONE);
    const CSimpleVariableValueCollection& values = lap.GetManager().GetConcreteGroup()->GetValues();
    EXPECT_EQ(values.GetValue(VAR_AB), 0.44);
    EXPECT_EQ(values.GetValue(VAR_DB), 0.75);
    EXPECT_EQ(values.GetValue(VAR_COVER), 2.0);
    EXPECT_EQ(values.GetValue(VAR_S), 10.0);
    EXPECT_EQ(values.GetValue(VAR_S_CLEAR), 10.0 - 0.75);
    EXPECT_EQ(lap.providedLength, 20.0);
    EXPECT_EQ(lap.lapStart, 40.0);
    EXPECT_EQ(lap.lapEnd, 60.0);
    // 25.5.2: class B, 1.3·ld of the #6 bar by 25.4.2.3: (cb + Ktr)/db = (2 + 0.375)/0.75 = 3.17,
    // taken as 2.5; ψt = 1.0 (vertical bars), ψs = 0.8: ld = (3/40)(60000/√3000)(0.8/2.5)·0.75.
    const double ld = 3.0 / 40.0 * 60000.0 / std::sqrt(3000.0) * (0.8 / 2.5) * 0.75;
    EXPECT_NEAR(lap.requiredLength, 1.3 * ld, 0.01);
    lap.GetManager().BuildDisplayGroup();
    EXPECT_EQ(lap.GetTitleText(), " - #5 lap with #6, from 3.33 ft to 5 ft (from stem base)");
}

TEST_F(StemReinforcementChecksTest, AnEditMarksTheValuesStale)
{
    const CStemResults& results = Calculate(1.6);
    CStemMinSteelChecks& checks = const_cast<CStemMinSteelChecks&>(results.GetMinSteelChecks());
    EXPECT_NEAR(checks.GetValue(CStemMinSteelChecks::VALUE_PROVIDED_AREA), kDefaultAs, 1e-12);
    EXPECT_EQ(checks.GetValue(7), 0.0);
    EXPECT_FALSE(checks.IsStale(CStemMinSteelChecks::VALUE_PROVIDED_AREA));
    checks.Update(0, nullptr, HINT_PROPERTY_CHANGED, 0, 0);
    EXPECT_TRUE(checks.IsStale(CStemMinSteelChecks::VALUE_PROVIDED_AREA));
    EXPECT_EQ(checks.GetValue(CStemMinSteelChecks::VALUE_PROVIDED_AREA), 0.0);
    EXPECT_EQ(checks.GetPropertyPage()->GetItemCount(), 1);
}

TEST_F(StemReinforcementChecksTest, ALapInMasonryIsCheckedByTheMasonryGroupAndHasNoSpacing)
{
    // Concrete to 50 in, masonry above; #5 bars from 0 to 80 lap #5 bars from 60 to 100.
    NSConcrete::CConcMember member;
    for (const int masonry : {FALSE, TRUE}) {
        auto piece = std::make_unique<NSConcrete::CConcMemberPiece>();
        piece->length = 50.0;
        piece->startThickness = piece->endThickness = 8.0;
        piece->isMasonry = masonry;
        piece->masonryStrength = 2000.0;
        member.AddPiece(std::move(piece));
    }
    NSConcrete::CConcMemberBarSet* sets[2] = {};
    const double ranges[2][2] = {{0.0, 80.0}, {60.0, 100.0}};
    for (int i = 0; i < 2; ++i) {
        auto set = std::make_unique<NSConcrete::CConcMemberBarSet>();
        set->barSize = 2;
        set->startPosition = ranges[i][0];
        set->endPosition = ranges[i][1];
        sets[i] = member.AddBarSet(std::move(set));
    }
    member.AddBarLap(sets[0], sets[1]);

    CStubEquationGroupFactory stub({}, {{EGS_LAP_SPLICE_CHECKS, {{VAR_L_LAP, 99.0}, {VAR_S_SPLICE_MAX, 9.0}}}},
                                   {{EGS_MASONRY_LAP_SPLICE_CHECKS, {{MVAR_LLAP, 30.0}}}});
    CStemLapSpliceCheck lap;
    lap.Calculate(member, 0, CONCRETE_ACI14, MASONRY_CODE_MSJC_2005);
    EXPECT_TRUE(lap.isMasonry);
    ASSERT_NE(lap.GetManager().GetMasonryGroup(), nullptr);
    EXPECT_EQ(lap.GetManager().GetConcreteGroup(), nullptr);
    const CSimpleVariableValueCollection& values = lap.GetManager().GetMasonryGroup()->GetValues();
    EXPECT_EQ(values.GetValue(MVAR_FPM), 2000.0);
    EXPECT_EQ(values.GetValue(MVAR_IBC_LAP_RULE), 1.0);
    EXPECT_EQ(lap.requiredLength, 30.0);
    EXPECT_EQ(lap.providedLength, 20.0);
    EXPECT_EQ(lap.maximumSpacing, 0.0);
    EXPECT_EQ(lap.transverseDistance, 0.0);
}

TEST_F(StemReinforcementChecksTest, BaseDevelopmentTakesTheLayoutsMomentPairAndTheFootingConcrete)
{
    // The stem of stronger concrete than the footing: the bars develop in the footing's.
    Wall().m_StemMaterialDifferent = TRUE;
    Wall().m_StemFc = 4000.0;
    Wall().InvalidateCachedValues();
    enum EPair { NEGATIVE, POSITIVE, NONE };
    struct TCase {
        int layout;
        EPair pair;
    };
    // A cantilever has no positive base moment: the larger of the pairs is the negative one,
    // unless the layout takes the positive pair; a layout that is none takes neither.
    const TCase cases[] = {{LAYOUT_SINGLE_CURTAIN, NEGATIVE}, {LAYOUT_CENTERED_CURTAIN, NEGATIVE},
                           {LAYOUT_TWO_CURTAINS, NEGATIVE}, {LAYOUT_RESTRAINED_SINGLE_CURTAIN, POSITIVE}, {9, NONE}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.layout);
        Wall().m_ReinforcementLayout = c.layout;
        Wall().InvalidateCachedValues();
        const CStemResults& results = Calculate(1.6);
        const CStemDevelopmentCheckEqnMgr& manager = results.GetBaseDevelopmentCheck().GetManager();
        const CStemMomentResults& moments = results.GetMomentResults();
        const double negativeCapacity = moments.GetValue(CStemMomentResults::VALUE_BASE_NEGATIVE_CAPACITY);
        EXPECT_NEAR(manager.Mu, c.pair == NEGATIVE ? 4050.0 * 1.6 : 0.0, 1e-6);
        EXPECT_EQ(manager.phiMn, c.pair == NEGATIVE ? negativeCapacity
                                 : c.pair == POSITIVE ? moments.GetPositiveCapacityAtBase()
                                                      : 0.0);
        EXPECT_EQ(manager.GetConcreteGroup()->GetValues().GetValue(VAR_FC), 3000.0);
        EXPECT_FALSE(results.GetBaseDevelopmentCheck().IsStale(CStemBaseDevelopmentCheck::VALUE_REQUIRED_LENGTH));
    }

    // An unreinforced single stem is not checked.
    Wall().m_ReinforcementLayout = LAYOUT_UNREINFORCED;
    Wall().InvalidateCachedValues();
    CStemBaseDevelopmentCheck unchecked;
    unchecked.Calculate(Inputs(), Wall().CreateStemConcreteMember().get(), m_results.GetMomentResults());
    EXPECT_TRUE(unchecked.IsStale(CStemBaseDevelopmentCheck::VALUE_REQUIRED_LENGTH));
    EXPECT_EQ(unchecked.GetManager().GetGroupCount(), 0);
}

TEST_F(StemReinforcementChecksTest, ConcreteSectionsLapTheirBarsAtEachJoint)
{
    // Three concrete sections 72 in high with #5 bars at 12 in, 2 in cover.
    EditField(Wall(), Wall().m_StemType, STEM_MULTI_SECTION, CRetWall::ITEM_STEM_TYPE);
    Wall().InvalidateCachedValues();
    ASSERT_EQ(Wall().GetStemSectionCount(), 3);
    const CStemResults& results = Calculate(1.6);
    const CStemLapSpliceChecks& laps = results.GetLapSpliceChecks();
    ASSERT_EQ(laps.GetPointCount(), 2);
    // 25.5.2 class B: 1.3·ld, ld by 25.4.2.3 with (cb + Ktr)/db = (2 + 0.3125)/0.625 taken as
    // 2.5, ψs = 0.8: (3/40)(60000/√3000)(0.8/2.5)·0.625; 25.5.1.3: spliced bars no farther
    // apart than the lesser of ls/5 and 6 in.
    const double lap = 1.3 * 3.0 / 40.0 * 60000.0 / std::sqrt(3000.0) * (0.8 / 2.5) * 0.625;
    for (int i = 0; i < laps.GetPointCount(); ++i) {
        SCOPED_TRACE(i);
        const CStemLapSpliceCheck& check = laps.GetPoint(i);
        EXPECT_EQ(check.firstBarName, "#5");
        EXPECT_EQ(check.secondBarName, "#5");
        EXPECT_NEAR(check.requiredLength, lap, 0.001);
        EXPECT_EQ(check.providedLength, 36.0);
        EXPECT_NEAR(check.maximumSpacing, std::min(lap / 5.0, 6.0), 0.001);
        EXPECT_EQ(check.transverseDistance, 0.0);
    }
    const CDesignCheckManager& checks = results.GetStemChecks();
    EXPECT_NEAR(checks.GetCheckRatio(CHECK_STEM_LAP_SPLICE_LENGTH), lap / 36.0, 1e-4);
    EXPECT_EQ(checks.GetCheckRatio(CHECK_STEM_LAP_SPLICE_SPACING), 0.0);
    // The flexural steel is checked at the base and at the top of each section's bars.
    const CStemMinSteelChecks& minSteel = results.GetMinSteelChecks();
    ASSERT_EQ(minSteel.GetPointCount(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(minSteel.GetPoint(i).height, 72.0 * i);
}

TEST_F(StemReinforcementChecksTest, BaseDevelopmentIsOfTheLargerBarsThatReachBelowTheBase)
{
    // Two curtains: #7 main bars hooked into the heel, second-layer bars hooked into the toe.
    Wall().m_ReinforcementLayout = LAYOUT_TWO_CURTAINS;
    struct TCase {
        ETRebarSize secondLayer;
        const char* governing;
    };
    // Second-layer #5, #7 and #8: smaller and equal bars leave the main bars governing.
    for (const TCase& c : {TCase{2, "#7"}, TCase{4, "#7"}, TCase{5, "#8"}}) {
        Wall().m_SecondLayerBarSize = c.secondLayer;
        Wall().InvalidateCachedValues();
        const CStemResults& results = Calculate(1.6);
        const CBarSetDevelopmentInfo& info = results.GetBaseDevelopmentCheck().GetManager().developmentInfo;
        EXPECT_STREQ(GetRebarSize(info.barSize).GetName(), c.governing) << c.secondLayer;
    }
}

TEST_F(StemReinforcementChecksTest, ALapThatIsNoneOfTheMembersBindsNothing)
{
    const std::unique_ptr<NSConcrete::CConcMember> member = Wall().CreateStemConcreteMember();
    ASSERT_NE(member, nullptr);
    for (const int lapIndex : {-1, member->GetBarLapCount()}) {
        CStemBarLapSpliceChecksEqnMgr manager;
        manager.member = member.get();
        manager.lapIndex = lapIndex;
        manager.SetCodeAndCalculate(CONCRETE_ACI14);
        ASSERT_NE(manager.GetConcreteGroup(), nullptr);
        double value = 0.0;
        EXPECT_FALSE(manager.GetConcreteGroup()->GetValues().TryGetValue(VAR_L_LAP_PROVIDED, &value)) << lapIndex;
        EXPECT_FALSE(manager.GetConcreteGroup()->GetValues().TryGetValue(VAR_AB, &value)) << lapIndex;
    }
}
