#pragma once
// CFootingValues: the base of the toe and heel result objects that serve three cached values
// by identifier 0-2, with the one-box page ("Dummy") every such object has.

#include "framework/model/ModelResultObject.h"

class CFootingValues : public CModelResultObject {
public:
    static constexpr int kValueCount = 3;

    const CModelDescription& GetDescription() const override;

protected:
    CFootingValues();
    void* FieldOwner() override { return this; }

private:
    BYTE m_dummy = FALSE;
};
