/*
 * Carries out the delete-project and set-defaults commands and reacts to hints from the subjects
 * it observes. Document data bring in the project manager, which is observed until it is replaced,
 * released or the handler is destroyed; the window manager is set separately, and both may be
 * NULL. One mode flag of the window manager, read here as the home page showing, decides which
 * commands are enabled and which defaults are saved. The two Preferences hints work as a pair: the
 * first records the feet settings, the second compares against them.
 */
#include "app/commands/EngineeringCommandHandler.h"

#include "app/base/EngineeringWindowManager.h"
#include "app/commands/EngineeringSessionCommandHandler.h"
#include "framework/core/Hints.h"
#include "framework/model/ModelInputObject.h"
#include "framework/preferences/PreferencesManager.h"
#include "framework/project/EngineeringDocumentData.h"
#include "framework/project/EngineeringProject.h"
#include "framework/project/EngineeringSessionInfo.h"
#include "framework/project/ProjectConfig.h"
#include "framework/project/ProjectManagerMultiType.h"
#include "framework/ui/PropertyDialogRunner.h"
#include "framework/units/QuantityDisplayOptions.h"
#include "platform/ui/UserInterface.h"

namespace {

// No session, a session of another class and one without user preferences all give NULL, so
// callers need a single test.
CEngineeringSessionInfo* SessionWithUserPreferences()
{
    auto* session = dynamic_cast<CEngineeringSessionInfo*>(CZvtSessionInfo::GetInstance());
    return session != nullptr && session->GetUserPreferences() != nullptr ? session : nullptr;
}

// The page of a type's defaults selection; NULL when it has none.
CPropertyProvider2* DefaultsSelectionPage(CObject* selection)
{
    auto* inputs = dynamic_cast<CModelInputObject*>(selection);
    return inputs != nullptr ? inputs->GetPropertyPage() : nullptr;
}

} // namespace

// Each command gets a handler and an enabler; the handlers still check their pointers themselves
// and do not rely on the enabler having run.
CEngineeringCommandHandler::CEngineeringCommandHandler(UINT deleteProjectCmd, UINT setDefaultsCmd)
{
    MapCommand(deleteProjectCmd, &CEngineeringCommandHandler::OnDeleteSelectedProject);
    MapCommandEnabler(deleteProjectCmd, &CEngineeringCommandHandler::CanDeleteSelectedProject);
    MapCommand(setDefaultsCmd, &CEngineeringCommandHandler::OnSetDefaults);
    MapCommandEnabler(setDefaultsCmd, &CEngineeringCommandHandler::CanSetDefaults);
}

CEngineeringCommandHandler::~CEngineeringCommandHandler()
{
    // Stops observing, so the manager is not left with a pointer to a destroyed handler.
    SetProjectManager(nullptr);
}

void CEngineeringCommandHandler::AttachSessionHandler(CEngineeringSessionCommandHandler* handler)
{
    if (handler != nullptr)
        handler->Attach(this);
}

void CEngineeringCommandHandler::SetProjectManager(CProjectManager* manager)
{
    // The old manager is left before the new one is joined, so setting the same manager again does
    // not register this handler twice.
    if (m_projectManager != nullptr)
        m_projectManager->RemoveObserver(this);
    m_projectManager = manager;
    if (manager != nullptr)
        manager->AddObserver(this);
}

CEngineeringProject* CEngineeringCommandHandler::GetActiveProject() const
{
    // Also NULL when the current project is not an engineering project.
    return m_projectManager != nullptr ? dynamic_cast<CEngineeringProject*>(m_projectManager->GetCurrentProject()) : nullptr;
}

bool CEngineeringCommandHandler::CanExecute() const
{
    return GetActiveProject() != nullptr && m_windowManager != nullptr && !m_windowManager->IsModeFlagSet();
}

void CEngineeringCommandHandler::SetDocumentData(CZvtDocumentData* data)
{
    // Data of another class leave the present manager in place; they do not clear it.
    if (auto* engineering = dynamic_cast<CEngineeringDocumentData*>(data))
        SetProjectManager(engineering->GetProjectManager());
}

void CEngineeringCommandHandler::ReleaseDocumentData()
{
    SetProjectManager(nullptr);
}

void CEngineeringCommandHandler::OnDocumentChanged()
{
    if (m_windowManager != nullptr)
        m_windowManager->ShowHomeScreen();
}

