/*
 * Checks the property page of a load set: how its items are grouped and numbered, which items each
 * choice shows, which values the limits refuse, and the texts of the defaults. The tests build
 * load sets with no wall or criteria, change members directly and then question the page. Items
 * are reached either by group and child position or by field identifier, and the raw numbers in
 * the tables are such identifiers. Table-driven cases build a fresh load set for each row where a
 * row changes something, so no row depends on the one before it.
 */
#include "model/tests/loads/LoadSetFixtures.h"
#include "model/tests/wall/WallTestSupport.h"

#include "framework/properties/PropertyItemGroup2.h"
#include "framework/units/QuantityPropertyItem2.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <vector>

namespace {

// The labels of the items of a group that the page shows.
std::vector<CString> ShownLabels(const CLoadSet& loadSet, int group)
{
    // Children are visited in page order, so comparing the result checks the order of the labels
    // as well as their presence. Hidden children stay in the group and are only skipped here.
    std::vector<CString> labels;
    const CPropertyItemGroup2* items = loadSet.GetPropertyPage()->GetGroup(group);
    for (int i = 0; i < items->GetChildCount(); ++i) {
        if (!items->GetChild(i)->IsHiddenByMasters())
            labels.push_back(items->GetChild(i)->GetLabel());
    }
    return labels;
}

using TLabels = std::vector<CString>;

// The enumerators are positions on the page, from GENERAL = 0 to SEISMIC = 8, and are passed
// straight to GetGroup. Moving a group on the page means moving it here and in the titles and
// icons tables.
enum EGroup { GENERAL, BACKFILL, WATER, PASSIVE, SURCHARGE, LINE_STRIP, LATERAL, AXIAL, SEISMIC };

} // namespace

TEST(LoadSetPage, NineGroupsWithTheirIcons)
{
    CLoadSet loadSet;
    const CModelPropertyPage& page = *loadSet.GetPropertyPage();
    const char* const titles[] = {"General", "Backfill", "Water Table", "Passive Pressure @ Toe", "Surcharge (Uniform)",
                                  "Surcharge (Line/Strip)", "Uniform Lateral Load", "Stem Axial Load", "Seismic Loading"};
    // The icon index is not the group index: the line/strip group at position 5 has icon 6, and
    // the lateral load group at position 6 has icon 5.
    const int icons[] = {0, 1, 2, 3, 4, 6, 5, 7, 8};
    // An assertion rather than an expectation, because the loop below indexes the page up to 8.
    ASSERT_EQ(page.GetItemCount(), 9);
    for (int g = 0; g < 9; ++g) {
        // The top-level items are the groups themselves, so both lookups must return the same
        // pointer.
        EXPECT_EQ(page.GetItem(g), page.GetGroup(g));
        EXPECT_EQ(page.GetGroup(g)->GetLabel(), titles[g]);
        EXPECT_EQ(page.GetGroup(g)->m_iconIndex, icons[g]) << titles[g];
    }
    // Identifiers run from 0 to 42 without gaps, and a field's index equals its m_id. The limit
    // and default tables below rely on this when they pass plain numbers to GetFieldItem.
    ASSERT_EQ(page.GetFieldItemCount(), 43);
    for (int id = 0; id < 43; ++id)
        EXPECT_EQ(page.GetFieldItem(id)->m_id, id);
    // The group and the field lookup share one item object. Child 3 follows the seismic switch, Kh
    // and Kv.
    EXPECT_EQ(page.GetGroup(SEISMIC)->GetChild(3), page.GetFieldItem(CLoadSet::ITEM_SEISMIC_PHI));
}

TEST(LoadSetPage, NamedItemsAndValuesAreTheDescribedOnes)
{
    CLoadSet loadSet;
    CLoadSet_& base = loadSet;
    const CModelDescription& description = loadSet.GetDescription();
    // The members are given by address because values could not tell them all apart: the backfill
    // and seismic friction angles both start at 30 degrees.
    ExpectNamedItems(base, {{CLoadSet::ITEM_NAME, &loadSet.m_Name},
                            {CLoadSet::ITEM_BACKFILL_DEPTH, &loadSet.m_BackfillDepth},
                            {CLoadSet::ITEM_BACKFILL_MEASURED_FROM, &loadSet.m_BackfillDepthMeasuredFrom},
                            {CLoadSet::ITEM_BACKFILL_SLOPE, &loadSet.m_BackfillSlope},
                            {CLoadSet::ITEM_BACKFILL_ANALYSIS_TYPE, &loadSet.m_BackfillAnalysisType},
                            {CLoadSet::ITEM_BACKFILL_PHI, &loadSet.m_BackfillPhi},
                            {CLoadSet::ITEM_WATER_TABLE_DEPTH, &loadSet.m_WaterTableDepth},
                            {CLoadSet::ITEM_SEISMIC_PHI, &loadSet.m_SeismicPhi}});

    // Every stored field after the name serves its value under the identifier of its position.
    const std::vector<CModelField>& fields = description.Fields();
    // The seismic angle is the last stored field, so the count is its identifier plus one.
    // Stopping here on a mismatch keeps the indexing in the loop within the vector.
    ASSERT_EQ(static_cast<int>(fields.size()), CLoadSet::VALUE_SEISMIC_PHI + 1);
    for (int value = CLoadSet::VALUE_BACKFILL_DEPTH; value <= CLoadSet::VALUE_SEISMIC_PHI; ++value) {
        const CModelField& field = fields[static_cast<std::size_t>(value)];
        EXPECT_EQ(field.valueId, value) << field.label.GetString();
    }
    EXPECT_EQ(description.FindByValueId(CLoadSet::VALUE_LATERAL_LOAD_SOURCE)->label, "Load Source");
    // Computed values are numbered directly after the stored ones. A stored field added after the
    // seismic angle therefore moves the start of the computed range.
    EXPECT_EQ(CLoadSet::kFirstComputedValue, CLoadSet::VALUE_SEISMIC_PHI + 1);
}

