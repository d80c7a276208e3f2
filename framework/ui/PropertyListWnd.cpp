/*
 * Shows the providers of a collection as rows of a scrolling list, with one column per property
 * id, and lets the user select, add, edit and delete them. OnDraw lays out the rows and records
 * their rectangles in m_rowRects; the mouse handlers and InvalidateRow depend on that map, so a
 * row can be hit or repainted by itself only after it has been painted. Changes in the collection
 * come back through Update, which drops the map and a selection that no longer exists. What
 * happens in the list is announced to observers through Notify.
 */
#include "framework/ui/PropertyListWnd.h"

#include "framework/core/Hints.h"
#include "framework/properties/PropertyItem2.h"
#include "framework/properties/PropertyProvider2.h"
#include "framework/properties/PropertyProviderCollection.h"
#include "framework/ui/AutoPropertyCtrl2.h"
#include "framework/ui/PropertyCtrlDlg2.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/SysColors.h"
#include "platform/ui/UserInterface.h"
#include "platform/win32/MessageBoxCodes.h"
#include "platform/wnd/Menu.h"
#include "platform/wnd/PaintDC.h"
#include "platform/wnd/VirtualKeys.h"
#include "platform/wnd/WinApp.h"

#include <algorithm>
#include <cstdlib>

namespace {

const UINT kListButtonPressed = ButtonPressedMessage();

// Registered during static initialization, so that the menu is there when OnContextMenu loads it
// by its id.
const bool kListPopupRegistered = RegisterMenuResource(
    IDR_LIST_WND_POPUP, {MenuPopup("List Wnd Popup", {MenuCommand(ID_LIST_ADD_NEW_ITEM, "Add &New Item To List")})});

constexpr double kListFontInches = 0.15;
constexpr int kTextInset = 5;
constexpr int kCellInset = 2;
constexpr int kLargestButton = 50;
constexpr UINT kCellFormat = DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX;
constexpr COLORREF kMessageColor = RGB(0, 0, 255);
constexpr COLORREF kNoteColor = RGB(128, 128, 128);
constexpr COLORREF kSelectedTextColor = RGB(0, 0, 128);

} // namespace

BEGIN_MESSAGE_MAP(CPropertyListWnd, CScrollView)
    RegisteredMessageEntry(kListButtonPressed, &CPropertyListWnd::OnButtonPressed),
    CommandEntry(ID_LIST_ADD_NEW_ITEM, &CPropertyListWnd::OnAddNewItem),
END_MESSAGE_MAP()

CPropertyListWnd::CPropertyListWnd() = default;

CPropertyListWnd::~CPropertyListWnd()
{
    // The source must not go on notifying a destroyed list. This also means that a source has to
    // outlive the list or be taken away first with SetSource(nullptr).
    if (m_source != nullptr)
        m_source->Detach(this);
}

int CPropertyListWnd::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CScrollView::OnCreate(createStruct) == -1)
        return -1;
    CClientDC dc(this);
    // The font comes before the scroll sizes, because the row height is taken from it.
    m_font.CreateFontInches(kListFontInches, "Arial", dc.GetDC(), FW_NORMAL);
    UpdateScrollSizes();
    return 0;
}

void CPropertyListWnd::SetSource(CPropertyProviderCollection* source)
{
    if (m_source != nullptr)
        m_source->Detach(this);
    m_source = source;
    if (m_source != nullptr)
        m_source->Attach(this);
    // The selection and the row rectangles refer to providers of the old source.
    m_selection = nullptr;
    m_rowRects.clear();
    if (m_hWnd != nullptr) {
        UpdateScrollSizes();
        Invalidate(TRUE);
    }
    Notify(HINT_LIST_SOURCE_SET, 0, 0);
}

void CPropertyListWnd::AddColumn(int propertyId, double widthInches)
{
    m_columns.push_back({propertyId, widthInches});
}

