#include "loadcombos/legacy/LegacyLoadCombinations.h"

using Persisted = CPersistedLoadCombination;

IMPLEMENT_SERIAL(CAashtoEnabledLoadCombination, CObject, 0)
IMPLEMENT_SERIAL(CAashtoEnabledLoadCombinationSet, CObject, 0)
IMPLEMENT_SERIAL(CAashtoEnabledLoadCombinationSetMgr, CObject, 0)

namespace NSOldLoadCombinations {

IMPLEMENT_SERIAL(CLoadCombination, CObject, 0)
IMPLEMENT_SERIAL(CLoadCombinationSet, CObject, 0)
IMPLEMENT_SERIAL(CLoadCombinationSetMgr, CObject, 0)

} // namespace NSOldLoadCombinations

namespace {

// The version from which each stored position is present.
constexpr std::array<int, CLegacyLoadCombination::kFactorCount> kOldSinceVersions{1, 1, 1, 1, 1, 1, 1, 1, 1,
                                                                                  2, 2, 2, 3, 3};
constexpr std::array<int, CLegacyLoadCombination::kFactorCount> kAashtoSinceVersions{1, 1, 1, 1, 1, 1, 1,
                                                                                     1, 1, 1, 1, 2, 2, 2};

// The stored position each factor of the current combination takes, in its field order: Dead,
// Fluid, Live, Wind, Seismic, Snow, Rain, Roof Live, Self-Strain, Live (Public Assembly), Snow
// (Non-shedding), Flood, Other, Earth, Earth (Vertical), Earth (Horizontal), Earth (Surcharge).
// The oldest family's one Earth factor stands for all four.
constexpr std::array<int, Persisted::kFactorCount> kOldFieldPositions{1, 4, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14,
                                                              3, 3, 3, 3};
// The AASHTO-enabled family has no Flood and no Other; its Earth (Vertical) is also the Earth.
constexpr std::array<int, Persisted::kFactorCount> kAashtoFieldPositions{1, 6, 2, 7, 8, 9, 10, 11, 12, 13, 14, 0, 0,
                                                                 3, 3, 4, 5};

} // namespace

void ReadLegacyRecord(CDescribedObject& object, CArchive& ar)
{
    assert(ar.IsLoading() && "nothing writes the older formats");
    object.SerializeRecord(ar);
}

void CLegacyLoadCombination::Serialize(CArchive& ar)
{
    ReadLegacyRecord(*this, ar);
}

double CLegacyLoadCombination::GetConvertedFactor(CPersistedLoadCombination::EField field) const
{
    assert(field >= Persisted::FIELD_DEAD && field <= Persisted::FIELD_EARTH_SURCHARGE && "a factor's field");
    const int position = GetFieldPositions()[static_cast<std::size_t>(field - Persisted::FIELD_DEAD)];
    return position > 0 ? m_Factors[static_cast<std::size_t>(position - 1)] : 0.0;
}

CModelDescription CLegacyLoadCombination::Describe(const std::array<int, kFactorCount>& sinceVersions)
{
    using L = CLegacyLoadCombination;
    CDescriptionBuilder<L> builder;
    builder.Text<&L::m_Name>("Name");
    for (std::size_t i = 0; i < sinceVersions.size(); ++i)
        builder.DoubleAt<&L::m_Factors>(i, "Factor").Since(sinceVersions[i]);
    return builder.Build();
}

const CModelDescription& NSOldLoadCombinations::CLoadCombination::GetDescription() const
{
    static const CModelDescription description = Describe(kOldSinceVersions);
    return description;
}

const CLegacyLoadCombination::CFieldPositions& NSOldLoadCombinations::CLoadCombination::GetFieldPositions() const
{
    return kOldFieldPositions;
}

const CModelDescription& CAashtoEnabledLoadCombination::GetDescription() const
{
    static const CModelDescription description = Describe(kAashtoSinceVersions);
    return description;
}

const CLegacyLoadCombination::CFieldPositions& CAashtoEnabledLoadCombination::GetFieldPositions() const
{
    return kAashtoFieldPositions;
}
