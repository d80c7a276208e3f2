#pragma once
// The governing checks of a calculation: for every check id the check with the largest ratio
// over all load combinations (CExtremeCheck), arranged in the check groups that the checks
// summary shows.

#include "analysis/checks/DesignCheck.h"
#include "framework/checks/CheckGroup.h"
#include "framework/core/Subject.h"
#include "framework/model/TypedObPtrArrayEx.h"
#include "framework/properties/PropertyProviderCollection.h"
#include "framework/util/IntArray.h"

#include <map>

// The values of the governing design check, and whether it is a strength or a stability check.
// All but the mode are on its page; an edit there tells its observers hint 36. Never stored.
class CExtremeCheck : public CCheckValues {
public:
    enum ECheckMode { MODE_NOT_SET = 0, MODE_STRENGTH = 1, MODE_STABILITY = 2 };
    // The page's items.
    enum EItem {
        ITEM_NAME = 0,
        ITEM_PASSED = 1,
        ITEM_RATIO = 2,
        ITEM_CAPACITY_DESCRIPTION = 3,
        ITEM_REQUIRED_DESCRIPTION = 4,
        ITEM_CHECK_ID = 5,
        ITEM_GROUP_ID = 6,
        ITEM_LABEL = 7,
        ITEM_EXTRA_TEXT = 8,
        ITEM_COMBINATION_INDEX = 9,
    };

    CExtremeCheck();

    const CModelDescription& GetDescription() const override;
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;
    bool IsStabilityCheck() const { return checkMode == MODE_STABILITY; }

    int checkMode = MODE_NOT_SET;

protected:
    void* FieldOwner() override { return this; }
};

// The governing checks, which their manager deletes. As a grid's collection it shows their
// pages, adds a default check and removes (deletes) the check of a page, without notification.
class CExtremeCheckCollection : public CTypedObPtrArrayEx<CExtremeCheck>, public CPropertyProviderCollection {
public:
    int GetCount() const override { return static_cast<int>(GetSize()); }
    CPropertyProvider2* GetProvider(int index) const override;
    CPropertyProvider2* AddNew() override;
    BOOL Remove(CPropertyProvider2* page) override;
    // Deletes every check, the last first.
    void DeleteAll();
};

class CExtremeCheckManager : public CCheckProvider, public CSubject {
public:
    CExtremeCheckManager() = default;
    ~CExtremeCheckManager() override { m_governing.DeleteAll(); }
    CExtremeCheckManager(const CExtremeCheckManager&) = delete;
    CExtremeCheckManager& operator=(const CExtremeCheckManager&) = delete;

    // Replaces the governing checks and groups from the checks of a run, the first of equal
    // ratios governing; tells the observers.
    void Rebuild(const CDesignCheckCollection& checks);
    // False when no governing check has the id.
    bool SetCheckMode(int checkId, int mode);
    // The combination index of every governing stability (strength) check, once each, in
    // check-id order; -1 is left out. Appends.
    void GetGoverningStabilityCombinations(CIntArray& combinations) const;
    void GetGoverningStrengthCombinations(CIntArray& combinations) const;
    // Ascending check id; owned by the manager.
    int GetGoverningCheckCount() const { return static_cast<int>(m_governing.GetSize()); }
    const CExtremeCheck* GetGoverningCheck(int index) const;
    const CExtremeCheck* FindGoverningCheck(int checkId) const;
    // The governing checks as the grid shows them.
    CExtremeCheckCollection& GetGoverningCheckCollection() { return m_governing; }

    int GetCheckGroupCount() const override { return static_cast<int>(m_groups.GetSize()); }
    CCheckGroup* GetCheckGroup(int index) const override;
    void Attach(CObserver* observer) override;

    // The names the groups are shown under, by group id.
    std::map<int, CString> groupNames;

private:
    void GetGoverningCombinations(bool stability, CIntArray& combinations) const;

    COwningPtrArray<CCheckGroup> m_groups;
    CExtremeCheckCollection m_governing;
};