// Turning the buttons on twice keeps the existing manager. The buttons themselves are placed at
// the next paint, when the band's rectangle is known.
void CPropertyListWnd::EnableButtons(bool show)
{
    if (!show) {
        m_buttons.reset();
        return;
    }
    if (m_buttons)
        return;
    m_buttons = std::make_unique<CButtonManager>(this, this);
    m_buttons->SetFont(&m_font);
    m_buttons->m_singleFrame = true;
    m_buttons->m_shadedFace = true;
    m_buttons->m_faceColor = m_bandColor;
    m_buttonsNeedLayout = true;
}

// Compares addresses and never looks into the provider, so it can be asked about one that has
// already been removed. Answers -1 for null, for no source and for a provider that is not in the
// list.
int CPropertyListWnd::IndexOf(const CPropertyProvider2* provider) const
{
    if (m_source == nullptr || provider == nullptr)
        return -1;
    for (int i = 0; i < m_source->GetCount(); ++i) {
        if (m_source->GetProvider(i) == provider)
            return i;
    }
    return -1;
}

int CPropertyListWnd::GetSelectedIndex() const
{
    return IndexOf(m_selection);
}

// Read-only rows are kept by index, not by provider, so the mark stays with the position when rows
// are added or removed before it. A provider outside the source does not count as read-only.
bool CPropertyListWnd::IsReadOnly(const CPropertyProvider2* provider) const
{
    const int index = IndexOf(provider);
    return index >= 0 && std::find(m_readOnlyRows.begin(), m_readOnlyRows.end(), index) != m_readOnlyRows.end();
}

int CPropertyListWnd::GetRowHeight() const
{
    // A LOGFONT height is negative when it gives the character height, hence the absolute value.
    return std::abs(static_cast<int>(m_font.GetLogFontRecord().lfHeight));
}

void CPropertyListWnd::UpdateScrollSizes()
{
    if (m_hWnd == nullptr)
        return;
    const int rows = m_source != nullptr ? m_source->GetCount() : 0;
    // Ten rows of 15 pixels with a header row and a band of 20 need 150 + 20 + 15 = 185. These are
    // the same parts that OnDraw stacks, so a new part has to be added in both places.
    const int height = rows * GetRowHeight() + (m_buttons ? m_bandHeight : 0) + (HasHeaderRow() ? GetRowHeight() : 0);
    SetScrollSizes(MM_TEXT, CSize(1, height));
}

void CPropertyListWnd::OnSize(UINT type, int cx, int cy)
{
    CScrollView::OnSize(type, cx, cy);
    UpdateScrollSizes();
}

BOOL CPropertyListWnd::OnEraseBkgnd(CDC* dc)
{
    CRect client;
    GetClientRect(&client);
    dc->FillSolidRect(client, GetSysColor(COLOR_WINDOW));
    return TRUE;
}

// Fills in columns when none were set, and answers false if the source has no defaults either. It
// needs a source. The columns taken stay for later sources too.
bool CPropertyListWnd::TakeDefaultColumns()
{
    if (!m_columns.empty())
        return true;
    CIntArray ids;
    m_source->GetDefaultColumnIds(ids);
    if (ids.IsEmpty())
        return false;
    CRect client;
    GetClientRect(&client);
    CClientDC dc(this);
    const int perInch = dc->GetDeviceCaps(LOGPIXELSX);
    // Both operands are integers, so just whole inches are shared out: 500 pixels at 96 per inch
    // give 5 inches, and two columns get 2.5 inches, or 240 pixels, each.
    const double wholeInches = perInch > 0 ? client.Width() / perInch : 0;
    for (const int id : ids)
        AddColumn(id, wholeInches / static_cast<double>(ids.GetSize()));
    return true;
}

int CPropertyListWnd::ColumnWidth(CDC* dc, const TColumn& column) const
{
    return static_cast<int>(dc->GetDeviceCaps(LOGPIXELSX) * column.width);
}

void CPropertyListWnd::LayOutButtons(const CRect& band)
{
    m_buttons->RemoveAllButtons();
    // A third of the band, but at most 50 pixels: a band of 120 gives buttons of 40, one of 300
    // gives 50.
    const int width = std::min(band.Width() / 3, kLargestButton);
    int left = band.left;
    const auto add = [&](const CString& text, int id) {
        m_buttons->AddButton(CRect(left, band.top, left + width, band.bottom), text, id, CDrawnButton::noArrow);
        left += width;
    };
    if (!m_standardButtons) {
        for (const TCustomButton& button : m_customButtons)
            add(button.label, button.commandId);
        return;
    }
    if (!m_noAddAndDelete)
        add("Add", buttonAdd);
    add("Edit", buttonEdit);
    if (!m_noAddAndDelete)
        add("Delete", buttonDelete);
}

