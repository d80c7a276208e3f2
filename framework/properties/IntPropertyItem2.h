#pragma once
// An int edited in place. Its GetIntValue stays 0, so it cannot be the master of a dependency.

#include "framework/properties/NumberPropertyItem2.h"

class CIntPropertyItem2 : public TNumberPropertyItem2<int> {
public:
    using TNumberPropertyItem2::TNumberPropertyItem2;

protected:
    int Parse(const CString& text) const override;
    CString Format(int value) const override;
};
