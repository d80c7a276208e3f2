#pragma once
// CEquationDisplayGroup: the equations shown together in one titled box of the results
// window or the report. It does not own the equations; their group must outlive it.

#include "platform/mfc/Array.h"
#include "platform/mfc/String.h"

class CEquation;

class CEquationDisplayGroup {
public:
    virtual ~CEquationDisplayGroup() = default;

    // NULL is ignored.
    void AddEquation(CEquation* equation);
    int GetEquationCount() const { return static_cast<int>(m_equations.GetSize()); }
    // NULL outside the list.
    CEquation* GetEquation(int index) const;

    const CString& GetTitle() const { return m_title; }
    void SetTitle(const CString& title) { m_title = title; }

private:
    CArray<CEquation*, CEquation*> m_equations;
    CString m_title;
};
