/*
 * Checks the concrete member that a retaining wall builds for its stem: the pieces of concrete,
 * the vertical bar sets and the laps between them. Each test sets fields on a wall, calls
 * CreateStemConcreteMember and compares the result with positions worked by hand in inches.
 * Positions count upward from the stem base, so a negative start lies in the footing. The cases go
 * from the single stem, with its cutoffs, dowels and curtains, to a stem of stacked sections,
 * where missing sections give no member.
 */
#include "framework/concrete/ConcMember.h"
#include "model/tests/wall/WallFixtures.h"
#include "model/wall/RetWall.h"

#include <gtest/gtest.h>

using namespace NSConcrete;

namespace {

// Bar sizes are stored as an index, not as the bar number: 4 means #7 here, as 2 means #5 in the
// deflection tests.
constexpr ETRebarSize kNo7 = 4;

// The default wall of a new project: the greatest backfill of 108 in and the stem 48 in
// above it, so a stem 156 in high and 10 in thick; #7 at 12 hooked into the heel through a
// 12 in footing with 3 in of toe cover, so they start 9 in below the stem base.
void MakeNewProjectWall(CRetWall& wall)
{
    // Writing the field directly does not tell the wall of the change, so the cached values have
    // to be dropped afterwards or a height worked out earlier could still be served.
    wall.m_MaxBackfillHeight = 108.0;
    wall.InvalidateCachedValues();
}

// Finds a set by its name, so the tests do not depend on the order of the sets. The reference
// points into the member, which must outlive it.
const CConcMemberBarSet& BarSetNamed(const CConcMember& member, const char* name)
{
    for (int i = 0; i < member.GetBarSetCount(); ++i) {
        if (member.GetBarSet(i)->name == name)
            return *member.GetBarSet(i);
    }
    // This records a failure without stopping the test, and a reference still has to be returned,
    // so the first set stands in. Callers therefore check first that the member has bar sets.
    ADD_FAILURE() << "no bar set " << name;
    return *member.GetBarSet(0);
}

} // namespace

// With no cutoffs, dowels or second curtain, one set carries the full reinforcement. It runs from
// -9, which is 12 in of footing less 3 in of cover, up to the stem top at 156, and has nothing to
// lap.
TEST(RetWallConcreteMember, TheDefaultStemHasOneHookedCurtain)
{
    CRetWall wall;
    MakeNewProjectWall(wall);
    const auto member = wall.CreateStemConcreteMember();
    ASSERT_NE(member, nullptr);
    ASSERT_EQ(member->GetPieceCount(), 1);
    EXPECT_EQ(member->GetPiece(0)->length, 156.0);
    EXPECT_EQ(member->GetPiece(0)->startThickness, 10.0);
    EXPECT_EQ(member->GetPiece(0)->endThickness, 10.0);
    EXPECT_EQ(member->fc, 3000.0);
    EXPECT_EQ(member->fy, 60000.0);
    EXPECT_TRUE(member->option2);
    ASSERT_EQ(member->GetBarSetCount(), 1);
    const CConcMemberBarSet& bars = *member->GetBarSet(0);
    EXPECT_EQ(bars.name, "Main vertical stem bars");
    EXPECT_EQ(bars.barSize, kNo7);
    EXPECT_EQ(bars.spacing, 12.0);
    EXPECT_EQ(bars.face, FACE_BACKFILL_SIDE);
    EXPECT_EQ(bars.cover, 2.0);
    EXPECT_TRUE(bars.startHooked);
    EXPECT_EQ(bars.startPosition, -9.0);
    EXPECT_EQ(bars.endPosition, 156.0);
    EXPECT_EQ(bars.firstPiece, member->GetPiece(0));
    EXPECT_EQ(member->GetBarLapCount(), 0);
}

// Turns on the three options together to show how they share the bars. Cutting off alternate bars
// splits the 12 in spacing into two sets at 24 in. The dowels take over the main bars' place in
// the footing from -9 to 24, so the main bars start at 0, while the cutoff bars still start at -9.
TEST(RetWallConcreteMember, CutoffBarsDowelsAndASecondCurtain)
{
    CRetWall wall;
    MakeNewProjectWall(wall);
    wall.m_CutOffAlternateBars = TRUE;
    wall.m_LapWithDowels = TRUE;
    wall.m_ReinforcementLayout = LAYOUT_TWO_CURTAINS;
    wall.InvalidateCachedValues();
    const auto member = wall.CreateStemConcreteMember();
    ASSERT_EQ(member->GetBarSetCount(), 4);
    const CConcMemberBarSet& main = BarSetNamed(*member, "Main vertical stem bars");
    const CConcMemberBarSet& cutoff = BarSetNamed(*member, "Cutoff vertical stem bars");
    const CConcMemberBarSet& dowels = BarSetNamed(*member, "Dowels for vertical stem bars");
    const CConcMemberBarSet& second = BarSetNamed(*member, "2nd curtain vertical bars");
    EXPECT_EQ(main.spacing, 24.0) << "every other bar runs the full height";
    EXPECT_EQ(cutoff.spacing, 24.0);
    EXPECT_EQ(cutoff.endPosition, 36.0);
    EXPECT_EQ(cutoff.startPosition, -9.0);
    EXPECT_EQ(main.startPosition, 0.0) << "the main bars lap the dowels from the stem base";
    EXPECT_EQ(dowels.startPosition, -9.0);
    EXPECT_EQ(dowels.endPosition, 24.0);
    ASSERT_EQ(member->GetBarLapCount(), 1);
    // A lap is compared by the identity of its two sets, main bars first. The casts only match the
    // non-const pointers that TBarLap takes; nothing is written through them.
    EXPECT_EQ(member->GetBarLap(0), TBarLap(const_cast<CConcMemberBarSet*>(&main), const_cast<CConcMemberBarSet*>(&dowels)));
    EXPECT_EQ(second.face, FACE_TOE_SIDE);
    EXPECT_EQ(second.startPosition, -9.0);
    EXPECT_EQ(second.endPosition, 156.0);
    for (int i = 0; i < member->GetBarSetCount(); ++i)
        EXPECT_EQ(member->GetBarSet(i)->sequenceNumber, i);
}

