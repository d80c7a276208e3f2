/*
 * Turns the design program's commands into work on the current wall project. The message map leads
 * a command to its method; those that change the wall or its load cases fetch the project through
 * CurrentProject, return quietly when there is none, make the change and have the project
 * recalculate before the views are refreshed. The report commands set their choice on the printing
 * manager and leave the rest to the base class. Design preferences live outside the project: the
 * constructor reads them from the registry and OnDesignPreferences writes them back under the same
 * key.
 */
#include "app/commands/TzqCommandHandler.h"

#include "app/base/EngineeringWindowManager.h"
#include "app/base/ZvtAppConfig.h"
#include "app/base/ZvtShellDocument.h"
#include "app/commands/EngineeringCommandIds.h"
#include "app/commands/QvxCommandHandler.h"
#include "app/commands/ScreenInches.h"
#include "app/commands/SessionCommandHandlers.h"
#include "app/commands/TzqCommandIds.h"
#include "app/commands/TzqCommandResources.h"
#include "app/commands/TzqReportPrintingManager.h"
#include "framework/core/RegistryKey.h"
#include "framework/project/EngineeringSessionInfo.h"
#include "framework/project/ProjectManager.h"
#include "framework/project/SaveInfo.h"
#include "graphics/dxf/WallDxfExport.h"
#include "framework/ui/PropertyDialogRunner.h"
#include "framework/ui/PropertyListDlg.h"
#include "framework/ui/PropertyListWnd.h"
#include "framework/ui/SimpleStringDlg.h"
#include "framework/ui/RemoteDrawingWnd.h"
#include "graphics/wall/RemoteDrawWindowProvider.h"
#include "graphics/wall/WallDrawer.h"
#include "model/project/DesignCommands.h"
#include "model/preferences/WallDesignPreferences.h"
#include "model/project/TzqProjectCIP.h"
#include "platform/ui/UserInterface.h"
#include "platform/wnd/CmdUI.h"
#include "platform/wnd/CommandIds.h"
#include "platform/wnd/FileDialog.h"
#include "platform/wnd/WinApp.h"

#include <climits>

namespace {

// Shared by the constructor, which reads, and OnDesignPreferences, which writes, so that what one
// run stores the next one finds. Without a configuration the key is built from an empty program
// key.
CString DesignPreferencesKey()
{
    const CZvtAppConfig* config = CZvtAppConfig::GetInstance();
    return GetDesignPreferencesKey(config != nullptr ? config->GetRegistryKey() : CString());
}

} // namespace