void CEngineeringCommandHandler::Update(int, CSubject*, int hint, DWORD_PTR, DWORD_PTR)
{
    // This test stands before the switch, so without such a session the load combination and units
    // hints are dropped too.
    CEngineeringSessionInfo* session = SessionWithUserPreferences();
    if (session == nullptr)
        return;
    switch (hint) {
    case HINT_LOAD_COMBINATIONS_EDITED:
        if (CEngineeringProject* project = GetActiveProject()) {
            // The project takes up the edited sets first; recalculating before that would work
            // with the old ones.
            project->OnLoadCombinationsEdited();
            project->Recalculate();
        }
        break;
    case HINT_UNITS_CHANGED:
        if (m_windowManager != nullptr)
            m_windowManager->RefreshUnlessFlagged();
        break;
    case HINT_BEFORE_PREFERENCES: {
        bool feetAndInches = false;
        bool quoteMarks = false;
        session->GetFeetDisplayFlags(feetAndInches, quoteMarks);
        // Recorded now because the dialog may change the session's flags, and
        // OnPreferencesAccepted needs the earlier values to detect a change.
        m_feetAndInches = feetAndInches ? 1 : 0;
        m_quoteMarks = quoteMarks ? 1 : 0;
        break;
    }
    case HINT_AFTER_PREFERENCES: OnPreferencesAccepted(); break;
    default: break;
    }
}

void CEngineeringCommandHandler::OnPreferencesAccepted()
{
    // Used without a NULL test: Update, the only caller, has just made the same check.
    CEngineeringSessionInfo* session = SessionWithUserPreferences();
    // Saving comes before the comparison, so accepted preferences are stored even when the feet
    // settings stayed the same.
    if (CPreferencesManager* preferences = session->GetPreferencesManager())
        preferences->SaveAll();
    bool feetAndInches = false;
    bool quoteMarks = false;
    session->GetFeetDisplayFlags(feetAndInches, quoteMarks);
    // A change in either flag is enough: going from 1 and 0 to 1 and 1 continues below, while 1
    // and 0 again returns without a recalculation.
    if (feetAndInches == (m_feetAndInches != 0) && quoteMarks == (m_quoteMarks != 0))
        return;
    TQuantityDisplayOptions& options = GetQuantityDisplayOptions();
    // Set before the project test, so the options change even with no project active, and before
    // Recalculate, so that it runs under the new settings.
    options.feetAndInches = feetAndInches;
    options.footInchMarks = quoteMarks;
    CEngineeringProject* project = GetActiveProject();
    if (project == nullptr)
        return;
    project->Recalculate();
    if (m_windowManager != nullptr)
        m_windowManager->RefreshUnlessFlagged();
}

void CEngineeringCommandHandler::OnDeleteSelectedProject()
{
    if (m_windowManager != nullptr)
        m_windowManager->DeleteSelectedTreeItem();
}

bool CEngineeringCommandHandler::CanDeleteSelectedProject()
{
    // Needs the mode flag set, the reverse of CanExecute, which needs it clear.
    return m_windowManager != nullptr && m_windowManager->IsModeFlagSet() && m_windowManager->HasSelectedTreeItem();
}

void CEngineeringCommandHandler::OnSetDefaults()
{
    if (m_projectManager == nullptr)
        return;
    // Without a window manager IsHomePageShowing is false, so the project branch below runs.
    if (IsHomePageShowing()) {
        if (AfxMessageBox("Would you like to make the current common criteria settings the defaults for the next time "
                          "the program is run?",
                          MB_YESNO) != IDYES)
            return;
        m_projectManager->SaveCommonDefaults();
        return;
    }
    const int typeId = m_projectManager->GetCurrentProjectId();
    auto* manager = dynamic_cast<CProjectManagerMultiType*>(m_projectManager);
    // The defaults page is found by type id in the project configuration, reached here through
    // CProjectManagerMultiType; with another manager or no current type the command ends silently.
    if (typeId == CProjectManager::kNoCurrentType || manager == nullptr)
        return;
    const CProjectConfig& config = manager->GetProjectConfig();
    TPropertyDialogRequest request;
    // A type whose selection is missing or is not a CModelInputObject gives NULL here, and no
    // dialog opens.
    request.source = DefaultsSelectionPage(config.GetDefaultsToSet(typeId));
    if (request.source == nullptr)
        return;
    request.title.Format("Choose Which Inputs to Set as %s Defaults", config.GetProjectTypeName(typeId).GetString());
    request.size = CSize(500, 350);
    request.backgroundTop = RGB(235, 235, 255);
    request.backgroundBottom = RGB(255, 255, 255);
    request.customBackground = true;
    request.gridWidthInches = 1.5;
    request.drawingItemId = 0;
    request.extended = true;
    if (RunPropertyDialog(request) != IDOK)
        return;
    m_projectManager->SaveDefaults();
}

bool CEngineeringCommandHandler::CanSetDefaults()
{
    if (m_projectManager == nullptr || m_windowManager == nullptr)
        return false;
    // Follows the same branch as OnSetDefaults: the home page needs common criteria to save, a
    // project's page needs a current project.
    if (IsHomePageShowing())
        return m_projectManager->GetCommonCriteria() != nullptr;
    return m_projectManager->GetCurrentProject() != nullptr;
}

bool CEngineeringCommandHandler::IsHomePageShowing() const
{
    return m_windowManager != nullptr && m_windowManager->IsModeFlagSet();
}
