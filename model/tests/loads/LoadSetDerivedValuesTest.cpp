/*
 * Checks the numbers a load set derives from its own fields, the wall and the design criteria.
 * Most tests build a linked load set, change a few fields and ask GetValue for one id, with the
 * expected number worked out by hand beside it. Values can be cached, so fields written directly
 * show up reliably only before the first query or after a change notice, and the order of steps in
 * the tests depends on that. Without a wall the heights are 0.
 */
#include "model/tests/loads/LoadSetFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

// One row of the height table. The change is applied to a fresh linked load set before the first
// GetValue, so it may write fields directly. The derivation is printed on failure, which lets the
// arithmetic be compared with the result.
struct TValueCase {
    const char* setup;
    std::function<void(TLinkedLoadSet&)> change;
    int valueId;
    double expected;
    const char* derivation;
};

void NoChange(TLinkedLoadSet&) {}

void AddKey(TLinkedLoadSet& linked)
{
    linked.wall.m_HasKey = TRUE;
    linked.wall.m_KeyDepth = 15.0;
    // The key fields are written directly, so the wall has to be told to drop what it has cached.
    linked.wall.InvalidateCachedValues();
}

} // namespace

// The default load set (backfill 72 above the lower grade) on the default wall: H = 72 - 12 + 48.
TEST(LoadSetDerivedValues, HeightsFromTheWallsReferences)
{
    // The unmodified wall has a footing 12 thick, a burial depth of 48 and a heel reaching 60
    // beyond the stem. Water heights are computed whether or not the load set has water: the
    // default has none, yet the table expects 12 + 36 = 48.
    const TValueCase cases[] = {
        {"default", NoChange, CLoadSet::VALUE_BACKFILL_HEIGHT_OVER_HEEL, 108.0, "72 - 12 + 48"},
        {"default", NoChange, CLoadSet::VALUE_PASSIVE_SOIL_HEIGHT, 48.0, "48 + 0 - 0"},
        {"default", NoChange, CLoadSet::VALUE_BACKFILL_HEIGHT_AT_HEEL_END, 120.0, "12 + 108, level"},
        {"default", NoChange, CLoadSet::VALUE_WATER_ABOVE_FOOTING_BOTTOM, 48.0, "12 + 36"},
        {"default", NoChange, CLoadSet::VALUE_SATURATED_BACKFILL_HEIGHT, 48.0, "min(120, 48)"},
        {"default", NoChange, CLoadSet::VALUE_WATER_ABOVE_PRESSURE_BASE, 48.0, "12 + 36, pressure to the footing"},
        {"default", NoChange, CLoadSet::VALUE_WATER_ABOVE_FOOTING_TOP, 36.0, "the depth itself"},
        {"default", NoChange, CLoadSet::VALUE_LINE_STRIP_HEIGHT, 120.0, "120 - 0"},
        {"slope 45", [](TLinkedLoadSet& l) { l.loadSet.m_BackfillSlope = Degrees(45.0); },
         CLoadSet::VALUE_BACKFILL_HEIGHT_AT_HEEL_END, 180.0, "120 + (0 + 60) x tan 45"},
        {"tapered, 2:1", [](TLinkedLoadSet& l) {
             l.wall.m_Tapered = TRUE;
             l.wall.m_ExtraThicknessAtHeel = 8.0;
             l.wall.InvalidateCachedValues();
             // Given as an arctangent so that the tangent is one half: the surface rises (8 + 60)
             // x 0.5 = 34 up to the heel end, and 120 + 34 = 154.
             l.loadSet.m_BackfillSlope = std::atan(0.5);
         }, CLoadSet::VALUE_BACKFILL_HEIGHT_AT_HEEL_END, 154.0, "120 + (8 + 60) x 0.5"},
        {"from footing top", [](TLinkedLoadSet& l) { l.loadSet.m_BackfillDepthMeasuredFrom = BACKFILL_FROM_FOOTING_TOP; },
         CLoadSet::VALUE_BACKFILL_HEIGHT_OVER_HEEL, 72.0, "72"},
        {"from footing bottom", [](TLinkedLoadSet& l) { l.loadSet.m_BackfillDepthMeasuredFrom = BACKFILL_FROM_FOOTING_BOTTOM; },
         CLoadSet::VALUE_BACKFILL_HEIGHT_OVER_HEEL, 60.0, "72 - 12"},
        {"8 above the footing bottom", [](TLinkedLoadSet& l) {
             l.loadSet.m_BackfillDepthMeasuredFrom = BACKFILL_FROM_FOOTING_BOTTOM;
             // A backfill below the footing top gives a negative height, 8 - 12 = -4. Code that
             // uses this height has to expect that.
             l.loadSet.m_BackfillDepth = 8.0;
         }, CLoadSet::VALUE_BACKFILL_HEIGHT_OVER_HEEL, -4.0, "8 - 12, not clamped"},
        {"reference outside the list", [](TLinkedLoadSet& l) { l.loadSet.m_BackfillDepthMeasuredFrom = 5; },
         CLoadSet::VALUE_BACKFILL_HEIGHT_OVER_HEEL, 0.0, "no reference"},
        {"water over the backfill", [](TLinkedLoadSet& l) { l.loadSet.m_WaterTableDepth = 130.0; },
         CLoadSet::VALUE_SATURATED_BACKFILL_HEIGHT, 120.0, "min(120, 142)"},
        {"key", AddKey, CLoadSet::VALUE_PASSIVE_SOIL_HEIGHT, 63.0, "48 + 15 - 0"},
        {"key, 10 ignored", [](TLinkedLoadSet& l) {
             AddKey(l);
             l.loadSet.m_PassiveIgnoredDepth = 10.0;
         }, CLoadSet::VALUE_PASSIVE_SOIL_HEIGHT, 53.0, "48 + 15 - 10"},
        {"key, pressure to the footing", AddKey, CLoadSet::VALUE_WATER_ABOVE_PRESSURE_BASE, 48.0, "12 + 36"},
        {"key, pressure to the key", [](TLinkedLoadSet& l) {
             AddKey(l);
             // Both the key and this criterion are needed; the row before has the same key without
             // it and stays at 48.
             l.criteria.m_ExtendBackfillPressureToKeyBottom = TRUE;
         }, CLoadSet::VALUE_WATER_ABOVE_PRESSURE_BASE, 63.0, "12 + 36 + 15"},
        {"strip 30 down", [](TLinkedLoadSet& l) { l.loadSet.m_LineStripDepth = 30.0; },
         CLoadSet::VALUE_LINE_STRIP_HEIGHT, 90.0, "120 - 30"},
    };
    for (const TValueCase& c : cases) {
        TLinkedLoadSet linked;
        c.change(linked);
        // A tolerance is needed because the sloped rows pass through tan and atan.
        EXPECT_NEAR(linked.loadSet.GetValue(c.valueId), c.expected, 1e-9)
            << c.setup << ": value " << c.valueId << " = " << c.derivation;
    }
}

