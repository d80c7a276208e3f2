/*
 * Decides whether an entered number respects its bound and words the refusal if not. Check takes
 * the bound from the reference item when there is one, otherwise from m_limit. Either way
 * FindBreach classifies the value, and the caller turns the breach into text. The custom limit
 * goes round all this and leaves verdict and text to its callable.
 */
#include "framework/properties/PropertyItemValueLimit.h"

#include "framework/properties/PropertyItem2.h"

#include <cassert>
#include <iterator>

void CPropertyItemValueLimit::Assign(const CPropertyItemValueLimit& other)
{
    m_reference = other.m_reference;
    m_isMaximum = other.m_isMaximum;
    m_mayEqual = other.m_mayEqual;
    m_limit = other.m_limit;
}

bool CPropertyItemValueLimit::Check(double value, const CString& label, CString* message) const
{
    const CString refusal = m_reference != nullptr ? CheckReference(value, label) : CheckFixed(value, label);
    if (message != nullptr)
        *message = refusal;
    // The refusal text is also the verdict, so a wording for a breach must never be empty.
    return refusal.IsEmpty();
}

CString CPropertyItemValueLimit::GetLimitText() const
{
    CString text;
    text.Format("%0.3lf", m_limit);
    return text;
}

CPropertyItemValueLimit::EBreach CPropertyItemValueLimit::FindBreach(double value, double limit) const
{
    // The comparison is exact, without a tolerance. With an upper bound of 5 and m_mayEqual zero,
    // 5 gives Equal, 5.1 Above and 4.9 None; with m_mayEqual nonzero, 5 passes all three tests.
    if (value == limit && !m_mayEqual)
        return EBreach::Equal;
    if (m_isMaximum && value > limit)
        return EBreach::Above;
    if (!m_isMaximum && value < limit)
        return EBreach::Below;
    return EBreach::None;
}

CString CPropertyItemValueLimit::CheckFixed(double value, const CString& label) const
{
    struct TWording {
        const char* againstZero;
        const char* againstLimit;
    };
    // Rows stand in the order of EBreach, which indexes them: Equal 0, Above 1, Below 2. None
    // would be 3, past the end, so it returns before the lookup.
    static const TWording kWordings[] = {
        {" cannot be zero.", "%s cannot be equal to %s "},
        {" cannot be greater than zero.", "%s cannot be greater than %s "},
        {" cannot be less than zero.", "%s cannot be less than %s "},
    };
    const EBreach breach = FindBreach(value, m_limit);
    if (breach == EBreach::None)
        return CString();
    assert(static_cast<std::size_t>(breach) < std::size(kWordings) && "a breach has its wording");
    const TWording& wording = kWordings[static_cast<int>(breach)];
    if (m_limit == 0.0)
        return label + wording.againstZero;
    CString refusal;
    refusal.Format(wording.againstLimit, label.GetString(), GetLimitText().GetString());
    return refusal;
}

CString CPropertyItemValueLimit::CheckReference(double value, const CString& label) const
{
    const char* wording = nullptr;
    // The item's number is read at each check, so the bound follows later edits of that item.
    switch (FindBreach(value, m_reference->GetDoubleValue())) {
    case EBreach::None:
        return CString();
    case EBreach::Equal:
        wording = m_isMaximum ? " must be less than " : " must be greater than ";
        break;
    case EBreach::Above:
        wording = " cannot be greater than ";
        break;
    case EBreach::Below:
        wording = " cannot be less than ";
        break;
    }
    return label + wording + m_reference->GetLabel();
}

bool CCustomPropertyItemValueLimit::Check(double value, const CString& label, CString* message) const
{
    CString refusal;
    // The rule fills a local text, so an accepted value leaves the caller's message as it was,
    // whereas the base class empties it. An empty std::function would throw here.
    const bool accepted = m_rule(value, refusal);
    if (!accepted && message != nullptr)
        *message = refusal;
    return accepted;
}
