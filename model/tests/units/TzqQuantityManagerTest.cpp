/*
 * Tests the process-wide manager that holds the wall program's quantities and the unit chosen for
 * each. The quantities are reached by id, through three faces named for earth pressure, concrete
 * and masonry design, and through the drop lists of a units page, and all of these must show the
 * same choice. English and metric choices are kept apart, each under its own registry key, so that
 * switching systems brings back what was picked before. Since the manager is shared, it is dropped
 * and fetched anew around each test, and pointers taken from it end with it.
 */
#include "model/units/TzqQuantityManager.h"

#include "framework/core/RegistryKey.h"
#include "framework/tests/properties/PropertyTestSupport.h"
#include "framework/tests/units/UnitPositions.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

namespace {

// The unit names are the defaults that a new manager shows in each system.
struct QuantityCase {
    UINT id;
    const char* name;
    int kind;
    const char* english;
    const char* metric;
};

// A row's position must equal its id, because the page order test indexes this table by id. The
// escapes are single Latin-1 characters: \xB7 is the middle dot, \xB2 and \xB3 the raised 2 and 3,
// \xB0 the degree sign. A hex escape swallows any hex digits that follow, so a unit whose next
// letter is a to f would need its string split there.
const QuantityCase kQuantityCases[] = {
    {0, "Wall/Footing Thickness", QK_LENGTH, "in", "mm"},
    {1, "Footing Width", QK_LENGTH, "ft", "m"},
    {2, "Key Depth", QK_LENGTH, "ft", "m"},
    {3, "Wall Height", QK_LENGTH, "ft", "m"},
    {4, "Wall Weight Resultant", QK_FORCE_PER_LENGTH, "lb/in", "kN/m"},
    {5, "Overturning Moment", QK_MOMENT_PER_LENGTH, "in\xB7lb/ft", "kN\xB7m/m"},
    {6, "Concrete/Masonry Moment", QK_MOMENT_PER_LENGTH, "ft\xB7k/ft", "kN\xB7m/m"},
    {7, "Concrete/Masonry Shear Force", QK_FORCE_PER_LENGTH, "k/ft", "kN/m"},
    {8, "Concrete/Masonry Axial Force", QK_FORCE_PER_LENGTH, "k/ft", "kN/m"},
    {9, "Wall/Footing Area Per Length", QK_AREA_PER_LENGTH, "ft\xB2/ft", "cm\xB2/m"},
    {10, "Segmental Unit (Block) Dimension", QK_LENGTH, "in", "mm"},
    {11, "Bar Spacing", QK_LENGTH, "in", "mm"},
    {12, "Bar Length", QK_LENGTH, "in", "cm"},
    {13, "Bar Cover", QK_LENGTH, "in", "mm"},
    {14, "Bar Area", QK_AREA, "in\xB2", "mm\xB2"},
    {15, "Bar Area Per Length (of wall)", QK_AREA_PER_LENGTH, "in\xB2/in", "cm\xB2/m"},
    {16, "Bar Diameter", QK_LENGTH, "in", "mm"},
    {17, "Material Stress", QK_PRESSURE, "psi", "MPa"},
    {18, "Cohesion", QK_PRESSURE, "psf", "kPa"},
    {19, "Friction Angle", QK_ANGLE, "\xB0", "\xB0"},
    {20, "Soil Pressure", QK_PRESSURE, "psf", "kPa"},
    {21, "Soil Pressure Resultant", QK_FORCE_PER_LENGTH, "lb/in", "kN/m"},
    {22, "Backfill Slope Angle", QK_ANGLE, "\xB0", "\xB0"},
    {23, "Soil Depth", QK_LENGTH, "ft", "m"},
    {24, "Soil Unit Weight", QK_UNIT_WEIGHT, "lb/ft\xB3", "kN/m\xB3"},
    {25, "Water Pressure", QK_PRESSURE, "psf", "kPa"},
    {26, "Water Pressure Resultant", QK_FORCE_PER_LENGTH, "lb/in", "kN/m"},
    {27, "Applied Lateral Pressure", QK_PRESSURE, "psf", "kPa"},
    {28, "Applied Lateral Pressure Resultant", QK_FORCE_PER_LENGTH, "lb/ft", "kN/m"},
    {29, "Axial Force", QK_FORCE_PER_LENGTH, "k/ft", "kN/m"},
    {30, "Concrete Unit Weight", QK_UNIT_WEIGHT, "lb/ft\xB3", "kN/m\xB3"},
    {31, "Force Eccentricity", QK_LENGTH, "in", "m"},
    {32, "Section Modulus", QK_SECTION_MODULUS_PER_LENGTH, "in\xB3/ft", "cm\xB3/cm"},
    {33, "Wall Deflection", QK_LENGTH, "in", "m"},
    {34, "Soil Modulus", QK_UNIT_WEIGHT, "lb/ft\xB3", "kN/m\xB3"},
};

const CString kBase("Software\\ZvTest\\TzqUnits");

class TzqQuantityManagerTest : public IsolatedRegistryTest {
protected:
    void SetUp() override
    {
        IsolatedRegistryTest::SetUp();
        // A manager left in the process by another test would bring its units along, so it is
        // dropped before a new one is fetched.
        ResetTzqQuantityManager();
        manager = GetTzqQuantityManager();
    }

