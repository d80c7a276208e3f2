/*
 * Checks what the wall tells the deflection calculator about its stem at a given height: modulus,
 * inertia, stiffness, the heights where the section jumps, and the steel areas and depths for a
 * cracked section. Heights run from 0 at the stem base to the stem top, and the values are per
 * inch of wall length. Hand-worked numbers cover tapered, stacked and prismatic stems, and one
 * test runs the calculator itself on the wall. The last test holds the combined query to the same
 * results as the separate ones.
 */
#include "model/wall/RetWall.h"

#include "model/tests/wall/WallFixtures.h"
#include "model/tests/wall/WallTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Ec = 57000 sqrt(f'c) psi.
double ConcreteModulus(double fc)
{
    return 57000.0 * std::sqrt(fc);
}

// Moment of inertia of a strip 1 in wide and t thick, so 16 in gives 4096 / 12 = 341.33 in^4 per
// inch of wall.
double Inertia(double t)
{
    return t * t * t / 12.0;
}

// Each test gets a newly built wall, so it may change it freely. The stem is 120 high and thins
// evenly from 20 at the base to 10 at the top. Stem and footing have different strengths, so a
// value taken from the wrong concrete cannot pass.
class RetWallDeflectionTaperedStem : public testing::Test {
protected:
    RetWallDeflectionTaperedStem()
    {
        MakeTaperedStem(wall);
        wall.m_StemMaterialDifferent = TRUE;
        wall.m_StemFc = 5000.0;
        wall.m_FootingFc = 3000.0;
    }

    CRetWall wall;
};

TEST_F(RetWallDeflectionTaperedStem, SectionPropertiesWorkFromTheStemsOwnConcrete)
{
    // 57000 sqrt(5000) = 4,030,508.65 psi, also for the stiffness and the strength.
    const double e = ConcreteModulus(5000.0);
    EXPECT_NEAR(wall.GetModulus(60.0), 4030508.65, 0.01);
    EXPECT_DOUBLE_EQ(wall.GetConcreteStrength(), 5000.0);
    // 15 thick half way up: I = 3375 / 12 = 281.25; 20 at the base: 8000 / 12.
    EXPECT_NEAR(wall.GetGrossInertia(60.0), 281.25, kTolerance);
    EXPECT_NEAR(wall.GetHalfThickness(60.0), 7.5, kTolerance);
    EXPECT_NEAR(wall.GetStiffness(60.0), e * 281.25, 1e-3);
    EXPECT_NEAR(wall.GetStiffness(0.0), e * 8000.0 / 12.0, 1e-3);
    EXPECT_NEAR(wall.GetStiffness(120.0), e * 1000.0 / 12.0, 1e-3);
    // A width of 1 is what makes the inertias and stiffnesses above values per inch of wall.
    EXPECT_DOUBLE_EQ(wall.GetWidth(), 1.0);
    CDoubleArray joints;
    // A taper changes thickness gradually, so there is no height at which the section jumps and
    // the list stays empty.
    wall.GetSectionChangePositions(joints);
    EXPECT_EQ(joints.GetSize(), 0);
}

// m_StemFc still holds 5000 here, but the flag decides: the modulus drops to 57000 sqrt(3000) =
// 3,122,019 psi.
TEST_F(RetWallDeflectionTaperedStem, WithoutItsOwnMaterialTheStemTakesTheFootings)
{
    wall.m_StemMaterialDifferent = FALSE;
    EXPECT_NEAR(wall.GetModulus(60.0), ConcreteModulus(3000.0), 1e-6);
    EXPECT_DOUBLE_EQ(wall.GetConcreteStrength(), 3000.0);
}

// Both ends, 0 and 120, belong to the stem and have a stiffness in the test above; a tenth of an
// inch beyond either end gives 0. A stem of no height has none even at 0.
TEST_F(RetWallDeflectionTaperedStem, NoStiffnessOutsideTheStem)
{
    EXPECT_EQ(wall.GetStiffness(-0.1), 0.0);
    EXPECT_EQ(wall.GetStiffness(120.1), 0.0);
    wall.m_Height = 0.0;
    wall.InvalidateCachedValues();
    EXPECT_EQ(wall.GetStiffness(0.0), 0.0);
}

