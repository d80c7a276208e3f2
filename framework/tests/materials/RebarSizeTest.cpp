#include "framework/materials/RebarDropListProvider.h"
#include "framework/materials/RebarSize.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

CString Entry(const CRebarDropListProvider& provider, int index)
{
    CString text;
    return provider.GetString(text, index);
}

} // namespace

TEST(RebarSize, SizesOutsideTheCatalogueAnswerNumberThree)
{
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

TEST(RebarSize, DiametersAreTheNominalSizesInInches)
{
    // Inch-pound bars #3 to #8 are n/8 in; the Canadian bars' nominal diameters are 11.3 to
    // 56.4 mm; the plain metric bars are named by their diameter in millimetres.
    for (ETRebarSize size = 0; size <= 5; ++size)
        EXPECT_EQ(GetRebarSize(size).GetDiameter(), (size + 3) / 8.0) << GetRebarSize(size).GetName();
    const double canadianMillimetres[] = {11.3, 16.0, 19.5, 25.2, 29.9, 35.7, 43.7, 56.4};
    for (ETRebarSize size = 11; size <= 18; ++size)
        EXPECT_NEAR(GetRebarSize(size).GetDiameter(), canadianMillimetres[size - 11] / 25.4, 0.005);
    for (ETRebarSize size = 19; size < REBAR_SIZE_COUNT; ++size) {
        const CRebarSize& bar = GetRebarSize(size);
        EXPECT_NEAR(bar.GetDiameter(), std::atof(bar.GetName()) / 25.4, 0.005) << bar.GetName();
    }
}

TEST(RebarSize, AreasAreTheCircleAreasOfTheDiameters)
{
    for (ETRebarSize size = 0; size < REBAR_SIZE_COUNT; ++size) {
        const CRebarSize& bar = GetRebarSize(size);
        const double circle = std::numbers::pi / 4 * bar.GetDiameter() * bar.GetDiameter();
        EXPECT_NEAR(bar.GetArea(), circle, 0.015) << bar.GetName();
    }
}

TEST(RebarSize, SizesOfDifferentSystemsCanCoincide)
{
    EXPECT_EQ(GetRebarSize(12).GetDiameter(), GetRebarSize(24).GetDiameter());
    EXPECT_EQ(GetRebarSize(12).GetArea(), GetRebarSize(24).GetArea());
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
    EXPECT_EQ(provider.FindItemData(16), 5);
    EXPECT_EQ(provider.GetItemData(5), 16);

    provider.SetBarSystem(BAR_SYSTEM_MILLIMETRE);
    EXPECT_EQ(Entry(provider, 0), "6mm");
    EXPECT_EQ(Entry(provider, 16), "M10");
    EXPECT_EQ(Entry(provider, 34), "#18");
}

TEST(RebarDropListProvider, UnknownSystemsAndIndicesListNothing)
{
    CRebarDropListProvider provider;
    EXPECT_EQ(Entry(provider, 35), "");
    EXPECT_EQ(Entry(provider, -1), "");
    EXPECT_EQ(provider.GetItemData(35), 0);
    provider.SetBarSystem(3);
    EXPECT_EQ(provider.GetCount(), 0);
    EXPECT_EQ(provider.GetItemData(0), 0);
    EXPECT_EQ(provider.FindItemData(16), 0);
}

TEST(RebarDropListProvider, TheSharedListIsInchPoundFirst)
{
    EXPECT_EQ(GetRebarDropListProvider().GetBarSystem(), BAR_SYSTEM_INCH_POUND);
    EXPECT_EQ(Entry(GetRebarDropListProvider(), 0), "#3");
}
