#pragma once
// The label text of a load's magnitude in the units of its quantity.

#include "platform/mfc/String.h"

class CQuantity;

// The unit shown, at most 2 decimals, the quantity's current unit.
CString FormatForceLabel(const CQuantity& quantity, double value);
