#include "loadcombos/AppliedLoadCombinationCollection.h"
#include "loadcombos/PersistedLoadCombination.h"

#include <memory>

namespace {

// Splits each seismic combination into a pair, the negative vertical seismic one first.
void SplitForVerticalSeismic(CAppliedLoadCombinationCollection& applied, double sds)
{
    for (INT_PTR i = applied.GetUpperBound(); i >= 0; --i) {
        CAppliedLoadCombination* positive = applied.GetAt(i);
        if (!positive->HasSeismicSource())
            continue;
        auto negative = std::make_unique<CAppliedLoadCombination>(*positive);
        negative->SetVerticalSeismicOn(true);
        negative->SetVerticalSeismicPositive(false);
        negative->SetSds(sds);
        positive->SetVerticalSeismicOn(true);
        positive->SetVerticalSeismicPositive(true);
        positive->SetSds(sds);
        applied.InsertAt(i, negative.release());
    }
}

} // namespace

void CPersistedLoadCombination::ExpandToAppliedCombinations(CAppliedLoadCombinationCollection& applied,
                                                            bool verticalSeismic, double sds) const
{
    auto first = std::make_unique<CAppliedLoadCombination>();
    first->SetForm(m_Form);
    applied.Add(std::move(first));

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
            CAppliedLoadCombination::SetFactorOnAll(applied, source, factor);
            continue;
        }
        // Each directional case gets a copy of every combination made so far; those stay
        // without a factor of this source.
        const INT_PTR made = applied.GetSize();
        for (int e = 0; e < count; ++e) {
            for (INT_PTR i = 0; i < made; ++i) {
                auto copy = std::make_unique<CAppliedLoadCombination>(*applied.GetAt(i));
                copy->SetFactor(source + e, factor);
                applied.Add(std::move(copy));
            }
        }
    }
    // Seismic is the last source a stored combination carries, so every seismic combination
    // exists by now and is split once.
    if (verticalSeismic)
        SplitForVerticalSeismic(applied, sds);
}
