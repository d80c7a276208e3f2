/*
 * Turns a capacity and a required value into a finished check: a ratio, two display texts and a
 * pass flag, kept in a group that its manager owns. CDesignCheckManager::AddCheck does the
 * arithmetic and the formatting, then CreateCheck on the group stores the result. Lookups walk the
 * groups and their checks in the order they were added. Lists filled by AppendChecksTo hold
 * borrowed pointers, so they must not be used after the groups are deleted.
 */
#include "analysis/checks/DesignCheck.h"

#include "analysis/checks/CheckIds.h"
#include "framework/units/QuantityManager.h"
#include "framework/util/Numbers.h"

#include <cfloat>
#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// DBL_MAX is a finite number, so it needs its own test beside isfinite; a NaN also counts as
// infinite here.
bool IsShownInfinite(double value)
{
    return !std::isfinite(value) || value == DBL_MAX;
}

const char kCheckHelp[] = "[Help Content]";

} // namespace

IMPLEMENT_SERIAL(CDesignCheck, CObject, 0)
IMPLEMENT_SERIAL(CDesignCheckGroup, CObject, 0)

CDesignCheck::CDesignCheck()
{
    BuildPropertyPage();
}

const CModelDescription& CDesignCheck::GetDescription() const
{
    using C = CDesignCheck;
    constexpr auto none = ETArchiveForm::None;
    // Built once, on the first call, and shared by every check, since it names members and not one
    // object's values. The entries without NoItem stand in the order of EItem, so the two must be
    // changed together.
    static const CModelDescription description = CDescriptionBuilder<C>()
        .Text<&C::name>("Name").Help(kCheckHelp)
        .Bool<&C::passed>("Passed").Help(kCheckHelp)
        .Double<&C::ratio>("Ratio").MayBeInfinite().Help(kCheckHelp)
        .Text<&C::capacityDescription>("Capacity Description").Help(kCheckHelp)
        .Text<&C::requiredDescription>("Required Description").Help(kCheckHelp)
        .Int<&C::checkId>("I D", &GetDropListProvider<CCheckIdDropListProvider>()).Help(kCheckHelp)
        .Int<&C::groupId>("Group ID").NoItem().Archive(none).NoRegistry()
        .Text<&C::label>("Label").NoItem().Archive(none).NoRegistry()
        .Text<&C::extraText>("Extra Text").NoItem().Archive(none).NoRegistry()
        .Int<&C::combinationIndex>("Combination Index").NoItem().Archive(none).NoRegistry()
        .Build();
    return description;
}

CPropertyProvider2* CDesignCheckCollection::GetProvider(int index) const
{
    return index >= 0 && index < GetCount() ? GetAt(index)->GetPropertyPage() : nullptr;
}

CPropertyProvider2* CDesignCheckCollection::AddNew()
{
    // m_made owns the new check, while the list itself holds only a plain pointer to it, as it
    // does for checks borrowed from groups.
    CDesignCheck* check = m_made.GetAt(m_made.Add(std::make_unique<CDesignCheck>()));
    Add(check);
    return check->GetPropertyPage();
}

CDesignCheckGroup::CDesignCheckGroup() : CModelResultObject(0)
{
    BuildPropertyPage();
}

const CModelDescription& CDesignCheckGroup::GetDescription() const
{
    using C = CDesignCheckGroup;
    static const CModelDescription description = CDescriptionBuilder<C>().Object<&C::m_checks>().Build();
    return description;
}

// Fills a default check and hands it to the group. The group id is stored as passed, not read from
// this group, so the caller has to supply the matching one. The returned pointer stays valid only
// while the group keeps the check.
CDesignCheck* CDesignCheckGroup::CreateCheck(int checkId, CString name, bool passed, double ratio,
                                             CString capacityDescription, CString requiredDescription,
                                             int combinationIndex, int groupId, const CString& label,
                                             const CString& extraText)
{
    auto check = std::make_unique<CDesignCheck>();
    check->checkId = checkId;
    check->name = std::move(name);
    check->passed = passed;
    check->ratio = ratio;
    check->capacityDescription = std::move(capacityDescription);
    check->requiredDescription = std::move(requiredDescription);
    check->combinationIndex = combinationIndex;
    check->groupId = groupId;
    check->label = label;
    check->extraText = extraText;
    // Taken before the move, which leaves the unique_ptr empty.
    CDesignCheck* created = check.get();
    AddCheck(std::move(check));
    return created;
}

CDesignCheck* CDesignCheckGroup::GetCheck(int index) const
{
    return index >= 0 && index < GetCheckCount() ? m_checks.GetAt(index) : nullptr;
}

