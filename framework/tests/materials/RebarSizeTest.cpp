/*
 * Checks the catalogue of 35 reinforcing bars and the drop list that presents it. A size is an
 * index into the catalogue: 0 to 10 are inch-pound bars, 11 to 18 Canadian and 19 to 34 plain
 * millimetre bars. The provider rotates these runs so that the chosen system comes first, and its
 * item data leads from a list position back to the size. Diameters and areas are compared with a
 * separate table of nominal values and with each other.
 */
#include "framework/materials/RebarDropListProvider.h"
#include "framework/materials/RebarSize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

// Returns what GetString answers, as a CString of its own, so the result outlives the local
// buffer.
CString Entry(const CRebarDropListProvider& provider, int index)
{
    CString text;
    return provider.GetString(text, index);
}

} // namespace

TEST(RebarSize, SizesOutsideTheCatalogueAnswerNumberThree)
{
    // 0 is the real #3; -1, 35 (one past the last record) and 1000 fall back to it. The fallback
    // also carries id 0, so the id can't tell a bad size from #3.
    for (ETRebarSize size : {-1, 0, 35, 1000}) {
        const CRebarSize& bar = GetRebarSize(size);
        EXPECT_STREQ(bar.GetName(), "#3") << size;
        EXPECT_EQ(bar.GetDiameter(), 0.375);
        EXPECT_EQ(bar.GetArea(), 0.11);
        EXPECT_EQ(bar.GetId(), 0);
        EXPECT_FALSE(bar.IsMetric());
    }
}

TEST(RebarSize, EveryRecordCarriesItsOwnIdAndSystem)
{
    for (ETRebarSize size = 0; size < REBAR_SIZE_COUNT; ++size) {
        const CRebarSize& bar = GetRebarSize(size);
        EXPECT_EQ(bar.GetId(), size);
        EXPECT_EQ(bar.IsMetric(), size >= 11) << bar.GetName();
    }
    EXPECT_STREQ(GetRebarSize(10).GetName(), "#18");
    EXPECT_STREQ(GetRebarSize(11).GetName(), "M10");
    EXPECT_STREQ(GetRebarSize(34).GetName(), "50mm");
}

namespace {

// A bar's published nominal size: inch-pound bars in inches and square inches (ASTM A615),
// Canadian bars in millimetres and square millimetres (CSA G30.18), plain millimetre bars by
// their diameter and the nominal areas of the metric bar tables.
struct TNominalBar {
    const char* name;
    double diameter;
    double area;
    bool millimetres;
};

// Rows are matched to the catalogue by position, so their order must be that of the sizes. A
// missing row would still compile and leave a zeroed one at the end; the name comparison catches
// both slips.
const TNominalBar kNominalBars[REBAR_SIZE_COUNT] = {
    {"#3", 0.375, 0.11, false},  {"#4", 0.5, 0.20, false},    {"#5", 0.625, 0.31, false},
    {"#6", 0.75, 0.44, false},   {"#7", 0.875, 0.60, false},  {"#8", 1.0, 0.79, false},
    {"#9", 1.128, 1.00, false},  {"#10", 1.27, 1.27, false},  {"#11", 1.41, 1.56, false},
    {"#14", 1.693, 2.25, false}, {"#18", 2.257, 4.00, false},

    {"M10", 11.3, 100, true},    {"M15", 16.0, 200, true},    {"M20", 19.5, 300, true},
    {"M25", 25.2, 500, true},    {"M30", 29.9, 700, true},    {"M35", 35.7, 1000, true},
    {"M45", 43.7, 1500, true},   {"M55", 56.4, 2500, true},

    {"6mm", 6, 28.3, true},      {"8mm", 8, 50.3, true},      {"10mm", 10, 78.5, true},
    {"12mm", 12, 113.1, true},   {"14mm", 14, 153.9, true},   {"16mm", 16, 201.1, true},
    {"18mm", 18, 254.5, true},   {"20mm", 20, 314.2, true},   {"22mm", 22, 380.1, true},
    {"25mm", 25, 490.9, true},   {"28mm", 28, 615.8, true},   {"30mm", 30, 706.9, true},
    {"32mm", 32, 804.2, true},   {"36mm", 36, 1017.9, true},  {"40mm", 40, 1256.6, true},
    {"50mm", 50, 1963.5, true},
};

constexpr double kMillimetresPerInch = 25.4;
constexpr double kSquareMillimetresPerSquareInch = 645.16;

} // namespace