TEST(LoadSetDerivedValues, HeightsMeasuredAgainstTheStem)
{
    TLinkedLoadSet linked;
    // The stem ends up 108 + 48 = 156 high, so its top is at 12 + 156 = 168 above the footing
    // bottom.
    linked.wall.m_MaxBackfillHeight = 108.0;
    linked.wall.InvalidateCachedValues();
    AddKey(linked);
    const CLoadSet& loadSet = linked.loadSet;
    EXPECT_EQ(loadSet.GetBackfillHeightAboveFootingBottom(), 120.0);
    EXPECT_EQ(loadSet.GetRetainedHeight(), 72.0) << "120 - 48";
    EXPECT_EQ(loadSet.GetStemHeightAboveBackfill(), 48.0) << "stem 48 above 108: 12 + 156 - 120";
    // The key lowers only this one of the heights checked here; the others are measured from the
    // footing bottom or higher.
    EXPECT_EQ(loadSet.GetBackfillHeightAboveKeyBottom(), 135.0) << "120 + 15";
    EXPECT_EQ(loadSet.GetSoilDepthOverToe(), 48.0);
}

TEST(LoadSetDerivedValues, WallEditsShowAtOnce)
{
    TLinkedLoadSet linked;
    // This first query matters: a height that the load set kept from here would still read 48
    // after the wall changes.
    EXPECT_EQ(linked.loadSet.GetValue(CLoadSet::VALUE_WATER_ABOVE_FOOTING_BOTTOM), 48.0);
    linked.wall.m_FootingThickness = 18.0;
    // The notice goes to the wall and not to the load set, whose heights must follow all the same.
    // A thicker footing raises the water, which is measured from the footing top, but lowers the
    // backfill height over the heel.
    linked.wall.HandlePropertyChange(CRetWall::ITEM_FOOTING_THICKNESS);
    EXPECT_EQ(linked.loadSet.GetValue(CLoadSet::VALUE_WATER_ABOVE_FOOTING_BOTTOM), 54.0) << "18 + 36";
    EXPECT_EQ(linked.loadSet.GetValue(CLoadSet::VALUE_BACKFILL_HEIGHT_OVER_HEEL), 102.0) << "72 - 18 + 48";
}