// Works from top to bottom, with r as the space still free: the button band, the header and each
// row move r.top down. Coordinates are those of the scrolled content, not of the window. Every way
// out goes through done, which restores the DC.
void CPropertyListWnd::OnDraw(CDC* dc)
{
    m_rowRects.clear();
    const CFont oldFont = dc->SelectObject(m_font);
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF oldColor = dc->GetTextColor();
    CRect r;
    GetClientRect(&r);
    const auto message = [&](const CString& text, COLORREF color) {
        // This shrinks r itself, not a copy, so the note drawn under the empty-list message keeps
        // the same inset.
        r.DeflateRect(kTextInset, kTextInset);
        dc->SetTextColor(color);
        CRect area = r;
        dc->DrawText(text, area, DT_WORDBREAK | DT_NOPREFIX);
    };
    const auto done = [&] {
        dc->SetTextColor(oldColor);
        dc->SetBkMode(oldMode);
        dc->SelectObject(oldFont);
    };
    if (m_source == nullptr) {
        message(m_noSourceText, kMessageColor);
        return done();
    }
    if (m_buttons) {
        const CRect band(r.left, r.top, r.right, r.top + m_bandHeight);
        dc->FillSolidRect(band, m_bandColor);
        r.top = band.bottom;
        // The layout is made once and not at each paint, since it removes and adds the buttons
        // anew.
        if (m_buttonsNeedLayout) {
            LayOutButtons(band);
            m_buttonsNeedLayout = false;
        }
        m_buttons->DrawButtons(dc);
        // The rows and messages need the list font, whatever drawing the buttons left selected.
        dc->SelectObject(m_font);
    }
    if (m_source->GetCount() == 0) {
        message(m_emptyText, kMessageColor);
        CRect note = r;
        dc->DrawText(m_emptyNote, note, DT_WORDBREAK | DT_NOPREFIX | DT_CALCRECT);
        // The measured height centers the note: in a space from 10 to 110 a note of 20 starts at
        // 60 - 10 = 50.
        note = CRect(r.left, r.CenterPoint().y - note.Height() / 2, r.right, r.bottom);
        dc->SetTextColor(kNoteColor);
        dc->DrawText(m_emptyNote, note, DT_WORDBREAK | DT_NOPREFIX);
        return done();
    }
    const int rowHeight = GetRowHeight();
    if (!TakeDefaultColumns())
        return done();
    // The labels are taken from the first provider, which stands for the whole list. A column
    // whose property it lacks takes up no width, and the rows below treat their own missing
    // properties the same way.
    const CPropertyProvider2* first = m_source->GetProvider(0);
    if (HasHeaderRow() && first != nullptr) {
        LOGFONT underlined = m_font.GetLogFontRecord();
        underlined.lfUnderline = TRUE;
        const CFont headerFont(underlined);
        dc->SelectObject(headerFont);
        dc->SetTextColor(RGB(0, 0, 0));
        int x = r.left + kCellInset;
        for (const TColumn& column : m_columns) {
            const CPropertyItem2* item = first->FindItemById(column.propertyId);
            if (item == nullptr)
                continue;
            CRect cell(x, r.top, x + ColumnWidth(dc, column), r.top + rowHeight);
            dc->DrawText(item->GetLabel(), cell, kCellFormat);
            x = cell.right;
        }
        dc->SelectObject(m_font);
        r.top += rowHeight;
    }
    for (int i = 0; i < m_source->GetCount(); ++i) {
        CPropertyProvider2* provider = m_source->GetProvider(i);
        if (provider == nullptr)
            continue;
        const CRect row(r.left, r.top, r.right, r.top + rowHeight);
        const bool selected = provider == m_selection;
        if (selected) {
            dc->FillSolidRect(row, m_selectionColor);
            if (CWnd::GetFocus() == this)
                dc->DrawFocusRect(row);
        }
        dc->SetTextColor(selected ? kSelectedTextColor : RGB(0, 0, 0));
        // Remembered in content coordinates for hit tests. Null providers were skipped above, so
        // they have neither a row nor an entry.
        m_rowRects[provider] = row;
        int x = row.left + kCellInset;
        for (const TColumn& column : m_columns) {
            const CPropertyItem2* item = provider->FindItemById(column.propertyId);
            if (item == nullptr)
                continue;
            CRect cell(x, row.top, x + ColumnWidth(dc, column), row.bottom);
            dc->DrawText(item->GetValueText(), cell, kCellFormat);
            x = cell.right;
        }
        r.top = row.bottom;
    }
    done();
}

