#pragma once
// How a formula line shows one value. A physical value is shown in the unit the user chose
// for its quantity; a bare number (a factor, a ratio, a strain) with a fixed count of
// decimals. Values are held in internal units (in, lb, rad, s) throughout.

#include "platform/mfc/String.h"

class CQuantity;

class CValueFormat {
public:
    virtual ~CValueFormat() = default;
    // Called only for finite values.
    virtual CString Format(double value) const = 0;
};

// A bare number: FormatDouble with that many decimals (0.9 with 4 decimals is "0.90").
class CNumberFormat : public CValueFormat {
public:
    explicit CNumberFormat(int decimals = 4) : m_decimals(decimals) {}
    CString Format(double value) const override;

private:
    int m_decimals;
};

// A physical value in the unit the user chose for its quantity, with its unit name and at
// most that many decimals.
class CQuantityFormat : public CValueFormat {
public:
    explicit CQuantityFormat(const CQuantity& quantity, int maxDecimals = 2) : m_quantity(quantity), m_maxDecimals(maxDecimals) {}
    CString Format(double value) const override;

private:
    const CQuantity& m_quantity;
    int m_maxDecimals;
};
