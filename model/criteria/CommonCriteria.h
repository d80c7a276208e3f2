#pragma once
// The basic criteria of a whole file, which every project's criteria can follow: building
// code, masonry design by allowable stresses, the positions of the three chosen
// load-combination sets and the vertical seismic effect.

#include "framework/model/ModelInputObject.h"
#include "model/criteria/BuildingCode.h"

class CCommonCriteria_ : public CModelInputObject {
public:
    CCommonCriteria_();
    const CModelDescription& GetDescription() const override;

    // Values served by identifier, in field order; the set positions (2 to 4) serve none.
    enum EValue {
        VALUE_BUILDING_CODE = 0,
        VALUE_USE_ASD_FOR_MASONRY = 1,
        VALUE_APPLY_SDS_FOR_EV = 5,
        VALUE_SDS = 6,
    };

    int m_BuildingCode = BUILDING_CODE_IBC_2021;
    BYTE m_UseAsdForMasonry = TRUE;
    int m_ConcreteLoadCombSet = 0;
    int m_MasonryLoadCombSet = 1;
    int m_StabilityLoadCombSet = 0;
    BYTE m_ApplySdsForEv = FALSE;
    double m_Sds = 0.1;

protected:
    void* FieldOwner() override { return this; }
};

class CCommonCriteria : public CCommonCriteria_ {
    DECLARE_SERIAL(CCommonCriteria)
public:
    // Property indices: the positions of the page items, in field order.
    enum EItem {
        ITEM_BUILDING_CODE = 0,
        ITEM_USE_ASD_FOR_MASONRY = 1,
        ITEM_CONCRETE_SETS = 2,
        ITEM_MASONRY_SETS = 3,
        ITEM_STABILITY_SETS = 4,
        ITEM_APPLY_SDS_FOR_EV = 5,
        ITEM_SDS = 6,
    };

    CCommonCriteria();

    int GetVersion() const override { return 3; }
    // Records of versions 1 and 2 numbered the building codes and the concrete sets otherwise.
    void AfterLoad(int version) override;
};