TEST(LoadSetDerivedValues, WithoutAWallEveryHeightIsZero)
{
    CLoadSet loadSet;
    // Walks the ids from first to last derived height, so it depends on their being consecutive.
    for (int id = CLoadSet::VALUE_PASSIVE_SOIL_HEIGHT; id <= CLoadSet::VALUE_LINE_STRIP_HEIGHT; ++id)
        EXPECT_EQ(loadSet.GetValue(id), 0.0) << "value " << id;
    EXPECT_EQ(loadSet.GetRetainedHeight(), 0.0);
    EXPECT_EQ(loadSet.GetBackfillHeightAboveKeyBottom(), 0.0);
}

TEST(LoadSetDerivedValues, MethodCodesAndStoredFields)
{
    struct TCodeCase {
        int backfill;
        int passive;
        int surcharge;
        double backfillCode;
        double passiveCode;
        double asDepth;
    };
    // Backfill and passive methods share one scale of codes: Rankine is 0 and 1, Coulomb 2 and 3,
    // while At Rest is 4 and the equivalent fluid 5 on both sides. A method without a pressure,
    // such as Neglect, and a number outside the list, such as 7, both give -1.
    const TCodeCase cases[] = {
        {BACKFILL_RANKINE_ACTIVE, PASSIVE_RANKINE, SURCHARGE_NONE, 0, 1, 0},
        {BACKFILL_COULOMB_ACTIVE, PASSIVE_COULOMB, SURCHARGE_PRESSURE, 2, 3, 0},
        {BACKFILL_AT_REST, PASSIVE_AT_REST, SURCHARGE_ADDED_DEPTH, 4, 4, 1},
        {BACKFILL_EQUIV_FLUID, PASSIVE_EQUIV_FLUID, SURCHARGE_NONE, 5, 5, 0},
        {7, PASSIVE_NEGLECT, SURCHARGE_NONE, -1, -1, 0},
    };
    for (const TCodeCase& c : cases) {
        CLoadSet loadSet;
        loadSet.m_BackfillAnalysisType = c.backfill;
        loadSet.m_PassiveAnalysisType = c.passive;
        loadSet.m_SurchargeType = c.surcharge;
        // The fields above were written directly, so the load set is told of a change. The item
        // named need not be one of those that changed.
        loadSet.HandlePropertyChange(CLoadSet::ITEM_NAME);
        EXPECT_EQ(loadSet.GetValue(CLoadSet::VALUE_BACKFILL_METHOD), c.backfillCode) << "backfill " << c.backfill;
        EXPECT_EQ(loadSet.GetValue(CLoadSet::VALUE_PASSIVE_METHOD), c.passiveCode) << "passive " << c.passive;
        EXPECT_EQ(loadSet.GetValue(CLoadSet::VALUE_SURCHARGE_AS_DEPTH), c.asDepth) << "surcharge " << c.surcharge;
        EXPECT_EQ(loadSet.GetValue(CLoadSet::VALUE_TOE_GROUND_SLOPE), 0.0);
    }

    CLoadSet loadSet;
    loadSet.m_HasWater = TRUE;
    EXPECT_EQ(loadSet.GetValue(CLoadSet::VALUE_HAS_WATER), 1.0);
    EXPECT_EQ(loadSet.GetValue(CLoadSet::VALUE_BACKFILL_DEPTH), 72.0);
    EXPECT_EQ(loadSet.GetValue(CLoadSet::VALUE_BACKFILL_PHI), loadSet.m_BackfillPhi);
    EXPECT_EQ(loadSet.GetValue(CLoadSet::VALUE_LATERAL_LOAD_SOURCE), 4.0) << "Wind";
    EXPECT_EQ(loadSet.GetValue(CLoadSet::VALUE_BACKFILL_DEPTH - 1), 0.0) << "the name serves none";
    EXPECT_EQ(loadSet.GetValue(CLoadSet::VALUE_LINE_STRIP_HEIGHT + 1), 0.0) << "after the last";
}

