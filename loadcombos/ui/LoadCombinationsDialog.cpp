#include "loadcombos/ui/LoadCombinationsDialog.h"

#include "framework/core/AppLoadCombinationManager.h"
#include "framework/core/Hints.h"
#include "framework/ui/ComboSwitchedWnd.h"
#include "framework/ui/CustomTabSwitchedWnd.h"
#include "framework/ui/LoadCombinationsDialogRunner.h"
#include "framework/ui/NewProjectDlg.h"
#include "framework/ui/TextEntryWnd.h"
#include "loadcombos/PersistedLoadCombination.h"
#include "loadcombos/PersistedLoadCombinationManager.h"
#include "loadcombos/PersistedLoadCombinationSet.h"
#include "loadcombos/ui/LoadCombinationsGrid.h"
#include "platform/gdi/BitmapResources.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/ObArray.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/win32/MessageBoxCodes.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/DialogTemplate.h"
#include "platform/wnd/FrameWnd.h"
#include "platform/wnd/Messages.h"

#include "embedded/LoadCombinationTabs.h"

#include <vector>

namespace {

constexpr DWORD kPushButton = WS_VISIBLE | WS_TABSTOP;

const bool kLoadCombinationsResourcesRegistered =
    RegisterDialogResource(
        IDD_LOAD_COMBINATIONS,
        {"Manage Load Combinations",
         DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT,
         "MS Shell Dlg",
         8,
         600,
         385,
         {{WC_BUTTON, "OK", IDOK, 487, 364, 50, 14, kPushButton | BS_DEFPUSHBUTTON},
          {WC_BUTTON, "Cancel", IDCANCEL, 543, 364, 50, 14, kPushButton},
          {WC_BUTTON, "Add Combination Set", IDC_LC_ADD_SET, 282, 327, 133, 14, kPushButton},
          {WC_STATIC, "(window set placeholder)", IDC_LC_PLACEHOLDER, 7, 7, 586, 299, SS_LEFT},
          {WC_BUTTON, "", IDC_LC_SET_GROUP, 7, 313, 254, 65, WS_VISIBLE | BS_GROUPBOX},
          {WC_BUTTON, "Supports AASHTO Load Factors", IDC_LC_AASHTO, 19, 364, 135, 10,
           WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
          {WC_BUTTON, "", IDC_LC_MANAGER_GROUP, 269, 313, 177, 65, WS_VISIBLE | BS_GROUPBOX},
          {WC_BUTTON, "Delete Combination Set", IDC_LC_DELETE_SET, 282, 344, 132, 14, kPushButton},
          {WC_BUTTON, "", IDC_LC_ADD_COMBINATION, 16, 327, 214, 14, kPushButton},
          {WC_BUTTON, "", IDC_LC_REMOVE_COMBINATION, 16, 344, 213, 14, kPushButton},
          {WC_BUTTON, "Use Text Edit Mode", IDC_LC_TEXT_MODE, 459, 327, 134, 14, kPushButton},
          {WC_BUTTON, "Cancel Text Edit Mode", IDC_LC_CANCEL_TEXT_MODE, 459, 344, 134, 14, WS_TABSTOP},
          {WC_STATIC, "(message for built-in sets; will be moved)", IDC_LC_CODE_DEFINED_MESSAGE, 183, 360, 73, 17,
           WS_VISIBLE | SS_LEFT}}}) &&
    RegisterBitmapResource(310, kLoadCombinationTabsPng);

const UINT kComboChanged = ComboSwitcherChangedMessage();

// The controls text edit mode hides.
constexpr int kTextModeHidden[] = {IDC_LC_AASHTO,       IDC_LC_SET_GROUP,        IDC_LC_ADD_COMBINATION,
                                   IDC_LC_CODE_DEFINED_MESSAGE, IDC_LC_REMOVE_COMBINATION, IDC_LC_MANAGER_GROUP,
                                   IDC_LC_ADD_SET,      IDC_LC_DELETE_SET,       IDOK};

const char kNameMarker[] = "XXXXX";
const char kProcessText[] = "Process Modified Text";
const char kUseTextMode[] = "Use Text Edit Mode";
const char kNewCombinationName[] = "(new combination)";

// The code-defined message's place inside its group box, in pixels.
constexpr int kMessageInsetLeft = 18;
constexpr int kMessageInsetTop = 16;
constexpr int kMessageInsetRight = 18;
constexpr int kMessageInsetBottom = 23;

// "combation" is the message's own spelling.
const char kCodeDefinedMessage[] =
    "This combation set is defined by the building code and may not be changed.  Combinations cannot be added, "
    "edited, or removed.\n\nTo create a copy or a custom combination that you can edit, click the Add...Combination "
    "Set button at right.";

} // namespace

BEGIN_MESSAGE_MAP(CLoadCombinationsDialog, CDialog)
    ControlEntry(BN_CLICKED, IDC_LC_AASHTO, &CLoadCombinationsDialog::OnAashtoClicked),
    ControlEntry(BN_CLICKED, IDC_LC_ADD_COMBINATION, &CLoadCombinationsDialog::OnAddCombination),
    ControlEntry(BN_CLICKED, IDC_LC_REMOVE_COMBINATION, &CLoadCombinationsDialog::OnRemoveCombination),
    ControlEntry(BN_CLICKED, IDC_LC_ADD_SET, &CLoadCombinationsDialog::OnAddSet),
    ControlEntry(BN_CLICKED, IDC_LC_DELETE_SET, &CLoadCombinationsDialog::OnDeleteSet),
    ControlEntry(BN_CLICKED, IDC_LC_TEXT_MODE, &CLoadCombinationsDialog::OnTextMode),
    ControlEntry(BN_CLICKED, IDC_LC_CANCEL_TEXT_MODE, &CLoadCombinationsDialog::OnCancelTextMode),
    RegisteredMessageEntry(kComboChanged, &CLoadCombinationsDialog::OnComboChanged),
END_MESSAGE_MAP()

CLoadCombinationsDialog::CLoadCombinationsDialog(CAppLoadCombinationManager& manager, CWnd* parent)
    : CDialog(IDD_LOAD_COMBINATIONS, parent), m_appManager(manager)
{
    (void)kLoadCombinationsResourcesRegistered;
    CObArray managers;
    manager.GetManagers(managers);
    for (INT_PTR i = 0; i < managers.GetSize(); ++i) {
        const auto* source = static_cast<const CPersistedLoadCombinationManager*>(managers[i]);
        m_managers.push_back(std::make_unique<CPersistedLoadCombinationManager>(*source));
    }
}

CLoadCombinationsDialog::~CLoadCombinationsDialog()
{
    if (m_hWnd != nullptr)
        DestroyWindow();
}

BOOL CLoadCombinationsDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    CWnd* placeholder = GetDlgItem(IDC_LC_PLACEHOLDER);
    placeholder->ShowWindow(SW_HIDE);
    placeholder->GetWindowRect(&m_workingArea);
    ScreenToClient(&m_workingArea);