void CDesignCheckManager::AddCheck(CDesignCheckGroup* group, int checkId, CString name, double capacity,
                                   double required, int display, int combinationIndex, const CString& label,
                                   bool swap, const CString& extraText)
{
    // A NaN capacity compares false here and goes on to the next test, so it ends as a failed
    // check instead of being dropped.
    if (capacity < 0.0)
        return;
    // An impossible input leaves a NaN: not calculable, never a pass.
    if (std::isnan(capacity) || std::isnan(required))
        required = DBL_MAX;
    // A required value of -5 becomes 0 and so gives ratio 0; DBL_MAX passes through unchanged.
    required = std::max(0.0, required);

    // The DBL_MAX case comes first, so a value that can't be calculated keeps that ratio even at
    // zero capacity. With zero capacity, a required value of 0 gives ratio 0 and passes, while 5
    // gives infinity and fails. Otherwise 30 required over 40 gives 0.75.
    double ratio = 0.0;
    if (required == DBL_MAX)
        ratio = DBL_MAX;
    else if (capacity == 0.0)
        ratio = required == 0.0 ? 0.0 : std::numeric_limits<double>::infinity();
    else
        ratio = required / capacity;

    CString capacityText;
    CString requiredText;
    if (display >= 0) {
        // Without a quantity manager, or with an id it doesn't know, the method returns before
        // anything reaches the group, so the check is left out altogether.
        const CQuantity* quantity =
            quantityManager != nullptr ? quantityManager->GetQuantity(static_cast<UINT>(display)) : nullptr;
        if (quantity == nullptr)
            return;
        auto format = [quantity](CString& text, double value) {
            if (IsShownInfinite(value))
                text = "Infinite";
            else
                quantity->Format(text, value, TRUE, 2);
        };
        format(capacityText, capacity);
        format(requiredText, required);
    } else {
        // A display of -3 gives three decimals. Zero decimals can't be asked for this way, because
        // 0 is already a quantity id.
        const int decimals = -display;
        auto format = [decimals](CString& text, double value) {
            if (IsShownInfinite(value))
                text = "Infinite";
            else
                text = FormatFixed(value, decimals);
        };
        format(capacityText, capacity);
        format(requiredText, required);
    }
    if (required == DBL_MAX)
        requiredText = "Can't calc";
    // Only the texts change places; the ratio is already formed. As "Can't calc" is written before
    // this, it moves to the capacity text of a swapped check.
    if (swap)
        std::swap(capacityText, requiredText);
    // A ratio of exactly 1.0 passes; infinity, DBL_MAX and NaN all fail this comparison.
    const bool passed = std::fabs(ratio) <= 1.0;
    group->CreateCheck(checkId, std::move(name), passed, ratio, std::move(capacityText), std::move(requiredText),
                       combinationIndex, group->groupId, label, extraText);
}

CDesignCheckGroup* CDesignCheckManager::AddGroup(std::unique_ptr<CDesignCheckGroup> group)
{
    CDesignCheckGroup* added = group.get();
    m_groups.Add(std::move(group));
    return added;
}

// With several checks of one id, such as one per combination, only the first added is found, not
// the one with the largest ratio.
CDesignCheck* CDesignCheckManager::FindCheck(int checkId) const
{
    for (INT_PTR g = 0; g < m_groups.GetSize(); ++g) {
        const CDesignCheckGroup* group = m_groups.GetAt(g);
        for (int i = 0; i < group->GetCheckCount(); ++i) {
            if (group->GetCheck(i)->checkId == checkId)
                return group->GetCheck(i);
        }
    }
    return nullptr;
}

bool CDesignCheckManager::IsCheckPassed(int checkId) const
{
    const CDesignCheck* check = FindCheck(checkId);
    return check != nullptr && check->passed;
}

double CDesignCheckManager::GetCheckRatio(int checkId) const
{
    const CDesignCheck* check = FindCheck(checkId);
    // AddCheck never forms a ratio below 0, so -1 can't be confused with the ratio of a check it
    // added.
    return check != nullptr ? check->ratio : -1.0;
}

void CDesignCheckManager::AppendChecksTo(CDesignCheckCollection& checks) const
{
    // Adds to what the list already holds, so the checks of several managers can be gathered in
    // one list by calling this on each.
    for (INT_PTR g = 0; g < m_groups.GetSize(); ++g) {
        const CDesignCheckGroup* group = m_groups.GetAt(g);
        for (int i = 0; i < group->GetCheckCount(); ++i)
            checks.Add(group->GetCheck(i));
    }
}

void CDesignCheckManager::GetVerifiableValues(CArray<TVerifiableValue, const TVerifiableValue&>& values) const
{
    CDesignCheckCollection checks;
    AppendChecksTo(checks);
    for (INT_PTR i = 0; i < checks.GetSize(); ++i) {
        const CDesignCheck* check = checks[i];
        TVerifiableValue value;
        // Key and label are both the check's name, so checks of the same name give entries with
        // equal keys.
        value.key = check->name;
        value.label = check->name;
        value.value = check->ratio;
        // The casts pass plain character pointers, which %s expects from a variable argument list.
        // A ratio of 0.85 is written as 0.850000.
        value.text.Format("%lf   (Required = %s, Capacity = %s)", check->ratio,
                          static_cast<const char*>(check->requiredDescription),
                          static_cast<const char*>(check->capacityDescription));
        values.Add(value);
    }
}
