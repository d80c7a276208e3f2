/*
 * Keeps one project's criteria in step with their property page, the file's common criteria and
 * the application's load-combination sets. Page and common criteria both report through Update,
 * which tells them apart by sender. When the position of a set is edited or taken over from the
 * common criteria, the copy of that set is fetched again, so that position and copy agree.
 */
#include "model/criteria/Criteria.h"

#include "framework/core/Hints.h"
#include "loadcombos/PersistedLoadCombinationManager.h"
#include "model/criteria/ApplicationSetManagers.h"
#include "model/criteria/BasicCriteriaDescription.h"
#include "model/criteria/CommonCriteria.h"

#include <array>

IMPLEMENT_SERIAL(CCriteria, CObject, 0)

namespace {

// A property index that stands for the whole object rather than one of its items.
constexpr int kWholeObject = -1;

} // namespace

CCriteria::CCriteria()
{
    CModelPropertyPage& page = *GetPropertyPage();
    ShowApplicationSetLists(page, ITEM_CONCRETE_SETS);
    RefreshLoadCombinationSets();
    // The relay of the read-only rule passes the page's notifications on: the criteria hear
    // their page through it alone, so that an edit is handled once.
    page.Detach(static_cast<CModelInputObject*>(this));
    // Items 1 to 7, the whole basic group below the switch; 6, the Ev option, has no name in EItem
    // but is covered too.
    for (int i = ITEM_BUILDING_CODE; i <= ITEM_SDS; ++i)
        AddDependentItem(page.GetFieldItem(i));
    SetReadOnlyCondition(page, ITEM_USE_COMMON_CRITERIA, [this] { return m_UseCommonCriteria != 0; });
}

CCriteria& CCriteria::operator=(const CCriteria& other)
{
    if (&other == this)
        return *this;
    CopyFieldsFrom(other);
    m_ConcreteLoadCombinations = other.m_ConcreteLoadCombinations;
    m_MasonryLoadCombinations = other.m_MasonryLoadCombinations;
    m_StabilityLoadCombinations = other.m_StabilityLoadCombinations;
    // The assigned switch may differ from the former one, so the page's editing state is worked
    // out again.
    UpdateReadOnlyState();
    return *this;
}

void CCriteria::LoadDefaultsFrom(HKEY root, const CString& key)
{
    CCriteria_::LoadDefaultsFrom(root, key);
    // The copies follow the positions read, and the page the switch read.
    RefreshLoadCombinationSets();
    UpdateReadOnlyState();
}

void CCriteria::OnPropertyChanged(int propertyIndex)
{
    // Unchecking the switch copies nothing: the values last taken over stay as the starting point
    // for the project's own.
    if (propertyIndex == ITEM_USE_COMMON_CRITERIA)
        CopyCommonCriteria();
    else if (propertyIndex >= ITEM_CONCRETE_SETS && propertyIndex <= ITEM_STABILITY_SETS)
        RefreshLoadCombinationSets();
}

void CCriteria::Update(int, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR)
{
    if (m_CommonCriteria != nullptr && sender == static_cast<CSubject*>(m_CommonCriteria)) {
        if (hint != HINT_INPUT_MODIFIED || !m_UseCommonCriteria)
            return;
        CopyCommonCriteria();
        // What was copied is this project's input now: its project recalculates on it.
        HandlePropertyChange(kWholeObject);
        return;
    }
    // The index travels as an unsigned DWORD_PTR; the step through INT_PTR brings a negative one
    // such as -1 back intact.
    if (hint == HINT_PROPERTY_CHANGED)
        HandlePropertyChange(static_cast<int>(static_cast<INT_PTR>(first)));
}

double CCriteria::GetValue(int valueId) const
{
    switch (valueId) {
    case VALUE_SEISMIC_FS_OVERTURNING: return GetSeismicOverturningSafetyFactor();
    case VALUE_SEISMIC_FS_SLIDING: return GetSeismicSlidingSafetyFactor();
    default: return CCriteria_::GetValue(valueId);
    }
}

double CCriteria::GetSeismicOverturningSafetyFactor() const
{
    return m_HasSeismicSafetyFactors ? m_SeismicFSOverturning : m_RequiredFSOverturning;
}

double CCriteria::GetSeismicSlidingSafetyFactor() const
{
    return m_HasSeismicSafetyFactors ? m_SeismicFSSliding : m_RequiredFSSliding;
}

void CCriteria::RefreshLoadCombinationSets()
{
    // The rows stand in the order of ETSetManagerKind, since the loop uses the kind as the index
    // into them.
    const std::array<std::pair<int, CPersistedLoadCombinationSet*>, SET_MANAGER_COUNT> choices = {{
        {m_ConcreteLoadCombSet, &m_ConcreteLoadCombinations},
        {m_MasonryLoadCombSet, &m_MasonryLoadCombinations},
        {m_StabilityLoadCombSet, &m_StabilityLoadCombinations},
    }};
    for (int kind = 0; kind < SET_MANAGER_COUNT; ++kind) {
        const CPersistedLoadCombinationManager* manager = GetApplicationSetManager(static_cast<ETSetManagerKind>(kind));
        const auto& [position, copy] = choices[static_cast<std::size_t>(kind)];
        const CPersistedLoadCombinationSet* set = manager != nullptr ? manager->GetSet(position) : nullptr;
        // Copies from this kind on stay as they were: without a masonry set, concrete is already
        // renewed while masonry and stability keep their old copies.
        if (set == nullptr)
            return;
        *copy = *set;
    }
}

void CCriteria::CopyCommonCriteria()
{
    if (!m_UseCommonCriteria || m_CommonCriteria == nullptr)
        return;
    // The positions have to arrive before the refresh, which looks the sets up by them.
    CopyBasicCriteria(*this, *m_CommonCriteria);
    RefreshLoadCombinationSets();
}

void CCriteria::SetCommonCriteria(CCommonCriteria* common)
{
    if (m_CommonCriteria != nullptr && m_CommonCriteria != common)
        m_CommonCriteria->Detach(static_cast<CEngineeringCriteria*>(this));
    m_CommonCriteria = common;
    // With no common criteria left to follow, the values copied last remain in place.
    if (common == nullptr)
        return;
    common->Attach(static_cast<CEngineeringCriteria*>(this));
    CopyCommonCriteria();
}
