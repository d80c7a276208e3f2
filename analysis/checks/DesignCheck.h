#pragma once
// The outcome of one code check of one wall part under one load combination (CDesignCheck),
// the checks of one check manager (CDesignCheckGroup), a run's borrowed list of checks
// (CDesignCheckCollection), and the base of the check managers (CDesignCheckManager), which
// forms each check's ratio and texts.

#include "analysis/checks/CheckValues.h"
#include "framework/model/ArchivedPtrArray.h"
#include "framework/properties/PropertyProviderCollection.h"
#include "framework/util/SlabObject.h"
#include "platform/mfc/Array.h"
#include "platform/mfc/OwningPtrArray.h"
#include "platform/mfc/String.h"

#include <memory>

class CQuantityManager;

// A check with its page (name, passed, ratio, the two texts and the check id) and its stored
// form; the group id, the label, the extra text and the combination index are neither shown
// nor stored.
class CDesignCheck : public CCheckValues, public CSlabObject {
    DECLARE_SERIAL(CDesignCheck)
public:
    // The page's items.
    enum EItem {
        ITEM_NAME = 0,
        ITEM_PASSED = 1,
        ITEM_RATIO = 2,
        ITEM_CAPACITY_DESCRIPTION = 3,
        ITEM_REQUIRED_DESCRIPTION = 4,
        ITEM_CHECK_ID = 5,
    };

    CDesignCheck();

    const CModelDescription& GetDescription() const override;
    // Version 1: name, passed, ratio, the two texts and the check id.
    void Serialize(CArchive& ar) override { SerializeWholeRecord(ar); }

protected:
    void* FieldOwner() override { return this; }
};

// The run-wide list of checks, borrowed from their groups. As a grid's collection it shows
// their pages; a check it makes itself it keeps, and no check can be removed through it.
class CDesignCheckCollection : public CArray<CDesignCheck*, CDesignCheck*>, public CPropertyProviderCollection {
public:
    int GetCount() const override { return static_cast<int>(GetSize()); }
    CPropertyProvider2* GetProvider(int index) const override;
    // A new default check, added without notification.
    CPropertyProvider2* AddNew() override;

private:
    COwningPtrArray<CDesignCheck> m_made;
};

// The checks of one manager, owned. Its stored form is version 1 and then its checks; a read
// that fails keeps the checks held before.
class CDesignCheckGroup : public CModelResultObject {
    DECLARE_SERIAL(CDesignCheckGroup)
public:
    CDesignCheckGroup();

    const CModelDescription& GetDescription() const override;
    void Serialize(CArchive& ar) override { SerializeWholeRecord(ar); }

    // The name and the two descriptions made for the check are taken over, not copied.
    CDesignCheck* CreateCheck(int checkId, CString name, bool passed, double ratio, CString capacityDescription,
                              CString requiredDescription, int combinationIndex, int groupId, const CString& label,
                              const CString& extraText);
    // Takes the check over.
    void AddCheck(std::unique_ptr<CDesignCheck> check) { m_checks.Add(std::move(check)); }
    int GetCheckCount() const { return static_cast<int>(m_checks.GetSize()); }
    // NULL outside the group.
    CDesignCheck* GetCheck(int index) const;
    void DeleteAllChecks() { m_checks.DeleteAll(); }

    // Neither shown nor stored.
    int groupId = 0;

protected:
    void* FieldOwner() override { return this; }

private:
    CArchivedPtrArray<CDesignCheck> m_checks;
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
    void AddCheck(CDesignCheckGroup* group, int checkId, CString name, double capacity, double required,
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
