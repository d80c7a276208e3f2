/*
 * Keeps a combo box and a window switcher in step: an entry's index in the combo is the key of its
 * window in the switcher, and adding or removing entries must preserve that. A user's choice
 * enters through OnComboSelChange, passes SetCurSel, which switches the window and the
 * synchronized containers, and ends with a message to the target. Synchronized containers share
 * one list of plain pointers, which each leaves on destruction. LayOut places both children, and
 * painting derives its band from where the combo then lies.
 */
#include "framework/ui/ComboSwitchedWnd.h"

#include "framework/core/Hints.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/LogFont.h"
#include "platform/gdi/SysColors.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/RegisteredMessages.h"

#include <algorithm>

namespace {

// The height the combo box's list drops to when the combo sits at the bottom.
constexpr int kBottomListHeight = 200;
// The combo's closed height in the layout's rule for a combo at the bottom.
constexpr int kBottomComboHeight = 22;
constexpr int kLabelGap = 5;

} // namespace

UINT ComboSwitcherChangedMessage()
{
    // Windows gives the same number for the same name until the session ends, so one registration
    // is enough. The value is known only at run time and cannot be a case label.
    static const UINT message = RegisterWindowMessage("WMU_COMBO_SWITCHER_WND_CHANGED");
    return message;
}

BEGIN_MESSAGE_MAP(CComboSwitchedWnd, CWnd)
    ControlEntry(CBN_SELCHANGE, CComboSwitchedWnd::kComboId, &CComboSwitchedWnd::OnComboSelChange),
END_MESSAGE_MAP()

CComboSwitchedWnd::~CComboSwitchedWnd()
{
    // The shared list holds plain pointers, so the other members would otherwise call a destroyed
    // container.
    LeaveSynchronizedSet();
}

BOOL CComboSwitchedWnd::Create(CWnd* parent, UINT id)
{
    // This runs OnCreate before it returns, so the switcher and both fonts exist when the combo is
    // made and given its font.
    if (!CWnd::Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), parent, id))
        return FALSE;
    if (!m_combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, CRect(0, 0, 0, 0), this, kComboId))
        return FALSE;
    m_combo.SetFont(&m_normalFont);
    LayOut();
    return TRUE;
}

int CComboSwitchedWnd::OnCreate(LPCREATESTRUCT createStruct)
{
    // Returning -1 makes the window's creation fail, and with it Create.
    if (CWnd::OnCreate(createStruct) == -1)
        return -1;
    if (!m_switcher.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kSwitcherId))
        return -1;
    m_switcher.SetShowTitle(FALSE);
    CreateMenuFont(m_normalFont);
    // The bold font copies the menu font's record and changes only the weight, so label and list
    // match in face and size.
    LOGFONT bold = m_normalFont.GetLogFontRecord();
    bold.lfWeight = FW_BOLD;
    m_boldFont.CreateFontIndirect(&bold);
    SetFont(&m_boldFont, FALSE);
    return 0;
}

BOOL CComboSwitchedWnd::AddWindow(CWnd* window, BOOL owns, const CString& comboText, const CString& title, BOOL create)
{
    if (window == nullptr)
        return FALSE;
    // The combo is created without sorting, so the text goes to the end and its index is a new key
    // for the switcher.
    const int index = m_combo.AddString(comboText);
    if (m_combo.GetCurSel() == CB_ERR)
        m_combo.SetCurSel(0);
    if (m_switcher.AddWindow(index, window, owns, title, TRUE, create))
        return TRUE;
    // Takes the text back when the switcher refuses the window, so that no entry is left without
    // one.
    m_combo.DeleteString(static_cast<UINT>(index));
    return FALSE;
}

void CComboSwitchedWnd::SetEntries(const CStringArray& names, CWnd* window)
{
    if (window == nullptr)
        window = m_switcher.GetWindow(0);
    if (window == nullptr || m_switcher.Owns(window))
        return;
    // The default window had to be looked up before this, because the emptied switcher can no
    // longer name it.
    RemoveAllWindows();
    for (int i = 0; i < names.GetSize(); ++i)
        AddWindow(window, FALSE, names[i], "", FALSE);
}