TEST(LoadSetDerivedValues, CachedValuesFollowEveryChange)
{
    CLoadSet loadSet;
    EXPECT_EQ(loadSet.GetValue(CLoadSet::VALUE_BACKFILL_METHOD), 0.0);
    loadSet.m_BackfillAnalysisType = BACKFILL_EQUIV_FLUID;
    // A direct write leaves the cached code as it was; code that sets fields itself must call
    // HandlePropertyChange or it goes on reading the old value.
    EXPECT_EQ(loadSet.GetValue(CLoadSet::VALUE_BACKFILL_METHOD), 0.0) << "kept until the load set hears of it";
    loadSet.HandlePropertyChange(CLoadSet::ITEM_BACKFILL_ANALYSIS_TYPE);
    EXPECT_EQ(loadSet.GetValue(CLoadSet::VALUE_BACKFILL_METHOD), 5.0);
}

TEST(LoadSetDerivedValues, WaterAboveALevelBackfill)
{
    struct TWaterCase {
        bool linked;
        BYTE hasWater;
        double depth;
        double slope;
        bool expected;
        const char* why;
    };
    // NaN compares unequal to everything and is not greater than 0 either, so a slope check
    // written as "not greater than 0" would wrongly take it for level.
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    // Water counts as above the backfill from equality on, and only when the slope is level. The
    // unlinked rows compare 0 with 0, so there the water flag decides alone.
    const TWaterCase cases[] = {
        {false, TRUE, 36.0, 0.0, true, "no wall: 0 >= 0"},
        {false, FALSE, 36.0, 0.0, false, "no water"},
        {true, TRUE, 36.0, 0.0, false, "48 below 120"},
        {true, TRUE, 108.0, 0.0, true, "12 + 108 = 120 reaches 120"},
        {true, TRUE, 200.0, Degrees(5.0), false, "sloped backfill"},
        {true, TRUE, 200.0, notANumber, false, "a slope that is no number"},
    };
    for (const TWaterCase& c : cases) {
        TLinkedLoadSet linked;
        CLoadSet& loadSet = linked.loadSet;
        if (!c.linked)
            loadSet.m_Wall = nullptr;
        loadSet.m_HasWater = c.hasWater;
        loadSet.m_WaterTableDepth = c.depth;
        loadSet.m_BackfillSlope = c.slope;
        EXPECT_EQ(loadSet.IsWaterAboveLevelBackfill(), c.expected) << c.why;
    }
}

TEST(LoadSetDerivedValues, PassivePressureNotesAreAppended)
{
    CLoadSet loadSet;
    CStringArray notes;
    notes.Add("Earlier note.");
    loadSet.m_PassiveIgnoredDepth = 6.0;
    loadSet.GetPassivePressureNote(notes);
    // The second call repeats the depth note and adds the one about the key. With the earlier note
    // that makes 1 + 1 + 2 = 4, which shows that the function neither clears the array nor looks
    // for duplicates.
    loadSet.m_PassiveOnKeyOnly = TRUE;
    loadSet.GetPassivePressureNote(notes);

    ASSERT_EQ(notes.GetSize(), 4);
    EXPECT_EQ(notes[0], "Earlier note.");
    EXPECT_EQ(notes[1], "Passive pressure neglects top 0' 6\" of soil.") << "6 in, in feet and inches";
    EXPECT_EQ(notes[2], notes[1]);
    EXPECT_EQ(notes[3], "Passive pressure is applied only to key.");
}