// Mouse points are relative to the window, row rectangles to the content: with the view scrolled
// down by 30, a click at y 10 belongs to y 40.
CPoint CPropertyListWnd::ToContent(CPoint point) const
{
    const CPoint scrolled = GetDeviceScrollPosition();
    return CPoint(point.x + scrolled.x, point.y + scrolled.y);
}

CPropertyProvider2* CPropertyListWnd::ProviderAt(CPoint contentPoint) const
{
    for (const auto& [provider, rect] : m_rowRects) {
        if (rect.PtInRect(contentPoint))
            return provider;
    }
    return nullptr;
}

// Does nothing for null or for a provider without a recorded row. The const_cast serves the map
// lookup alone.
void CPropertyListWnd::InvalidateRow(const CPropertyProvider2* provider)
{
    const auto row = m_rowRects.find(const_cast<CPropertyProvider2*>(provider));
    if (row == m_rowRects.end() || m_hWnd == nullptr)
        return;
    CRect onScreen = row->second;
    // The opposite shift to ToContent, from content back to window coordinates.
    onScreen.OffsetRect(-GetDeviceScrollPosition().x, -GetDeviceScrollPosition().y);
    InvalidateRect(&onScreen, TRUE);
}

// Both the old and the new row need repainting, and the old one must be marked before m_selection
// is overwritten. Null clears the selection. Observers are told even if the provider is the same,
// so callers that mind must compare first.
void CPropertyListWnd::SetSelection(CPropertyProvider2* provider)
{
    InvalidateRow(m_selection);
    InvalidateRow(provider);
    m_selection = provider;
    Notify(HINT_LIST_SELECTION_CHANGED, 0, 0);
}

void CPropertyListWnd::SendToMainWindow(int commandId)
{
    // SendMessage returns after the command has been handled, which lets AddEntry look for the new
    // entry right away.
    if (CWnd* main = AfxGetMainWnd())
        main->SendMessage(WM_COMMAND, static_cast<WPARAM>(commandId), 0);
}

// A configured command replaces the built-in dialog entirely; the main window then finds the entry
// through the selection or its own means.
void CPropertyListWnd::EditSelected(CPropertyProvider2* provider)
{
    if (m_editCommandId != 0)
        SendToMainWindow(m_editCommandId);
    else
        EditItem(provider);
}

