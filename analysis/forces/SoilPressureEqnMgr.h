#pragma once
// CSoilPressureEqnMgr: the family of equation managers of the force objects. A manager asks
// for retaining-wall equation groups of one kind (code 0, no kind text), keeps each in a
// record of its own, and fills each group's values through tables of bindings: variable <- a
// value of the load set, the wall, the criteria or the bearing pressure, or a constant.

#include "framework/equations/DisplayGroupedEquationCollection.h"
#include "framework/equations/EquationManager.h"

#include <memory>
#include <span>
#include <vector>

class CCriteria;
class CLoadSet;
class CRetWall;

enum class EBindingSource { LOAD_SET, WALL, CRITERIA, BEARING, CONSTANT };

// One input of a group: its variable and where the value comes from.
struct TBinding {
    int variable;
    EBindingSource source;
    // The source's value identifier; unused for a constant.
    int valueId;
    double constant;
};

constexpr TBinding FromLoadSet(int variable, int valueId)
{
    return {variable, EBindingSource::LOAD_SET, valueId, 0.0};
}
constexpr TBinding FromWall(int variable, int valueId)
{
    return {variable, EBindingSource::WALL, valueId, 0.0};
}
constexpr TBinding FromCriteria(int variable, int valueId)
{
    return {variable, EBindingSource::CRITERIA, valueId, 0.0};
}
constexpr TBinding FromBearing(int variable, int valueId)
{
    return {variable, EBindingSource::BEARING, valueId, 0.0};
}
constexpr TBinding Constant(int variable, double value)
{
    return {variable, EBindingSource::CONSTANT, 0, value};
}

using TBindings = std::span<const TBinding>;

class CSoilPressureEqnMgr : public CEquationManager {
public:
    // The input objects; not owned. A manager calculates only when those it needs are set.
    struct TInputs {
        const CCriteria* criteria = nullptr;
        const CRetWall* wall = nullptr;
        const CLoadSet* loadSet = nullptr;
        const CEquationInputProvider* bearing = nullptr;
    };
    enum EInput : unsigned { NEEDS_CRITERIA = 1, NEEDS_WALL = 2, NEEDS_LOAD_SET = 4, NEEDS_BEARING = 8 };

    // One group the manager keeps and the bindings of its values: the shared ones, then its own.
    struct TRecord {
        TBindings shared;
        TBindings own;
    };
    struct TDescription {
        int groupId;
        unsigned needs;
        std::span<const TRecord> records;
    };

    explicit CSoilPressureEqnMgr(const TDescription& description);

    // Takes the inputs and the retaining-wall code, then calculates.
    void CalculateFor(const TInputs& inputs);

    // A new group of the retaining-wall library for an empty kind text; NULL otherwise.
    CLogicalEquationGroup* CreateEquationGroup(int codeId, int groupId, const CString& kind) override;
    // Every record of the description, in order.
    void CreateEquationGroups() override;
    // Each record's bindings, shared first.
    void SetGroupInputs() override;
    bool CanCalculate() override;

    // NULL before a calculation and for a group that did not come.
    CEquationGroupData* GetRecord(int record) const;
    int GetRecordCount() const { return static_cast<int>(m_records.size()); }
    const TInputs& GetInputs() const { return m_inputs; }
    // Empty and owning no groups until someone fills it.
    CDisplayGroupedEquationCollection* GetDisplayCollection() const { return m_display.get(); }

protected:
    void ForgetRecords();
    void AddRecord(int record);
    void Bind(int record, TBindings bindings);
    void SetRecordValue(int record, int variable, double value);
    // The value of a variable in the record's values; the fallback when the record is absent or
    // lacks it.
    double GetRecordValue(int record, int variable, double fallback) const;

    std::unique_ptr<CDisplayGroupedEquationCollection> m_display;

private:
    double GetSourceValue(const TBinding& binding) const;

    TDescription m_description;
    TInputs m_inputs;
    std::vector<CEquationGroupData*> m_records;
};