// A command that needs a project has two entries, one to run it and one to set its enabled state.
// The methods test for the project again, because CurrentProject also asks for a wall project,
// which the enabled state does not check here.
BEGIN_MESSAGE_MAP(CTzqCommandHandler, CZvtCommandHandler)
    CommandEntry(ID_FILE_CREATE_DXF, &CTzqCommandHandler::OnCreateDxfFile),
    CommandEntry(ID_FILE_PRINT_DIRECT, &CTzqCommandHandler::OnPrintReport),
    CommandEntry(ID_FILE_PRINT_PREVIEW, &CTzqCommandHandler::OnPreviewReport),
    CommandEntry(ID_FILE_PRINT_FULL_PAGE_DRAWING, &CTzqCommandHandler::OnPrintFullPageDrawing),
    CommandEntry(ID_FILE_PREVIEW_FULL_PAGE_DRAWING, &CTzqCommandHandler::OnPreviewFullPageDrawing),
    UpdateCommandUIEntry(ID_FILE_CREATE_DXF, &CTzqCommandHandler::OnUpdateNeedsProject),
    UpdateCommandUIEntry(ID_FILE_PRINT_FULL_PAGE_DRAWING, &CTzqCommandHandler::OnUpdatePrint),
    UpdateCommandUIEntry(ID_FILE_PREVIEW_FULL_PAGE_DRAWING, &CTzqCommandHandler::OnUpdatePrint),
    UpdateCommandUIEntry(ID_PROJECT_ADD_LOAD_CASE, &CTzqCommandHandler::OnUpdateNeedsProject),
    UpdateCommandUIEntry(ID_PROJECT_REMOVE_LOAD_CASE, &CTzqCommandHandler::OnUpdateNeedsProject),
    UpdateCommandUIEntry(ID_DESIGN_CHOOSE_FOOTING_REINFORCEMENT, &CTzqCommandHandler::OnUpdateNeedsProject),
    UpdateCommandUIEntry(ID_DESIGN_CHOOSE_STEM_REINFORCEMENT, &CTzqCommandHandler::OnUpdateNeedsProject),
    UpdateCommandUIEntry(ID_DESIGN_POSITION_KEY_TO_EMBED_STEM_BARS, &CTzqCommandHandler::OnUpdateNeedsProject),
    UpdateCommandUIEntry(ID_DESIGN_SET_ALL_EMBEDMENT_LENGTHS, &CTzqCommandHandler::OnUpdateNeedsProject),
    UpdateCommandUIEntry(ID_DESIGN_SET_ALL_LAP_SPLICE_LENGTHS, &CTzqCommandHandler::OnUpdateNeedsProject),
    UpdateCommandUIEntry(ID_DESIGN_SET_BAR_CUTOFF_LENGTHS, &CTzqCommandHandler::OnUpdateNeedsProject),
    UpdateCommandUIEntry(ID_DESIGN_PREFERENCES, &CTzqCommandHandler::OnUpdateAlwaysEnabled),
    CommandEntry(ID_DESIGN_CHOOSE_FOOTING_REINFORCEMENT, &CTzqCommandHandler::OnChooseFootingReinforcement),
    CommandEntry(ID_DESIGN_CHOOSE_STEM_REINFORCEMENT, &CTzqCommandHandler::OnChooseStemReinforcement),
    CommandEntry(ID_DESIGN_POSITION_KEY_TO_EMBED_STEM_BARS, &CTzqCommandHandler::OnPositionKeyToEmbedStemBars),
    CommandEntry(ID_DESIGN_SET_ALL_EMBEDMENT_LENGTHS, &CTzqCommandHandler::OnSetAllEmbedmentLengths),
    CommandEntry(ID_DESIGN_SET_ALL_LAP_SPLICE_LENGTHS, &CTzqCommandHandler::OnSetAllLapSpliceLengths),
    CommandEntry(ID_DESIGN_SET_BAR_CUTOFF_LENGTHS, &CTzqCommandHandler::OnSetBarCutoffLengths),
    CommandEntry(ID_PROJECT_ADD_LOAD_CASE, &CTzqCommandHandler::OnAddLoadCase),
    CommandEntry(ID_PROJECT_REMOVE_LOAD_CASE, &CTzqCommandHandler::OnRemoveLoadCase),
    CommandEntry(ID_SHOW_SAVE_HISTORY, &CTzqCommandHandler::OnShowSaveHistory),
    CommandEntry(ID_DESIGN_PREFERENCES, &CTzqCommandHandler::OnDesignPreferences),
END_MESSAGE_MAP()

CTzqCommandHandler::CTzqCommandHandler(CEngineeringWindowManager* windows)
    : CEngineeringCommandHandler(ID_PROJECT_DELETE_SELECTED, ID_PROJECT_SET_DEFAULTS)
{
    // Registers the menu, accelerators, prompts and bitmaps that go with the commands mapped
    // above; a second handler would not register them again.
    RegisterTzqCommandResources();
    CRegistryKey designKey;
    // Open does not create the key: before the first store there is nothing to read, and the
    // preferences keep the values they already have.
    if (designKey.Open(DesignPreferencesKey(), HKEY_CURRENT_USER) == ERROR_SUCCESS)
        GetWallDesignPreferences().ReadFromRegistry(designKey);
    SetWindowManager(windows);
    SetDrawingManager(&GetWallDrawer());
    // The cast gives NULL when there is no session or it is of another kind. The sub-handlers are
    // added all the same, with NULL managers.
    AddSessionCommandHandlers(*this, dynamic_cast<CEngineeringSessionInfo*>(CZvtSessionInfo::GetInstance()));
    CString faq;
    CString support;
    CString mail;
    // The help links get a handler only when the configuration supplies the addresses; otherwise
    // these three commands have no handler from here.
    if (const CZvtAppConfig* config = CZvtAppConfig::GetInstance(); config != nullptr && config->GetSupportAddresses(faq, support, mail))
        AddSubHandler(std::make_unique<CQvxCommandHandler>(ID_HELP_TECH_SUPPORT, ID_HELP_FAQ, ID_HELP_EMAIL_SUPPORT, faq, support, mail));
}

