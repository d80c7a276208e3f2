#pragma once
// A list of values of one quantity that the user types one at a time and removes again. The
// values are internal; the list shows them in the quantity's chosen unit. OK needs at least
// one value.

#include "platform/mfc/Array.h"
#include "platform/mfc/String.h"

class CPropertyEditorHost;
class CQuantity;

using TQuantityValueArray = CArray<double, double>;

class CQuantityArrayChooserDlg {
public:
    CQuantityArrayChooserDlg(const CString& title, const CQuantity& quantity, const TQuantityValueArray& values)
        : m_title(title), m_quantity(quantity), m_values(values)
    {
    }

    BOOL DoModal(CPropertyEditorHost& host);

    const CString& GetTitle() const { return m_title; }
    const CQuantity& GetQuantity() const { return m_quantity; }
    const TQuantityValueArray& GetValues() const { return m_values; }
    // The value as the list shows it.
    CString GetValueText(int index) const;
    // Appends the typed value; a text the quantity cannot read is refused with a message box.
    BOOL AddValue(const CString& text);
    // Ignored for an index outside the list.
    void RemoveValue(int index);
    // Refuses an empty list with a message box; TRUE when the dialog may close.
    BOOL OnOK();

private:
    CString m_title;
    const CQuantity& m_quantity;
    TQuantityValueArray m_values;
};
