#pragma once
// The command handler of an engineering application: it knows the window manager and the
// document's project manager, deletes the selected project and sets defaults, and observes its
// session handlers, the project manager and its projects to turn their hints into
// recalculation and refreshes:
//   38 (load combinations accepted): the active project takes its sets again and recalculates;
//   39 (units changed): the views refresh unless the home page shows;
//   41 (Preferences opening): the two feet display settings are recorded;
//   40 (Preferences accepted): every preference group is saved; when the feet display settings
//       changed they become the quantity display options, and the active project recalculates
//       and the views refresh.
// Nothing happens without a session that has user preferences.

#include "app/commands/ZvtCommandHandler.h"
#include "framework/core/Observer.h"
#include "framework/core/Subject.h"

class CEngineeringProject;
class CEngineeringSessionCommandHandler;
class CEngineeringWindowManager;
class CProjectManager;

class CEngineeringCommandHandler : public CZvtCommandHandler, public CObserver, public CSubject {
public:
    CEngineeringCommandHandler(UINT deleteProjectCmd, UINT setDefaultsCmd);
    ~CEngineeringCommandHandler() override;

    // Not owned; NULL for none.
    void SetWindowManager(CEngineeringWindowManager* manager) { m_windowManager = manager; }
    CEngineeringWindowManager* GetWindowManager() const { return m_windowManager; }
    // Observes the session handler (one of the sub-handlers, so not owned here).
    void AttachSessionHandler(CEngineeringSessionCommandHandler* handler);
    // Observes the manager and its projects from now on; the manager before is no longer observed.
    void SetProjectManager(CProjectManager* manager);
    CProjectManager* GetProjectManager() const { return m_projectManager; }
    // The project manager's current project; NULL without one.
    CEngineeringProject* GetActiveProject() const;
    // An active project, a window manager, and the home page not showing.
    bool CanExecute() const;

    // Engineering document data give their project manager; other data are ignored.
    void SetDocumentData(CZvtDocumentData* data) override;
    void ReleaseDocumentData() override;
    // The home page shows.
    void OnDocumentChanged() override;
    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;

    // The project tree deletes its selected project.
    void OnDeleteSelectedProject();
    bool CanDeleteSelectedProject();
    // From a project's page the chosen inputs of the current project become its type's
    // defaults, after the choice was confirmed; from the home page the common criteria do,
    // after the question was answered Yes.
    void OnSetDefaults();
    bool CanSetDefaults();

private:
    bool IsHomePageShowing() const;
    void OnPreferencesAccepted();

    CEngineeringWindowManager* m_windowManager = nullptr;
    CProjectManager* m_projectManager = nullptr;
    // The feet display settings as they stood when the Preferences dialog opened.
    BYTE m_feetAndInches = 0;
    BYTE m_quoteMarks = 0;
};
