#pragma once
// A number edited in the units of a quantity: the cell shows the internal value in the
// quantity's chosen unit, and the user types a number with any unit of the quantity's kind.
// A text the quantity cannot read is refused with its message and changes nothing. Without a
// quantity the cell shows the plain number and cannot be edited.

#include "framework/properties/NumberPropertyItem2.h"

class CQuantity;

class CQuantityPropertyItem2 : public TNumberPropertyItem2<double> {
public:
    using TNumberPropertyItem2::TNumberPropertyItem2;

    // NULL or the placeholder quantity: the plain number is shown and the editor never opens.
    void SetQuantity(const CQuantity* quantity) { m_quantity = quantity; }
    const CQuantity* GetQuantity() const { return m_quantity; }
    // A fixed limit in internal units, named in the given quantity's unit when it refuses.
    void AddValueLimit(double limit, int isMaximum, int mayEqual, const CQuantity* quantity);

    // Refused without a quantity.
    BOOL BeginEdit() override;
    // Refuses an editor text the quantity cannot read.
    BOOL CheckEditText(CString& message) override;
    // A commit of a text the quantity cannot read is taken as a cancel.
    BOOL EndEdit(BOOL commit, int unused) override;
    // Feet and inches shown as "5 ft 6 in": Tab in the editor moves from the feet to the inches
    // and Shift+Tab back; Shift+Tab into the item opens it with the inches selected.
    BOOL TabWithinEdit(BOOL backward) override;
    BOOL BeginEditFromTab(BOOL backward) override;
    // The internal value as "%0.4lf".
    CString GetValueString() const override;
    void SetValueString(const CString& text) override;

protected:
    double Parse(const CString& text) const override;
    CString Format(double value) const override;

private:
    const CQuantity& Quantity() const;
    bool HasQuantity() const;
    // 0 (parsed) when no edit is open.
    int CheckEditorText() const;
    // The feet and the inches numbers of a feet-and-inches text, as character ranges; false
    // for any other text or quantity.
    bool FindFeetAndInches(const CString& text, CSize& feet, CSize& inches) const;

    const CQuantity* m_quantity = nullptr;
};
