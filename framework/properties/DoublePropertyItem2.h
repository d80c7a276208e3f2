#pragma once
// A double edited in place, shown with two decimals.

#include "framework/properties/NumberPropertyItem2.h"

class CDoublePropertyItem2 : public TNumberPropertyItem2<double> {
public:
    using TNumberPropertyItem2::TNumberPropertyItem2;

protected:
    double Parse(const CString& text) const override;
    CString Format(double value) const override;
};
