#include "loadcombos/legacy/LegacyLoadCombinations.h"
#include "loadcombos/PersistedLoadCombinationSet.h"

#include <memory>

namespace {

template <class LegacyCombination>
void ReadCombination(CArchive& ar, CPersistedLoadCombination& target)
{
    LegacyCombination legacy;
    legacy.Serialize(ar);
    target.ConvertFrom(legacy);
}

// The legacy set is read whole before the target changes.
template <class LegacySet>
void ReadSet(CArchive& ar, CPersistedLoadCombinationSet& target)
{
    LegacySet legacy;
    legacy.Serialize(ar);
    target.SetName(legacy.m_Name);
    target.RemoveAllCombinations();
    for (const auto& legacyCombination : legacy.m_Combinations.Elements()) {
        auto combination = std::make_unique<CPersistedLoadCombination>();
        combination->ConvertFrom(*legacyCombination);
        target.GetCombinations().Add(combination.release());
    }
    target.TakeAashtoFormWhereNeeded();
}

} // namespace

void CPersistedLoadCombination::ConvertFrom(const CLegacyLoadCombination& legacy)
{
    for (int field = FIELD_DEAD; field <= FIELD_EARTH_SURCHARGE; ++field)
        SetStoredFactor(static_cast<EField>(field), legacy.GetConvertedFactor(static_cast<EField>(field)));
    // The older program applied the three earth components apart: where they differ, only the
    // AASHTO form keeps the results of an old project.
    SetForm(EarthComponentsDiffer() ? LCF_AASHTO : LCF_NORMAL);
    SetName(legacy.m_Name);
}

void CPersistedLoadCombination::LoadFromOldArchive(CArchive& ar)
{
    ReadCombination<NSOldLoadCombinations::CLoadCombination>(ar, *this);
}

void CPersistedLoadCombination::LoadFromAashtoEnabledArchive(CArchive& ar)
{
    ReadCombination<CAashtoEnabledLoadCombination>(ar, *this);
}

void CPersistedLoadCombinationSet::LoadFromOldArchive(CArchive& ar)
{
    ReadSet<NSOldLoadCombinations::CLoadCombinationSet>(ar, *this);
}

void CPersistedLoadCombinationSet::LoadFromAashtoEnabledArchive(CArchive& ar)
{
    ReadSet<CAashtoEnabledLoadCombinationSet>(ar, *this);
}