TEST(LoadSetPage, ItemsShownForEachChoice)
{
    // The setter changes a new load set, group is an EGroup position, and shown lists the expected
    // labels in page order. The choice text only names the row when it fails.
    struct TCase {
        const char* choice;
        std::function<void(CLoadSet&)> set;
        int group;
        TLabels shown;
    };
    // Rows with an empty setter check the defaults: Rankine Active, no water, no line or strip
    // load and no axial load. Among the backfill rows, Coulomb drops the cohesion that Rankine
    // shows, and the equivalent fluid method replaces both angle and cohesion with a density.
    const TCase cases[] = {
        {"Rankine Active", [](CLoadSet&) {}, BACKFILL,
         {"Backfill Depth", "Measured From", "Slope", "Unit Weight (gamma)", "Analysis Type", "Friction Angle (phi)",
          "Cohesion (c)"}},
        {"Coulomb Active", [](CLoadSet& l) { l.m_BackfillAnalysisType = BACKFILL_COULOMB_ACTIVE; }, BACKFILL,
         {"Backfill Depth", "Measured From", "Slope", "Unit Weight (gamma)", "Analysis Type", "Friction Angle (phi)"}},
        {"Equiv. Fluid Press.", [](CLoadSet& l) { l.m_BackfillAnalysisType = BACKFILL_EQUIV_FLUID; }, BACKFILL,
         {"Backfill Depth", "Measured From", "Slope", "Unit Weight (gamma)", "Analysis Type", "Equiv. Fluid Density"}},
        {"no water", [](CLoadSet&) {}, WATER, {"Has Water in Backfill or Above Backfill"}},
        {"passive Neglect", [](CLoadSet& l) { l.m_PassiveAnalysisType = PASSIVE_NEGLECT; }, PASSIVE,
         {"Analysis Type", "Unit Weight (gamma)"}},
        {"passive At Rest", [](CLoadSet& l) { l.m_PassiveAnalysisType = PASSIVE_AT_REST; }, PASSIVE,
         {"Analysis Type", "Friction Angle (phi)", "Unit Weight (gamma)", "Apply Only To Key", "Soil Depth To Ignore"}},
        {"surcharge as depth", [](CLoadSet& l) { l.m_SurchargeType = SURCHARGE_ADDED_DEPTH; }, SURCHARGE,
         {"Surcharge Type", "Add'l Backfill Depth"}},
        {"no line or strip", [](CLoadSet&) {}, LINE_STRIP, {"Type"}},
        {"line", [](CLoadSet& l) { l.m_LineStripType = LINE_STRIP_LINE; }, LINE_STRIP,
         {"Type", "Depth", "Distance From Stem", "Force"}},
        {"strip", [](CLoadSet& l) { l.m_LineStripType = LINE_STRIP_STRIP; }, LINE_STRIP,
         {"Type", "Depth", "Distance From Stem", "Width", "Pressure"}},
        {"lateral load", [](CLoadSet& l) { l.m_HasLateralPressure = TRUE; }, LATERAL,
         {"Apply Lateral Pressure To Stem", "Magnitude", "Top Bound", "Bottom Bound", "Load Source"}},
        {"no axial load", [](CLoadSet&) {}, AXIAL, {"Has Axial Load on Stem"}},
        {"seismic", [](CLoadSet& l) { l.m_HasSeismic = TRUE; }, SEISMIC,
         {"Has Backfill Seismic Load", "Kh", "Kv", "Friction Angle (phi)"}},
    };
    for (const TCase& c : cases) {
        CLoadSet loadSet;
        // The member is set without HandlePropertyChange, so visibility has to follow from the
        // current values when ShownLabels asks for it.
        c.set(loadSet);
        EXPECT_EQ(ShownLabels(loadSet, c.group), c.shown) << c.choice;
    }
}