void CPropertyListWnd::EditItem(CPropertyProvider2* provider)
{
    if (provider == nullptr)
        return;
    if (IsReadOnly(provider)) {
        AfxMessageBox(m_readOnlyMessage, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CPropertyCtrlDlg2 dialog(provider, m_editDrawingOwner, m_editDrawingItem, false, -1.0);
    const CString title = provider->GetTitle();
    dialog.SetTitle(title.IsEmpty() ? CString("Edit Properties") : "Edit " + title);
    if (m_customEditDialogSize) {
        dialog.m_width = m_editDialogSize.cx;
        dialog.m_height = m_editDialogSize.cy;
    } else {
        dialog.m_width = 400;
        // Grows with the number of items but never below 200: five items give 30 * 5 + 125 = 275,
        // while two give 185 and so 200.
        dialog.m_height = std::max(200, 30 * provider->GetItemCount() + 125);
    }
    CAutoPropertyCtrl2* grid = dialog.GetPropertyCtrl();
    grid->m_valueColumnRatio = m_editValueColumnRatio;
    grid->SetColorScheme(m_editColorScheme);
    if (m_editGroupIcons != -1)
        dialog.SetGroupImageList(static_cast<UINT>(m_editGroupIcons), 16, RGB(255, 0, 255));
    // On any other result neither the source nor the observers hear of an edit.
    if (dialog.DoModal() != CModalWnd::resultOK)
        return;
    // Done before the source is told, because Update may clear the rectangles that this call
    // needs.
    InvalidateRow(provider);
    if (m_source != nullptr)
        m_source->ElementChanged(reinterpret_cast<DWORD_PTR>(provider));
    Notify(HINT_LIST_ENTRY_EDITED, 0, 0);
}

void CPropertyListWnd::DeleteSelected()
{
    // With no selection IsReadOnly answers false, so that case reaches the next check and gets its
    // own message.
    if (IsReadOnly(m_selection)) {
        AfxMessageBox(m_readOnlyMessage, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (m_selection == nullptr || m_source == nullptr) {
        AfxMessageBox("Please select an item from the list to delete!");
        return;
    }
    if (AfxMessageBox("Are you sure you want to delete the selected item?", MB_YESNO) != IDYES)
        return;
    if (!m_source->Remove(m_selection)) {
        AfxMessageBox("Failed to delete the item");
        return;
    }
    // The removed provider may no longer exist, so the pointer must not be used again.
    m_selection = nullptr;
    Invalidate(TRUE);
    UpdateWindow();
    Notify(HINT_LIST_ENTRY_DELETED, 0, 0);
}

void CPropertyListWnd::AddEntry()
{
    if (m_addCommandId != 0) {
        SendToMainWindow(m_addCommandId);
        // The command does not report what it made; the last provider of the source is taken as
        // the new entry.
        if (m_source != nullptr && m_source->GetCount() > 0)
            SetSelection(m_source->GetProvider(m_source->GetCount() - 1));
        return;
    }
    CPropertyProvider2* added = m_source != nullptr ? m_source->AddNew() : nullptr;
    if (added == nullptr) {
        AfxMessageBox("Could not create a new item");
        return;
    }
    SetSelection(added);
    // The scroll range must include the new row before the view can move to the bottom.
    // UpdateWindow then paints the row at once, so that it is visible behind the modal dialog
    // EditItem opens.
    UpdateScrollSizes();
    ScrollToPosition(CPoint(0, GetTotalSize().cy));
    Invalidate(TRUE);
    UpdateWindow();
    EditItem(added);
    Invalidate(TRUE);
}

LRESULT CPropertyListWnd::OnButtonPressed(WPARAM, LPARAM id)
{
    const int pressed = static_cast<int>(id);
    // Custom buttons carry command ids of the program, which go to the main window and to the
    // observers. The standard ids are handled here.
    if (!m_standardButtons) {
        SendToMainWindow(pressed);
        Notify(pressed, 0, 0);
        return 0;
    }
    switch (pressed) {
    case buttonEdit:
        if (m_selection == nullptr)
            AfxMessageBox("Please select an item from the list to edit!");
        else
            EditSelected(m_selection);
        break;
    case buttonAdd:
        AddEntry();
        break;
    case buttonDelete:
        DeleteSelected();
        break;
    default:
        break;
    }
    // Adding and deleting change the number of rows, and with it the scroll height.
    UpdateScrollSizes();
    return 0;
}

void CPropertyListWnd::OnLButtonDown(UINT flags, CPoint point)
{
    const CPoint content = ToContent(point);
    // The buttons get the click first; one they take does not touch the selection.
    if (m_buttons && m_buttons->OnButtonPressed(flags, content.x, content.y))
        return;
    CPropertyProvider2* hit = ProviderAt(content);
    if (CWnd::GetFocus() != this) {
        SetFocus();
        // A click that brings the focus back to the selected row is announced again, because the
        // comparison below would stay silent about it. The row is repainted for its focus
        // rectangle.
        if (hit != nullptr && hit == m_selection) {
            Notify(HINT_LIST_SELECTION_CHANGED, 0, 0);
            InvalidateRow(hit);
        }
    }
    // A click on no row makes hit null and so clears the selection.
    if (hit != m_selection)
        SetSelection(hit);
}

void CPropertyListWnd::OnLButtonUp(UINT flags, CPoint point)
{
    const CPoint content = ToContent(point);
    if (m_buttons)
        m_buttons->OnButtonReleased(flags, content.x, content.y);
}

void CPropertyListWnd::OnMouseMove(UINT flags, CPoint point)
{
    const CPoint content = ToContent(point);
    if (m_buttons)
        m_buttons->OnButtonMouseMove(flags, content.x, content.y);
}

// Either sends the configured command and announces its id, or edits the entry as the Edit button
// would.
void CPropertyListWnd::DoubleClickAction(CPropertyProvider2* provider)
{
    if (m_doubleClickSendsCommand) {
        SendToMainWindow(m_doubleClickCommandId);
        Notify(m_doubleClickCommandId, 0, 0);
    } else {
        EditSelected(provider);
    }
}

void CPropertyListWnd::OnLButtonDblClk(UINT, CPoint point)
{
    if (m_noDoubleClickEdit)
        return;
    if (CPropertyProvider2* hit = ProviderAt(ToContent(point)))
        DoubleClickAction(hit);
}

void CPropertyListWnd::OnContextMenu(CWnd*, CPoint point)
{
    // A list that does not add entries itself (a pick list) offers no way to add one.
    if (!AddsItself())
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_LIST_WND_POPUP))
        return;
    if (CMenu* popup = menu.GetSubMenu(0))
        popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CPropertyListWnd::OnAddNewItem()
{
    CPropertyProvider2* added = m_source != nullptr ? m_source->AddNew() : nullptr;
    if (added == nullptr) {
        AfxMessageBox("Can't create the new item!", MB_OK | MB_ICONERROR);
        return;
    }
    UpdateScrollSizes();
    Invalidate(TRUE);
    // The new row is painted before the action, which may open a modal dialog. The action is given
    // the last provider, taken as the one just added.
    UpdateWindow();
    DoubleClickAction(m_source->GetProvider(m_source->GetCount() - 1));
}

void CPropertyListWnd::OnKeyDown(UINT key, UINT repeatCount, UINT flags)
{
    // The arrows move the selection, not the view.
    const int selected = GetSelectedIndex();
    if (key == VK_DELETE) {
        DeleteSelected();
    } else if (key == VK_UP || key == VK_DOWN) {
        // The index is -1 without a source or a selection, so neither branch then touches
        // m_source. The ends do not wrap: of three rows, Down on index 2 does nothing.
        if (key == VK_UP && selected > 0)
            SetSelection(m_source->GetProvider(selected - 1));
        else if (key == VK_DOWN && selected >= 0 && selected < m_source->GetCount() - 1)
            SetSelection(m_source->GetProvider(selected + 1));
        return;
    }
    CScrollView::OnKeyDown(key, repeatCount, flags);
}

void CPropertyListWnd::OnKillFocus(CWnd* newWindow)
{
    CScrollView::OnKillFocus(newWindow);
    // The focus rectangle is drawn just while the list has the focus, so the selected row must be
    // painted again without it.
    InvalidateRow(m_selection);
}

// Reacts to entries added, changed or removed in the current source and ignores other senders and
// hints.
void CPropertyListWnd::Update(int, CSubject* sender, int hint, DWORD_PTR, DWORD_PTR)
{
    if (m_source == nullptr || sender != m_source)
        return;
    if (hint != HINT_ELEMENT_ADDED && hint != HINT_ELEMENT_CHANGED && hint != HINT_ELEMENT_REMOVED)
        return;
    // The hint names the element, not its page: an entry no page of the source shows is gone.
    if (m_selection != nullptr && IndexOf(m_selection) < 0)
        m_selection = nullptr;
    // The keys may point to removed providers and the rows may have moved. Until the next paint
    // fills the map again, no click hits a row.
    m_rowRects.clear();
    if (m_hWnd != nullptr) {
        UpdateScrollSizes();
        Invalidate(TRUE);
    }
}
