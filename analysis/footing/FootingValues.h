#pragma once
// CFootingValues: the base of the toe and heel result objects that serve three cached values
// by identifier 0-2, with the one-box page ("Dummy") every such object has.

#include "framework/model/DummyPageResultObject.h"

class CFootingValues : public CDummyPageResultObject {
public:
    static constexpr int kValueCount = 3;

protected:
    CFootingValues() : CDummyPageResultObject(kValueCount) {}
};
