/*
 * Turns input changes into recalculations and tells observers before and after. Update announces
 * the change, runs Recalculate, then lets CProject clear the untouched mark.
 */
#include "framework/project/EngineeringProject.h"

#include "framework/core/Hints.h"
#include "framework/project/LoadingProjects.h"
#include "framework/util/AutoRestoreValue.h"
#include "platform/ui/UserInterface.h"

#include <exception>

IMPLEMENT_DYNAMIC(CEngineeringProject, CProject)

namespace {

void ReportCalculationFailure(const CString& projectName, const char* reason)
{
    CString text;
    text.Format("The calculation of \"%s\" could not be completed:\n\n%s", projectName.GetString(), reason);
    AfxMessageBox(text, MB_OK | MB_ICONERROR);
}

} // namespace

void CEngineeringProject::Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second)
{
    if (hint == HINT_INPUT_MODIFIED) {
        Notify(HINT_INPUT_MODIFIED, 0, 0);
        Recalculate();
    } else if (hint == HINT_TITLE_BLOCK_CHANGED) {
        Notify(HINT_TITLE_BLOCK_CHANGED, 0, 0);
    }
    CProject::Update(tag, sender, hint, first, second);
}

void CEngineeringProject::Recalculate()
{
    if (m_busy || m_suppressed || g_bLoadingProjects)
        return;
    // Restored on leaving the method, also by an exception. It is still set during the final
    // notification, so an observer that asks for a recalculation there is refused instead of
    // starting a loop.
    CAutoRestoreValue<BYTE> busy(m_busy, 1);
    try {
        Calculate();
    } catch (const std::exception& e) {
        ReportCalculationFailure(GetName(), e.what());
    }
    Notify(HINT_RESULTS_RECALCULATED, 0, 0);
}
