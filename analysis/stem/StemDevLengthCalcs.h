#pragma once
// CStemDevLengthCalcs: the development lengths of every vertical bar set of the stem, with
// the equations to show.

#include "analysis/stem/BarSetDevLengthCalcs.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"

#include <array>
#include <mutex>
#include <optional>
#include <vector>

class CBarSetDevelopmentInfo;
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

    // Development lengths others worked out for a record and code, kept until the next
    // Calculate: the capacity of every strength result asks for the same ones, on any thread.
    // Empty when none is kept.
    std::optional<double> FindRememberedLength(const CBarSetDevelopmentInfo& record, int code) const;
    void RememberLength(const CBarSetDevelopmentInfo& record, int code, double length) const;

private:
    using TLengthKey = std::array<double, 16>;
    struct TRememberedLength {
        TLengthKey key;
        double length;
    };

    static TLengthKey LengthKey(const CBarSetDevelopmentInfo& record, int code);
    void BuildDisplay();

    CBarSetDevLengthCalcsCollection m_barSets;
    CDisplayGroupedEquationCollection m_display;
    mutable std::mutex m_rememberedLock;
    mutable std::vector<TRememberedLength> m_rememberedLengths;
};
