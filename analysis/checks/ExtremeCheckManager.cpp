/*
 * Reduces the design checks of a run to one governing check per check id and arranges these under
 * check groups with a one-line descriptor each. Rebuild does all of this: it picks the largest
 * ratio per id in a map, makes a group for each group id that occurs, then moves the checks out of
 * the map into m_governing. Check modes are set afterwards through SetCheckMode, and the
 * combination lists depend on them. The manager owns both the governing checks and the groups.
 */
#include "analysis/checks/ExtremeCheckManager.h"

#include "framework/core/Hints.h"
#include "framework/util/Numbers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <vector>

namespace {

CString DescriptorText(const CExtremeCheck& check)
{
    CString text;
    // DBL_MAX is finite, so this test has to stand apart from the isfinite one. A ratio of 0.85
    // gives "0.850 - " and then the name.
    if (check.ratio == DBL_MAX)
        text.Format("NO CALC - %s", static_cast<const char*>(check.name));
    else if (!std::isfinite(check.ratio))
        text.Format("INF - %s", static_cast<const char*>(check.name));
    else
        text = FormatFixed(check.ratio, 3) + " - " + static_cast<const char*>(check.name);
    return text;
}

// Packs three numbers into 32 bits: the combination in the upper 16, the check id in the next 8
// and the group id in the lowest 8. Combination 3, check 101 and group 100 give 0x00036564. A
// combination of -1 is kept as 0xFFFF, and only the low 8 bits of the two ids are kept.
DWORD DescriptorKey(const CExtremeCheck& check)
{
    return (static_cast<DWORD>(check.combinationIndex & 0xFFFF) << 16) |
           (static_cast<DWORD>(check.checkId & 0xFF) << 8) | static_cast<DWORD>(check.groupId & 0xFF);
}

const char kExtremeCheckHelp[] = "These help strings need help!";

} // namespace

CExtremeCheck::CExtremeCheck()
{
    // Clears the default name that CCheckValues gives every check.
    name.Empty();
    BuildPropertyPage();
}

const CModelDescription& CExtremeCheck::GetDescription() const
{
    using C = CExtremeCheck;
    static const CModelDescription description = CDescriptionBuilder<C>()
        .Text<&C::name>("Name").Help(kExtremeCheckHelp)
        .Bool<&C::passed>("Passed").Help(kExtremeCheckHelp)
        .Double<&C::ratio>("Ratio").MayBeInfinite().Help(kExtremeCheckHelp)
        .Text<&C::capacityDescription>("Capacity Description").Help(kExtremeCheckHelp)
        .Text<&C::requiredDescription>("Required Description").Help(kExtremeCheckHelp)
        .Int<&C::checkId>("ID").Help(kExtremeCheckHelp)
        .Int<&C::groupId>("Group ID").Help(kExtremeCheckHelp)
        .Text<&C::label>("Load Set").Help(kExtremeCheckHelp)
        .Text<&C::extraText>("Combination").Help(kExtremeCheckHelp)
        .Int<&C::combinationIndex>("Load Case Index").Help(kExtremeCheckHelp)
        .Int<&C::checkMode>("Check Mode").NoItem()
        .Build();
    return description;
}

void CExtremeCheck::Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second)
{
    CCheckValues::Update(tag, sender, hint, first, second);
    if (hint == HINT_PROPERTY_CHANGED)
        Notify(HINT_INPUT_MODIFIED, 0, 0);
}

CPropertyProvider2* CExtremeCheckCollection::GetProvider(int index) const
{
    return index >= 0 && index < GetCount() ? GetAt(index)->GetPropertyPage() : nullptr;
}

CPropertyProvider2* CExtremeCheckCollection::AddNew()
{
    // The unique_ptr holds the check until it is in the list, so it is deleted if Add throws;
    // after release the list is responsible for it.
    auto check = std::make_unique<CExtremeCheck>();
    Add(check.get());
    return check.release()->GetPropertyPage();
}

BOOL CExtremeCheckCollection::Remove(CPropertyProvider2* page)
{
    for (int i = 0; i < GetCount(); ++i) {
        if (GetProvider(i) != page)
            continue;
        // Takes ownership before the slot goes, so the check is deleted on leaving the scope, when
        // the list no longer points to it.
        const std::unique_ptr<CExtremeCheck> removed(GetAt(i));
        RemoveAt(i);
        return TRUE;
    }
    return FALSE;
}

void CExtremeCheckCollection::DeleteAll()
{
    while (GetSize() > 0) {
        const std::unique_ptr<CExtremeCheck> removed(GetAt(GetUpperBound()));
        RemoveAt(GetUpperBound());
    }
}

