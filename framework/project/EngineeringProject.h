#pragma once
// A project that recalculates itself whenever one of its inputs changes. At most one
// calculation runs at a time; a request that comes while one runs, while the project's
// calculation is suppressed or while projects are being loaded is dropped, not queued.

#include "framework/project/Project.h"

class CEngineeringProject : public CProject {
    DECLARE_DYNAMIC(CEngineeringProject)
public:
    CEngineeringProject() = default;

    virtual void OnLoadCombinationsEdited() {}
    // Replaces the project's results with new ones computed from its inputs.
    virtual void Calculate() = 0;

    // Hint 36 from the inputs: hint 36 to the project's observers, then a recalculation;
    // hint 37 is passed on. Both go out with their arguments reset to 0.
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;

    // Calculates and then notifies hint 34. A calculation that throws is reported to the user
    // once; hint 34 still follows, so that windows let go of the results it replaced.
    void Recalculate();

    BOOL IsBusy() const { return m_busy; }
    BOOL IsSuppressed() const { return m_suppressed; }
    void SetSuppressed(BOOL suppressed) { m_suppressed = suppressed ? 1 : 0; }

protected:
    // A copy is neither calculating nor suppressed.
    CEngineeringProject(const CEngineeringProject& other) : CProject(other) {}

private:
    BYTE m_busy = 0;
    BYTE m_suppressed = 0;
};

// Suppresses a project's calculation while it lives; the flag is cleared however the scope
// ends.
class CSuppressedCalculation {
public:
    explicit CSuppressedCalculation(CEngineeringProject& project) : m_project(project) { project.SetSuppressed(TRUE); }
    ~CSuppressedCalculation() { m_project.SetSuppressed(FALSE); }
    CSuppressedCalculation(const CSuppressedCalculation&) = delete;
    CSuppressedCalculation& operator=(const CSuppressedCalculation&) = delete;

private:
    CEngineeringProject& m_project;
};