// NULL covers three cases: no project manager, no current project, or a current project that is
// not a wall project. Callers must test the answer before using it.
CTzqProjectCIP* CTzqCommandHandler::CurrentProject()
{
    const CProjectManager* manager = GetCurrentProjectManager();
    return manager != nullptr ? dynamic_cast<CTzqProjectCIP*>(manager->GetCurrentProject()) : nullptr;
}

void CTzqCommandHandler::ChooseReport(int choice)
{
    // With no printing manager, or one of another kind, the choice is dropped without a message
    // and the print command still goes on to the base class.
    if (auto* manager = dynamic_cast<CTzqReportPrintingManager*>(GetPrintingManager()))
        manager->SetReportChoice(choice);
}

void CTzqCommandHandler::OnPrintReport()
{
    // The choice has to be set before the base command starts, or the output would go by the
    // report chosen earlier. The other three print and preview methods keep the same order.
    ChooseReport(CTzqReportPrintingManager::DETAILED_REPORT);
    OnFilePrintDirect();
}

void CTzqCommandHandler::OnPreviewReport()
{
    ChooseReport(CTzqReportPrintingManager::DETAILED_REPORT);
    OnFilePrintPreview();
}

void CTzqCommandHandler::OnPrintFullPageDrawing()
{
    ChooseReport(CTzqReportPrintingManager::FULL_PAGE_DRAWING);
    OnFilePrintDirect();
}

void CTzqCommandHandler::OnPreviewFullPageDrawing()
{
    ChooseReport(CTzqReportPrintingManager::FULL_PAGE_DRAWING);
    OnFilePrintPreview();
}

void CTzqCommandHandler::OnUpdateNeedsProject(CCmdUI* commandUI)
{
    commandUI->Enable(CanExecute());
}

void CTzqCommandHandler::OnUpdateAlwaysEnabled(CCmdUI* commandUI)
{
    commandUI->Enable(TRUE);
}

void CTzqCommandHandler::RecalculateAndRefresh(CTzqProjectCIP& project)
{
    // Results first, then the views, so that they are not redrawn from the figures before the
    // change. There may be no window manager; the calculation is done regardless.
    project.Recalculate();
    if (CEngineeringWindowManager* windows = GetWindowManager())
        windows->RefreshUnlessFlagged();
}

void CTzqCommandHandler::OnAddLoadCase()
{
    CTzqProjectCIP* project = CurrentProject();
    if (project == nullptr)
        return;
    CString name;
    for (;;) {
        // A new dialog for each attempt, so a rejected name is not offered again. Cancelling at
        // any attempt leaves the project untouched.
        CSimpleStringDlg dialog(AfxGetMainWnd());
        dialog.m_caption = "Add Load Case";
        dialog.m_prompt = "Give this load case a descriptive name:";
        if (dialog.DoModal() != IDOK)
            return;
        name = dialog.m_text;
        // Trimmed before the test, so a name of three blanks counts as empty and is asked for
        // again, and " Wind " is stored as "Wind".
        name.Trim();
        if (!name.IsEmpty())
            break;
        AfxMessageBox("Please enter a non-blank name.");
    }
    CUserInputsCIP& inputs = project->GetInputs();
    {
        // One calculation, once the load case is in.
        const CSuppressedCalculation adding(*project);
        inputs.AddLoadSet(name);
    }
    // Stands outside the block on purpose: the guard has been destroyed by now, while inside it
    // this call would run under the suppression.
    project->Recalculate();
    if (CEngineeringWindowManager* windows = GetWindowManager())
        windows->SelectLoadCase(inputs.m_LoadSets.GetCount() - 1);
}

