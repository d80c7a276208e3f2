#pragma once
// CProjectWindowsCIP: a project's windows bound to one wall project: the grids to its criteria,
// load case, footing and stem pages and its project information, the notes pane to its notes,
// the checks summary to its governing checks, and the selectors' name lists to its load cases
// and its results' combinations. Its observers hear hint 6 when a selector changes; the Loads
// grid follows the load-case selector.

#include "app/windows/ProjectWindowsCIP_.h"
#include "framework/core/Subject.h"

class CTzqProjectCIP;

class CProjectWindowsCIP : public CProjectWindowsCIP_, public CSubject {
public:
    BOOL CreateWindows(CWnd* parent, UINT id, CObserver* observer) override;
    void ReleaseData() override;
    // Hint 1 of a selector: hint 6 to the observers, and the Loads grid rebound when it came
    // from the load-case selector.
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;

    // The Loads grid shows the load case the selector shows; no page for an index that names
    // no load case.
    void SyncLoadsGrid();
    CTzqProjectCIP* GetBoundProject() const { return m_project; }

protected:
    // A project, given as CProject*; NULL or another kind of project unbinds every window.
    void OnDataSet(void* data) override;

private:
    CTzqProjectCIP* m_project = nullptr;
};