    m_nextId = kFirstGridId;
    m_tabs = std::make_unique<CCustomTabSwitchedWnd>();
    m_tabs->m_bitmapId = m_appManager.GetTabImageResourceId();
    m_tabs->m_imageSize = kTabImageWidth;
    m_tabs->m_frameBackground = GetSysColor(COLOR_BTNFACE);
    m_tabs->m_frameShading = GetSysColor(COLOR_BTNFACE);
    m_tabs->Create(this, kTabStripId);
    m_tabs->Attach(this);
    m_tabs->MoveWindow(&m_workingArea);

    m_editor = std::make_unique<CTextEntryWnd>("Courier New", 8);
    m_editor->m_horizontalScroll = true;
    m_editor->Create(nullptr, "", WS_CHILD, m_workingArea, this, kTextEditorId);

    CRect group;
    GetDlgItem(IDC_LC_SET_GROUP)->GetWindowRect(&group);
    ScreenToClient(&group);
    CWnd* message = GetDlgItem(IDC_LC_CODE_DEFINED_MESSAGE);
    const CRect inset(group.left + kMessageInsetLeft, group.top + kMessageInsetTop, group.right - kMessageInsetRight,
                      group.bottom - kMessageInsetBottom);
    message->MoveWindow(&inset);
    message->SetWindowText(kCodeDefinedMessage);

