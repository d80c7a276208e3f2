#pragma once
// CLoadCombinationsDialog: "Manage Load Combinations", where the user edits the load-combination
// sets of every manager of the application: a tab per manager, in each a drop-down list of its
// sets with a grid per set, or the whole manager as text. It works on copies of the managers;
// only OK writes them back (and only when no set is empty), and the caller saves them.

#include "framework/core/Observer.h"
#include "platform/wnd/Dialog.h"

#include <map>
#include <memory>
#include <vector>

class CAppLoadCombinationManager;
class CComboSwitchedWnd;
class CCustomTabSwitchedWnd;
class CLoadCombinationsGrid;
class CPersistedLoadCombinationManager;
class CPersistedLoadCombinationSet;
class CTextEntryWnd;

inline constexpr UINT IDD_LOAD_COMBINATIONS = 501;
inline constexpr int IDC_LC_ADD_SET = 1001;
inline constexpr int IDC_LC_PLACEHOLDER = 1002;
inline constexpr int IDC_LC_SET_GROUP = 1003;
inline constexpr int IDC_LC_AASHTO = 1004;
inline constexpr int IDC_LC_MANAGER_GROUP = 1005;
inline constexpr int IDC_LC_DELETE_SET = 1006;
inline constexpr int IDC_LC_ADD_COMBINATION = 1007;
inline constexpr int IDC_LC_REMOVE_COMBINATION = 1008;
inline constexpr int IDC_LC_TEXT_MODE = 1009;
inline constexpr int IDC_LC_CANCEL_TEXT_MODE = 1010;
inline constexpr int IDC_LC_CODE_DEFINED_MESSAGE = 1017;

class CLoadCombinationsDialog : public CDialog, public CObserver {
public:
    static constexpr UINT kTabStripId = 8787;
    static constexpr UINT kTextEditorId = 8788;
    static constexpr UINT kFirstGridId = 8789;
    static constexpr int kTabImageWidth = 20;
    static constexpr COLORREF kCodeDefinedTextColor = RGB(0, 0, 200);

    // Copies every manager of the application's; the application's are touched only by OK.
    explicit CLoadCombinationsDialog(CAppLoadCombinationManager& manager, CWnd* parent = nullptr);
    ~CLoadCombinationsDialog() override;

    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;

    // The working copies, in the application's order.
    int GetManagerCount() const { return static_cast<int>(m_managers.size()); }
    CPersistedLoadCombinationManager* GetWorkingManager(int index) const { return m_managers[static_cast<std::size_t>(index)].get(); }
    // As shown now: NULL when there is none.
    CPersistedLoadCombinationManager* CurrentManager() const;
    CPersistedLoadCombinationSet* CurrentSet() const;
    CLoadCombinationsGrid* GridOf(const CPersistedLoadCombinationSet* set) const;
    CComboSwitchedWnd* ComboOf(const CPersistedLoadCombinationManager* manager) const;
    CCustomTabSwitchedWnd* GetTabStrip() const { return m_tabs.get(); }
    CTextEntryWnd* GetTextEditor() const { return m_editor.get(); }
    bool IsTextEditMode() const { return m_textMode; }
    const CRect& GetWorkingArea() const { return m_workingArea; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* window, UINT ctlColor) override;

    void OnAashtoClicked();
    void OnAddCombination();
    void OnRemoveCombination();
    void OnAddSet();
    void OnDeleteSet();
    void OnTextMode();
    void OnCancelTextMode();
    LRESULT OnComboChanged(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    // The grid of the set in the manager's combo window, with the next free id.
    CLoadCombinationsGrid* CreateGrid(CComboSwitchedWnd& combo, CPersistedLoadCombinationSet* set,
                                      const CPersistedLoadCombinationSet* reference);
    // The grids of every set of the working manager, references found by name in its source.
    void CreateGrids(CComboSwitchedWnd& combo, CPersistedLoadCombinationManager& manager);
    void DestroyGrid(const CPersistedLoadCombinationSet* set);
    void RefreshSetLabels();
    void RefreshManagerLabels();
    void RefreshCodeDefinedState();
    void RefreshAll();
    void SetLabel(int id, const char* pattern, const CString& name);
    void ShowSet(int managerIndex, int setIndex);
    void EnterTextMode();
    // Puts the buttons and windows of the grids back, then reports a refused change of
    // code-defined combinations.
    void LeaveTextMode(bool codeDefinedRestored);
    // Answers whether the import tried to change code-defined combinations.
    bool ApplyText();
    // The two text-mode buttons with their left edges at x, or with their right edges at x.
    void MoveTextModeButtons(int x, bool rightEdges);

    CAppLoadCombinationManager& m_appManager;
    std::vector<std::unique_ptr<CPersistedLoadCombinationManager>> m_managers;
    std::unique_ptr<CCustomTabSwitchedWnd> m_tabs;
    std::unique_ptr<CTextEntryWnd> m_editor;
    bool m_textMode = false;
    CString m_keptText;
    UINT m_nextId = kTabStripId;
    CRect m_workingArea;
    std::map<const CPersistedLoadCombinationManager*, CComboSwitchedWnd*> m_combos;
    // The grids delete themselves with their windows.
    std::map<const CPersistedLoadCombinationSet*, CLoadCombinationsGrid*> m_grids;
    std::map<const CPersistedLoadCombinationManager*, CPersistedLoadCombinationManager*> m_sources;
};

// Installs the runner that shows the dialog for the shell's Load Combinations command.
void InstallLoadCombinationsDialogRunner();