// Puts one masonry section between two concrete ones. Its thickness comes from the block size, so
// the 12.0 given to MakeSectionStem no longer counts, and its modulus comes from its own strength.
// Only the joints inside the stem, 40 and 80, are listed, not the base or the top.
TEST(RetWallDeflectionSectionStem, MasonrySectionsUseTheirOwnModulus)
{
    CRetWall wall;
    MakeSectionStem(wall, 16.0, 12.0, 8.0);
    CStemPiece& masonry = *wall.GetStemPiece(1);
    masonry.m_Type = STEM_MASONRY;
    masonry.m_BlockThickness = 1; // "8 in": 7.625 actual
    masonry.m_MasonryFm = 2000.0;
    // Em = 900 f'm = 1,800,000 psi; the joint at 40 belongs to the section above.
    for (double x : {40.0, 60.0}) {
        EXPECT_DOUBLE_EQ(wall.GetModulus(x), 1800000.0) << "x = " << x;
        EXPECT_NEAR(wall.GetStiffness(x), 1800000.0 * Inertia(7.625), 1e-6) << "x = " << x;
    }
    EXPECT_NEAR(wall.GetStiffness(20.0), ConcreteModulus(3000.0) * Inertia(16.0), 1e-3);
    EXPECT_NEAR(wall.GetStiffness(100.0), ConcreteModulus(3000.0) * Inertia(8.0), 1e-3);
    EXPECT_EQ(wall.GetStiffness(120.5), 0.0);
    CDoubleArray joints;
    wall.GetSectionChangePositions(joints);
    ASSERT_EQ(joints.GetSize(), 2);
    EXPECT_DOUBLE_EQ(joints[0], 40.0);
    EXPECT_DOUBLE_EQ(joints[1], 80.0);
}

// One missing section makes the whole stem unusable: the height of 20 lies in a section that is
// held, yet its stiffness is 0.
TEST(RetWallDeflectionSectionStem, MissingSectionsGiveNoStiffnessAndNoJoints)
{
    CRetWall wall;
    MakeSectionStem(wall, 16.0, 12.0, 8.0);
    wall.m_NumberOfStemSections = 3; // four asked for, three held
    wall.InvalidateCachedValues();
    EXPECT_EQ(wall.GetStiffness(20.0), 0.0);
    CDoubleArray joints;
    wall.GetSectionChangePositions(joints);
    EXPECT_EQ(joints.GetSize(), 0);
}

TEST(RetWallDeflectionCracking, OnlyAnUnreinforcedSingleStemStaysUncracked)
{
    CRetWall wall;
    EXPECT_TRUE(wall.ConsiderCracking());
    wall.m_ReinforcementLayout = LAYOUT_UNREINFORCED;
    wall.InvalidateCachedValues();
    EXPECT_FALSE(wall.ConsiderCracking());
    // The layout is still LAYOUT_UNREINFORCED at this point. It applies to the single stem only,
    // so once the stem consists of sections cracking is considered again.
    MakeSectionStem(wall, 12.0, 12.0, 12.0);
    EXPECT_TRUE(wall.ConsiderCracking());
}

// As and d describe one layer of bars, As2 and d2 the other. Both depths are measured from the
// same face, which the sign of the moment picks.
struct CrackedInputs {
    double As;
    double As2;
    double d;
    double d2;
};

CrackedInputs AskCrackedInputs(const CRetWall& wall, double x, BOOL negativeMoment)
{
    // No expected value is negative, so an output that the call left unset would show up as -1 and
    // not pass for a true 0.
    CrackedInputs inputs{-1.0, -1.0, -1.0, -1.0};
    wall.GetCrackedSectionInputs(x, negativeMoment, inputs.As, inputs.As2, inputs.d, inputs.d2);
    return inputs;
}

void ExpectInputs(const CrackedInputs& actual, const CrackedInputs& expected)
{
    EXPECT_NEAR(actual.As, expected.As, kTolerance);
    EXPECT_NEAR(actual.As2, expected.As2, kTolerance);
    EXPECT_NEAR(actual.d, expected.d, kTolerance);
    EXPECT_NEAR(actual.d2, expected.d2, kTolerance);
}

TEST(RetWallDeflectionCracking, RestrainedWallBarsFromTheFaceTheMomentSignNames)
{
    CRetWall wall;
    MakeTaperedStem(wall);
    wall.m_SecondLayerBarSize = 2; // #5 at 10: 0.031 per inch, 2 + 0.3125 from the toe face
    wall.m_SecondLayerBarSpacing = 10.0;
    wall.m_HasLateralSupport = TRUE;
    // Setting the flag alone leaves the layout as it was; the property change is what moves the
    // wall to two curtains. The check below stops the test if that did not happen, since the
    // expected depths rest on it.
    wall.HandlePropertyChange(CRetWall::ITEM_HAS_LATERAL_SUPPORT); // single curtain -> two curtains
    ASSERT_EQ(wall.m_ReinforcementLayout, LAYOUT_TWO_CURTAINS);
    // 15 thick at h = 60; main #7 at 12: 0.05 per inch, 2.4375 from the backfill face.
    // A positive moment measures from the backfill face: the toe-side layer is the deeper,
    // 15 - 2.3125 = 12.6875; a negative one from the toe face: the main bars, 12.5625.
    ExpectInputs(AskCrackedInputs(wall, 60.0, FALSE), {0.031, 0.05, 12.6875, 2.4375});
    ExpectInputs(AskCrackedInputs(wall, 60.0, TRUE), {0.05, 0.031, 12.5625, 2.3125});
    // The restrained wall's single curtain at the toe face: 2 + 0.4375 from it.
    wall.m_ReinforcementLayout = LAYOUT_RESTRAINED_SINGLE_CURTAIN;
    // A lone curtain is reported as As for both signs. The layers do not swap as they do above;
    // only the face measured from changes, so the depth goes from 15 - 2.4375 to 2.4375.
    ExpectInputs(AskCrackedInputs(wall, 60.0, FALSE), {0.05, 0.0, 12.5625, 0.0});
    ExpectInputs(AskCrackedInputs(wall, 60.0, TRUE), {0.05, 0.0, 2.4375, 0.0});
}

