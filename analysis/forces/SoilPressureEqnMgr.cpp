#include "analysis/forces/SoilPressureEqnMgr.h"

#include "analysis/forces/AnalysisEquationGroupFactory.h"
#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "model/criteria/Criteria.h"
#include "model/loads/LoadSet.h"
#include "model/wall/RetWall.h"

#include <algorithm>
#include <cassert>

namespace {

constexpr int kRetainingWallCode = 0;

} // namespace

CSoilPressureEqnMgr::CSoilPressureEqnMgr(const TDescription& description)
    : m_description(description), m_records(description.records.size(), nullptr)
{
    ResetDisplayCollection(m_display);
}

void CSoilPressureEqnMgr::CalculateFor(const TInputs& inputs)
{
    m_inputs = inputs;
    SetCodeAndCalculate(kRetainingWallCode);
}

CLogicalEquationGroup* CSoilPressureEqnMgr::CreateEquationGroup(int codeId, int groupId, const CString& kind)
{
    if (!kind.IsEmpty())
        return nullptr;
    return GetAnalysisEquationGroupFactory().CreateRetainingWallEquationGroup(codeId, groupId);
}

void CSoilPressureEqnMgr::CreateEquationGroups()
{
    ForgetRecords();
    for (int record = 0; record < GetRecordCount(); ++record)
        AddRecord(record);
}

void CSoilPressureEqnMgr::SetGroupInputs()
{
    for (int record = 0; record < GetRecordCount(); ++record) {
        const TRecord& bindings = m_description.records[static_cast<std::size_t>(record)];
        Bind(record, bindings.shared);
        Bind(record, bindings.own);
    }
}

bool CSoilPressureEqnMgr::CanCalculate()
{
    const unsigned needs = m_description.needs;
    return (!(needs & NEEDS_CRITERIA) || m_inputs.criteria != nullptr) &&
           (!(needs & NEEDS_WALL) || m_inputs.wall != nullptr) &&
           (!(needs & NEEDS_LOAD_SET) || m_inputs.loadSet != nullptr) &&
           (!(needs & NEEDS_BEARING) || m_inputs.bearing != nullptr);
}

CEquationManager::CEquationGroupData* CSoilPressureEqnMgr::GetRecord(int record) const
{
    if (record < 0 || record >= GetRecordCount())
        return nullptr;
    return m_records[static_cast<std::size_t>(record)];
}

void CSoilPressureEqnMgr::ForgetRecords()
{
    std::fill(m_records.begin(), m_records.end(), nullptr);
}

void CSoilPressureEqnMgr::AddRecord(int record)
{
    m_records[static_cast<std::size_t>(record)] = AddEquationGroup(m_description.groupId, CString());
}

void CSoilPressureEqnMgr::Bind(int record, TBindings bindings)
{
    CEquationGroupData* data = GetRecord(record);
    if (data == nullptr)
        return;
    for (const TBinding& binding : bindings)
        data->GetValues().SetValue(binding.variable, GetSourceValue(binding));
}

void CSoilPressureEqnMgr::SetRecordValue(int record, int variable, double value)
{
    if (CEquationGroupData* data = GetRecord(record))
        data->GetValues().SetValue(variable, value);
}

double CSoilPressureEqnMgr::GetRecordValue(int record, int variable, double fallback) const
{
    double value = fallback;
    if (CEquationGroupData* data = GetRecord(record))
        data->GetValues().TryGetValue(variable, &value);
    return value;
}

double CSoilPressureEqnMgr::GetSourceValue(const TBinding& binding) const
{
    const CValueProvider* source = nullptr;
    switch (binding.source) {
    case EBindingSource::LOAD_SET: source = m_inputs.loadSet; break;
    case EBindingSource::WALL: source = m_inputs.wall; break;
    case EBindingSource::CRITERIA: source = m_inputs.criteria; break;
    case EBindingSource::BEARING: source = m_inputs.bearing; break;
    case EBindingSource::CONSTANT: return binding.constant;
    }
    assert(source != nullptr && "a manager binds only the inputs it needs");
    return source->GetValue(binding.valueId);
}
