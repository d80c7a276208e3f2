#include "analysis/forces/AnalysisEquationGroupFactory.h"
#include "analysis/forces/ForceCalcs.h"
#include "analysis/forces/StemForces.h"
#include "analysis/stem/StemDevLengthCalcs.h"
#include "analysis/stem/StemMomentResults.h"
#include "analysis/stem/StemShearResults.h"
#include "analysis/stem/StemVariables.h"
#include "analysis/tests/stem/StemWallTest.h"
#include "analysis/tests/StubEquationGroups.h"
#include "equations/common/groups/MasonryEquationGroupFactory.h"
#include "framework/equations/EquationDisplayGroup.h"
#include "loadcombos/AppliedLoadCombination.h"
#include "model/tests/wall/WallFixtures.h"
#include "model/wall/StemPiece.h"
#include "model/wall/WallEnumerations.h"

#include <cfloat>
#include <cmath>
#include <functional>

namespace {

// ACI 318-14 22.2, 22.3 per inch of wall, f'c 3000 psi, fy 60000 psi: a = As·fy/(0.85·f'c),
// φMn = 0.9·As·fy·(d - a/2); every case here has εt well above 0.005.
double SectionPhiMn(double as, double d)
{
    const double a = as * 60000.0 / (0.85 * 3000.0);
    return 0.9 * as * 60000.0 * (d - a / 2.0);
}

// ACI 318-14 22.5.5.1 per inch of wall: φVc = 0.75·2·√f'c·d.
double SectionPhiVc(double d)
{
    return 0.75 * 2.0 * std::sqrt(3000.0) * d;
}

// #5 at 12 in, the sections' bars: 0.31/12 in²/in, 0.625 in across.
constexpr double kSectionAs = 0.31 / 12.0;
constexpr double kSectionBarRadius = 0.625 / 2.0;
// ACI 318-14 25.4.2.3 for the default #7 bars: (3/40)(60000/√3000)(1/2.5)·0.875.
constexpr double kMainBarLd = 28.7554;

// The libraries' concrete groups beside masonry groups that publish fixed values.
class CConcreteLibraryWithStubMasonry : public CEquationGroupFactory {
public:
    explicit CConcreteLibraryWithStubMasonry(std::map<int, TPublishedValues> masonryGroups)
        : m_stubs({}, {}, std::move(masonryGroups)), m_inPlace(*this)
    {
    }

    CLogicalEquationGroup* CreateRetainingWallEquationGroup(int code, int groupId) override
    {
        return m_library.CreateRetainingWallEquationGroup(code, groupId);
    }
    CLogicalEquationGroup* CreateConcreteEquationGroup(int edition, int groupId) override
    {
        return m_library.CreateConcreteEquationGroup(edition, groupId);
    }
    CLogicalEquationGroup* CreateMasonryEquationGroup(int masonryCode, int groupId) override
    {
        return m_stubs.CreateMasonryEquationGroup(masonryCode, groupId);
    }

private:
    CLibraryEquationGroupFactory m_library;
    CStubEquationGroupFactory m_stubs;
    CScopedEquationGroupFactory m_inPlace;
};

class StemCapacityPointsTest : public StemWallTest {
protected:
    // Moment and shear results of the default backfill under the factor γH; the strength and
    // masonry combinations are the same.
    void CalculateResults(double gammaH)
    {
        m_forceCalcs.Calculate(Criteria(), Wall(), LoadSet(), LCF_NORMAL, LCF_NORMAL);
        CAppliedLoadCombination combination;
        combination.SetFactor(LS_EARTH, gammaH);
        m_forces.Calculate(Wall(), Criteria(), m_forceCalcs, combination);
        m_developments.Calculate(Wall(), Criteria());
        m_moment.Calculate(Wall(), Criteria(), m_developments, &m_forces, &m_forces);
        m_shear.Calculate(Wall(), Wall().CreateStemConcreteMember().get(), Criteria(), &m_forces, &m_forces);
    }

