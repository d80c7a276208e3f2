#pragma once
// CStemEqnMgr: what the stem's equation managers share. Each asks for at most one concrete
// group, by the concrete code index with an empty kind, and one masonry group, by the masonry
// code with its own kind; a code of the other family gives no group, so a calculation has one
// group or none. After the subclass's inputs every manager clears the seismic and soil flags.

#include "framework/equations/EquationManager.h"

#include <initializer_list>
#include <memory>

class CEquationDisplayGroup;

class CStemEqnMgr : public CEquationManager {
public:
    using TIds = std::initializer_list<int>;

    struct TGroups {
        int concreteGroup;
        int masonryGroup;
        const char* masonryKind;      // NULL: the manager has no masonry group
        int concreteDisplayGroup;
        int masonryDisplayGroup;
    };

    explicit CStemEqnMgr(const TGroups& groups);
    ~CStemEqnMgr() override;

    CLogicalEquationGroup* CreateEquationGroup(int codeId, int groupId, const CString& kind) override;
    void CreateEquationGroups() override;
    void SetGroupInputs() final;
    bool CanCalculate() override { return true; }

    // NULL when the calculation had no such group.
    CEquationGroupData* GetConcreteGroup() const { return m_concrete; }
    CEquationGroupData* GetMasonryGroup() const { return m_masonry; }
    bool HasGroup() const { return m_concrete != nullptr || m_masonry != nullptr; }
    // The concrete group's value, else the masonry group's; false, leaving value alone,
    // without a group or when the group did not publish it.
    bool ReadResult(int concreteId, int masonryId, double& value) const;

    // Refills the manager's own display collection (which owns what it shows) from its group
    // and answers its first display group, NULL when none shows.
    CEquationDisplayGroup* BuildDisplayGroup();
    CDisplayGroupedEquationCollection* GetDisplayCollection() const { return m_display.get(); }

protected:
    virtual void SetConcreteInputs(CSimpleVariableValueCollection& values) {}
    virtual void SetMasonryInputs(CSimpleVariableValueCollection& values) {}
    // Further variables cleared after the inputs.
    virtual void SetConcreteDefaults(CSimpleVariableValueCollection& values) {}

private:
    void ResetDisplay();

    TGroups m_groups;
    CEquationGroupData* m_concrete = nullptr;
    CEquationGroupData* m_masonry = nullptr;
    std::unique_ptr<CDisplayGroupedEquationCollection> m_display;
};

// Lists the groups of the source in the collection, which must not own them.
void AppendGroups(CDisplayGroupedEquationCollection& collection, const CDisplayGroupedEquationCollection& source);