    CObArray sources;
    m_appManager.GetManagers(sources);
    for (std::size_t i = 0; i < m_managers.size(); ++i) {
        CPersistedLoadCombinationManager& manager = *m_managers[i];
        m_sources[&manager] = static_cast<CPersistedLoadCombinationManager*>(sources[static_cast<INT_PTR>(i)]);
        auto combo = std::make_unique<CComboSwitchedWnd>();
        combo->m_label = "Combination Set: ";
        combo->m_notifyTarget = this;
        combo->Create(m_tabs->GetWindowSwitcher(), kTextEditorId + static_cast<UINT>(i));
        CComboSwitchedWnd* page = combo.get();
        m_tabs->AddTab(combo.release(), TRUE, manager.GetName(), manager.GetName(), FALSE);
        CreateGrids(*page, manager);
        m_combos[&manager] = page;
        page->SetCurSel(0, FALSE);
    }
    m_tabs->SetActiveTab(0);
    RefreshAll();
    if (!m_appManager.OffersAashtoFactors())
        GetDlgItem(IDC_LC_AASHTO)->ShowWindow(SW_HIDE);
    return TRUE;
}

CLoadCombinationsGrid* CLoadCombinationsDialog::CreateGrid(CComboSwitchedWnd& combo, CPersistedLoadCombinationSet* set,
                                                           const CPersistedLoadCombinationSet* reference)
{
    auto* grid = new CLoadCombinationsGrid(set, reference);
    // From here on the grid goes with its window.
    grid->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), combo.GetWindowSwitcher(), m_nextId++);
    grid->m_readOnly = set->IsCodeDefined() ? TRUE : FALSE;
    grid->SendMessage(WM_INITIALUPDATE);
    combo.AddWindow(grid, FALSE, set->GetName(), "", FALSE);
    m_grids[set] = grid;
    return grid;
}

void CLoadCombinationsDialog::CreateGrids(CComboSwitchedWnd& combo, CPersistedLoadCombinationManager& manager)
{
    const CPersistedLoadCombinationManager* source = m_sources[&manager];
    for (int s = 0; s < manager.GetSetCount(); ++s) {
        CPersistedLoadCombinationSet* set = manager.GetSet(s);
        CreateGrid(combo, set, source != nullptr ? source->FindSetByName(set->GetName()) : nullptr);
    }
}

void CLoadCombinationsDialog::DestroyGrid(const CPersistedLoadCombinationSet* set)
{
    const auto found = m_grids.find(set);
    if (found == m_grids.end())
        return;
    found->second->DestroyWindow();
    m_grids.erase(found);
}

CPersistedLoadCombinationManager* CLoadCombinationsDialog::CurrentManager() const
{
    if (!m_tabs || m_tabs->m_hWnd == nullptr)
        return nullptr;
    const int tab = m_tabs->GetCurrentTab();
    return tab >= 0 && tab < GetManagerCount() ? GetWorkingManager(tab) : nullptr;
}

CPersistedLoadCombinationSet* CLoadCombinationsDialog::CurrentSet() const
{
    const CPersistedLoadCombinationManager* manager = CurrentManager();
    const CComboSwitchedWnd* combo = ComboOf(manager);
    return combo != nullptr ? manager->GetSet(combo->GetCurSel()) : nullptr;
}

CLoadCombinationsGrid* CLoadCombinationsDialog::GridOf(const CPersistedLoadCombinationSet* set) const
{
    const auto found = m_grids.find(set);
    return found != m_grids.end() ? found->second : nullptr;
}

CComboSwitchedWnd* CLoadCombinationsDialog::ComboOf(const CPersistedLoadCombinationManager* manager) const
{
    const auto found = m_combos.find(manager);
    return found != m_combos.end() ? found->second : nullptr;
}

void CLoadCombinationsDialog::SetLabel(int id, const char* pattern, const CString& name)
{
    CString text = pattern;
    text.Replace(kNameMarker, name);
    SetDlgItemText(id, text);
}

void CLoadCombinationsDialog::RefreshSetLabels()
{
    const CPersistedLoadCombinationSet* set = CurrentSet();
    if (set == nullptr)
        return;
    SetLabel(IDC_LC_SET_GROUP, "Properties for \"XXXXX\" Combination Set", set->GetName());
    SetLabel(IDC_LC_ADD_COMBINATION, "Add Combination to \"XXXXX\"", set->GetName());
    SetLabel(IDC_LC_REMOVE_COMBINATION, "Remove Combination from \"XXXXX\"", set->GetName());
    CheckDlgButton(IDC_LC_AASHTO, set->GetForm() == LCF_AASHTO ? BST_CHECKED : BST_UNCHECKED);
}

