#pragma once
// The building code of a project and the design code editions it selects for the strength
// checks of concrete and of masonry.

enum ETBuildingCode : int {
    BUILDING_CODE_IBC_2003 = 0,
    BUILDING_CODE_IBC_2006 = 1,
    BUILDING_CODE_IBC_2009 = 2,
    BUILDING_CODE_IBC_2012 = 3,
    BUILDING_CODE_IBC_2015 = 4,
    BUILDING_CODE_IBC_2018 = 5,
    BUILDING_CODE_IBC_2021 = 6,
    BUILDING_CODE_CSA_A23_3_94 = 7,
    BUILDING_CODE_CSA_A23_3_04 = 8,
};

enum ETConcreteCode : int {
    CONCRETE_CODE_ACI_318_02 = 1,
    CONCRETE_CODE_ACI_318_05 = 2,
    CONCRETE_CODE_ACI_318_08 = 3,
    CONCRETE_CODE_ACI_318_11 = 4,
    CONCRETE_CODE_ACI_318_14 = 5,
    CONCRETE_CODE_ACI_318_19 = 6,
    CONCRETE_CODE_CSA_A23_3_94 = 7,
    CONCRETE_CODE_CSA_A23_3_04 = 8,
};

enum ETMasonryCode : int {
    MASONRY_CODE_NONE = -1,
    MASONRY_CODE_MSJC_2002 = 1000,
    MASONRY_CODE_MSJC_2005 = 1001,
    MASONRY_CODE_MSJC_2008 = 1002,
    MASONRY_CODE_MSJC_2011 = 1003,
    MASONRY_CODE_MSJC_2013 = 1004,
    MASONRY_CODE_TMS_402_16 = 1005,
};

// ACI 318-02 for a value that is no building code.
int GetConcreteCode(int buildingCode);
// The concrete edition counted from 0, as the concrete equation groups number them.
int GetConcreteCodeIndex(int buildingCode);
// No masonry code without allowable stress design; MSJC 2002 for a value that is no
// building code, with or without it.
int GetMasonryCode(int buildingCode, bool useAsdForMasonry);
