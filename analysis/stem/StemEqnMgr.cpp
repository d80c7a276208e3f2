/*
 * Runs one equation calculation for a stem check: it asks the factory for the concrete or masonry
 * group of the code, fills in the subclass's inputs and reads results back by variable id. The two
 * group pointers set in CreateEquationGroups are the shared state; inputs, results and display all
 * test them for null. BuildDisplayGroup belongs after the calculation, because it lists the groups
 * that calculation made.
 */
#include "analysis/stem/StemEqnMgr.h"

#include "analysis/forces/AnalysisEquationGroupFactory.h"
#include "analysis/stem/StemVariables.h"
#include "equations/common/ConcreteVariables.h"
#include "equations/common/groups/MasonryEquationGroupFactory.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/EquationDisplayGroup.h"

CStemEqnMgr::CStemEqnMgr(const TGroups& groups) : m_groups(groups)
{
    ResetDisplay();
}

CStemEqnMgr::~CStemEqnMgr() = default;

CLogicalEquationGroup* CStemEqnMgr::CreateEquationGroup(int codeId, int groupId, const CString& kind)
{
    CEquationGroupFactory& factory = GetAnalysisEquationGroupFactory();
    if (kind.IsEmpty())
        return factory.CreateConcreteEquationGroup(codeId, groupId);
    if (kind == m_groups.masonryKind)
        return factory.CreateMasonryEquationGroup(codeId, groupId);
    return nullptr;
}

void CStemEqnMgr::CreateEquationGroups()
{
    m_concrete = AddEquationGroup(m_groups.concreteGroup, CString());
    m_masonry =
        m_groups.masonryKind != nullptr ? AddEquationGroup(m_groups.masonryGroup, m_groups.masonryKind) : nullptr;
}

void CStemEqnMgr::SetGroupInputs()
{
    if (m_concrete != nullptr)
        SetConcreteInputs(m_concrete->GetValues());
    if (m_masonry != nullptr)
        SetMasonryInputs(m_masonry->GetValues());
    for (CEquationGroupData* data : {m_concrete, m_masonry}) {
        if (data == nullptr)
            continue;
        // Written after the subclass's inputs, so a value a subclass sets for one of these ids
        // does not survive.
        for (const int id : TIds{VAR_SEISMIC_SHEAR_SECOND, VAR_LC, VAR_CAST_AGAINST_SOIL, VAR_SEISMIC_SHEAR_FIRST,
                             VAR_HORIZONTAL_BARS})
            data->GetValues().SetValue(id, 0.0);
    }
    // Runs last and can therefore override both the concrete inputs and the flags just cleared.
    if (m_concrete != nullptr)
        SetConcreteDefaults(m_concrete->GetValues());
}

bool CStemEqnMgr::ReadResult(int concreteId, int masonryId, double& value) const
{
    // A concrete group decides alone: when it lacks the id, the masonry group is not tried.
    if (m_concrete != nullptr)
        return m_concrete->GetValues().TryGetValue(concreteId, &value);
    if (m_masonry != nullptr)
        return m_masonry->GetValues().TryGetValue(masonryId, &value);
    return false;
}

void CStemEqnMgr::ResetDisplay()
{
    m_display = std::make_unique<CDisplayGroupedEquationCollection>();
    m_display->SetOwnsGroups(false);
}

CEquationDisplayGroup* CStemEqnMgr::BuildDisplayGroup()
{
    // A fresh collection keeps a repeated call from listing the same group twice.
    ResetDisplay();
    if (m_concrete != nullptr)
        CreateDisplayGroup(m_display.get(), m_concrete->GetGroup(), m_groups.concreteDisplayGroup);
    if (m_masonry != nullptr)
        CreateDisplayGroup(m_display.get(), m_masonry->GetGroup(), m_groups.masonryDisplayGroup);
    if (m_masonry != nullptr && GetCodeId() == MASONRY_TMS402_16)
        ApplyTms402_16References(m_display.get());
    return m_display->GetGroup(0);
}

// Hands over the source's group pointers in order, after whatever the collection already lists, so
// both then refer to the same groups.
void AppendGroups(CDisplayGroupedEquationCollection& collection, const CDisplayGroupedEquationCollection& source)
{
    for (int i = 0; i < source.GetGroupCount(); ++i)
        collection.AddGroup(source.GetGroup(i));
}