    void TearDown() override
    {
        // Dropped while the isolated registry is still in place, so that no manager made under it
        // lives on.
        ResetTzqQuantityManager();
        IsolatedRegistryTest::TearDown();
    }

    // Goes from the id to the quantity and from its selected index to the text, so tests can
    // compare names and not depend on index values. The id has to exist.
    CString UnitName(UINT id) const
    {
        const CQuantity* quantity = manager->GetQuantity(id);
        return quantity->GetUnitName(quantity->GetUnit());
    }

    // Runs through the whole table, so a single quantity left in the wrong system is reported by
    // its name.
    void ExpectUnits(bool metric) const
    {
        for (const QuantityCase& c : kQuantityCases)
            EXPECT_EQ(UnitName(c.id), metric ? c.metric : c.english) << c.name;
    }

    // Casting to a reference throws std::bad_cast when the entry is not a drop list, so a wrong
    // position fails the test at once.
    CDropListPropertyItem2& PageItem(int index) const
    {
        return dynamic_cast<CDropListPropertyItem2&>(*manager->GetUnitsPage().GetItem(index));
    }

    // Outlives the manager, which TearDown drops: the page's lists keep the editors the grid made.
    CHeadlessPropertyGrid grid;
    // Not owned. After a call to ResetTzqQuantityManager it points to a dropped object, so a test
    // that resets must fetch the manager again and use that one.
    CTzqQuantityManager* manager = nullptr;
};

} // namespace

TEST_F(TzqQuantityManagerTest, EveryQuantityHasItsNameKindAndEnglishDefault)
{
    // The count rules out extra quantities, which the walk through the table would not notice.
    EXPECT_EQ(manager->GetQuantities().GetCount(), TQ_COUNT);
    for (const QuantityCase& c : kQuantityCases) {
        const CQuantity* quantity = manager->GetQuantity(c.id);
        ASSERT_NE(quantity, nullptr) << c.id;
        EXPECT_EQ(quantity->GetName(), c.name);
        EXPECT_EQ(quantity->GetKind(), c.kind) << c.name;
    }
    ExpectUnits(false);
}

TEST_F(TzqQuantityManagerTest, MetricDefaultsKeepAnglesInDegrees)
{
    // Both angle rows carry the degree sign in each column, so the full comparison also covers
    // them.
    manager->SetMetricDefaults();
    ExpectUnits(true);
}

