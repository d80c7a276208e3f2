#pragma once
// A label quantity for tests: kips with the unit shown.

#include "framework/forces/LabelFormatter.h"
#include "framework/util/Numbers.h"

class CFakeQuantity : public CLabelFormatter {
public:
    CString FormatLabel(double internal) const override { return FormatString("%.2f k", internal / 1000.0); }
};