void CTzqCommandHandler::OnRemoveLoadCase()
{
    CTzqProjectCIP* project = CurrentProject();
    if (project == nullptr)
        return;
    CLoadSetCollection& loadSets = project->GetInputs().m_LoadSets;
    // Keeps the collection from becoming empty. It also makes index 0 valid after the removal
    // below, since at least one of two or more load cases remains.
    if (loadSets.GetCount() <= 1) {
        AfxMessageBox("Only one load case exists and it cannot be removed. \nThere must always be at least one load case.");
        return;
    }
    CPropertyListDlg dialog(&loadSets);
    dialog.SetTitle("Choose Load Case to Delete");
    dialog.m_width = 300;
    dialog.m_height = 200;
    CPropertyListWnd& list = *dialog.GetListWnd();
    list.AddColumn(0, 3.0);
    // Buttons, double-click editing and changes to the rows are all switched off, so the list of
    // the project's own load cases serves for choosing and not for editing.
    list.EnableButtons(false);
    list.m_noDoubleClickEdit = true;
    for (int i = 0; i < loadSets.GetCount(); ++i)
        list.m_readOnlyRows.Add(i);
    // This dialog is compared with CModalWnd::resultOK, not with the IDOK used for the other
    // dialogs here.
    if (dialog.DoModal() != CModalWnd::resultOK)
        return;
    const int index = dialog.GetSelectedIndex();
    // An OK without a valid row ends like a cancel. This must come before the views are released,
    // or they would be left without their load case.
    if (index < 0 || index >= loadSets.GetCount())
        return;
    // Nothing may point at the load case while it goes.
    CEngineeringWindowManager* windows = GetWindowManager();
    if (windows != nullptr)
        windows->ReleaseLoadCaseViews();
    {
        const CSuppressedCalculation removing(*project);
        loadSets.Remove(loadSets.GetProvider(index));
    }
    // The suppression has ended with the block above, so the remaining load cases are calculated
    // once, before the views are given one to show.
    project->Recalculate();
    if (windows != nullptr) {
        windows->SelectLoadCase(0);
        windows->RefreshUnlessFlagged();
    }
}

void CTzqCommandHandler::OnChooseFootingReinforcement()
{
    CTzqProjectCIP* project = CurrentProject();
    if (project == nullptr)
        return;
    // A named object, so the wait cursor lasts until the method returns and covers the
    // recalculation too. An unnamed one would be gone at the end of this statement.
    const CWaitCursor wait;
    // A false answer means there is nothing to recalculate, so results and views stay as they are.
    if (ChooseFootingReinforcement(project->GetInputs().m_Wall, *project))
        RecalculateAndRefresh(*project);
}

void CTzqCommandHandler::OnChooseStemReinforcement()
{
    CTzqProjectCIP* project = CurrentProject();
    if (project == nullptr)
        return;
    const CWaitCursor wait;
    // A first run on the results before it, a second on the results of the first.
    if (ChooseStemReinforcement(project->GetInputs().m_Wall, *project) != STEM_DESIGN_DONE)
        return;
    // Without this step the second run would work from the same results as the first and not see
    // the effect of the reinforcement just chosen.
    project->Recalculate();
    if (ChooseStemReinforcement(project->GetInputs().m_Wall, *project) != STEM_DESIGN_DONE)
        return;
    RecalculateAndRefresh(*project);
}

void CTzqCommandHandler::OnPositionKeyToEmbedStemBars()
{
    CTzqProjectCIP* project = CurrentProject();
    if (project == nullptr)
        return;
    const CWaitCursor wait;
    // Gives no answer to test, unlike the other design aids, so the recalculation always follows.
    project->GetInputs().m_Wall.PositionKeyToEmbedStemBars();
    RecalculateAndRefresh(*project);
}

void CTzqCommandHandler::OnSetAllEmbedmentLengths()
{
    CTzqProjectCIP* project = CurrentProject();
    if (project == nullptr)
        return;
    const CWaitCursor wait;
    if (SetAllEmbedmentLengths(*project))
        RecalculateAndRefresh(*project);
}

void CTzqCommandHandler::OnSetAllLapSpliceLengths()
{
    CTzqProjectCIP* project = CurrentProject();
    if (project == nullptr)
        return;
    const CWaitCursor wait;
    if (SetAllLapSpliceLengths(*project))
        RecalculateAndRefresh(*project);
}

void CTzqCommandHandler::OnSetBarCutoffLengths()
{
    CTzqProjectCIP* project = CurrentProject();
    if (project == nullptr)
        return;
    const CWaitCursor wait;
    if (SetBarCutoffLengths(project->GetInputs().m_Wall, *project))
        RecalculateAndRefresh(*project);
}