TEST_F(TzqQuantityManagerTest, SwitchingToMetricAndBackThroughTheRegistry)
{
    // Each system gets its own key, and both must be known before LoadUnits. Nothing is stored
    // there yet, so the English defaults remain.
    manager->SetRegistryLocation(HKEY_CURRENT_USER, kBase + "\\Units (English)", kBase + "\\Units (Metric)");
    manager->LoadUnits();
    ExpectUnits(false);
    manager->GetQuantity(TQ_SOIL_PRESSURE)->SetUnit(3); // ksf

    // The ksf chosen just before must not leak into the metric set, yet has to be there again on
    // the way back.
    manager->SwitchSystem(UNITS_METRIC);
    ExpectUnits(true);
    manager->GetQuantity(TQ_SOIL_PRESSURE)->SetUnit(6); // MPa

    // Soil pressure returns as ksf, the choice, and wall height as ft, its default: only what was
    // changed differs.
    manager->SwitchSystem(UNITS_ENGLISH);
    EXPECT_EQ(UnitName(TQ_SOIL_PRESSURE), "ksf");
    EXPECT_EQ(UnitName(TQ_WALL_HEIGHT), "ft");
    manager->SaveUnitSettings(TRUE);

    // The new manager shares no memory with the old one, so whatever it shows beyond the defaults
    // was read from the registry.
    ResetTzqQuantityManager();
    CTzqQuantityManager* next = GetTzqQuantityManager();
    next->SetRegistryLocation(HKEY_CURRENT_USER, kBase + "\\Units (English)", kBase + "\\Units (Metric)");
    next->LoadUnits();
    EXPECT_EQ(next->GetSystem(), UNITS_ENGLISH);
    // MPa was chosen in metric, while English was in force at the time of saving. Finding it here
    // shows that the inactive system's choices are stored too.
    next->SwitchSystem(UNITS_METRIC);
    const CQuantity* pressure = next->GetQuantity(TQ_SOIL_PRESSURE);
    EXPECT_EQ(pressure->GetUnitName(pressure->GetUnit()), "MPa");
}

TEST_F(TzqQuantityManagerTest, OneManagerServesTheProcess)
{
    EXPECT_EQ(GetTzqQuantityManager(), manager);
    // These comparisons are of pointers: the faces hand out the manager's own quantities and not
    // copies, which is why a unit chosen in one place shows in the others.
    EXPECT_EQ(GetRetainingWallVarDefsQuantities()->GetSoilDepthQuantity(), manager->GetQuantity(TQ_SOIL_DEPTH));
    EXPECT_EQ(GetConcDesnVarDefsQuantities()->GetCoverQuantity(), manager->GetBarCoverQuantity());
    EXPECT_EQ(GetMasonryDesnVarDefsQuantities()->GetCoverQuantity(), manager->GetQuantity(TQ_BAR_COVER));
}

namespace {

const char* const kDummy = "Dummy";

// Names make a mismatch readable where pointers would not. The quantities are followed without a
// check, so none may be null.
std::vector<CString> Names(const std::vector<CQuantity*>& quantities)
{
    std::vector<CString> names;
    for (const CQuantity* quantity : quantities)
        names.push_back(quantity->GetName());
    return names;
}

} // namespace

TEST_F(TzqQuantityManagerTest, TheEarthPressureFaceAnswersBySoilRole)
{
    CRetainingWallVarDefsQuantities& face = *GetRetainingWallVarDefsQuantities();
    // The expected names pair by position with the getters called below; a getter added to one
    // list needs its name at the same place in the other.
    const std::vector<CString> expected = {"Friction Angle", "Backfill Slope Angle", "Soil Unit Weight", "Soil Depth",
                                           "Soil Pressure",  "Soil Pressure Resultant", "Concrete/Masonry Moment"};
    EXPECT_EQ(Names({face.GetFrictionAngleQuantity(), face.GetSlopeAngleQuantity(), face.GetUnitWeightQuantity(),
                     face.GetSoilDepthQuantity(), face.GetSoilPressureQuantity(),
                     face.GetSoilPressureResultantQuantity(), face.GetMomentQuantity()}),
              expected);
}

