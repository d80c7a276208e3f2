#pragma once
// Which inputs of a project become the registry defaults of its project type: the criteria,
// the loads (the first load case) and the wall. One object per project type, shared by all
// of its projects; all choices start off.

#include "framework/model/ModelInputObject.h"

class CDefaultsToSetCIP_ : public CModelInputObject {
public:
    CDefaultsToSetCIP_();
    const CModelDescription& GetDescription() const override;

    BYTE m_Criteria = FALSE;
    BYTE m_Loads = FALSE;
    BYTE m_Wall = FALSE;

protected:
    void* FieldOwner() override { return this; }
};

class CDefaultsToSetCIP : public CDefaultsToSetCIP_ {
    DECLARE_SERIAL(CDefaultsToSetCIP)
};
