#pragma once
// A list of bar spacings, chosen in the quantity list window; the cell shows them in the
// quantity's chosen unit.

#include "framework/properties/EllipsisPropertyItem2.h"
#include "framework/units/QuantityArrayChooserDlg.h"

class CBarSpacingPropertyItem2 : public CEllipsisPropertyItem2 {
public:
    using CEllipsisPropertyItem2::CEllipsisPropertyItem2;

    void SetQuantity(const CQuantity* quantity) { m_quantity = quantity; }
    void BindValue(TQuantityValueArray* values) { m_values = values; }

    // Runs "Choose Bar Spacings" over a copy of the bound values; OK writes the list back and,
    // when it differs, notifies hint 13. Nothing without a quantity and a bound array.
    void OpenEditor() override;
    // The bound values, "6 in, 8 in"; the item's own text without a quantity and a bound array.
    CString GetValueText() const override;

private:
    const CQuantity* m_quantity = nullptr;
    TQuantityValueArray* m_values = nullptr;
};