TEST_F(TzqQuantityManagerTest, TheConcreteFaceAnswersByDesignRole)
{
    CConcDesnVarDefsQuantities& face = *GetConcDesnVarDefsQuantities();
    // Several roles share one quantity: bar area, section area and temperature steel all answer
    // with "Bar Area", so changing its unit changes all three. "Moment of Inertia" is not among
    // the rows of kQuantityCases.
    const std::vector<CString> expected = {
        "Axial Force", "Axial Force", "Wall/Footing Thickness", "Concrete/Masonry Moment", "Concrete/Masonry Moment",
        "Bar Area", "Wall/Footing Area Per Length", "Moment of Inertia", "Material Stress", "Section Modulus", "Bar Area",
        "Bar Area Per Length (of wall)", "Bar Area", "Bar Cover", "Bar Diameter", "Bar Length",
        "Bar Spacing", "Concrete/Masonry Shear Force", "Concrete/Masonry Shear Force", "Material Stress",
        "Wall/Footing Thickness", "Wall/Footing Thickness"};
    EXPECT_EQ(Names({face.GetAxialForceQuantity(), face.GetAxialForcePerLengthQuantity(), face.GetDepthQuantity(),
                     face.GetMomentQuantity(), face.GetMomentPerLengthQuantity(), face.GetAreaQuantity(),
                     face.GetAreaPerLengthQuantity(), face.GetPolarMomentOfInertiaQuantity(),
                     face.GetStressQuantity(), face.GetSectionModulusPerLengthQuantity(), face.GetBarAreaQuantity(),
                     face.GetBarAreaPerLengthQuantity(), face.GetTemperatureSteelAreaQuantity(),
                     face.GetCoverQuantity(), face.GetBarDiameterQuantity(), face.GetBarLengthQuantity(),
                     face.GetBarSpacingQuantity(), face.GetShearForceQuantity(),
                     face.GetShearForcePerLengthQuantity(), face.GetShearStressQuantity(),
                     face.GetSectionWidthQuantity(), face.GetMemberLengthQuantity()}),
              expected);
    // Equal names could still be two objects; this shows that both design faces share one.
    EXPECT_EQ(face.GetPolarMomentOfInertiaQuantity(), GetMasonryDesnVarDefsQuantities()->GetMomentOfInertiaQuantity());
}

TEST_F(TzqQuantityManagerTest, TheMasonryFaceAnswersByDesignRole)
{
    CMasonryDesnVarDefsQuantities& face = *GetMasonryDesnVarDefsQuantities();
    // Area per length answers with the bar quantity here, in\xB2/in by default, while the concrete
    // face uses the wall and footing one in ft\xB2/ft.
    const std::vector<CString> expected = {
        "Axial Force", "Axial Force", "Concrete/Masonry Moment", "Concrete/Masonry Moment", "Wall Deflection", "Moment of Inertia",
        "Wall/Footing Thickness", "Bar Area", "Bar Area Per Length (of wall)", "Material Stress", "Bar Area", "Bar Area Per Length (of wall)", "Bar Cover", "Bar Diameter",
        "Bar Length", "Bar Spacing", "Section Modulus", "Concrete/Masonry Shear Force",
        "Concrete/Masonry Shear Force", "Wall/Footing Thickness"};
    EXPECT_EQ(Names({face.GetAxialForceQuantity(), face.GetAxialForcePerLengthQuantity(), face.GetMomentQuantity(),
                     face.GetMomentPerLengthQuantity(), face.GetDeflectionQuantity(),
                     face.GetMomentOfInertiaQuantity(), face.GetMemberLengthQuantity(), face.GetAreaQuantity(),
                     face.GetAreaPerLengthQuantity(), face.GetStressQuantity(), face.GetBarAreaQuantity(),
                     face.GetBarAreaPerLengthQuantity(), face.GetCoverQuantity(), face.GetBarDiameterQuantity(),
                     face.GetBarLengthQuantity(), face.GetBarSpacingQuantity(), face.GetSectionModulusQuantity(),
                     face.GetShearForceQuantity(), face.GetShearForcePerLengthQuantity(),
                     face.GetSectionDimensionQuantity()}),
              expected);
}