void CLoadCombinationsDialog::RefreshManagerLabels()
{
    const CPersistedLoadCombinationManager* manager = CurrentManager();
    if (manager == nullptr || CurrentSet() == nullptr)
        return;
    SetLabel(IDC_LC_MANAGER_GROUP, "Add/Remove \"XXXXX\" Combination Sets", manager->GetName());
    SetLabel(IDC_LC_ADD_SET, "Add \"XXXXX\" Combination Set", manager->GetName());
    SetLabel(IDC_LC_DELETE_SET, "Remove \"XXXXX\" Combination Set", manager->GetName());
}

void CLoadCombinationsDialog::RefreshCodeDefinedState()
{
    const CPersistedLoadCombinationSet* set = CurrentSet();
    if (set == nullptr || m_textMode)
        return;
    const bool codeDefined = set->IsCodeDefined();
    GetDlgItem(IDC_LC_CODE_DEFINED_MESSAGE)->ShowWindow(codeDefined ? SW_SHOW : SW_HIDE);
    GetDlgItem(IDC_LC_ADD_COMBINATION)->ShowWindow(codeDefined ? SW_HIDE : SW_SHOW);
    GetDlgItem(IDC_LC_REMOVE_COMBINATION)->ShowWindow(codeDefined ? SW_HIDE : SW_SHOW);
    GetDlgItem(IDC_LC_DELETE_SET)->EnableWindow(!codeDefined);
    GetDlgItem(IDC_LC_AASHTO)->EnableWindow(m_appManager.OffersAashtoFactors() && !codeDefined);
}

void CLoadCombinationsDialog::RefreshAll()
{
    RefreshSetLabels();
    RefreshManagerLabels();
    RefreshCodeDefinedState();
}

void CLoadCombinationsDialog::Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second)
{
    if (hint == HINT_AFTER_TAB_ACTIVATED && m_tabs && sender == m_tabs.get())
        RefreshAll();
}

LRESULT CLoadCombinationsDialog::OnComboChanged(WPARAM, LPARAM)
{
    RefreshSetLabels();
    RefreshCodeDefinedState();
    return 0;
}

void CLoadCombinationsDialog::OnAashtoClicked()
{
    CPersistedLoadCombinationSet* set = CurrentSet();
    if (set == nullptr)
        return;
    set->SetForm(IsDlgButtonChecked(IDC_LC_AASHTO) == BST_CHECKED ? LCF_AASHTO : LCF_NORMAL);
    if (CLoadCombinationsGrid* grid = GridOf(set))
        grid->RebuildColumns();
}

void CLoadCombinationsDialog::OnAddCombination()
{
    CPersistedLoadCombinationSet* set = CurrentSet();
    if (set == nullptr)
        return;
    CPersistedLoadCombination* added = set->GetCombinations().GetAt(set->GetCombinations().Add(std::make_unique<CPersistedLoadCombination>()));
    added->SetName(kNewCombinationName);
    added->SetForm(set->GetForm());
    if (CLoadCombinationsGrid* grid = GridOf(set))
        grid->RebuildColumns();
}

