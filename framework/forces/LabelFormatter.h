#pragma once
// CLabelFormatter: what a force asks of its quantity for the label texts of the drawings.

#include "platform/mfc/String.h"

class CLabelFormatter {
public:
    virtual ~CLabelFormatter() = default;
    // The internal value in the quantity's current unit, the unit shown, at most 2 decimals.
    virtual CString FormatLabel(double internal) const = 0;
};