TEST_F(TzqQuantityManagerTest, TheFacesFollowTheUsersUnits)
{
    // Only the manager is told about metric; the faces have to pick it up from the quantities they
    // return.
    manager->SetMetricDefaults();
    CString text;
    // Values go in as inches, pounds and radians whatever unit is shown: 4000 psi x 0.006895 =
    // 27.58 MPa.
    GetConcDesnVarDefsQuantities()->GetStressQuantity()->Format(text, 4000.0);
    EXPECT_EQ(text, "27.58 MPa");
    // The factor is pi / 180, turning 30 degrees into the radians that Format expects.
    GetRetainingWallVarDefsQuantities()->GetFrictionAngleQuantity()->Format(text, 30 * 0.017453292519943295);
    EXPECT_EQ(text, "30\xB0");
    // The net area of an inch of 12 in block, 11.625 in^2 = 11.625 x 645.16 mm^2.
    GetMasonryDesnVarDefsQuantities()->GetAreaQuantity()->Format(text, 11.625);
    EXPECT_EQ(text, "7500 mm\xB2");
    // The gross area of a foot of 12 in wall, 144 x 645.16 = 92903 mm^2.
    GetConcDesnVarDefsQuantities()->GetAreaQuantity()->Format(text, 144.0);
    EXPECT_EQ(text, "92903 mm\xB2");
    // A 240 in long wall, 240 x 25.4 = 6096 mm; 4*sqrt(4000) = 253 psi = 253 x 0.006895 = 1.74 MPa.
    GetConcDesnVarDefsQuantities()->GetMemberLengthQuantity()->Format(text, 240.0);
    EXPECT_EQ(text, "6096 mm");
    GetConcDesnVarDefsQuantities()->GetShearStressQuantity()->Format(text, 4.0 * std::sqrt(4000.0));
    EXPECT_EQ(text, "1.74 MPa");
    // 8 in^2 of net area an inch: 8 x 6.4516 cm^2 / 0.0254 m = 2032 cm^2/m.
    GetMasonryDesnVarDefsQuantities()->GetAreaPerLengthQuantity()->Format(text, 8.0);
    EXPECT_EQ(text, "2032 cm\xB2/m");
    // A 140 in high wall, 140 x 25.4 = 3556 mm; L/600 of a 120 in span, 0.2 in = 0.00508 m.
    GetMasonryDesnVarDefsQuantities()->GetMemberLengthQuantity()->Format(text, 140.0);
    EXPECT_EQ(text, "3556 mm");
    // Four decimals are asked for, so 0.00508 rounds to 0.0051.
    GetMasonryDesnVarDefsQuantities()->GetDeflectionQuantity()->Format(text, 0.2, TRUE, 4);
    EXPECT_EQ(text, "0.0051 m");
}

TEST_F(TzqQuantityManagerTest, MomentsOfInertiaShowInTheFourthPowerOfTheSectionDimensionsUnit)
{
    // A 12 in strip 8 in thick: Ig = 12 x 8^3 / 12 = 512 in^4; at 39.37 in/m that is
    // 512 / 0.03937^4 = 213112195 mm^4 (213110490 at 25.4 mm) or 512 / 0.3937^4 = 21311 cm^4.
    // The units page keeps its quantities.
    struct TCase {
        bool metric;
        const char* thickness;
        const char* shown;
    };
    for (const TCase& c : {TCase{false, "in", "512 in^4"}, TCase{true, "mm", "213112195 mm^4"},
                           TCase{true, "cm", "21311 cm^4"}}) {
        // A new manager for each case keeps the previous case's units out. The fixture's own
        // pointer is stale from here on, hence the local reference.
        ResetTzqQuantityManager();
        CTzqQuantityManager& quantities = *GetTzqQuantityManager();
        if (c.metric)
            quantities.SetMetricDefaults();
        CQuantity& thickness = *quantities.GetQuantity(TQ_WALL_FOOTING_THICKNESS);
        // Looks the unit up by name. "in" and "mm" are already the defaults of their systems, so
        // only the "cm" case moves the thickness away from one.
        for (int unit = 0; unit < thickness.GetUnitCount(); ++unit)
            if (thickness.GetUnitName(unit) == c.thickness)
                thickness.SetUnit(unit);
        CString masonry;
        CString concrete;
        // The same 512 goes through both faces, which must agree in number and unit.
        GetMasonryDesnVarDefsQuantities()->GetMomentOfInertiaQuantity()->Format(masonry, 512.0);
        GetConcDesnVarDefsQuantities()->GetPolarMomentOfInertiaQuantity()->Format(concrete, 512.0);
        EXPECT_EQ(masonry, c.shown) << c.thickness;
        EXPECT_EQ(concrete, c.shown) << c.thickness;
        // Two entries stand before the quantities and one after them; the moment of inertia must
        // not add a line of its own.
        EXPECT_EQ(quantities.GetUnitsPage().GetItemCount(), 2 + TQ_COUNT + 1);
    }
}

