#pragma once
// A fixed limit of a quantity item: it checks the internal value as the fixed limit does and
// names the limit in the quantity's chosen unit.

#include "framework/properties/PropertyItemValueLimit.h"

class CQuantity;

class CQuantityPropertyItemValueLimit : public CPropertyItemValueLimit {
public:
    // The limit is in internal units; without a quantity it is named as a plain number.
    CQuantityPropertyItemValueLimit(double limit, int isMaximum, int mayEqual, const CQuantity* quantity)
        : CPropertyItemValueLimit(limit, isMaximum, mayEqual), m_quantity(quantity)
    {
    }

    void Assign(const CPropertyItemValueLimit& other) override;
    CString GetLimitText() const override;

private:
    const CQuantity* m_quantity;
};