TEST(RebarSize, DiametersAndAreasAreThePublishedNominalValues)
{
    for (ETRebarSize size = 0; size < REBAR_SIZE_COUNT; ++size) {
        const TNominalBar& nominal = kNominalBars[size];
        const CRebarSize& bar = GetRebarSize(size);
        SCOPED_TRACE(nominal.name);
        EXPECT_STREQ(bar.GetName(), nominal.name);
        if (!nominal.millimetres) {
            // No conversion is involved here, so the values must match exactly.
            EXPECT_EQ(bar.GetDiameter(), nominal.diameter);
            EXPECT_EQ(bar.GetArea(), nominal.area);
            continue;
        }
        // Metric sizes are kept in inches to two decimals.
        EXPECT_NEAR(bar.GetDiameter(), nominal.diameter / kMillimetresPerInch, 0.005);
        // The tolerance is half a unit of the second decimal: 28.3 / 645.16 = 0.0439 for the 6mm
        // bar may be kept as 0.04.
        EXPECT_NEAR(bar.GetArea(), nominal.area / kSquareMillimetresPerSquareInch, 0.005);
    }
}

TEST(RebarSize, AreasAreTheCircleAreasOfTheDiameters)
{
    for (ETRebarSize size = 0; size < REBAR_SIZE_COUNT; ++size) {
        const CRebarSize& bar = GetRebarSize(size);
        const double circle = std::numbers::pi / 4 * bar.GetDiameter() * bar.GetDiameter();
        // Wider than 0.005 because two roundings add up: at a diameter of 1.5 in, an error of
        // 0.005 in alone moves the circle area by about 0.012.
        EXPECT_NEAR(bar.GetArea(), circle, 0.015) << bar.GetName();
    }
}

TEST(RebarSize, SizesOfDifferentSystemsCanCoincide)
{
    // M15 and 16mm are both 0.63 in and 0.31 sq in after rounding, so neither value can identify a
    // size; only the id can.
    EXPECT_EQ(GetRebarSize(12).GetDiameter(), GetRebarSize(24).GetDiameter());
    EXPECT_EQ(GetRebarSize(12).GetArea(), GetRebarSize(24).GetArea());
    // #11 and M35 share the diameter 1.41 in, yet their areas differ by 0.01.
    EXPECT_EQ(GetRebarSize(8).GetDiameter(), GetRebarSize(16).GetDiameter());
    EXPECT_EQ(GetRebarSize(8).GetArea(), 1.56);
    EXPECT_EQ(GetRebarSize(16).GetArea(), 1.55);
}

TEST(RebarDropListProvider, EachBarSystemListsItsOwnRunFirst)
{
    CRebarDropListProvider provider;
    EXPECT_EQ(provider.GetCount(), 35);
    EXPECT_EQ(Entry(provider, 0), "#3");
    EXPECT_EQ(Entry(provider, 11), "M10");
    EXPECT_EQ(Entry(provider, 19), "6mm");
    EXPECT_EQ(provider.FindItemData(16), 16);

    provider.SetBarSystem(BAR_SYSTEM_CANADIAN_METRIC);
    EXPECT_EQ(Entry(provider, 0), "M10");
    EXPECT_EQ(Entry(provider, 8), "6mm");
    EXPECT_EQ(Entry(provider, 24), "#3");
    // Size 16 is M35, the sixth Canadian bar: 16 - 11 = position 5. In the inch-pound order above,
    // position and size are the same number.
    EXPECT_EQ(provider.FindItemData(16), 5);
    EXPECT_EQ(provider.GetItemData(5), 16);

    provider.SetBarSystem(BAR_SYSTEM_MILLIMETRE);
    EXPECT_EQ(Entry(provider, 0), "6mm");
    // The 16 millimetre bars fill positions 0 to 15, the 8 Canadian ones 16 to 23, and the
    // inch-pound run ends the list at 34.
    EXPECT_EQ(Entry(provider, 16), "M10");
    EXPECT_EQ(Entry(provider, 34), "#18");
}

TEST(RebarDropListProvider, UnknownSystemsAndIndicesListNothing)
{
    CRebarDropListProvider provider;
    EXPECT_EQ(Entry(provider, 35), "");
    EXPECT_EQ(Entry(provider, -1), "");
    // 0 is also the item data of #3, so a caller must check the index against GetCount first.
    EXPECT_EQ(provider.GetItemData(35), 0);
    provider.SetBarSystem(3);
    EXPECT_EQ(provider.GetCount(), 0);
    EXPECT_EQ(provider.GetItemData(0), 0);
    // The list is empty here, so this 0 is no usable position.
    EXPECT_EQ(provider.FindItemData(16), 0);
}

TEST(RebarDropListProvider, TheSharedListIsInchPoundFirst)
{
    // The tests that switch systems do so on a provider of their own, which keeps this check
    // independent of the order in which tests run.
    EXPECT_EQ(GetRebarDropListProvider().GetBarSystem(), BAR_SYSTEM_INCH_POUND);
    EXPECT_EQ(Entry(GetRebarDropListProvider(), 0), "#3");
}