TEST_F(TzqQuantityManagerTest, UnitsPageListsTheQuantitiesInTheMapsOrder)
{
    // Holds ids in page order, not sorted by id or name. Ids 17 apart stand together with the
    // higher first, as in 34, 17, 0 and 31, 14, the pattern of a hash map with 17 buckets. The
    // first entry, 34, puts "Soil Modulus" at page position 2. Adding a quantity can therefore
    // shift entries in the middle of the list.
    const UINT order[] = {34, 17, 0,  31, 14, 28, 11, 25, 8,  22, 5,  19, 2,  33, 16, 30, 13, 27,
                          10, 24, 7,  21, 4,  18, 1,  32, 15, 29, 12, 26, 9,  23, 6,  20, 3};
    CPropertyCollection& page = manager->GetUnitsPage();
    ASSERT_EQ(page.GetItemCount(), 2 + TQ_COUNT + 1);
    for (int i = 0; i < static_cast<int>(std::size(order)); ++i)
        EXPECT_EQ(page.GetItem(2 + i)->GetLabel(), kQuantityCases[order[i]].name) << i;
}

namespace {

// Positions on the page: 2 leading entries plus the place in the order tested above, where id 20
// stands at 33 and id 3 at 34. They must be changed together with that order.
enum { LIST_SYSTEM = 0, LIST_SOIL_PRESSURE = 2 + 33, LIST_WALL_HEIGHT = 2 + 34 };

} // namespace

TEST_F(TzqQuantityManagerTest, SwitchingSystemsOnThePageKeepsTheChosenUnits)
{
    manager->SetRegistryLocation(HKEY_CURRENT_USER, kBase + "\\Units (English)", kBase + "\\Units (Metric)");
    manager->LoadUnits();
    grid.Show(manager->GetUnitsPage());
    // Guards the fixed positions: if the page order moves, the test stops here instead of changing
    // some other quantity.
    ASSERT_EQ(PageItem(LIST_SOIL_PRESSURE).GetLabel(), "Soil Pressure");
    ASSERT_EQ(PageItem(LIST_WALL_HEIGHT).GetLabel(), "Wall Height");

    ChooseEntry(PageItem(LIST_SOIL_PRESSURE), KSF);
    EXPECT_EQ(UnitName(TQ_SOIL_PRESSURE), "ksf");

    // Choosing the system in the list has to do the whole switch: the manager's system, the units
    // of the quantities and the selections shown in the other lists.
    ChooseEntry(PageItem(LIST_SYSTEM), UNITS_METRIC);
    EXPECT_EQ(manager->GetSystem(), UNITS_METRIC);
    ExpectUnits(true);
    // The list must follow the quantity by itself; a stale KSF selection would show a unit that is
    // no longer in force.
    EXPECT_EQ(PageItem(LIST_SOIL_PRESSURE).GetCurSel(), KPA);
    ChooseEntry(PageItem(LIST_SOIL_PRESSURE), MPA);

    // No SaveUnitSettings is called in this test, so the switch alone has to keep the MPa chosen
    // above.
    ChooseEntry(PageItem(LIST_SYSTEM), UNITS_ENGLISH);
    EXPECT_EQ(UnitName(TQ_SOIL_PRESSURE), "ksf");
    EXPECT_EQ(UnitName(TQ_WALL_HEIGHT), "ft");
    EXPECT_EQ(PageItem(LIST_SOIL_PRESSURE).GetCurSel(), KSF);
    // Wall height was never changed by hand, so its list has to return to the English default.
    EXPECT_EQ(PageItem(LIST_WALL_HEIGHT).GetValueText(), "ft");

    // The second visit to metric finds MPa and not the default kPa: the choice outlasted a full
    // round through English.
    ChooseEntry(PageItem(LIST_SYSTEM), UNITS_METRIC);
    EXPECT_EQ(UnitName(TQ_SOIL_PRESSURE), "MPa");
    EXPECT_EQ(PageItem(LIST_SOIL_PRESSURE).GetCurSel(), MPA);
}
