/*
 * Ties a number cell to a quantity: the base class drives the editing, while parsing, formatting
 * and refusal messages come from the quantity, or from the dummy one when none is set.
 * CheckEditorText judges the text of an open editor both for validation and for the commit. For
 * feet-and-inches texts, the helpers split the text into pieces so that Tab can move between its
 * two numbers.
 */
#include "framework/units/QuantityPropertyItem2.h"

#include "framework/units/Quantity.h"
#include "framework/units/QuantityPropertyItemValueLimit.h"

#include <cstdlib>
#include <vector>

namespace {

// The blank-separated pieces of a text as ranges of characters (first, one past the last).
std::vector<CSize> TextPieces(const CString& text)
{
    // "5 ft 6 in" gives (0,1), (2,4), (5,6) and (7,9).
    std::vector<CSize> pieces;
    const int length = text.GetLength();
    for (int i = 0; i < length;) {
        while (i < length && text[i] == ' ')
            ++i;
        const int start = i;
        while (i < length && text[i] != ' ')
            ++i;
        // Trailing blanks bring i to the end with nothing after them, and this test keeps an empty
        // piece out.
        if (i > start)
            pieces.emplace_back(start, i);
    }
    return pieces;
}

bool IsNumberPiece(const CString& text, CSize piece)
{
    const CString number = text.Mid(piece.cx, piece.cy - piece.cx);
    char* end = nullptr;
    std::strtod(number, &end);
    // The whole piece has to be consumed: "6" is a number, "6in" is not, as strtod stops at the
    // "i".
    return end != static_cast<const char*>(number) && *end == '\0';
}

} // namespace

void CQuantityPropertyItem2::AddValueLimit(double limit, int isMaximum, int mayEqual, const CQuantity* quantity)
{
    AddCustomValueLimit(std::make_unique<CQuantityPropertyItemValueLimit>(limit, isMaximum, mayEqual, quantity));
}

BOOL CQuantityPropertyItem2::BeginEdit()
{
    return HasQuantity() && TNumberPropertyItem2::BeginEdit();
}

BOOL CQuantityPropertyItem2::CheckEditText(CString& message)
{
    const int status = CheckEditorText();
    if (status == QUANTITY_PARSED)
        return TRUE;
    message = Quantity().GetParseErrorText(status);
    return FALSE;
}

BOOL CQuantityPropertyItem2::EndEdit(BOOL commit, int unused)
{
    // The text is parsed only for a commit; a cancel goes straight to the base class.
    return TNumberPropertyItem2::EndEdit(commit && CheckEditorText() == QUANTITY_PARSED, unused);
}

bool CQuantityPropertyItem2::FindFeetAndInches(const CString& text, CSize& feet, CSize& inches) const
{
    if (!HasQuantity() || !Quantity().IsFeetAndInches())
        return false;
    const std::vector<CSize> pieces = TextPieces(text);
    // The pattern is number, word, number and at least one more piece: "5 ft 6 in" fits, "5 ft" is
    // too short, and 5' 6" has just two pieces.
    if (pieces.size() < 4 || !IsNumberPiece(text, pieces[0]) || IsNumberPiece(text, pieces[1]) || !IsNumberPiece(text, pieces[2]))
        return false;
    feet = pieces[0];
    inches = pieces[2];
    return true;
}

BOOL CQuantityPropertyItem2::TabWithinEdit(BOOL backward)
{
    CPropertyEditCtrl2* editor = GetEditCtrl();
    CSize feet;
    CSize inches;
    if (!IsEditorOpen() || !FindFeetAndInches(editor->GetWindowText(), feet, inches))
        return FALSE;
    int start = 0;
    int end = 0;
    editor->GetSel(start, end);
    const CSize from = backward ? inches : feet;
    // The selection must lie wholly within the number being left, a caret right behind its last
    // digit included. In "5 ft 6 in", Tab from within 0 to 1 selects 5 to 6; anywhere else the
    // selection is left alone.
    if (start < from.cx || end > from.cy)
        return FALSE;
    const CSize to = backward ? feet : inches;
    editor->SetSel(to.cx, to.cy);
    return TRUE;
}

BOOL CQuantityPropertyItem2::BeginEditFromTab(BOOL backward)
{
    CSize feet;
    CSize inches;
    // BeginEdit comes last, so a forward Tab or a text without inches opens no editor.
    if (!backward || !FindFeetAndInches(GetEditText(), feet, inches) || !BeginEdit())
        return FALSE;
    GetEditCtrl()->SetSel(inches.cx, inches.cy);
    return TRUE;
}

CString CQuantityPropertyItem2::GetValueString() const
{
    CString text;
    // Written in internal units, so the text means the same after a change of unit; 1.23456
    // becomes "1.2346".
    text.Format("%0.4lf", GetValue());
    return text;
}

void CQuantityPropertyItem2::SetValueString(const CString& text)
{
    SetValue(ParseDoubleInCLocale(text, nullptr));
}

double CQuantityPropertyItem2::Parse(const CString& text) const
{
    return Quantity().ParseValue(text, nullptr);
}

CString CQuantityPropertyItem2::Format(double value) const
{
    CString text;
    return Quantity().FormatDefault(text, value);
}

const CQuantity& CQuantityPropertyItem2::Quantity() const
{
    // The fallback lets Parse and Format work without a null test of their own.
    return HasQuantity() ? *m_quantity : GetDummyQuantity();
}

bool CQuantityPropertyItem2::HasQuantity() const
{
    return m_quantity != nullptr && m_quantity != &GetDummyQuantity();
}

int CQuantityPropertyItem2::CheckEditorText() const
{
    const CPropertyEditCtrl2* editor = GetEditCtrl();
    // The control can exist while hidden; its text is then not judged.
    if (editor == nullptr || !editor->IsWindowVisible())
        return QUANTITY_PARSED;
    int status = QUANTITY_PARSED;
    Quantity().ParseValue(editor->GetWindowText(), &status);
    return status;
}
