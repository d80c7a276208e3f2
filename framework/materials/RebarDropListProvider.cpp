/*
 * Builds a drop list of bar sizes by joining three runs of catalogue indexes in an order picked by
 * the bar system. List positions therefore change with the system, while the item data, the
 * catalogue index, keeps its meaning.
 */
#include "framework/materials/RebarDropListProvider.h"

#include <iterator>

namespace {

struct TSizeRun {
    ETRebarSize first;
    ETRebarSize last;
};

// Both ends are included, and the numbers must follow the record order of the size catalogue.
constexpr TSizeRun kInchPound = {0, 10};
constexpr TSizeRun kCanadianMetric = {11, 18};
constexpr TSizeRun kMillimetre = {19, 34};

// The order of the runs, by bar system.
constexpr TSizeRun kRuns[][3] = {
    {kInchPound, kCanadianMetric, kMillimetre},
    {kCanadianMetric, kMillimetre, kInchPound},
    {kMillimetre, kCanadianMetric, kInchPound},
};

} // namespace

CRebarDropListProvider::CRebarDropListProvider()
{
    SetBarSystem(BAR_SYSTEM_INCH_POUND);
}

void CRebarDropListProvider::SetBarSystem(int system)
{
    m_barSystem = system;
    // Cleared before the range check, so an unknown system leaves no old entries behind.
    m_sizes.RemoveAll();
    if (system < 0 || system >= static_cast<int>(std::size(kRuns)))
        return;
    // For system 1, entry 0 is size 11 (M10) and entry 8 is size 19 (6mm).
    for (const TSizeRun& run : kRuns[system]) {
        for (ETRebarSize size = run.first; size <= run.last; ++size)
            m_sizes.Add(size);
    }
}

CString& CRebarDropListProvider::GetString(CString& out, int index) const
{
    out = index >= 0 && index < GetCount() ? GetRebarSize(m_sizes[index]).GetName() : "";
    return out;
}

int CRebarDropListProvider::GetItemData(int index) const
{
    // The 0 for a bad index is also the item data of "#3", so callers must check the index to tell
    // them apart.
    return index >= 0 && index < GetCount() ? m_sizes[index] : 0;
}

CRebarDropListProvider& GetRebarDropListProvider()
{
    // Built on the first call and shared: a SetBarSystem through this reference changes the list
    // for every user of it.
    static CRebarDropListProvider provider;
    return provider;
}