// The two covers differ on purpose: 1.5 at the toe and 3.0 at the backfill, so a set that took its
// cover from the wrong face would show at once.
TEST(RetWallConcreteMember, TheRestrainedCurtainGivesItsCoverToCutoffBarsAndDowels)
{
    CRetWall wall;
    MakeNewProjectWall(wall);
    wall.m_ReinforcementLayout = LAYOUT_RESTRAINED_SINGLE_CURTAIN;
    wall.m_CoverToeSide = 1.5;
    wall.m_CoverBackfillSide = 3.0;
    wall.m_CutOffAlternateBars = TRUE;
    wall.m_LapWithDowels = TRUE;
    wall.InvalidateCachedValues();
    const auto member = wall.CreateStemConcreteMember();
    ASSERT_EQ(member->GetBarSetCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(member->GetBarSet(i)->cover, 1.5) << member->GetBarSet(i)->name;
        EXPECT_EQ(member->GetBarSet(i)->face, FACE_TOE_SIDE) << member->GetBarSet(i)->name;
    }
}

TEST(RetWallConcreteMember, AnUnreinforcedStemIsOnlyItsPiece)
{
    CRetWall wall;
    wall.m_ReinforcementLayout = LAYOUT_UNREINFORCED;
    const auto member = wall.CreateStemConcreteMember();
    EXPECT_EQ(member->GetPieceCount(), 1);
    EXPECT_EQ(member->GetBarSetCount(), 0);
}

// Three 40 in sections, 16, 12 and 8 in thick, bottom first; each section's bars reach 36 in
// below it by default and are hooked from the bottom one.
TEST(RetWallConcreteMember, SectionsGiveOnePieceAndOneLappedBarSetEach)
{
    CRetWall wall;
    MakeSectionStem(wall, 16.0, 12.0, 8.0);
    // The start is held just above the first set's: max(-20, -9 + 0.001) gives -8.999, so the
    // bottom set remains the lowest.
    wall.GetStemPiece(1)->m_EmbedmentBelow = 60.0; // would start at 40 - 60 = -20, below the first set's -9
    wall.GetStemPiece(2)->m_BarPosition = BARS_OUTER_FACE;
    const auto member = wall.CreateStemConcreteMember();
    ASSERT_NE(member, nullptr);
    ASSERT_EQ(member->GetPieceCount(), 3);
    ASSERT_EQ(member->GetBarSetCount(), 3);
    EXPECT_EQ(member->GetPiece(2)->startThickness, 8.0);
    const CConcMemberBarSet& bottom = *member->GetBarSet(0);
    const CConcMemberBarSet& middle = *member->GetBarSet(1);
    const CConcMemberBarSet& top = *member->GetBarSet(2);
    EXPECT_EQ(bottom.name, "Vertical bars stem section 1");
    EXPECT_TRUE(bottom.startHooked);
    EXPECT_EQ(bottom.startPosition, -9.0);
    EXPECT_EQ(bottom.endPosition, 40.0);
    EXPECT_DOUBLE_EQ(middle.startPosition, -9.0 + 0.001);
    EXPECT_EQ(top.startPosition, 80.0 - 36.0);
    EXPECT_EQ(top.endPosition, 120.0);
    EXPECT_EQ(bottom.face, FACE_BACKFILL_SIDE);
    EXPECT_EQ(top.face, FACE_TOE_SIDE);
    EXPECT_EQ(top.firstPiece, member->GetPiece(2));
    // Bottom and middle share the backfill face and overlap below 40, so they lap. The top bars
    // reach down to 44, into the middle section, but sit on the toe face and so lap nothing.
    ASSERT_EQ(member->GetBarLapCount(), 1) << "bars on the inner and the outer face do not lap";
    EXPECT_EQ(member->GetBarLap(0), TBarLap(const_cast<CConcMemberBarSet*>(&bottom), const_cast<CConcMemberBarSet*>(&middle)));
}

// The field holds one less than the number of sections, so 4 asks for five while three are held.
// The result is a null pointer, not a member made of the sections present.
TEST(RetWallConcreteMember, AStemMissingSectionsHasNoMember)
{
    CRetWall wall;
    MakeSectionStem(wall, 16.0, 12.0, 8.0);
    wall.m_NumberOfStemSections = 4;
    EXPECT_EQ(wall.CreateStemConcreteMember(), nullptr);
}
