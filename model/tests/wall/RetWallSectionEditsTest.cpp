// Edits of a stem section reach the wall's cached values, whichever way they come.
//
// The wall: the default footing (toe 48, heel 60, 12 thick, key 14 wide under the stem, heel
// cover 2, toe cover 3, #5 bars at 12: d = 0.625, A = 0.31) under a stem of three sections,
// each 72 high and 12 thick.

#include "model/tests/wall/WallTestSupport.h"
#include "model/wall/RetWall.h"

#include "testsupport/ArchiveBytes.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace {

using Value = CRetWall::EValue;
using SectionItem = CStemPiece::EItem;

// The stem type goes through EditField rather than a plain assignment because the wall's handling
// of the change is what creates the three sections; a new wall holds none, and GetStemPiece(0)
// would have nothing to return.
void MakeMultiSection(CRetWall& wall)
{
    EditField(wall, wall.m_StemType, STEM_MULTI_SECTION, CRetWall::ITEM_STEM_TYPE);
}

// Every cached value, read the way a calculation reads them.
std::vector<double> ReadComputedValues(const CRetWall& wall)
{
    std::vector<double> values;
    // The ids are walked as one unbroken run of enumerators, so a value declared outside these two
    // ends is neither cached beforehand nor compared by the test below.
    for (int id = CRetWall::VALUE_STEM_HEIGHT; id <= CRetWall::VALUE_FOOTING_TRANSVERSE_GROSS_AREA; ++id)
        values.push_back(wall.GetValue(id));
    return values;
}

// Sums absolute areas, so a polygon's winding direction cannot make it cancel another one.
double TotalPolygonArea(const CRetWall& wall)
{
    TNamedPolygonArray polygons;
    wall.GetConcretePolygons(polygons);
    double area = 0.0;
    for (INT_PTR i = 0; i < polygons.GetSize(); ++i)
        area += std::fabs(polygons[i].polygon.GetArea());
    return area;
}

class RetWallSectionEditsRegistryTest : public IsolatedRegistryTest {};

// One edit of the bottom section and what the wall must report after it. The test runs prepare,
// fills the cache, runs edit, then checks.
struct TSectionEditCase {
    const char* name;
    // Before the values are first read.
    std::function<void(CRetWall&)> prepare;
    std::function<void(CRetWall&, CStemPiece&)> edit;
    // True when the edit goes through EditField; the test then also requires that the section's
    // own observers heard nothing. For a change reported directly by code that is left unchecked.
    bool throughPage;
    // Only the values worked out by hand for this edit; the rest are covered by the comparison
    // with a fresh calculation.
    std::vector<std::pair<Value, double>> expected;
    // Footing and sections, in2.
    double concreteArea;
};

} // namespace

