#pragma once
// CComboSwitchedWnd: a drop-down list with an optional label above or below a window switcher:
// entry i shows the switcher's window under key i. Containers joined with SyncWith always show
// the same entry. After every change of the shown window observers hear hint 1 (the container,
// the index); after the user's own choice the notify target (or the parent) also gets the
// registered message "WMU_COMBO_SWITCHER_WND_CHANGED" (the container, the index).

#include "framework/core/Subject.h"
#include "framework/ui/WindowSwitcher.h"
#include "platform/mfc/StringArray.h"
#include "platform/wnd/ComboBox.h"

#include <memory>
#include <vector>

// The registered message of a choice made by the user.
UINT ComboSwitcherChangedMessage();

class CComboSwitchedWnd : public CWnd, public CSubject {
public:
    // The containers that show the same entry; it lives while any of them holds it.
    using CSynchronizedSet = std::vector<CComboSwitchedWnd*>;

    static constexpr UINT kComboId = 1;
    static constexpr UINT kSwitcherId = 2;

    CComboSwitchedWnd() = default;
    ~CComboSwitchedWnd() override;

    // A visible child clipping its children, with its combo box and switcher.
    BOOL Create(CWnd* parent, UINT id);
    // Appends the entry; the first one added is selected. The window goes under the entry's
    // index and shows at once.
    BOOL AddWindow(CWnd* window, BOOL owns, const CString& comboText, const CString& title, BOOL create);
    // One entry per name, every one showing the window (NULL: the window entry 0 shows; nothing
    // happens when there is none), owned by nobody. Refused for a window the switcher owns,
    // which emptying the switcher would delete.
    void SetEntries(const CStringArray& names, CWnd* window);
    // The entry and its window go; the entries after it move down by one.
    void RemoveWindow(int index);
    void RemoveAllWindows();
    int GetCurSel() const { return m_combo.GetCurSel(); }
    CWindowSwitcher* GetWindowSwitcher(int* count = nullptr);
    CComboBox& GetComboBox() { return m_combo; }
    // Shows the window of the index (selecting its entry), the same in the other members of the
    // set unless fromSync, then OnWindowChanged and hint 1. Nothing while the switcher is empty.
    void SetCurSel(int index, BOOL fromSync);
    // Joins the set of this container or of the other, or a new one; nothing for this container
    // itself or one already in its set.
    void SyncWith(CComboSwitchedWnd* other);
    const std::shared_ptr<CSynchronizedSet>& GetSynchronizedSet() const { return m_syncSet; }

    CString m_label;
    int m_margin = 4;
    BOOL m_comboAtTop = FALSE;
    CWnd* m_notifyTarget = nullptr;

protected:
    // After every change of the shown window.
    virtual void OnWindowChanged() {}

    int OnCreate(LPCREATESTRUCT createStruct) override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnPaint() override;
    void OnWindowPosChanged(WINDOWPOS* windowPos) override;
    void OnComboSelChange();

    DECLARE_MESSAGE_MAP()

private:
    void LayOut();
    // The band that holds the combo box, from the client's edge to 2 margins past the combo.
    CRect BandRect() const;
    void LeaveSynchronizedSet();

    CComboBox m_combo;
    CWindowSwitcher m_switcher;
    CFont m_normalFont;
    CFont m_boldFont;
    std::shared_ptr<CSynchronizedSet> m_syncSet;
};
