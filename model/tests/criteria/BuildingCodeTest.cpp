#include "model/criteria/BuildingCode.h"

#include <gtest/gtest.h>

// The editions each building code adopts: IBC 2003 ACI 318-02, IBC 2006 ACI 318-05 and
// MSJC 2005, IBC 2009 ACI 318-08 and MSJC 2008, IBC 2012 ACI 318-11 and MSJC 2011, IBC 2015
// ACI 318-14 and TMS 402-13 (MSJC 2013), IBC 2018 ACI 318-14 and TMS 402-16, IBC 2021
// ACI 318-19 and TMS 402-16; the CSA editions design themselves, with MSJC 2002 for masonry.
TEST(BuildingCode, EditionsOfEveryBuildingCode)
{
    struct TCase {
        int buildingCode;
        int concrete;
        int concreteIndex;
        int masonryWithAsd;
        int masonryWithoutAsd;
    };
    const TCase cases[] = {
        {BUILDING_CODE_IBC_2003, CONCRETE_CODE_ACI_318_02, 0, MASONRY_CODE_MSJC_2002, MASONRY_CODE_NONE},
        {BUILDING_CODE_IBC_2006, CONCRETE_CODE_ACI_318_05, 1, MASONRY_CODE_MSJC_2005, MASONRY_CODE_NONE},
        {BUILDING_CODE_IBC_2009, CONCRETE_CODE_ACI_318_08, 2, MASONRY_CODE_MSJC_2008, MASONRY_CODE_NONE},
        {BUILDING_CODE_IBC_2012, CONCRETE_CODE_ACI_318_11, 3, MASONRY_CODE_MSJC_2011, MASONRY_CODE_NONE},
        {BUILDING_CODE_IBC_2015, CONCRETE_CODE_ACI_318_14, 4, MASONRY_CODE_MSJC_2013, MASONRY_CODE_NONE},
        {BUILDING_CODE_IBC_2018, CONCRETE_CODE_ACI_318_14, 4, MASONRY_CODE_TMS_402_16, MASONRY_CODE_NONE},
        {BUILDING_CODE_IBC_2021, CONCRETE_CODE_ACI_318_19, 5, MASONRY_CODE_TMS_402_16, MASONRY_CODE_NONE},
        {BUILDING_CODE_CSA_A23_3_94, CONCRETE_CODE_CSA_A23_3_94, 6, MASONRY_CODE_MSJC_2002, MASONRY_CODE_NONE},
        {BUILDING_CODE_CSA_A23_3_04, CONCRETE_CODE_CSA_A23_3_04, 7, MASONRY_CODE_MSJC_2002, MASONRY_CODE_NONE},
        {9, CONCRETE_CODE_ACI_318_02, 0, MASONRY_CODE_MSJC_2002, MASONRY_CODE_MSJC_2002},
        {-1, CONCRETE_CODE_ACI_318_02, 0, MASONRY_CODE_MSJC_2002, MASONRY_CODE_MSJC_2002},
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(GetConcreteCode(c.buildingCode), c.concrete) << "building code " << c.buildingCode;
        EXPECT_EQ(GetConcreteCodeIndex(c.buildingCode), c.concreteIndex) << "building code " << c.buildingCode;
        EXPECT_EQ(GetMasonryCode(c.buildingCode, true), c.masonryWithAsd) << "building code " << c.buildingCode;
        EXPECT_EQ(GetMasonryCode(c.buildingCode, false), c.masonryWithoutAsd) << "building code " << c.buildingCode;
    }
}
