#pragma once
// CStemDevLengthCalcs: the development lengths of every vertical bar set of the stem, with
// the equations to show.

#include "analysis/stem/BarSetDevLengthCalcs.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"

class CCriteria;
class CRetWall;

class CStemDevLengthCalcs {
public:
    CStemDevLengthCalcs();

    void Calculate(const CRetWall& wall, const CCriteria& criteria);

    int GetCount() const { return m_barSets.GetCount(); }
    // NULL out of range.
    CBarSetDevLengthCalcs* GetAt(int index) const;
    // The calculation of the member bar set with that index; NULL when there is none.
    const CBarSetDevLengthCalcs* FindBarSet(int barSetIndex) const;
    // The bar set calculations as the grid shows them.
    CBarSetDevLengthCalcsCollection& GetBarSetCalcs() { return m_barSets; }
    // Lists the groups of the bar sets' managers, which own them.
    const CDisplayGroupedEquationCollection& GetDisplayCollection() const { return m_display; }

private:
    void BuildDisplay();

    CBarSetDevLengthCalcsCollection m_barSets;
    CDisplayGroupedEquationCollection m_display;
};