// Works on the borrowed checks without changing them; their values are copied into new governing
// checks.
void CExtremeCheckManager::Rebuild(const CDesignCheckCollection& checks)
{
    // Pointers handed out earlier by GetGoverningCheck, FindGoverningCheck or GetCheckGroup are
    // invalid from here on.
    m_groups.DeleteAll();
    m_governing.DeleteAll();

    // The map sorts by check id, which gives the later loops their ascending order.
    std::map<int, std::unique_ptr<CExtremeCheck>> byId;
    for (INT_PTR i = 0; i < checks.GetSize(); ++i) {
        const CDesignCheck* check = checks[i];
        if (check == nullptr)
            continue;
        std::unique_ptr<CExtremeCheck>& governing = byId[check->checkId];
        if (governing == nullptr) {
            governing = std::make_unique<CExtremeCheck>();
            // Starting below 0 lets a first check with ratio 0 still be copied. The strict
            // comparison below keeps the earlier of equals: with 0.80, 0.95 and 0.95 the second
            // check governs. Infinity is larger than DBL_MAX, so it governs over a check that
            // could not be calculated.
            governing->ratio = -1.0;
        }
        if (check->ratio > governing->ratio)
            governing->CopyValuesFrom(*check);
    }

    std::vector<int> groupIds;
    for (const auto& [id, governing] : byId) {
        if (std::find(groupIds.begin(), groupIds.end(), governing->groupId) == groupIds.end())
            groupIds.push_back(governing->groupId);
    }
    for (int groupId : groupIds) {
        // A group id missing from groupNames gets an empty name, and the lookup also adds that
        // entry to the map.
        auto group = std::make_unique<CCheckGroup>(groupId, groupNames[groupId]);
        // Searches from the end for the place that keeps the groups in ascending id, whatever
        // order the ids were found in.
        INT_PTR at = m_groups.GetSize();
        while (at > 0 && m_groups.GetAt(at - 1)->id > groupId)
            --at;
        CCheckGroup* added = group.get();
        m_groups.InsertAt(at, group.release());

        std::vector<std::unique_ptr<CExtremeCheck>*> members;
        for (auto& [id, governing] : byId) {
            // Checks placed under an earlier group have been released from the map and left a null
            // entry, which must be skipped before groupId is read.
            if (governing != nullptr && governing->groupId == groupId) {
                // An entry that no values were copied to still has the default id 0, so the map's
                // key is written back.
                governing->checkId = id;
                members.push_back(&governing);
            }
        }
        // Descriptors are added with the highest id first: 102, 101, 100 for a group with those
        // three. The insertion search below still leaves m_governing in ascending order, across
        // groups too.
        for (auto member = members.rbegin(); member != members.rend(); ++member) {
            // Kept as a plain pointer because release empties the map's entry before the
            // descriptor is made.
            CExtremeCheck* check = (*member)->get();
            INT_PTR position = m_governing.GetSize();
            while (position > 0 && m_governing.GetAt(position - 1)->checkId > check->checkId)
                --position;
            m_governing.InsertAt(position, (*member)->release());
            added->AddCheckDescriptor(DescriptorText(*check), DescriptorKey(*check), check->passed ? TRUE : FALSE);
        }
    }
    // Sent last, so observers find the checks and the groups complete.
    Notify(HINT_GOVERNING_CHECKS_REBUILT, 0, 0);
}

// Rebuild makes new checks, and CopyValuesFrom doesn't carry the mode over, so modes have to be
// set again after every rebuild.
bool CExtremeCheckManager::SetCheckMode(int checkId, int mode)
{
    for (INT_PTR i = 0; i < m_governing.GetSize(); ++i) {
        if (m_governing.GetAt(i)->checkId == checkId) {
            m_governing.GetAt(i)->checkMode = mode;
            return true;
        }
    }
    return false;
}

void CExtremeCheckManager::GetGoverningStabilityCombinations(CIntArray& combinations) const
{
    GetGoverningCombinations(true, combinations);
}

void CExtremeCheckManager::GetGoverningStrengthCombinations(CIntArray& combinations) const
{
    GetGoverningCombinations(false, combinations);
}

void CExtremeCheckManager::GetGoverningCombinations(bool stability, CIntArray& combinations) const
{
    for (INT_PTR i = 0; i < m_governing.GetSize(); ++i) {
        const CExtremeCheck* check = m_governing.GetAt(i);
        // A check whose mode was never set matches neither kind, so its combination appears in
        // neither list.
        const bool wanted = stability ? check->checkMode == CExtremeCheck::MODE_STABILITY
                                      : check->checkMode == CExtremeCheck::MODE_STRENGTH;
        if (wanted && check->combinationIndex != -1)
            combinations.AddUnique(check->combinationIndex);
    }
}

const CExtremeCheck* CExtremeCheckManager::GetGoverningCheck(int index) const
{
    return index >= 0 && index < GetGoverningCheckCount() ? m_governing.GetAt(index) : nullptr;
}

const CExtremeCheck* CExtremeCheckManager::FindGoverningCheck(int checkId) const
{
    for (INT_PTR i = 0; i < m_governing.GetSize(); ++i) {
        if (m_governing.GetAt(i)->checkId == checkId)
            return m_governing.GetAt(i);
    }
    return nullptr;
}

CCheckGroup* CExtremeCheckManager::GetCheckGroup(int index) const
{
    return index >= 0 && index < GetCheckGroupCount() ? m_groups.GetAt(index) : nullptr;
}

void CExtremeCheckManager::Attach(CObserver* observer)
{
    // A null observer is a request to detach everyone, not an observer to add.
    if (observer == nullptr)
        DetachAll();
    else
        CSubject::Attach(observer);
}