// Each case caches all the values first, so an edit that failed to reach the wall would show up as
// an old number.
TEST(RetWallSectionEdits, EditsOfTheBottomSectionReachTheWallsValues)
{
    // The heel face of a section is vertical, a right angle in radians, whatever its thickness.
    constexpr double kHalfPi = 1.5707963267948966;
    const auto nothing = [](CRetWall&) {};
    const TSectionEditCase cases[] = {
        {"height and thickness on the page", nothing,
         [](CRetWall&, CStemPiece& s) {
             // Stem 40 + 72 + 72 = 184, total 196. The footing widens with the stem to 128, and
             // the 14 key stays centred under it at 48 + 3 = 51. Development lengths are 128 - 48
             // - 3 = 77 for the toe and 128 - 60 - 2 = 66 for the heel.
             EditField(s, s.m_Height, 40.0, SectionItem::ITEM_HEIGHT);
             EditField(s, s.m_Thickness, 20.0, SectionItem::ITEM_THICKNESS);
         },
         true,
         {{Value::VALUE_STEM_HEIGHT, 40.0 + 72 + 72},
          {Value::VALUE_TOTAL_HEIGHT, 12.0 + 184},
          {Value::VALUE_FOOTING_WIDTH, 48.0 + 20 + 60},
          {Value::VALUE_KEY_OFFSET, 48.0 + (20 - 14) / 2.0},
          {Value::VALUE_STEM_BASE_THICKNESS, 20.0},
          {Value::VALUE_HEEL_FACE_ANGLE, kHalfPi},
          {Value::VALUE_TOE_AVAILABLE_DEVELOPMENT, 128.0 - 48 - 3},
          {Value::VALUE_HEEL_AVAILABLE_DEVELOPMENT, 128.0 - 60 - 2}},
         128.0 * 12 + 20 * 40 + 2 * 12 * 72},
        {"masonry on the page", nothing,
         [](CRetWall&, CStemPiece& s) { EditField(s, s.m_Type, STEM_MASONRY, SectionItem::ITEM_TYPE); },
         true,
         {{Value::VALUE_FOOTING_WIDTH, 48.0 + 7.625 + 60},
          {Value::VALUE_STEM_BASE_THICKNESS, 7.625},
          {Value::VALUE_KEY_OFFSET, 48.0 + (7.625 - 14) / 2}},
         115.625 * 12 + 7.625 * 72 + 2 * 12 * 72},
        {"bar spacing on the page, footing spacing linked",
         [](CRetWall& wall) {
             // With the link on, both footing spacings follow the bottom section, so halving 12 to
             // 6 doubles both steel areas per inch.
             EditField(wall, wall.m_LinkFootingBarSpacingToStem, TRUE, CRetWall::ITEM_LINK_FOOTING_SPACING);
         },
         [](CRetWall&, CStemPiece& s) { EditField(s, s.m_BarSpacing, 6.0, SectionItem::ITEM_BAR_SPACING); },
         true,
         {{Value::VALUE_HEEL_BAR_SPACING, 6.0},
          {Value::VALUE_TOE_BAR_SPACING, 6.0},
          {Value::VALUE_TOE_STEEL_AREA, 0.31 / 6},
          {Value::VALUE_HEEL_STEEL_AREA, 0.31 / 6},
          {Value::VALUE_TOE_BAR_CLEAR_SPACING, 6 - 0.625},
          {Value::VALUE_HEEL_BAR_CLEAR_SPACING, 6 - 0.625}},
         120.0 * 12 + 3 * 12 * 72},
        {"bar spacing on the page, toe bars hooked into the stem, no link",
         [](CRetWall& wall) {
             // Toe bars hooked into the stem take the stem's spacing even without the link; the
             // heel bars keep their own 12.
             EditField(wall, wall.m_ToeBarEmbedment, TOE_BARS_HOOK_INTO_STEM, CRetWall::ITEM_TOE_BAR_EMBEDMENT);
         },
         [](CRetWall&, CStemPiece& s) { EditField(s, s.m_BarSpacing, 6.0, SectionItem::ITEM_BAR_SPACING); },
         true,
         {{Value::VALUE_HEEL_BAR_SPACING, 12.0},
          {Value::VALUE_TOE_BAR_SPACING, 6.0},
          {Value::VALUE_TOE_STEEL_AREA, 0.31 / 6},
          {Value::VALUE_HEEL_STEEL_AREA, 0.31 / 12},
          {Value::VALUE_TOE_BAR_CLEAR_SPACING, 6 - 0.625},
          {Value::VALUE_HEEL_BAR_CLEAR_SPACING, 12 - 0.625}},
         120.0 * 12 + 3 * 12 * 72},
        {"height set by code", nothing,
         [](CRetWall&, CStemPiece& s) {
             // Written straight to the field and then reported by hand, the way code without a
             // page changes a section.
             s.m_Height = 40.0;
             s.HandlePropertyChange(SectionItem::ITEM_HEIGHT);
         },
         false,
         {{Value::VALUE_STEM_HEIGHT, 40.0 + 72 + 72}, {Value::VALUE_TOTAL_HEIGHT, 12.0 + 184}},
         120.0 * 12 + 12 * 40 + 2 * 12 * 72},
    };
    for (const TSectionEditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new wall for each case keeps one edit from carrying over into the next.
        CRetWall wall;
        MakeMultiSection(wall);
        c.prepare(wall);
        CStemPiece& bottom = *wall.GetStemPiece(0);
        CInputChangeLog sectionHints;
        bottom.Attach(&sectionHints);
        // The result is dropped on purpose: the call fills the cache, without which the edit would
        // have nothing stale to expose.
        ReadComputedValues(wall);

        c.edit(wall, bottom);

        for (const auto& [id, value] : c.expected)
            EXPECT_NEAR(wall.GetValue(id), value, 1e-9) << id;
        EXPECT_NEAR(TotalPolygonArea(wall), c.concreteArea, 1e-9);
        // Taken before the cache is cleared, so these are the values the wall serves by itself
        // after the edit. Both passes calculate from the same inputs, hence exact equality.
        const std::vector<double> served = ReadComputedValues(wall);
        wall.InvalidateCachedValues();
        EXPECT_EQ(served, ReadComputedValues(wall)) << "every value follows the sections";
        if (c.throughPage) {
            EXPECT_TRUE(sectionHints.m_indices.empty()) << "a section's page edit sends no hint of its own";
        }
        // The log is destroyed before the wall, being declared later, so the section lets go of
        // its pointer first.
        bottom.Detach(&sectionHints);
    }
}