void CTzqCommandHandler::OnCreateDxfFile()
{
    const CTzqProjectCIP* project = CurrentProject();
    if (project == nullptr)
        return;
    // FALSE makes it a save dialog; "dxf" is the extension added when the user types none, and an
    // existing file is replaced only after a prompt.
    CFileDialog dialog(FALSE, "dxf", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, kWallDxfDialogFilter, AfxGetMainWnd());
    dialog.m_ofn.lpstrTitle = kWallDxfDialogTitle;
    if (dialog.DoModal() != IDOK)
        return;
    CreateWallDxfFile(project->GetInputs().m_Wall, dialog.GetPathName(), GetUserInterface());
}

void CTzqCommandHandler::OnShowSaveHistory()
{
    // Asks for the document and not for a project, so the history can be shown when no wall
    // project is current.
    const CZvtShellDocument* document = GetCurrentShellDocument();
    if (document == nullptr)
        return;
    AfxMessageBox(FormatSaveHistoryListing(document->GetSaveHistory()), MB_OK | MB_ICONINFORMATION);
}

void CTzqCommandHandler::OnDesignPreferences()
{
    CWallDesignPreferences& preferences = GetWallDesignPreferences();
    preferences.SetQuantities();
    TPropertyDialogRequest request;
    request.source = &preferences.GetPropertyPage();
    request.title = "Set Design Preferences";
    request.size = CSize(350, 300);
    request.backgroundTop = RGB(240, 240, 240);
    request.backgroundBottom = RGB(240, 240, 240);
    request.customBackground = true;
    request.headerColor1 = RGB(204, 236, 255);
    request.headerColor2 = RGB(240, 240, 240);
    request.drawHeaderLines = true;
    // The page belongs to the preferences object itself, which is why the object is written below
    // without copying anything out of the dialog.
    RunPropertyDialog(request);
    CRegistryKey key;
    // Create makes the key if this is the first store, where the constructor's Open would fail. If
    // it cannot be made, the preferences still hold for this run.
    if (key.Create(DesignPreferencesKey(), HKEY_CURRENT_USER) == ERROR_SUCCESS)
        preferences.WriteToRegistry(key);
}

void CTzqCommandHandler::OnRemoteWindowMouseEvent(int kind, WPARAM wParam, LPARAM)
{
    CTzqProjectCIP* project = CurrentProject();
    // Kind 1 is the double click; other kinds end here.
    if (kind != 1 || project == nullptr)
        return;
    CRetWall& wall = project->GetInputs().m_Wall;
    // The range is tested before the cast to int. With a 64-bit WPARAM, 0x100000002 would
    // otherwise be cut to 2 and open the wrong section; here it gives NULL and the event is
    // ignored.
    CStemPiece* section = wParam <= static_cast<WPARAM>(INT_MAX) ? wall.GetStemPiece(static_cast<int>(wParam)) : nullptr;
    if (section == nullptr || section->GetPropertyPage() == nullptr)
        return;
    TPropertyDialogRequest request;
    request.source = section->GetPropertyPage();
    request.title = "Edit Stem Section Properties";
    // Given in inches, so the pixel size follows the screen: 384 by 384 at 96 pixels per inch, 576
    // by 576 at 144.
    request.size = ScreenInches(4.0, 4.0);
    request.backgroundTop = RGB(235, 235, 255);
    request.backgroundBottom = RGB(255, 255, 255);
    request.customBackground = true;
    request.groupBitmapId = kStemSectionGroupImages;
    request.groupImageSize = 16;
    request.groupImageMask = RGB(255, 0, 255);
    // Here the answer counts: anything but OK skips the redraw and the recalculation.
    if (RunPropertyDialog(request) != IDOK)
        return;
    if (const CRemoteDrawWindowProvider* provider = GetRemoteDrawWindowProvider()) {
        CWnd* drawing = provider->GetCurrentRemoteDrawingWindow();
        // Reached only if the drawing has a window handle, as the window object can exist without
        // one.
        if (drawing != nullptr && drawing->m_hWnd != nullptr)
            drawing->Invalidate(TRUE);
    }
    // Must come before Recalculate, which could otherwise pick up geometry cached from the section
    // as it was before the edit.
    wall.InvalidateCachedValues();
    project->Recalculate();
}
