#pragma once
// The limits of an automatic sizing of the wall, as files of the older layout store them.
// A current project holds none; the class reads that block exactly.

#include "framework/model/ModelInputObject.h"

class CSizingCriteria_ : public CModelInputObject {
public:
    CSizingCriteria_();
    virtual double GetMaxToeLength() const { return m_MaxToeLength; }
    virtual double GetMaxHeelLength() const { return m_MaxHeelLength; }
    const CModelDescription& GetDescription() const override;

    double m_BurialDepth = 48.0;
    BYTE m_HasMaxToeLength = FALSE;
    double m_MaxToeLength = 60.0;
    BYTE m_HasMaxHeelLength = FALSE;
    double m_MaxHeelLength = 60.0;
    BYTE m_AllowShearKey = TRUE;
    BYTE m_AllowTaperedStem = FALSE;
    BYTE m_CenterStemOnFooting = FALSE;
    BYTE m_CutOffAlternateBars = TRUE;
    BYTE m_LapBars = FALSE;
    int m_StemBarEmbedmentType = 1;

protected:
    void* FieldOwner() override { return this; }
};

class CSizingCriteria : public CSizingCriteria_ {
    DECLARE_SERIAL(CSizingCriteria)
public:
    // Property indices: the positions of the page items, in field order.
    enum EItem {
        ITEM_HAS_MAX_TOE_LENGTH = 1,
        ITEM_MAX_TOE_LENGTH = 2,
        ITEM_STEM_BAR_EMBEDMENT_TYPE = 10,
    };
};
