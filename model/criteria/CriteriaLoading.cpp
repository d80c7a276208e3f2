// Reading the criteria: the older record layouts, the chosen sets found again in the
// application's managers, and the building codes of older numberings.

#include "model/criteria/Criteria.h"

#include "framework/model/FieldFaces.h"
#include "loadcombos/PersistedLoadCombinationManager.h"
#include "model/criteria/ApplicationSetManagers.h"

#include <array>
#include <cassert>
#include <memory>

namespace {

// The last version that the current layout does not read.
constexpr int kLastOldVersion = 4;
constexpr int kVersionWithAashtoEnabledSets = 3;
// Versions before 5 numbered the CSA editions 4 and 5, before IBC 2015 and IBC 2018 came.
constexpr int kFirstVersionWithIbc2015 = 5;

BYTE ReadBool16(CArchive& ar)
{
    WORD value = 0;
    ar >> value;
    return value != 0 ? TRUE : FALSE;
}

int ReadEnum16(CArchive& ar)
{
    WORD value = 0;
    ar >> value;
    return static_cast<SHORT>(value);
}

int ReadInt32(CArchive& ar)
{
    LONG value = 0;
    ar >> value;
    return value;
}

} // namespace

// As in the current layout, a number that is not finite damages the record.
void CCriteria::ReadNumber(CArchive& ar, double& number)
{
    for (const CModelField& field : GetDescription().Fields()) {
        if (field.Locate(FieldOwner()) == &number) {
            LoadDoubleField(ar, field, FieldOwner());
            return;
        }
    }
    assert(false && "a described number");
}

// Versions 1 to 3 held two sets and a single stability combination of the older
// load-combination formats; version 3 those that know the AASHTO earth components.
void CCriteria::LoadOldestSets(CArchive& ar, int version)
{
    auto combination = std::make_unique<CPersistedLoadCombination>();
    if (version == kVersionWithAashtoEnabledSets) {
        m_ConcreteLoadCombinations.LoadFromAashtoEnabledArchive(ar);
        m_MasonryLoadCombinations.LoadFromAashtoEnabledArchive(ar);
        combination->LoadFromAashtoEnabledArchive(ar);
    } else {
        m_ConcreteLoadCombinations.LoadFromOldArchive(ar);
        m_MasonryLoadCombinations.LoadFromOldArchive(ar);
        combination->LoadFromOldArchive(ar);
    }
    // Only the AASHTO form applies earth components that differ.
    const bool aashto = combination->IsAashto();
    m_StabilityLoadCombinations.GetCombinations().Add(combination.release());
    if (aashto)
        m_StabilityLoadCombinations.SetForm(LCF_AASHTO);
}

BOOL CCriteria::LoadOldVersion(CArchive& ar, int version)
{
    if (version > kLastOldVersion)
        return FALSE;
    if (version == kLastOldVersion) {
        m_ConcreteLoadCombinations.Serialize(ar);
        m_MasonryLoadCombinations.Serialize(ar);
        m_StabilityLoadCombinations.Serialize(ar);
    } else {
        LoadOldestSets(ar, version);
    }

    m_BuildingCode = ReadEnum16(ar);
    m_UseAsdForMasonry = ReadBool16(ar);
    m_ConcreteLoadCombSet = ReadInt32(ar);
    m_MasonryLoadCombSet = ReadInt32(ar);
    m_StabilityLoadCombSet = version == 4 ? ReadInt32(ar) : 0;
    for (BYTE* flag : {&m_RestrainedAgainstSliding, &m_NeglectBearingAtHeel, &m_UseVertCompForOT,
                       &m_UseVertCompForSliding, &m_UseVertCompForBearing, &m_UseSurchargeForSlidingAndOT,
                       &m_UseSurchargeForBearing, &m_NeglectSoilOverToe, &m_NeglectBackfillWtForCoulomb,
                       &m_FactorSoilWeightAsDead, &m_UsePassiveForceForOT, &m_AssumePressureToTop})
        *flag = ReadBool16(ar);
    if (version >= 2) {
        m_ExtendBackfillPressureToKeyBottom = ReadBool16(ar);
        m_UseUsaceSlidingMethod = ReadBool16(ar);
    }
    if (version >= 4)
        m_UseToePassiveForBearing = ReadBool16(ar);
    for (double* number : {&m_RequiredFSOverturning, &m_RequiredFSSliding})
        ReadNumber(ar, *number);
    if (version >= 2) {
        m_HasSeismicSafetyFactors = ReadBool16(ar);
        for (double* number : {&m_SeismicFSOverturning, &m_SeismicFSSliding})
            ReadNumber(ar, *number);
    }
    ReadNumber(ar, m_AllowableBearingPressure);
    m_BearingResultantLocation = ReadEnum16(ar);
    for (double* number : {&m_WallFrictionAngle, &m_FrictionCoefficient})
        ReadNumber(ar, *number);
    if (version >= 3)
        ReadNumber(ar, m_SoilReactionModulus);
    if (version == 3)
        m_UseToePassiveForBearing = ReadBool16(ar);
    return TRUE;
}

void CCriteria::AfterLoad(int version)
{
    const std::array<std::pair<int*, CPersistedLoadCombinationSet*>, SET_MANAGER_COUNT> copies = {{
        {&m_ConcreteLoadCombSet, &m_ConcreteLoadCombinations},
        {&m_MasonryLoadCombSet, &m_MasonryLoadCombinations},
        {&m_StabilityLoadCombSet, &m_StabilityLoadCombinations},
    }};
    for (int kind = 0; kind < SET_MANAGER_COUNT; ++kind) {
        CPersistedLoadCombinationManager* manager = GetApplicationSetManager(static_cast<ETSetManagerKind>(kind));
        const auto& [position, copy] = copies[static_cast<std::size_t>(kind)];
        if (manager != nullptr)
            *position = manager->FindOrAddSet(*copy, CString());
    }

    // Versions before 7 had no IBC 2021 and numbered the CSA editions 6 and 7. Version 5's 7
    // is the later CSA edition, as version 6's is.
    if (version < kFirstVersionWithIbc2015 && m_BuildingCode > BUILDING_CODE_IBC_2012)
        m_BuildingCode += 2;
    if (version < GetVersion() && m_BuildingCode >= BUILDING_CODE_IBC_2021)
        ++m_BuildingCode;
    UpdateReadOnlyState();
}
