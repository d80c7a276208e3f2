/*
 * Pins the texts and codes of the drop lists offered for wall input. One table gives the expected
 * entries of each provider in order, and a single loop compares it with what the provider returns.
 * The position of an entry is also the code stored for it, so inserting or reordering entries
 * changes the meaning of codes already stored. The remaining tests cover codes outside a list and
 * a text that occurs twice.
 */
#include "model/droplists/InputDropListProviders.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One provider with the texts it must list. The list member is a reference, so the table looks at
// the provider itself and holds no copy of its entries; the provider member serves as the label in
// failure messages.
struct ProviderCase {
    const char* provider;
    const CDropListInfoProvider& list;
    std::vector<const char*> entries;
};

const ProviderCase kProviders[] = {
    {"building code",
     GetDropListProvider<CBuildingCodeDropListProvider>(),
     {"IBC 2003", "IBC 2006", "IBC 2009", "IBC 2012", "IBC 2015", "IBC 2018", "IBC 2021", "CSA A23.3-94",
      "CSA A23.3-04"}},
    {"bearing resultant location",
     GetDropListProvider<CBearingResultantLocationDropListProvider>(),
     {"Middle third", "Middle half", "Over footing", "Off of footing (toe side)", "Off of footing (heel side)"}},
    {"shear key position",
     GetDropListProvider<CShearKeyPositionDropListProvider>(),
     {"Heel End", "Toe End", "Under Stem", "Encase Bars", "Specified"}},
    {"stem type", GetDropListProvider<CStemTypeDropListProvider>(), {"Single / Tapered", "Multi-Section"}},
    {"stem height measured from",
     GetDropListProvider<CStemHeightMeasurementTypeDropListProvider>(),
     {"Backfill Surface", "Footing Bottom", "Footing Top"}},
    {"stem reinforcement layout",
     GetDropListProvider<CStemReinforcementLayoutDropListProvider>(),
     {"Single Curtain", "Centered Curtain", "Two Curtains", "Unreinforced", "Single Curtain"}},
    {"stem bar embedment",
     GetDropListProvider<CStemBarEmbedmentDropListProvider>(),
     {"Straight", "Hook into heel", "Hook into toe"}},
    {"toe bar embedment",
     GetDropListProvider<CToeBarEmbedmentDropListProvider>(),
     {"Footing width", "Specified Ld", "Hook into stem"}},
    {"heel bar embedment",
     GetDropListProvider<CHeelBarEmbedmentDropListProvider>(),
     {"Footing width", "Specified Ld", "Hook downward"}},
    {"stem construction type", GetDropListProvider<CStemConstructionTypeDropListProvider>(), {"Concrete", "Masonry"}},
    {"stem bar position",
     GetDropListProvider<CStemBarPositionDropListProvider>(),
     {"Inner Face", "Centered", "Outer Face"}},
    {"masonry block thickness",
     GetDropListProvider<CMasonryBlockThicknessDropListProvider>(),
     {"6 in", "8 in", "10 in", "12 in", "14 in", "16 in"}},
    {"backfill depth measured from",
     GetDropListProvider<CBackfillDepthMeasurementTypeDropListProvider>(),
     {"Lower Grade", "Footing Top", "Footing Bottom"}},
    {"backfill analysis",
     GetDropListProvider<CBackfillAnalysisTypeDropListProvider>(),
     {"Rankine Active", "Coulomb Active", "At Rest", "Equiv. Fluid Press."}},
    {"passive soil analysis",
     GetDropListProvider<CPassiveSoilAnalysisTypeDropListProvider>(),
     {"Rankine Passive", "Coulomb Passive", "At Rest", "Equiv. Fluid Press.", "Neglect"}},
    {"surcharge type", GetDropListProvider<CSurchargeTypeDropListProvider>(), {"None", "Pressure", "Add'l Depth"}},
    {"line or strip surcharge", GetDropListProvider<CLineStripSurchargeTypeDropListProvider>(), {"None", "Line", "Strip"}},
    {"lateral load source",
     GetDropListProvider<CWallLoadSourceDropListProvider>(),
     {"Dead", "Live", "Fluid", "Earth", "Wind", "Seismic"}},
};

} // namespace

TEST(InputDropListProviders, EachEntryStoresItsPosition)
{
    for (const ProviderCase& c : kProviders) {
        SCOPED_TRACE(c.provider);
        const int count = static_cast<int>(c.entries.size());
        // Stops the test on a wrong count, since the loop below would otherwise compare entries
        // that one side does not have.
        ASSERT_EQ(c.list.GetCount(), count);
        for (int i = 0; i < count; ++i) {
            CString text;
            EXPECT_EQ(c.list.GetString(text, i), c.entries[i]);
            EXPECT_EQ(c.list.GetItemData(i), i);
        }
        // Starts non-empty, so a GetString that handed the text back untouched for a bad index
        // would fail.
        CString text("x");
        EXPECT_EQ(c.list.GetString(text, count), "");
        EXPECT_EQ(c.list.GetString(text, -1), "");
        // Item data for a bad index is 0, the same as for the first entry, so a caller cannot tell
        // the two apart by this value. GetStringAt differs from GetString in that it returns a
        // visible marker.
        EXPECT_EQ(c.list.GetItemData(count), 0);
        EXPECT_EQ(c.list.GetStringAt(text, count), "<Invalid Index>");
    }
}

TEST(InputDropListProviders, AnUnknownBuildingCodePrintsEmptyAndListsTheFirstEntry)
{
    // The list has nine entries with codes 0 to 8, so 9 is the first code past the end and 8 the
    // last one that prints.
    EXPECT_EQ(GetBuildingCodeText(9), "");
    EXPECT_EQ(GetBuildingCodeText(-1), "");
    EXPECT_EQ(GetBuildingCodeText(8), "CSA A23.3-04");
    // The lookup falls back to position 0 for an unknown code, so the list shows its first entry,
    // IBC 2003, where the text function prints nothing.
    EXPECT_EQ(GetDropListProvider<CBuildingCodeDropListProvider>().FindItemData(9), 0);
}

TEST(InputDropListProviders, BothSingleCurtainLayoutsPrintTheSame)
{
    EXPECT_EQ(GetStemReinforcementLayoutText(0), "Single Curtain");
    EXPECT_EQ(GetStemReinforcementLayoutText(4), "Single Curtain");
    EXPECT_EQ(GetStemReinforcementLayoutText(5), "");
    // The lookup goes by code and not by text: a search for "Single Curtain" would stop at
    // position 0 and turn a stored 4 into 0.
    EXPECT_EQ(GetDropListProvider<CStemReinforcementLayoutDropListProvider>().FindItemData(4), 4);
}
