#pragma once
// A result object whose page holds only the placeholder check box "Dummy", as every result
// object of a calculation has that keeps nothing else to show.

#include "framework/model/ModelResultObject.h"

class CDummyPageResultObject : public CModelResultObject {
public:
    const CModelDescription& GetDescription() const override;

protected:
    explicit CDummyPageResultObject(int cachedValueCount);
    void* FieldOwner() override { return this; }

private:
    BYTE m_dummy = FALSE;
};