void CComboSwitchedWnd::RemoveWindow(int index)
{
    if (index < 0 || index >= m_combo.GetCount())
        return;
    m_combo.DeleteString(static_cast<UINT>(index));
    m_switcher.RemoveWindow(index);
    // The combo's count is already one lower, hence <=. Removing entry 1 of 4 leaves a count of 3,
    // so keys 2 and 3 move to 1 and 2. Going upwards, each key moves into a place just freed.
    for (int key = index + 1; key <= m_combo.GetCount(); ++key)
        m_switcher.MoveKey(key, key - 1);
}

void CComboSwitchedWnd::RemoveAllWindows()
{
    m_combo.ResetContent();
    m_switcher.RemoveAll();
}

CWindowSwitcher* CComboSwitchedWnd::GetWindowSwitcher(int* count)
{
    if (count != nullptr)
        *count = m_combo.GetCount();
    return &m_switcher;
}

void CComboSwitchedWnd::SetCurSel(int index, BOOL fromSync)
{
    if (m_switcher.GetCount() == 0)
        return;
    // The combo follows only when the switcher has shown the window, so a refused index does not
    // move the selection.
    if (m_switcher.ShowWindow(index) && index >= 0 && index < m_combo.GetCount())
        m_combo.SetCurSel(index);
    if (CWnd* shown = m_switcher.GetCurrentWindow())
        shown->Invalidate(TRUE);
    if (!fromSync && m_syncSet != nullptr) {
        // A copy: a member may leave the set while it hears the change.
        const CSynchronizedSet members = *m_syncSet;
        for (CComboSwitchedWnd* member : members) {
            // TRUE keeps a member from passing the change on again, which would send it round the
            // set without end. Each member still notifies its own observers.
            if (member != this)
                member->SetCurSel(index, TRUE);
        }
    }
    OnWindowChanged();
    Notify(HINT_COMBO_SWITCHED, reinterpret_cast<DWORD_PTR>(this), static_cast<DWORD_PTR>(index));
}

void CComboSwitchedWnd::OnComboSelChange()
{
    const int index = m_combo.GetCurSel();
    // Switching comes before the message, so its receiver already finds the new window shown.
    SetCurSel(index, FALSE);
    CWnd* target = m_notifyTarget != nullptr ? m_notifyTarget : GetParent();
    if (target != nullptr)
        target->SendMessage(ComboSwitcherChangedMessage(), reinterpret_cast<WPARAM>(this), static_cast<LPARAM>(index));
}

void CComboSwitchedWnd::SyncWith(CComboSwitchedWnd* other)
{
    if (other == nullptr || other == this)
        return;
    if (m_syncSet != nullptr && std::find(m_syncSet->begin(), m_syncSet->end(), other) != m_syncSet->end())
        return;
    if (m_syncSet != nullptr) {
        // The other container comes alone: when A of {A, B} syncs with C of {C, D}, the sets
        // become {A, B, C} and {D}.
        other->LeaveSynchronizedSet();
        other->m_syncSet = m_syncSet;
        m_syncSet->push_back(other);
    } else if (other->m_syncSet != nullptr) {
        m_syncSet = other->m_syncSet;
        m_syncSet->push_back(this);
    } else {
        m_syncSet = std::make_shared<CSynchronizedSet>(CSynchronizedSet{this, other});
        other->m_syncSet = m_syncSet;
    }
}

void CComboSwitchedWnd::LeaveSynchronizedSet()
{
    if (m_syncSet == nullptr)
        return;
    // Erased from the shared list before the reference is dropped, as the remaining members go on
    // using that list.
    m_syncSet->erase(std::remove(m_syncSet->begin(), m_syncSet->end(), this), m_syncSet->end());
    m_syncSet.reset();
}

