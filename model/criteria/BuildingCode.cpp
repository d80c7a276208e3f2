/*
 * Turns a project's building code into the concrete and masonry editions for its strength checks,
 * by position in one constant table. A code outside the table gets a fallback edition, not an
 * error.
 */
#include "model/criteria/BuildingCode.h"

#include <array>

namespace {

// The table is read by position alone, so a row has to stand at the place its building code has in
// ETBuildingCode.
struct TBuildingCodeEditions {
    int concrete;
    int masonry; // with allowable stress design
};

// By building code, 0 to 8.
constexpr std::array<TBuildingCodeEditions, 9> kEditions = {{
    {CONCRETE_CODE_ACI_318_02, MASONRY_CODE_MSJC_2002},    // IBC 2003
    {CONCRETE_CODE_ACI_318_05, MASONRY_CODE_MSJC_2005},    // IBC 2006
    {CONCRETE_CODE_ACI_318_08, MASONRY_CODE_MSJC_2008},    // IBC 2009
    {CONCRETE_CODE_ACI_318_11, MASONRY_CODE_MSJC_2011},    // IBC 2012
    {CONCRETE_CODE_ACI_318_14, MASONRY_CODE_MSJC_2013},    // IBC 2015
    {CONCRETE_CODE_ACI_318_14, MASONRY_CODE_TMS_402_16},   // IBC 2018
    {CONCRETE_CODE_ACI_318_19, MASONRY_CODE_TMS_402_16},   // IBC 2021
    {CONCRETE_CODE_CSA_A23_3_94, MASONRY_CODE_MSJC_2002},  // CSA A23.3-94
    {CONCRETE_CODE_CSA_A23_3_04, MASONRY_CODE_MSJC_2002},  // CSA A23.3-04
}};

bool IsBuildingCode(int buildingCode)
{
    return buildingCode >= 0 && buildingCode < static_cast<int>(kEditions.size());
}

} // namespace

int GetConcreteCode(int buildingCode)
{
    if (!IsBuildingCode(buildingCode))
        return CONCRETE_CODE_ACI_318_02;
    return kEditions[static_cast<std::size_t>(buildingCode)].concrete;
}

int GetConcreteCodeIndex(int buildingCode)
{
    // Building code 4 gives ACI 318-14, numbered 5, hence index 4; an unknown code gives 1 - 1 =
    // 0.
    return GetConcreteCode(buildingCode) - CONCRETE_CODE_ACI_318_02;
}

int GetMasonryCode(int buildingCode, bool useAsdForMasonry)
{
    // Tested before the design method, so an unknown code never yields MASONRY_CODE_NONE.
    if (!IsBuildingCode(buildingCode))
        return MASONRY_CODE_MSJC_2002;
    if (!useAsdForMasonry)
        return MASONRY_CODE_NONE;
    return kEditions[static_cast<std::size_t>(buildingCode)].masonry;
}