    // Concrete 72 in high and 12 in thick below, a second section 72 in high above, its bars
    // reaching 36 in down into the lower one (stem 144 in).
    void MakeTwoSectionStem(int upperType, double upperThickness, int barPosition)
    {
        SetStemSections(Wall(), {{72.0, 12.0}, {72.0, upperThickness}});
        Wall().GetStemPiece(1)->m_Type = upperType;
        for (int i = 0; i < 2; ++i)
            Wall().GetStemPiece(i)->m_BarPosition = barPosition;
        Wall().InvalidateCachedValues();
    }

    // The capacity points of a direction as (height, kind, capacity).
    struct TPointSeen {
        double height;
        int kind;
        double capacity;
    };
    std::vector<TPointSeen> MomentPoints(bool positive) const
    {
        std::vector<TPointSeen> seen;
        const CStemMomentCapacityCalcs& capacity = m_moment.GetCapacity();
        for (int i = 0; i < capacity.GetPointCount(); ++i) {
            const CStemMomentCapacityPoint& point = capacity.GetPoint(i);
            if (point.HasCalculation(positive))
                seen.push_back({point.height, point.kind, point.GetManager(positive).GetCapacity()});
        }
        return seen;
    }

    CForceCalcs m_forceCalcs;
    CStemForces m_forces;
    CStemDevLengthCalcs m_developments;
    CStemMomentResults m_moment;
    CStemShearResults m_shear;
};

} // namespace

TEST_F(StemCapacityPointsTest, StraightBarsAtTheBaseCountByTheirLengthInConcreteOverTheirDevelopmentLength)
{
    // #7 bars straight 12 in into the 12 in footing, whose 3 in bottom cover leaves them 9 in of
    // concrete: at the base 9/28.755 of them count; they are fully developed 28.755 - 9 = 19.755
    // in up.
    Wall().m_VerticalBarEmbedment = STEM_BARS_STRAIGHT;
    Wall().m_VerticalBarLd = 12.0;
    Wall().InvalidateCachedValues();
    CalculateResults(1.6);
    const CStemMomentCapacityCalcs& capacity = m_moment.GetCapacity();
    const double atBase = SectionPhiMn(kDefaultAs * 9.0 / kMainBarLd, kDefaultD);
    const double full = SectionPhiMn(kDefaultAs, kDefaultD);
    EXPECT_NEAR(atBase, 6235.2, 0.1);
    const std::vector<TPointSeen> points = MomentPoints(false);
    ASSERT_EQ(points.size(), 4u);
    EXPECT_EQ(points[0].height, 0.0);
    EXPECT_NEAR(points[0].capacity, atBase, 0.5);
    EXPECT_NEAR(points[1].height, kMainBarLd - 9.0, 1e-3);
    EXPECT_EQ(points[1].kind, CAPACITY_POINT_DEVELOPMENT_END);
    EXPECT_NEAR(points[1].capacity, full, 0.05);
    EXPECT_NEAR(capacity.GetMomentCapacityAt(false, (kMainBarLd - 9.0) / 2.0), (atBase + full) / 2.0, 0.5);
    EXPECT_NEAR(m_moment.GetValue(CStemMomentResults::VALUE_BASE_NEGATIVE_CAPACITY), atBase, 0.5);
    // The base governs: 4050·1.6 against the reduced capacity.
    EXPECT_NEAR(m_moment.GetValue(CStemMomentResults::VALUE_GOVERNING_DEMAND), 4050.0 * 1.6, 10.0);
    EXPECT_NEAR(m_moment.GetValue(CStemMomentResults::VALUE_GOVERNING_CAPACITY), atBase, 0.5);

    // The check at the development end takes the moment M(y) = 1.6·Ka·γ·(108 - y)³/6 on the
    // chord between the stations around it, 12 and 13 of 156/99 in apart (18.909, 20.485):
    // 3535.66 against 3534.82 exact at 19.7554; the nearer station alone would give 3447.89,
    // 2.5 % low.
    const auto momentAt = [](double y) { return 1.6 * kKa * kGamma * std::pow(108.0 - y, 3.0) / 6.0; };
    const double below = 12.0 * 156.0 / 99.0;
    const double above = 13.0 * 156.0 / 99.0;
    const double height = points[1].height;
    const double chord = momentAt(below) + (height - below) / (above - below) * (momentAt(above) - momentAt(below));
    const CStemCheckPoint* check = nullptr;
    for (const std::unique_ptr<CStemCheckPoint>& point : m_moment.GetCheckPoints().GetPoints(false)) {
        if (point->height == height)
            check = point.get();
    }
    ASSERT_NE(check, nullptr);
    EXPECT_NEAR(check->demand, chord, 1e-6 * chord);
    EXPECT_NEAR(check->demand, 3535.66, 0.01);
    EXPECT_NEAR(check->demand / check->capacity, 3535.66 / full, 1e-5);
}

