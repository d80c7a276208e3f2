#pragma once
// The outcome of one code check of one wall part under one load combination (CDesignCheck),
// the checks of one check manager (CDesignCheckGroup), a run's borrowed list of checks
// (CDesignCheckCollection), and the base of the check managers (CDesignCheckManager), which
// forms each check's ratio and texts.

#include "platform/mfc/Array.h"
#include "platform/mfc/OwningPtrArray.h"
#include "platform/mfc/String.h"

#include <memory>

class CQuantityManager;

class CDesignCheck {
public:
    CString name = "Unnamed Check";
    bool passed = false;
    // Required over capacity.
    double ratio = 1.0;
    CString capacityDescription;
    CString requiredDescription;
    int checkId = 0;
    int groupId = 0;
    // The text of the check's load combination.
    CString label;
    CString extraText;
    // Among the results of its kind (stability or strength); -1 for none.
    int combinationIndex = 0;
};

// Borrows its checks.
class CDesignCheckCollection : public CArray<CDesignCheck*, CDesignCheck*> {};

class CDesignCheckGroup {
public:
    CDesignCheck* CreateCheck(int checkId, const CString& name, bool passed, double ratio,
                              const CString& capacityDescription, const CString& requiredDescription,
                              int combinationIndex, int groupId, const CString& label, const CString& extraText);
    // Takes the check over.
    void AddCheck(std::unique_ptr<CDesignCheck> check) { m_checks.Add(std::move(check)); }
    int GetCheckCount() const { return static_cast<int>(m_checks.GetSize()); }
    // NULL outside the group.
    CDesignCheck* GetCheck(int index) const;
    void DeleteAllChecks() { m_checks.DeleteAll(); }

    int groupId = 0;

private:
    COwningPtrArray<CDesignCheck> m_checks;
};

struct TVerifiableValue {
    CString key;
    CString label;
    double value = 0.0;
    CString text;
};

class CDesignCheckManager {
public:
    virtual ~CDesignCheckManager() = default;

    // Adds the check unless its capacity is negative or its quantity unknown. A required value
    // below 0 counts as 0; one that cannot be calculated (the largest double, or NaN on either
    // side) fails with that ratio and the text "Can't calc". A display of 0 or more is a
    // quantity id, -N a number with N decimals.
    void AddCheck(CDesignCheckGroup* group, int checkId, const CString& name, double capacity, double required,
                  int display, int combinationIndex, const CString& label, bool swap, const CString& extraText);
    // Takes the group over.
    CDesignCheckGroup* AddGroup(std::unique_ptr<CDesignCheckGroup> group);
    void DeleteAllGroups() { m_groups.DeleteAll(); }
    int GetGroupCount() const { return static_cast<int>(m_groups.GetSize()); }

    // The first check of the id, groups and checks in order; NULL for none.
    CDesignCheck* FindCheck(int checkId) const;
    bool HasCheck(int checkId) const { return FindCheck(checkId) != nullptr; }
    // False without such a check.
    bool IsCheckPassed(int checkId) const;
    // -1 without such a check.
    double GetCheckRatio(int checkId) const;
    // The checks are shared, not copied.
    void AppendChecksTo(CDesignCheckCollection& checks) const;
    virtual void GetVerifiableValues(CArray<TVerifiableValue, const TVerifiableValue&>& values) const;
    // All that the manager reads is set.
    virtual bool HasInputs() const = 0;

    // Formats the values of quantity checks; not owned.
    const CQuantityManager* quantityManager = nullptr;

private:
    COwningPtrArray<CDesignCheckGroup> m_groups;
};
