#pragma once
// A set of bar sizes, chosen in the bar-size check list; the cell names the sizes.

#include "framework/materials/RebarSize.h"
#include "framework/properties/EllipsisPropertyItem2.h"

class CBarSelectionPropertyItem2 : public CEllipsisPropertyItem2 {
public:
    using CEllipsisPropertyItem2::CEllipsisPropertyItem2;

    void BindValue(TETRebarSizeArray* sizes) { m_sizes = sizes; }

    // Runs the check list over a copy of the bound sizes; OK writes the choice back and, when
    // it differs, notifies hint 13. Nothing without a bound array.
    void OpenEditor() override;
    // The bound sizes' names, "#4, #5"; the item's own text while unbound.
    CString GetValueText() const override;

private:
    TETRebarSizeArray* m_sizes = nullptr;
};
