#include "loadcombos/AppliedLoadCombinationCollection.h"
#include "loadcombos/PersistedLoadCombination.h"

#include <memory>

namespace {

// Splits each seismic combination from first on into a pair, the negative vertical seismic
// one first; the pairs take the places of the combinations, in order.
void SplitForVerticalSeismic(std::vector<TAppliedLoadFactors>& applied, std::size_t first, double sds)
{
    std::size_t seismic = 0;
    for (std::size_t i = first; i < applied.size(); ++i)
        seismic += applied[i].HasSeismicSource() ? 1 : 0;
    std::size_t to = applied.size() + seismic;
    applied.resize(to);
    // From the back, each to its final place: nothing is overwritten before it is moved.
    for (std::size_t from = to - seismic; from-- > first;) {
        TAppliedLoadFactors combination = applied[from];
        if (combination.HasSeismicSource()) {
            combination.verticalSeismicOn = TRUE;
            combination.sds = sds;
            combination.verticalSeismicPositive = TRUE;
            applied[--to] = combination;
            combination.verticalSeismicPositive = FALSE;
        }
        applied[--to] = combination;
    }
}

} // namespace

void CPersistedLoadCombination::ExpandToAppliedFactors(std::vector<TAppliedLoadFactors>& applied,
                                                       bool verticalSeismic, double sds) const
{
    const std::size_t first = applied.size();
    applied.emplace_back().form = m_Form;

    for (int present = 0; present < LS_COUNT; ++present) {
        if (!HasSource(present))
            continue;
        const auto source = static_cast<ETLoadSource>(present);
        const double factor = GetFactor(source);
        // The source and its directional cases, as ExpandLoadSource lists them.
        const int count = GetExpansionCount(source);
        if (count == 0)
            return;
        if (count == 1) {
            for (std::size_t i = first; i < applied.size(); ++i)
                applied[i].factors[static_cast<std::size_t>(source)] = factor;
            continue;
        }
        // Each directional case gets a copy of every combination made so far; those stay
        // without a factor of this source.
        const std::size_t made = applied.size() - first;
        applied.reserve(applied.size() + made * static_cast<std::size_t>(count));
        for (int e = 0; e < count; ++e) {
            for (std::size_t i = 0; i < made; ++i) {
                TAppliedLoadFactors& copy = applied.emplace_back(applied[first + i]);
                copy.factors[static_cast<std::size_t>(source + e)] = factor;
            }
        }
    }
    // Seismic is the last source a stored combination carries, so every seismic combination
    // exists by now and is split once.
    if (verticalSeismic)
        SplitForVerticalSeismic(applied, first, sds);
}

void CPersistedLoadCombination::ExpandToAppliedCombinations(CAppliedLoadCombinationCollection& applied,
                                                            bool verticalSeismic, double sds) const
{
    std::vector<TAppliedLoadFactors> expanded;
    ExpandToAppliedFactors(expanded, verticalSeismic, sds);
    for (const TAppliedLoadFactors& fields : expanded)
        applied.Add(std::make_unique<CAppliedLoadCombination>(fields));
}
