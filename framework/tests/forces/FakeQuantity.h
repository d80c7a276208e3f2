#pragma once
// A force quantity shown in kips.

#include "framework/units/Quantity.h"

class CFakeQuantity : public CQuantity {
public:
    CFakeQuantity() : CQuantity("Force", QK_FORCE, 1) {}
};
