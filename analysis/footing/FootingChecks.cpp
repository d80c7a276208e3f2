/*
 * Builds the toe's or the heel's design checks for one strength combination from a single table.
 * Each row names a capacity, a demand and the condition under which the check applies; Fill reads
 * both values and passes them to AddCheck, which forms the ratio and texts. The values pointer has
 * to be set before Fill for the checks to be calculated.
 */
#include "analysis/footing/FootingChecks.h"

#include "analysis/checks/CheckIds.h"
#include "equations/common/ConcreteVariables.h"
#include "framework/equations/SimpleVariableValueCollection.h"
#include "model/project/TzqConditions.h"

#include <cfloat>
#include <memory>

namespace {

using TCondition = bool (CTzqConditions::*)() const;

// Ids from the toe's block; the heel's are 100 higher. A NULL condition always holds.
struct TFootingCheckRow {
    int toeCheckId;
    int capacityVariable;
    int demandVariable;
    TCondition toeCondition;
    TCondition heelCondition;
};

using TC = CTzqConditions;

// For limits, the role depends on the direction: provided steel is the capacity and the minimum
// the demand, but for spacing the permitted maximum is the capacity and the actual spacing the
// demand. The rows' order is the order of the checks in the group.
constexpr TFootingCheckRow kFootingCheckRows[] = {
    {CHECK_TOE_SHEAR, VAR_PHI_VN_PER_LENGTH, VAR_VU_PER_LENGTH, nullptr, nullptr},
    {CHECK_TOE_MOMENT, VAR_PHI_MN_PER_LENGTH, VAR_MU_PER_LENGTH, nullptr, nullptr},
    {CHECK_TOE_MIN_STRAIN, VAR_EPSILON_T, VAR_EPSILON_T_MIN_CHECK, &TC::HasToeBarsAci, &TC::HasHeelBarsAci},
    {CHECK_TOE_MIN_STEEL, VAR_AS_PER_LENGTH, VAR_AS_MIN_PER_LENGTH, &TC::HasToeBars, &TC::HasHeelBars},
    {CHECK_TOE_DEVELOPMENT, VAR_LD_PROVIDED, VAR_LD, &TC::HasToeBars, &TC::HasHeelBars},
    {CHECK_TOE_ST_MAX_SPACING, VAR_S_ST_MAX, VAR_S_ST, &TC::HasToeTransverseBars, &TC::HasHeelTransverseBars},
    {CHECK_TOE_ST_MIN_RHO, VAR_RHO_ST_PROVIDED, VAR_RHO_ST_MIN, &TC::HasToeTransverseBarsAci,
     &TC::HasHeelTransverseBarsAci},
    {CHECK_TOE_ST_MIN_STEEL, VAR_AST_ST_PER_LENGTH, VAR_AST_ST_MIN_PER_LENGTH, &TC::HasToeTransverseBarsCsa,
     &TC::HasHeelTransverseBarsCsa},
};

constexpr int kHeelIdOffset = CHECK_GROUP_HEEL - CHECK_GROUP_TOE;

// What the group did not work out: no capacity, and a demand that cannot be calculated.
double FootingValueOf(const CSimpleVariableValueCollection& values, int id, double missing)
{
    double value = missing;
    values.TryGetValue(id, &value);
    return value;
}

} // namespace

void CFootingChecks::Fill(int combinationIndex, const CString& combinationText, const CTzqConditions& conditions)
{
    // Deletes the previous combination's checks, so pointers to them must not be kept across
    // calls.
    DeleteAllGroups();
    CDesignCheckGroup* group = AddGroup(std::make_unique<CDesignCheckGroup>());
    const int offset = m_heel ? kHeelIdOffset : 0;
    group->groupId = CHECK_GROUP_TOE + offset;
    for (const TFootingCheckRow& row : kFootingCheckRows) {
        const TCondition condition = m_heel ? row.heelCondition : row.toeCondition;
        if (condition != nullptr && !(conditions.*condition)())
            continue;
        // The result is used without a null test, so every toe id in the table and its heel
        // counterpart must be known to FindCheckIdInfo.
        const TCheckIdInfo& info = *FindCheckIdInfo(row.toeCheckId + offset);
        // Left as they are, these two make AddCheck report "Can't calc" with a failing ratio.
        double capacity = 0.0;
        double demand = DBL_MAX;
        if (values != nullptr) {
            capacity = FootingValueOf(*values, row.capacityVariable, 0.0);
            // A demand of -50 against a capacity of 40 gives -1.25 and becomes 40. One of -10
            // gives -0.25 and stays, and AddCheck then counts it as 0.
            demand = FootingValueOf(*values, row.demandVariable, DBL_MAX);
            // A demand of at least the capacity's size the other way reads as ratio 1.0.
            if (capacity != 0.0 && demand / capacity <= -1.0)
                demand = capacity;
        } else if (condition != nullptr) {
            continue;
        }
        AddCheck(group, info.id, info.name, capacity, demand, info.display, combinationIndex, combinationText,
                 info.swap, CString());
    }
}