void CComboSwitchedWnd::OnWindowPosChanged(WINDOWPOS* windowPos)
{
    CWnd::OnWindowPosChanged(windowPos);
    LayOut();
}

void CComboSwitchedWnd::LayOut()
{
    // Position changes arrive during creation too, before both children exist.
    if (m_combo.m_hWnd == nullptr || m_switcher.m_hWnd == nullptr)
        return;
    CRect area;
    GetWindowRect(&area);
    ScreenToClient(&area);
    int x = area.left;
    if (!m_label.IsEmpty()) {
        CClientDC dc(this);
        // Measured in the bold font because OnPaint draws the label with it; the old font goes
        // back before the DC is released.
        const CFont previous = dc->SelectObject(m_boldFont);
        const int width = dc->GetTextExtent(m_label).cx;
        dc->SelectObject(previous);
        // A label of at least half the width gets only half its own width. In an area 200 wide
        // starting at 0, a label of 60 puts the combo at 65, but one of 120 puts it at 60.
        x = 2 * width >= area.Width() ? area.left + width / 2 : area.left + width + kLabelGap;
    }
    const int m = m_margin;
    CRect combo;
    m_combo.GetWindowRect(&combo);
    // A drop-down combo's window rectangle covers only its closed part, whereas the height given
    // to MoveWindow includes the dropped list.
    const int closedHeight = combo.Height();
    CRect child = area;
    if (m_comboAtTop) {
        m_combo.MoveWindow(x, area.top + m, area.right - m - x, area.bottom - area.top - m);
        // With a margin of 4 and a closed height of 24, the combo covers 4 to 28 and the switcher
        // starts at 36, just where BandRect ends.
        child.top = area.top + closedHeight + 3 * m;
    } else {
        m_combo.MoveWindow(x, area.bottom - m - kBottomComboHeight, area.right - m - x, kBottomListHeight);
        child.bottom = area.bottom - closedHeight - 3 * m + 3;
    }
    m_switcher.MoveWindow(&child, TRUE);
    Invalidate(FALSE);
}

CRect CComboSwitchedWnd::BandRect() const
{
    CRect client;
    GetClientRect(&client);
    // Measured from the combo itself, so the band follows the height the control really took.
    CRect combo;
    m_combo.GetWindowRect(&combo);
    ScreenToClient(&combo);
    if (m_comboAtTop)
        return CRect(client.left, client.top, client.right, combo.bottom + 2 * m_margin);
    return CRect(client.left, combo.top - 2 * m_margin, client.right, client.bottom);
}

void CComboSwitchedWnd::OnPaint()
{
    // Created before the early return, because it is what validates the window; without it
    // WM_PAINT would keep coming.
    CPaintDC dc(this);
    if (m_combo.m_hWnd == nullptr)
        return;
    const CRect band = BandRect();
    // Background erasing is switched off for this window, so the band must be filled here before
    // the text is drawn transparently.
    dc->FillSolidRect(band, GetSysColor(COLOR_BTNFACE));
    if (m_label.IsEmpty())
        return;
    CRect combo;
    m_combo.GetWindowRect(&combo);
    ScreenToClient(&combo);
    // Declared after the paint DC and so destroyed before it, which restores font and background
    // mode while the DC is still valid.
    CSavedDC saved(dc);
    dc->SelectObject(m_boldFont);
    dc->SetBkMode(TRANSPARENT);
    // The label's box ends where the combo begins and shares its height, so right-aligned text
    // sits against the combo, centred on it.
    CRect label(band.left, combo.top, combo.left, combo.bottom);
    dc->DrawText(m_label, label, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    // An etched line 2 pixels inside the band's edge next to the switcher.
    const int shadowRow = m_comboAtTop ? band.bottom - 2 : band.top + 2;
    dc->FillSolidRect(CRect(band.left, shadowRow, band.right, shadowRow + 1), GetSysColor(COLOR_3DSHADOW));
    dc->FillSolidRect(CRect(band.left, shadowRow + 1, band.right, shadowRow + 2), GetSysColor(COLOR_3DHILIGHT));
}
