#pragma once
// CCalcGroup: a titled group of calculation lines, which it owns.

#include "reports/items/CalcEquation.h"

#include <memory>
#include <vector>

class CCalcGroup {
public:
    virtual ~CCalcGroup() = default;

    void SetTitle(const CString& title) { m_title = title; }
    const CString& GetTitle() const { return m_title; }
    // NULL is ignored.
    void AddEquation(std::unique_ptr<CCalcEquation> equation, bool atFront);
    // NULL outside the lines.
    CCalcEquation* GetEquation(int index) const;
    int GetEquationCount() const { return static_cast<int>(m_equations.size()); }
    // The last first.
    void RemoveAllEquations();

private:
    CString m_title;
    std::vector<std::unique_ptr<CCalcEquation>> m_equations;
};
