#pragma once
// The governing checks of a calculation: for every check id the check with the largest ratio
// over all load combinations (CExtremeCheck), arranged in the check groups that the checks
// summary shows.

#include "analysis/checks/DesignCheck.h"
#include "framework/checks/CheckGroup.h"
#include "framework/core/Subject.h"
#include "framework/util/IntArray.h"

#include <map>

// The values of the governing design check, and whether it is a strength or a stability check.
class CExtremeCheck : public CDesignCheck {
public:
    enum ECheckMode { MODE_NOT_SET = 0, MODE_STRENGTH = 1, MODE_STABILITY = 2 };

    CExtremeCheck() { name.Empty(); }

    bool IsStabilityCheck() const { return checkMode == MODE_STABILITY; }

    int checkMode = MODE_NOT_SET;
};

class CExtremeCheckManager : public CCheckProvider, public CSubject {
public:
    CExtremeCheckManager() = default;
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

    int GetCheckGroupCount() const override { return static_cast<int>(m_groups.GetSize()); }
    CCheckGroup* GetCheckGroup(int index) const override;
    void Attach(CObserver* observer) override;

    // The names the groups are shown under, by group id.
    std::map<int, CString> groupNames;

private:
    void GetGoverningCombinations(bool stability, CIntArray& combinations) const;

    COwningPtrArray<CCheckGroup> m_groups;
    COwningPtrArray<CExtremeCheck> m_governing;
};