TEST_F(StemCapacityPointsTest, StraightBarsPastTheFootingBottomCountOnlyAsDeepAsConcreteHoldsThem)
{
    // The base capacity takes a1/ld of the bars, a1 the length concrete holds below the base,
    // and the bars are fully developed ld - a1 up. The 12 in footing less its 3 in bottom cover
    // holds 9 in; a key that encases the bars adds its depth. Each case edits the wall the one
    // before left.
    struct {
        const char* text;
        std::function<void(CRetWall&)> make;
        double as;
        double d;
        double ld;
        double held;
    } const cases[] = {
        // #7 at 12 straight 24 in: 15 in of them stand in the soil; 9/28.7554 count, 6235.17
        // of 18830.51, where the whole 24 would give 15935.63.
        {"24 in of #7 without a key",
         [](CRetWall& wall) {
             wall.m_VerticalBarEmbedment = STEM_BARS_STRAIGHT;
             wall.m_VerticalBarLd = 24.0;
             wall.m_HasKey = FALSE;
         },
         kDefaultAs, kDefaultD, kMainBarLd, 9.0},
        // The key placed for them is ceil(24 - 12 + 3) = 15 deep: 9 + 15 = 24, all of them.
        {"24 in of #7 in the key that encases them", [](CRetWall& wall) { wall.PositionKeyToEmbedStemBars(); },
         kDefaultAs, kDefaultD, kMainBarLd, 24.0},
        // Two 12 in sections, the bottom one's #5 at 12 on the inner face (d = 12 - 2 - 0.3125)
        // straight 20 in down: ld = (3/40)(60000/√3000)(0.8/2.5)·0.625 = 16.4317; 9/16.4317
        // count, 7274.77 of 13090.09.
        {"a stem of sections' own 20 in of #5",
         [](CRetWall& wall) {
             wall.m_HasKey = FALSE;
             SetStemSections(wall, {{72.0, 12.0}, {84.0, 12.0}});
             wall.GetStemPiece(0)->m_BaseEmbedmentType = STEM_BARS_STRAIGHT;
             wall.GetStemPiece(0)->m_EmbedmentBelow = 20.0;
         },
         kSectionAs, 12.0 - 2.0 - kSectionBarRadius, 16.4317, 9.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        c.make(Wall());
        Wall().InvalidateCachedValues();
        CalculateResults(1.6);
        const std::vector<TPointSeen> points = MomentPoints(false);
        ASSERT_GE(points.size(), 2u);
        EXPECT_EQ(points[0].height, 0.0);
        EXPECT_NEAR(points[0].capacity, SectionPhiMn(c.as * c.held / c.ld, c.d), 0.5);
        EXPECT_NEAR(points[1].height, c.ld - c.held, 1e-3);
        EXPECT_EQ(points[1].kind, CAPACITY_POINT_DEVELOPMENT_END);
        EXPECT_NEAR(points[1].capacity, SectionPhiMn(c.as, c.d), 0.05);
    }
}

TEST_F(StemCapacityPointsTest, PointsCloserThanAHundredthMergeIntoTheLaterOne)
{
    // Cut-off bars ending at 127.25 put their end 0.005 in above the main bars' development end
    // (156 - 28.755 = 127.245): only the later point stays, and the stem base hands its
    // positive-bending section to the cut-off bars' start at 0.
    Wall().m_CutOffAlternateBars = TRUE;
    Wall().m_CutoffLength = 127.25;
    Wall().InvalidateCachedValues();
    CalculateResults(1.6);
    const std::vector<TPointSeen> points = MomentPoints(false);
    const double heights[] = {0.0, 127.25 - kMainBarLd, 127.25, 156.0};
    ASSERT_EQ(points.size(), std::size(heights));
    for (std::size_t i = 0; i < points.size(); ++i)
        EXPECT_NEAR(points[i].height, heights[i], 1e-3) << i;
    EXPECT_EQ(points[2].kind, CAPACITY_POINT_BAR_END);
    const CStemMomentCapacityPoint& base = m_moment.GetCapacity().GetPoint(0);
    EXPECT_EQ(base.kind, CAPACITY_POINT_BAR_END);
    EXPECT_TRUE(base.HasCalculation(true));
    // Below the cut-off bars' development end both bar sets, #7 at 24 in each, count whole.
    EXPECT_NEAR(points[1].capacity, SectionPhiMn(kDefaultAs, kDefaultD), 0.05);
}

TEST_F(StemCapacityPointsTest, AThinnerUpperSectionLendsNoCapacityBelowItsJointAndTakesNoneFromBelow)
{
    // Both sections' bars on the toe face, which is flush: the upper bars lie 8 - 2.3125 in from
    // the backfill face in either section, the lower ones 12 - 2.3125; at the joint the lower
    // bars have lapped out. Positive bending differs across the joint.
    MakeTwoSectionStem(STEM_CONCRETE, 8.0, BARS_OUTER_FACE);
    CalculateResults(1.6);
    const double lower = SectionPhiMn(kSectionAs, 12.0 - 2.0 - kSectionBarRadius);
    const double upper = SectionPhiMn(kSectionAs, 8.0 - 2.0 - kSectionBarRadius);
    EXPECT_NEAR(lower, 13090.1, 0.1);
    EXPECT_NEAR(upper, 7510.1, 0.1);

    const std::vector<TPointSeen> points = MomentPoints(true);
    std::vector<TPointSeen> atJoint;
    for (const TPointSeen& point : points) {
        if (point.height == 72.0)
            atJoint.push_back(point);
    }
    ASSERT_EQ(atJoint.size(), 2u);
    const int oneSide = CAPACITY_POINT_SECTION_CHANGE | CAPACITY_POINT_ONE_SIDE;
    EXPECT_EQ(atJoint[0].kind, oneSide);
    EXPECT_EQ(atJoint[1].kind, oneSide);
    EXPECT_NEAR(atJoint[0].capacity, lower, 0.1);
    EXPECT_NEAR(atJoint[1].capacity, upper, 0.1);

    // Through the lap the two bar sets share the bars at one depth: the lower capacity holds.
    const CStemMomentCapacityCalcs& capacity = m_moment.GetCapacity();
    struct Case {
        double height;
        double capacity;
    };
    const Case cases[] = {{40.0, lower}, {71.99, lower}, {72.0, upper}, {72.01, upper}, {100.0, upper}};
    for (const Case& c : cases)
        EXPECT_NEAR(capacity.GetMomentCapacityAt(true, c.height), c.capacity, 0.1) << c.height;

    // Bars on the backfill face lap into bars of the upper section's depth: the sides match
    // and the joint keeps one point.
    MakeTwoSectionStem(STEM_CONCRETE, 8.0, BARS_INNER_FACE);
    CalculateResults(1.6);
    int jointPoints = 0;
    for (const TPointSeen& point : MomentPoints(false)) {
        if (point.height != 72.0)
            continue;
        ++jointPoints;
        EXPECT_EQ(point.kind, CAPACITY_POINT_SECTION_CHANGE);
        EXPECT_NEAR(point.capacity, upper, 0.1);
    }
    EXPECT_EQ(jointPoints, 1);
}

TEST_F(StemCapacityPointsTest, MasonryAboveConcreteHasItsOwnCapacitiesAboveTheJointAndOneCheckHeight)
{
    // No masonry equations are built: the masonry groups publish 5000 lb·in/in and 300 lb/in.
    CConcreteLibraryWithStubMasonry groups({{EGS_MASONRY_MOMENT_CAPACITY_PER_LENGTH, {{MVAR_M_ALLOW_PER_LENGTH, 5000.0}}},
                                            {EGS_MASONRY_MOMENT_CHECK_PER_LENGTH, {}},
                                            {EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH, {{MVAR_V_ALLOW_PER_LENGTH, 300.0}}},
                                            {EGS_MASONRY_SHEAR_CHECK_PER_LENGTH, {}},
                                            {EGS_MASONRY_DEVELOPMENT_LENGTH_CALC, {{MVAR_LD, 24.0}}}});
    MakeTwoSectionStem(STEM_MASONRY, 0.0, BARS_INNER_FACE);
    ASSERT_NE(Criteria().GetMasonryCode(), MASONRY_NONE);
    CalculateResults(1.6);

    // The 8-in block is 7.625 in: its bars lie 7.625 - 2.3125 = 5.3125 in from the toe face,
    // in the block as in the concrete below, where the lower bars (d = 9.6875) lap out.
    const double blockD = 7.625 - 2.0 - kSectionBarRadius;
    const double concreteD = 12.0 - 2.0 - kSectionBarRadius;
    const double lapped = SectionPhiMn(kSectionAs, (concreteD + blockD) / 2.0);
    const CStemMomentCapacityCalcs& moment = m_moment.GetCapacity();
    ASSERT_TRUE(moment.IsCalculable());
    struct Case {
        double height;
        double capacity;
    };
    // Halfway through the lap each bar set counts half.
    const Case momentCases[] = {{54.0, lapped}, {72.0, 5000.0}, {72.01, 5000.0}, {110.0, 5000.0}};
    for (const Case& c : momentCases)
        EXPECT_NEAR(moment.GetMomentCapacityAt(false, c.height), c.capacity, 0.5) << c.height;

    // Shear: the base, the joint once for each side, the top.
    const CStemShearCapacityCalcs& shear = m_shear.GetCapacity();
    ASSERT_TRUE(shear.IsCalculable());
    ASSERT_EQ(shear.GetPointCount(), 4);
    const double heights[] = {0.0, 72.0, 72.0, 144.0};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(shear.GetPoint(i).height, heights[i]) << i;
    EXPECT_NE(shear.GetPoint(1).positiveShear.GetConcreteGroup(), nullptr);
    EXPECT_NE(shear.GetPoint(2).positiveShear.GetMasonryGroup(), nullptr);
    // At the joint the concrete's tension bars are the block's.
    const Case shearCases[] = {{0.0, SectionPhiVc(concreteD)},
                               {36.0, (SectionPhiVc(concreteD) + SectionPhiVc(blockD)) / 2.0},
                               {71.99, SectionPhiVc(blockD) + (SectionPhiVc(concreteD) - SectionPhiVc(blockD)) * 0.01 / 72.0},
                               {72.0, 300.0},
                               {72.01, 300.0},
                               {144.0, 300.0}};
    for (const Case& c : shearCases)
        EXPECT_NEAR(shear.GetCapacityAt(true, c.height), c.capacity, 0.05) << c.height;

    // One check at the joint, against the smaller capacity. Its demand is the stem's shear
    // V(y) = 1.6·Ka·γ·(108 - y)²/2 between the stations around the joint: of the 100 stations
    // 144/99 in apart, 72 lies halfway between the 50th and the 51st, so the mean of their
    // shears, 20.0 exactly at 72 plus the chord's rise 1.6·Ka·γ/2·(72/99)² = 0.0082.
    const auto shearAt = [](double y) { return 1.6 * kKa * kGamma * (108.0 - y) * (108.0 - y) / 2.0; };
    const double demand = (shearAt(49.0 * 144.0 / 99.0) + shearAt(50.0 * 144.0 / 99.0)) / 2.0;
    EXPECT_NEAR(demand, 20.0 + 1.6 * kKa * kGamma / 2.0 * (72.0 / 99.0) * (72.0 / 99.0), 1e-9);
    int atJoint = 0;
    for (const std::unique_ptr<CStemCheckPoint>& point : m_shear.GetCheckPoints().GetPoints(true)) {
        if (point->height != 72.0)
            continue;
        ++atJoint;
        EXPECT_EQ(point->capacity, 300.0);
        EXPECT_NEAR(point->demand, demand, 1e-6);
    }
    EXPECT_EQ(atJoint, 1);

    // What the masonry groups were given, by hand: the block's f'm, d and thickness, the bars'
    // area, stress and size.
    const auto input = [](const CStemEqnMgr& manager, int id) {
        double value = -1.0;
        EXPECT_TRUE(manager.GetMasonryGroup()->GetValues().TryGetValue(id, &value)) << id;
        return value;
    };
    // The block's side of the joint, its bars lapped in full.
    int blockSide = 0;
    while (blockSide + 1 < moment.GetPointCount() && moment.GetPoint(blockSide + 1).height <= 72.0)
        ++blockSide;
    EXPECT_EQ(moment.GetPoint(blockSide).height, 72.0);
    const CStemMomentCapacityEqnMgr& blockMoment = moment.GetPoint(blockSide).negativeBending;
    ASSERT_NE(blockMoment.GetMasonryGroup(), nullptr);
    EXPECT_EQ(input(blockMoment, MVAR_FPM), 1500.0);
    EXPECT_EQ(input(blockMoment, MVAR_D), blockD);
    EXPECT_NEAR(input(blockMoment, MVAR_AS_PER_LENGTH), kSectionAs, 1e-12);
    const CStemShearCapacityEqnMgr& blockShear = shear.GetPoint(2).positiveShear;
    EXPECT_EQ(input(blockShear, MVAR_D), blockD);
    EXPECT_EQ(input(blockShear, MVAR_AN), 7.625);
    EXPECT_EQ(input(blockShear, MVAR_FPM), 1500.0);

    // The upper bars start in the concrete and end in the block: ACI 318-14 25.4.2.3 below,
    // (3/40)(60000/√3000)(0.8/2.5)·0.625 with ψs = 0.8 for a #5, the masonry group above.
    const CBarSetDevLengthCalcs* upperBars = m_developments.FindBarSet(1);
    ASSERT_NE(upperBars, nullptr);
    EXPECT_NEAR(upperBars->GetBottomLength(), 3.0 / 40.0 * 60000.0 / std::sqrt(3000.0) * 0.8 / 2.5 * 0.625, 1e-3);
    EXPECT_EQ(upperBars->GetTopLength(), 24.0);
    CBarSetDevLengthCalcs& upperEnds = *m_developments.GetAt(1);
    EXPECT_NE(upperEnds.GetBottomManager().GetConcreteGroup(), nullptr);
    const CBarDevLengthEqnMgr& topEnd = upperEnds.GetTopManager();
    ASSERT_NE(topEnd.GetMasonryGroup(), nullptr);
    EXPECT_EQ(input(topEnd, MVAR_FPM), 1500.0);
    EXPECT_EQ(input(topEnd, MVAR_FS), 24000.0);
    EXPECT_EQ(input(topEnd, MVAR_DB), 0.625);
    EXPECT_EQ(input(topEnd, MVAR_S_CLEAR), 12.0 - 0.625);
}

TEST_F(StemCapacityPointsTest, MasonryWithoutDemandIsCalculatedAtTheBasesRatioOfMomentToShear)
{
    CConcreteLibraryWithStubMasonry groups({{EGS_MASONRY_SHEAR_CAPACITY_PER_LENGTH, {{MVAR_V_ALLOW_PER_LENGTH, 300.0}}}});
    MakeTwoSectionStem(STEM_MASONRY, 0.0, BARS_INNER_FACE);
    struct Case {
        double gammaH;
        double ratio;
    };
    // The backfill's 108 in give M/V = 108/3 at the base; without load the ratio is 10.
    const Case cases[] = {{1.6, 36.0}, {0.0, 10.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gammaH);
        CalculateResults(c.gammaH);
        // The block at the top, above the backfill: no moment, no shear.
        const CStemShearCapacityPoint& top = m_shear.GetCapacity().GetPoint(3);
        ASSERT_EQ(top.height, 144.0);
        ASSERT_NE(top.positiveShear.GetMasonryGroup(), nullptr);
        const CSimpleVariableValueCollection& inputs = top.positiveShear.GetMasonryGroup()->GetValues();
        double shear = 0.0;
        double moment = 0.0;
        ASSERT_TRUE(inputs.TryGetValue(MVAR_V, &shear));
        ASSERT_TRUE(inputs.TryGetValue(MVAR_M, &moment));
        EXPECT_EQ(shear, 1e-9);
        EXPECT_NEAR(moment / shear, c.ratio, 0.05);
    }
}

TEST_F(StemCapacityPointsTest, MasonryWithoutAllowableStressDesignLeavesTheShearDemandUncomparable)
{
    MakeTwoSectionStem(STEM_MASONRY, 0.0, BARS_INNER_FACE);
    Edit(Criteria(), Criteria().m_UseAsdForMasonry, FALSE);
    CalculateResults(1.6);
    EXPECT_FALSE(m_shear.GetCapacity().IsCalculable());
    EXPECT_EQ(m_shear.GetValue(CStemShearResults::VALUE_GOVERNING_DEMAND), DBL_MAX);
    EXPECT_EQ(m_moment.GetValue(CStemMomentResults::VALUE_GOVERNING_DEMAND), DBL_MAX);
}

TEST_F(StemCapacityPointsTest, ARestrainedStemOfTwoCurtainsIsCheckedOnBothSidesWithTheirSideTexts)
{
    // Propped at its top (L = 156) and fixed at its base under the backfill's triangle at rest
    // (K0 = 1 - sin 30° = 0.5; w0 = 1.6·K0·γ·108 at the base, a = 108 high): R = w0/(2L³)·(L·a³/4 -
    // a⁴/20) = 27.87 lb/in, the base moment 1.6·6075 - R·L (6075 = K0·γ·108²/2·36), the largest
    // positive moment where the shear vanishes, (108 - y)² = 2R/(1.6·K0·γ).
    Edit(Wall(), Wall().m_HasLateralSupport, TRUE);
    ASSERT_EQ(Wall().m_ReinforcementLayout, LAYOUT_TWO_CURTAINS) << "the restraint's layout";
    CalculateResults(1.6);
    const double L = 156.0;
    const double a = 108.0;
    const double w = 1.6 * 0.5 * kGamma;
    const double R = w * a / (2.0 * L * L * L) * (L * a * a * a / 4.0 - a * a * a * a / 20.0);
    EXPECT_NEAR(R, 27.87, 0.01);
    const double baseMoment = 1.6 * 6075.0 - R * L;
    const double y = a - std::sqrt(2.0 * R / w);
    const double largestPositive = R * (L - y) - w * (a - y) * (a - y) * (a - y) / 6.0;

    // Both curtains are #7 at 12 in with 2 in cover, hooked into the footing: 18830.5 both ways
    // up to 28.755 in below the top.
    const double phiMn = SectionPhiMn(kDefaultAs, kDefaultD);
    const CStemMomentCheckPointMgr& moments = m_moment.GetCheckPoints();
    const TDemandCapacity negative = moments.GetGoverningNegativePoint();
    EXPECT_NEAR(negative.demand, baseMoment, 0.002 * baseMoment);
    EXPECT_NEAR(negative.capacity, phiMn, 0.05);
    const TDemandCapacity positive = moments.GetGoverningPositivePoint();
    EXPECT_NEAR(positive.demand, largestPositive, 0.002 * largestPositive);
    EXPECT_NEAR(positive.capacity, phiMn, 0.05);

    // Every title names its side; each check list ends with a blank line.
    struct Shown {
        const CDisplayGroupedEquationCollection& groups;
        std::vector<CString> sides;
        bool blankLine;
    };
    const auto sides = [](std::size_t first, const char* firstText, std::size_t second, const char* secondText) {
        std::vector<CString> texts(first, CString(firstText));
        texts.insert(texts.end(), second, CString(secondText));
        return texts;
    };
    const auto alternating = [](int points, const char* firstText, const char* secondText) {
        std::vector<CString> texts;
        for (int i = 0; i < points; ++i) {
            texts.emplace_back(firstText);
            texts.emplace_back(secondText);
        }
        return texts;
    };
    const CStemShearCheckPointMgr& shears = m_shear.GetCheckPoints();
    ASSERT_FALSE(shears.GetPoints(false).empty()) << "the prop's reaction reverses the shear";
    const Shown shown[] = {
        {moments.GetDisplayCollection(),
         sides(moments.GetPoints(true).size(), "  [Positive bending]", moments.GetPoints(false).size(),
               "  [Negative bending]"),
         true},
        {m_moment.GetCapacity().GetDisplayCollection(),
         alternating(m_moment.GetCapacity().GetPointCount(), "  [Negative bending]", "  [Positive bending]"), false},
        {shears.GetDisplayCollection(),
         sides(shears.GetPoints(true).size(), "  [Positive shear]", shears.GetPoints(false).size(), "  [Negative shear]"),
         true},
        {m_shear.GetCapacity().GetDisplayCollection(),
         alternating(m_shear.GetCapacity().GetPointCount(), "  [Positive shear]", "  [Negative shear]"), false},
    };
    for (const Shown& s : shown) {
        ASSERT_EQ(s.groups.GetGroupCount(), static_cast<int>(s.sides.size()));
        for (int i = 0; i < s.groups.GetGroupCount(); ++i) {
            const CString& side = s.sides[static_cast<std::size_t>(i)];
            const CString title = s.groups.GetGroup(i)->GetTitle();
            EXPECT_EQ(title.Right(side.GetLength()), side) << title;
        }
        const CEquationDisplayGroup& last = *s.groups.GetGroup(s.groups.GetGroupCount() - 1);
        const CEquation& lastLine = *last.GetEquation(last.GetEquationCount() - 1);
        EXPECT_EQ(lastLine.GetId() == -1 && lastLine.GetFormulaText() == " ", s.blankLine);
    }
}

TEST_F(StemCapacityPointsTest, AnUnreinforcedStemKeepsItsBareSectionsAndTakesThePlainConcreteCapacities)
{
    // ACI 318-14 14.5.2.1 and 14.5.5.1 with φ = 0.60 for the 10-in stem: φMn = 0.6·5·√f'c·h²/6,
    // φVn = 0.6·(4/3)·√f'c·h per inch of wall.
    Wall().m_ReinforcementLayout = LAYOUT_UNREINFORCED;
    Wall().InvalidateCachedValues();
    CalculateResults(1.6);
    const double plainPhiMn = 0.6 * 5.0 * std::sqrt(3000.0) * 10.0 * 10.0 / 6.0;
    const double plainPhiVn = 0.6 * 4.0 / 3.0 * std::sqrt(3000.0) * 10.0;
    EXPECT_NEAR(plainPhiMn, 2738.6, 0.05);
    for (const bool positive : {false, true}) {
        const std::vector<TPointSeen> points = MomentPoints(positive);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_EQ(points[0].height, 0.0);
        EXPECT_EQ(points[1].height, 156.0);
        for (const TPointSeen& point : points)
            EXPECT_NEAR(point.capacity, plainPhiMn, 0.05) << point.height;
    }
    EXPECT_NEAR(m_shear.GetCapacity().GetCapacityAt(true, 60.0), plainPhiVn, 0.05);
    // The base's 1.6·4050 fails it.
    EXPECT_NEAR(m_moment.GetValue(CStemMomentResults::VALUE_GOVERNING_CAPACITY), plainPhiMn, 0.05);
    EXPECT_NEAR(m_moment.GetValue(CStemMomentResults::VALUE_GOVERNING_DEMAND), 1.6 * 4050.0, 10.0);
}