TEST(RetWallSectionEdits, AddingAndRemovingSectionsReachTheStemHeight)
{
    CRetWall wall;
    MakeMultiSection(wall);
    EXPECT_EQ(wall.GetStemHeight(), 3 * 72.0);

    // Remove identifies the section by its property page. Two sections remain while the stem still
    // counts three, which gives a height of 0 and not 144.
    ASSERT_TRUE(wall.m_StemSections.Remove(wall.GetStemPiece(2)->GetPropertyPage()));
    EXPECT_EQ(wall.GetStemHeight(), 0.0) << "fewer sections than the stem counts";

    // The new section comes with the default height of 72, and no call here clears the cache:
    // adding it must do so.
    wall.m_StemSections.AddNew();
    EXPECT_EQ(wall.GetStemHeight(), 3 * 72.0);
}

// The top section takes the change from the height the sections give now, and the file keeps it.
TEST(RetWallSectionEdits, StemHeightSetAfterASectionEditIsStored)
{
    CRetWall wall;
    MakeMultiSection(wall);
    CStemPiece& bottom = *wall.GetStemPiece(0);
    ReadComputedValues(wall);
    EditField(bottom, bottom.m_Height, 40.0, SectionItem::ITEM_HEIGHT);

    // The sections now give 184, so the top one grows by 66 to 138. Working from the earlier
    // cached 216 would add only 34 and leave it at 106.
    wall.SetStemHeight(250.0);
    EXPECT_EQ(wall.GetStemPiece(0)->m_Height, 40.0);
    EXPECT_EQ(wall.GetStemPiece(1)->m_Height, 72.0);
    EXPECT_EQ(wall.GetStemPiece(2)->m_Height, 250.0 - 40 - 72);
    EXPECT_EQ(wall.GetStemHeight(), 250.0);

    CRetWall loaded;
    // A round trip through the archive shows that the 138 is held in the section itself.
    LoadBytes(loaded, StoreBytes(wall));
    ASSERT_EQ(loaded.m_StemSections.GetCount(), 3);
    EXPECT_EQ(loaded.GetStemPiece(2)->m_Height, 138.0);
    EXPECT_EQ(loaded.GetStemHeight(), 250.0);
}

// Loading defaults replaces the section's fields without any EditField, yet the wall must drop its
// cached 216 and give 184.
TEST_F(RetWallSectionEditsRegistryTest, SectionDefaultsReadFromTheRegistryReachTheWall)
{
    const CString key("Software\\ZvTest\\StemPiece");
    CStemPiece stored;
    stored.m_Height = 40.0;
    stored.SaveDefaultsTo(HKEY_CURRENT_USER, key);

    CRetWall wall;
    MakeMultiSection(wall);
    ReadComputedValues(wall);
    wall.GetStemPiece(0)->LoadDefaultsFrom(HKEY_CURRENT_USER, key);
    EXPECT_EQ(wall.GetStemHeight(), 40.0 + 72 + 72);
}