void CLoadCombinationsDialog::OnRemoveCombination()
{
    CPersistedLoadCombinationSet* set = CurrentSet();
    CLoadCombinationsGrid* grid = GridOf(set);
    if (set == nullptr || grid == nullptr)
        return;
    if (set->GetCombinationCount() == 1) {
        AfxMessageBox("You cannot delete the last load combination in the set.  All\nload combination sets must contain "
                      "at least one combination.",
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const CPersistedLoadCombination* combination = grid->GetSelectedCombination();
    if (combination == nullptr) {
        AfxMessageBox("There is no combination selected.  Please click on one of the cells for the load combination you "
                      "want to delete, and try again.",
                      MB_OK | MB_ICONINFORMATION);
        return;
    }
    CString question;
    question.Format("Are you sure you want to delete this combination?\n\n%s", combination->GetName().GetString());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    set->RemoveCombination(combination);
    grid->Repaint();
}

void CLoadCombinationsDialog::OnAddSet()
{
    CPersistedLoadCombinationManager* manager = CurrentManager();
    CComboSwitchedWnd* combo = ComboOf(manager);
    if (combo == nullptr)
        return;
    CNewProjectDlg dialog("Load Combination Set", this);
    for (int s = 0; s < manager->GetSetCount(); ++s)
        dialog.m_existingNames.Add(manager->GetSet(s)->GetName());
    if (dialog.DoModal() != IDOK)
        return;
    std::unique_ptr<CPersistedLoadCombinationSet> added;
    if (dialog.m_copy) {
        const CPersistedLoadCombinationSet* source = manager->GetSet(dialog.m_sourceIndex);
        if (source == nullptr)
            return;
        added = std::make_unique<CPersistedLoadCombinationSet>(*source);
        added->SetCodeDefined(false);
    } else {
        added = std::make_unique<CPersistedLoadCombinationSet>();
    }
    added->SetName(dialog.m_name);
    CPersistedLoadCombinationSet* set = manager->m_Sets.GetAt(manager->m_Sets.Add(std::move(added)));
    CLoadCombinationsGrid* grid = CreateGrid(*combo, set, nullptr);
    combo->SetCurSel(manager->GetSetCount() - 1, FALSE);
    grid->RebuildColumns();
    RefreshSetLabels();
    RefreshCodeDefinedState();
}

void CLoadCombinationsDialog::OnDeleteSet()
{
    CPersistedLoadCombinationManager* manager = CurrentManager();
    CComboSwitchedWnd* combo = ComboOf(manager);
    const CPersistedLoadCombinationSet* set = CurrentSet();
    if (combo == nullptr || set == nullptr)
        return;
    if (manager->GetSetCount() == 1) {
        AfxMessageBox("You cannot delete the last load combination set.  There must\nbe at least one set of load "
                      "combinations for the program to use.\n\nIf you wish to remove this set and replace it with a "
                      "different\none, please add the new one first, then delete this one.",
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CString question;
    question.Format("Are you sure you want to delete this combination set?\n\n%s", set->GetName().GetString());
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    const int index = combo->GetCurSel();
    combo->RemoveWindow(index);
    DestroyGrid(set);
    int count = 0;
    combo->GetWindowSwitcher(&count);
    combo->SetCurSel(index < count ? index : 0, FALSE);
    manager->RemoveSet(set);
    RefreshSetLabels();
    RefreshCodeDefinedState();
}

void CLoadCombinationsDialog::MoveTextModeButtons(int x, bool rightEdges)
{
    for (const int id : {IDC_LC_TEXT_MODE, IDC_LC_CANCEL_TEXT_MODE}) {
        CWnd* button = GetDlgItem(id);
        CRect place;
        button->GetWindowRect(&place);
        ScreenToClient(&place);
        place.OffsetRect((rightEdges ? x - place.right : x - place.left), 0);
        button->MoveWindow(&place);
    }
}

void CLoadCombinationsDialog::EnterTextMode()
{
    const CPersistedLoadCombinationManager* manager = CurrentManager();
    if (manager == nullptr)
        return;
    m_textMode = true;
    SetDlgItemText(IDC_LC_TEXT_MODE, kProcessText);
    m_editor->m_hintText.Format("The %s combinations are represented as text below.  Make modifications and click "
                                "the %s button.",
                                manager->GetName().GetString(), kProcessText);
    m_editor->SetText(manager->GetText());
    // As the editor holds it, so that an untouched text compares equal.
    m_editor->GetText(m_keptText);
    GetDlgItem(IDC_LC_CANCEL_TEXT_MODE)->ShowWindow(SW_SHOW);
    MoveTextModeButtons(m_workingArea.left, false);
    m_tabs->ShowWindow(SW_HIDE);
    m_editor->ShowWindow(SW_SHOW);
    m_editor->Invalidate(TRUE);
    for (const int id : kTextModeHidden)
        GetDlgItem(id)->ShowWindow(SW_HIDE);
}

void CLoadCombinationsDialog::LeaveTextMode(bool codeDefinedRestored)
{
    m_textMode = false;
    SetDlgItemText(IDC_LC_TEXT_MODE, kUseTextMode);
    GetDlgItem(IDC_LC_CANCEL_TEXT_MODE)->ShowWindow(SW_HIDE);
    MoveTextModeButtons(m_workingArea.right, true);
    m_tabs->ShowWindow(SW_SHOW);
    m_editor->ShowWindow(SW_HIDE);
    for (const int id : kTextModeHidden) {
        // A box the application offers no use for stays hidden.
        if (id != IDC_LC_AASHTO || m_appManager.OffersAashtoFactors())
            GetDlgItem(id)->ShowWindow(SW_SHOW);
    }
    RefreshCodeDefinedState();
    if (codeDefinedRestored) {
        AfxMessageBox("The modifications included an attempt to change one or more code-defined load combinations.  "
                      "Such changes are not allowed.  All code-defined combinations have been restored to their "
                      "original form.",
                      MB_OK | MB_ICONEXCLAMATION);
    }
}

bool CLoadCombinationsDialog::ApplyText()
{
    CString text;
    m_editor->GetText(text);
    CPersistedLoadCombinationManager* manager = CurrentManager();
    CComboSwitchedWnd* combo = ComboOf(manager);
    if (text == m_keptText || combo == nullptr)
        return false;
    // Only keys: the import deletes the sets it replaces.
    std::vector<const CPersistedLoadCombinationSet*> replaced;
    for (int s = 0; s < manager->GetSetCount(); ++s)
        replaced.push_back(manager->GetSet(s));
    const bool codeDefinedRestored = manager->ImportText(text);
    combo->RemoveAllWindows();
    for (const CPersistedLoadCombinationSet* set : replaced)
        DestroyGrid(set);
    CreateGrids(*combo, *manager);
    combo->SetCurSel(0, FALSE);
    RefreshSetLabels();
    RefreshManagerLabels();
    return codeDefinedRestored;
}

void CLoadCombinationsDialog::OnTextMode()
{
    if (!m_textMode) {
        EnterTextMode();
        return;
    }
    LeaveTextMode(ApplyText());
}

void CLoadCombinationsDialog::OnCancelTextMode()
{
    if (m_textMode)
        LeaveTextMode(false);
}

void CLoadCombinationsDialog::ShowSet(int managerIndex, int setIndex)
{
    m_tabs->SetActiveTab(managerIndex);
    if (CComboSwitchedWnd* combo = ComboOf(GetWorkingManager(managerIndex)))
        combo->SetCurSel(setIndex, FALSE);
    RefreshAll();
}

void CLoadCombinationsDialog::OnOK()
{
    for (int m = 0; m < GetManagerCount(); ++m) {
        const CPersistedLoadCombinationManager& manager = *GetWorkingManager(m);
        for (int s = 0; s < manager.GetSetCount(); ++s) {
            const CPersistedLoadCombinationSet& set = *manager.GetSet(s);
            if (set.GetCombinationCount() != 0)
                continue;
            ShowSet(m, s);
            CString message;
            message.Format("The combination set \"%s\" has no combinations.  Add a combination to it or delete it.",
                           set.GetName().GetString());
            AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    // The grids compare with the sets the copies replace.
    for (const auto& [manager, combo] : m_combos)
        combo->RemoveAllWindows();
    while (!m_grids.empty())
        DestroyGrid(m_grids.begin()->first);
    for (const auto& manager : m_managers) {
        if (CPersistedLoadCombinationManager* source = m_sources[manager.get()])
            *source = *manager;
    }
    EndDialog(IDOK);
}

HBRUSH CLoadCombinationsDialog::OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor)
{
    if (ctlColor != CTLCOLOR_STATIC)
        return CDialog::OnCtlColor(dc, window, ctlColor);
    dc->SetBkMode(TRANSPARENT);
    if (window->GetDlgCtrlID() == IDC_LC_CODE_DEFINED_MESSAGE)
        dc->SetTextColor(kCodeDefinedTextColor);
    return GetStockBrush(HOLLOW_BRUSH);
}

void InstallLoadCombinationsDialogRunner()
{
    SetLoadCombinationsDialogRunner([](CAppLoadCombinationManager& manager) {
        CLoadCombinationsDialog dialog(manager);
        return static_cast<int>(dialog.DoModal());
    });
}