TEST(LoadSetPage, LimitsRefuseWithTheirMessages)
{
    struct TCase {
        int item;
        double value;
        const char* message; // empty: accepted
    };
    // Two lower limits differ at zero itself: a backfill depth of 0 passes, while a unit weight of
    // 0 is refused. Item 42, the seismic angle, accepts even -1. Slope and friction angle limit
    // each other and may be equal: with phi at 30 degrees a slope of 30 passes and 35 fails, and
    // with the slope at 25 a phi of 25 passes and 24 fails.
    const TCase cases[] = {
        {1, 0.0, ""},
        {1, -1.0, "Backfill Depth cannot be less than zero."},
        {4, 0.0, "Unit Weight (gamma) cannot be zero."},
        {8, 0.0, "Equiv. Fluid Density cannot be zero."},
        {11, 0.0, "Water Unit Weight cannot be zero."},
        {13, 0.0, "Saturated Weight gamma-sat cannot be zero."},
        {17, 0.0, "Equiv. Fluid Density cannot be zero."},
        {18, 0.0, "Unit Weight (gamma) cannot be zero."},
        {27, 0.0, "Width cannot be zero."},
        {40, 0.0, ""},
        {40, -0.1, "Kh cannot be less than zero."},
        {41, -0.1, "Kv cannot be less than zero."},
        {42, -1.0, ""},
        {3, Degrees(30.0), ""},
        {3, Degrees(35.0), "Slope cannot be greater than Friction Angle (phi)"},
        {6, Degrees(25.0), ""},
        {6, Degrees(24.0), "Friction Angle (phi) cannot be less than Slope"},
    };
    for (const TCase& c : cases) {
        CLoadSet loadSet; // friction angle 30 degrees
        // A slope above zero is needed for the last two rows, which compare a new friction angle
        // with it. Angles are held in radians, hence the conversion.
        loadSet.m_BackfillSlope = Degrees(25.0);
        // Declared inside the loop so that text from an earlier row cannot satisfy the comparison
        // below. An accepted value must leave it empty.
        CString message;
        const BOOL accepted = loadSet.GetPropertyPage()->GetFieldItem(c.item)->ValidateValue(c.value, &message);
        EXPECT_EQ(accepted != FALSE, *c.message == '\0') << "item " << c.item << " = " << c.value;
        EXPECT_EQ(message, c.message) << "item " << c.item << " = " << c.value;
    }
}

// The defaults as the engineer reads them, in the product's default units.
TEST(LoadSetPage, ANewLoadSetShowsItsDefaults)
{
    CLoadSet loadSet;
    struct TCase {
        int item;
        const char* text;
    };
    // The escapes \xB0 and \xB3 are the single-byte degree sign and raised three. Not every
    // identifier has a row; 9 and 12, for example, are left out.
    const TCase cases[] = {
        {0, "Load Case 1"},       {1, "6 ft 0 in"},        {2, "Lower Grade"},       {3, "0\xB0"},
        {4, "100 lb/ft\xB3"},     {5, "Rankine Active"},   {6, "30\xB0"},            {7, "0 psf"},
        {8, "50 lb/ft\xB3"},      {10, "3 ft 0 in"},       {11, "62.4 lb/ft\xB3"},   {13, "80 lb/ft\xB3"},
        {14, "Rankine Passive"},  {18, "100 lb/ft\xB3"},   {21, "None"},             {22, "100 psf"},
        {23, "2 ft 0 in"},        {24, "None"},            {26, "5 ft 0 in"},        {27, "2 ft 0 in"},
        {28, "200 psf"},          {31, "10 psf"},          {32, "0 ft 0 in"},        {33, "1 ft 0 in"},
        {34, "Wind"},             {40, "0.20"},            {41, "0.00"},             {42, "30\xB0"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(loadSet.GetPropertyPage()->GetFieldItem(c.item)->GetValueText(), c.text) << "item " << c.item;
    // GetValue returns switches as numbers too, so an unset one reads as 0.0.
    for (int flag : {CLoadSet::VALUE_HAS_WATER, CLoadSet::VALUE_PASSIVE_ON_KEY_ONLY, CLoadSet::VALUE_HAS_LATERAL_PRESSURE,
                     CLoadSet::VALUE_HAS_AXIAL_LOAD, CLoadSet::VALUE_HAS_SEISMIC})
        EXPECT_EQ(loadSet.GetValue(flag), 0.0) << "field " << flag;
    // A new load set stands alone until its owner links it, as TLinkedLoadSet does in its
    // constructor.
    EXPECT_EQ(loadSet.m_Wall, nullptr);
    EXPECT_EQ(loadSet.m_Criteria, nullptr);
    const auto* seismicPhi = static_cast<CQuantityPropertyItem2*>(loadSet.GetPropertyPage()->GetFieldItem(CLoadSet::ITEM_SEISMIC_PHI));
    // The default method is Rankine Active, under which the seismic angle is taken from the
    // backfill angle and cannot be entered.
    EXPECT_EQ(seismicPhi->m_readOnly, 1);
}