// Without bars the depths are 0 as well as the areas, though the stem is 15 thick at this height.
TEST(RetWallDeflectionCracking, UnreinforcedStemHasNoBars)
{
    CRetWall wall;
    MakeTaperedStem(wall);
    wall.m_ReinforcementLayout = LAYOUT_UNREINFORCED;
    ExpectInputs(AskCrackedInputs(wall, 60.0, FALSE), {0.0, 0.0, 0.0, 0.0});
}

// The same moment at every height gives the deflection a closed form to compare with.
class ConstantMoment : public CDeflectionCalculator::CMomentProvider {
public:
    double GetMomentAt(double) const override { return 5000.0; }
};

TEST(RetWallDeflection, PrismaticStemUnderConstantMomentBendsAsByHand)
{
    // A 12-in stem 120 high of 4000 psi concrete: EI = 57000 sqrt(4000) * 144 = 519,119,501
    // lb in^2 per inch. Under M = 5000 in-lb per inch the top moves M L^2 / (2 EI) =
    // 5000 * 14,400 / 1,038,239,001 = 0.0693482 in. The moment stays under two thirds of
    // Mcr = 7.5 sqrt(4000) * 144 / 6 = 11,384, so cracking changes nothing.
    CRetWall wall;
    // Measured from the footing top, the height of 120 is the whole stem, with no backfill height
    // added. It has to match the length given to the calculator below.
    wall.m_HeightMeasuredFrom = HEIGHT_FROM_FOOTING_TOP;
    wall.m_Height = 120.0;
    wall.m_StemTopThickness = 12.0;
    wall.m_FootingFc = 4000.0;
    wall.InvalidateCachedValues();
    const CDeflectionCalculator calculator(120.0);
    const ConstantMoment moment;
    EXPECT_NEAR(calculator.CalculateDeflection(120.0, moment, wall, FALSE), 0.0693482, 1e-7);
    EXPECT_NEAR(calculator.CalculateDeflection(120.0, moment, wall, TRUE), 0.0693482, 1e-7);
}

} // namespace

// Compares with exact equality, so the combined query has to follow the same arithmetic as the
// separate ones, not merely come close. The heights include points below and above the stem, both
// its ends and a joint at 40, where the choice of section or the range checks could differ between
// the two ways.
TEST(RetWallDeflectionCrackedSection, AtOnceTheSameAsEachQueryBitForBit)
{
    CRetWall tapered;
    MakeTaperedStem(tapered);
    tapered.m_ReinforcementLayout = LAYOUT_TWO_CURTAINS;
    tapered.m_CutOffAlternateBars = TRUE;
    CRetWall sections;
    MakeSectionStem(sections, 16.0, 12.0, 8.0);
    sections.GetStemPiece(1)->m_Type = STEM_MASONRY;
    sections.InvalidateCachedValues();
    for (const CRetWall* wall : {&tapered, &sections}) {
        for (double x : {-1.0, 0.0, 17.3, 40.0, 60.0, 119.99, 120.0, 130.0}) {
            for (BOOL negative : {FALSE, TRUE}) {
                SCOPED_TRACE(testing::Message() << "x = " << x << ", negative " << negative);
                const auto section = wall->GetCrackedSection(x, negative);
                double As = -1.0;
                double As2 = -1.0;
                double d = -1.0;
                double d2 = -1.0;
                wall->GetCrackedSectionInputs(x, negative, As, As2, d, d2);
                EXPECT_EQ(section.modulus, wall->GetModulus(x));
                EXPECT_EQ(section.As, As);
                EXPECT_EQ(section.As2, As2);
                EXPECT_EQ(section.d, d);
                EXPECT_EQ(section.d2, d2);
                EXPECT_EQ(section.grossInertia, wall->GetGrossInertia(x));
                EXPECT_EQ(section.halfThickness, wall->GetHalfThickness(x));
            }
        }
    }
}
