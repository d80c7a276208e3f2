#pragma once
// CStemDevLengthCalcs: the development lengths of every vertical bar set of the stem, with
// the equations to show.

#include "analysis/stem/BarSetDevLengthCalcs.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"

#include <memory>
#include <vector>

class CCriteria;
class CRetWall;

class CStemDevLengthCalcs {
public:
    CStemDevLengthCalcs();

    void Calculate(const CRetWall& wall, const CCriteria& criteria);

    int GetCount() const { return static_cast<int>(m_barSets.size()); }
    // NULL out of range.
    CBarSetDevLengthCalcs* GetAt(int index) const;
    // The calculation of the member bar set with that index; NULL when there is none.
    const CBarSetDevLengthCalcs* FindBarSet(int barSetIndex) const;
    // Lists the groups of the bar sets' managers, which own them.
    const CDisplayGroupedEquationCollection& GetDisplayCollection() const { return m_display; }

private:
    void BuildDisplay();

    std::vector<std::unique_ptr<CBarSetDevLengthCalcs>> m_barSets;
    CDisplayGroupedEquationCollection m_display;
};
