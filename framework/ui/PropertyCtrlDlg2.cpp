/*
 * Builds, runs and ends a modal dialog that edits property providers through grids. Providers
 * arrive by the constructor or AddPage, which also snapshot their state; OnCreate then works out
 * the rectangles and builds a source grid, tabs, or pages shown one at a time. The buttons and the
 * close box work on whatever CurrentGrid returns, and EndWith detaches the grids before the modal
 * loop ends. A grid in m_unmadeGrids belongs to the dialog, while one with a window deletes
 * itself. Images, pages and the title band have to be set before the window is made, since
 * OnCreate reads them.
 */
#include "framework/ui/PropertyCtrlDlg2.h"

#include "framework/core/ValidationResult.h"
#include "framework/properties/PropertyCollection.h"
#include "framework/properties/PropertyStateKeeper.h"
#include "framework/ui/AutoPropertyCtrl2.h"
#include "framework/ui/CustomTabSwitchedWnd.h"
#include "framework/ui/PropertyCtrlEx2.h"
#include "platform/gdi/DC.h"
#include "platform/gdi/Gradient.h"
#include "platform/gdi/LogFont.h"
#include "platform/ui/UserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/PaintDC.h"

#include <algorithm>

namespace {

const UINT kButtonPressed = ButtonPressedMessage();

// Inches of flat colour between the two gradients; at 96 dots an inch this gives 28 pixels, the
// fraction being cut off.
constexpr double kBandPlainInches = 0.3;
// Tenths of a point, as CreatePointFont takes them: 160 is a 16 point title, 100 a 10 point
// subtitle.
constexpr int kTitlePoints = 160;
constexpr int kSubtitlePoints = 100;
// ShowPage measures and OnPaint draws with these same flags, so the text wraps on screen as it did
// when measured.
constexpr UINT kDescriptionFormat = DT_WORDBREAK | DT_NOPREFIX;

// The cast gives null for a null provider and for one that is not a CPropertyCollection, so null
// covers both of these and a page without a keeper.
CPropertyStateKeeper* KeeperOf(const CPropertyProvider2* provider)
{
    const auto* page = dynamic_cast<const CPropertyCollection*>(provider);
    return page != nullptr ? page->m_stateKeeper : nullptr;
}

} // namespace

BEGIN_MESSAGE_MAP(CPropertyCtrlDlg2, CModalWnd)
    RegisteredMessageEntry(kButtonPressed, &CPropertyCtrlDlg2::OnButtonPressed),
END_MESSAGE_MAP()

CPropertyCtrlDlg2::CPropertyCtrlDlg2(CPropertyProvider2* source, int drawingOwner, int drawingItemId, bool extended,
                                     double gridWidthInches)
    : m_drawingOwner(drawingOwner), m_drawingItemId(drawingItemId), m_source(source), m_gridWidthInches(gridWidthInches)
{
    if (source != nullptr) {
        if (drawingOwner != 0 || extended) {
            // Starts without a provider; MakeSourceGrid hands it m_source once its window exists.
            m_extendedGrid = std::make_unique<CPropertyCtrlEx2>();
        } else {
            m_singleGrid = new CAutoPropertyCtrl2(source);
            m_unmadeGrids.push_back(m_singleGrid);
        }
        // Taken before the grid can change a value, so that Cancel goes back to the state the
        // caller passed in.
        TakeSnapshot(source);
    }
}

CPropertyCtrlDlg2::~CPropertyCtrlDlg2()
{
    // Windows go first, because grids with windows delete themselves. The rest are deleted here in
    // the body, before the members go, as one of them may refer to m_emptyPage.
    if (m_hWnd != nullptr)
        DestroyWindow();
    for (CAutoPropertyCtrl2* grid : m_unmadeGrids)
        delete grid;
}

void CPropertyCtrlDlg2::TakeSnapshot(CPropertyProvider2* provider)
{
    CPropertyStateKeeper* keeper = KeeperOf(provider);
    if (keeper == nullptr)
        return;
    // Pages can share a keeper. The first snapshot stays, since a later one could already hold
    // edited values and CanClose would restore it last.
    for (const TSnapshot& kept : m_snapshots) {
        if (kept.keeper == keeper)
            return;
    }
    m_snapshots.push_back({keeper, keeper->MakeSnapshot()});
}

bool CPropertyCtrlDlg2::HasSnapshotOf(const CPropertyProvider2* provider) const
{
    const CPropertyStateKeeper* keeper = KeeperOf(provider);
    return keeper != nullptr &&
           std::any_of(m_snapshots.begin(), m_snapshots.end(), [keeper](const TSnapshot& kept) { return kept.keeper == keeper; });
}

void CPropertyCtrlDlg2::AddPage(CPropertyProvider2* provider, const CString& caption, const CString& description)
{
    if (provider == nullptr)
        return;
    TPage page;
    page.caption = caption;
    page.description = description;
    page.provider = provider;
    page.grid = new CAutoPropertyCtrl2(provider);
    // The dialog owns the grid until CreateGrid takes it off this list; the pointer in m_pages is
    // for use, not for deletion.
    m_unmadeGrids.push_back(page.grid);
    m_pages.push_back(page);
    TakeSnapshot(provider);
}

CAutoPropertyCtrl2* CPropertyCtrlDlg2::GetPropertyCtrl()
{
    if (m_singleGrid != nullptr)
        return m_singleGrid;
    if (m_extendedGrid)
        return m_extendedGrid->GetGrid();
    if (!m_pages.empty() && m_pages.front().grid != nullptr)
        return m_pages.front().grid;
    // With no grid to offer, the first call makes an empty page and a grid over it, so the caller
    // still gets a usable pointer. That grid is given no window and stays listed for the
    // destructor.
    if (!m_emptyPage) {
        m_emptyPage = std::make_unique<CPropertyCollection>();
        m_unmadeGrids.push_back(new CAutoPropertyCtrl2(m_emptyPage.get()));
    }
    return m_unmadeGrids.back();
}

void CPropertyCtrlDlg2::SetBackgroundColors(COLORREF top, COLORREF bottom)
{
    // Reaches the grids that exist at the time of the call, so pages have to be added first.
    const auto apply = [top, bottom](CAutoPropertyCtrl2* grid) {
        if (grid == nullptr)
            return;
        grid->m_backgroundTop = top;
        grid->m_backgroundBottom = bottom;
        grid->m_customBackground = TRUE;
    };
    apply(m_singleGrid);
    if (m_extendedGrid)
        apply(m_extendedGrid->GetGrid());
    for (const TPage& page : m_pages)
        apply(page.grid);
}

void CPropertyCtrlDlg2::SetGroupImageList(UINT bitmapId, int iconWidth, COLORREF transparent)
{
    // These values are applied while the grids' windows are made; a later call changes nothing on
    // screen. A bitmap id of 0 means no icons.
    m_groupIconBitmap = bitmapId;
    m_groupIconWidth = iconWidth;
    m_groupIconTransparent = transparent;
}

void CPropertyCtrlDlg2::SetTabImageList(UINT bitmapId, int imageSize)
{
    m_tabBitmap = bitmapId;
    m_tabImageSize = imageSize;
}

int CPropertyCtrlDlg2::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CModalWnd::OnCreate(createStruct) == -1)
        return -1;
    CreateMenuFont(m_dialogFont);
    CRect client;
    GetClientRect(&client);
    // With a 500 by 400 client, margins of 10 and a button height of 25, the area is (10,
    // 10)-(490, 355), and (12, 12)-(488, 353) once deflated.
    m_areaRect = CRect(client.left + m_marginX, client.top + m_marginY, client.right - m_marginX,
                       client.bottom - 2 * m_marginY - m_buttonHeight);
    // Keeps two pixels free on each side for the double frame that OnPaint draws round the page.
    m_areaRect.DeflateRect(2, 2);
    m_titleBandRect.SetRectEmpty();
    if (m_titleBand && m_titleBandHeight > 0) {
        CClientDC dc(this);
        // At 96 dots an inch the default 0.5 gives 48 pixels: a band from 12 to 60 in the example
        // above, with the area then starting at 60.
        const int height = static_cast<int>(dc->GetDeviceCaps(LOGPIXELSY) * m_titleBandHeight);
        m_titleBandRect = CRect(m_areaRect.left, m_areaRect.top, m_areaRect.right, m_areaRect.top + height);
        m_areaRect.top = m_titleBandRect.bottom;
    }
    m_pageRect = m_areaRect;
    m_descriptionRect.SetRectEmpty();
    // A source wins over m_tabbed and over added pages, whose grids then get no window and are
    // left to the destructor.
    if (m_singleGrid != nullptr || m_extendedGrid)
        return MakeSourceGrid() ? 0 : -1;
    if (m_tabbed)
        return MakeTabbedPages() ? 0 : -1;
    return MakePageGrids() ? 0 : -1;
}

bool CPropertyCtrlDlg2::CreateGrid(CAutoPropertyCtrl2& grid, CWnd* parent, const CRect& rect)
{
    if (!grid.Create(nullptr, "", WS_CHILD | WS_VISIBLE, rect, parent, kGridId))
        return false;
    // From here on the grid deletes itself with its window, so leaving it listed would delete it
    // twice. A failed Create returns earlier and leaves it to the destructor.
    std::erase(m_unmadeGrids, &grid);
    if (m_groupIconBitmap != 0)
        grid.SetGroupImageList(m_groupIconBitmap, m_groupIconWidth, m_groupIconTransparent);
    grid.Refill();
    return true;
}

bool CPropertyCtrlDlg2::MakeSourceGrid()
{
    if (m_singleGrid != nullptr) {
        if (!CreateGrid(*m_singleGrid, this, m_pageRect))
            return false;
    } else {
        // The window comes before the options: the control's OnCreate sets a default width that
        // would overwrite an earlier one, and EnableDrawingPane does nothing until the slider has
        // its window.
        if (!m_extendedGrid->Create(nullptr, "", WS_CHILD | WS_VISIBLE, m_pageRect, this, kGridId))
            return false;
        // The default of -1 fails this test and keeps the control's own width.
        if (m_gridWidthInches > 0)
            m_extendedGrid->SetGridWidthInches(m_gridWidthInches);
        if (m_drawingOwner != 0)
            m_extendedGrid->EnableDrawingPane(m_drawingOwner, m_drawingItemId);
        m_extendedGrid->SetProvider(m_source);
        if (m_groupIconBitmap != 0)
            m_extendedGrid->GetGrid()->SetGroupImageList(m_groupIconBitmap, m_groupIconWidth, m_groupIconTransparent);
        m_extendedGrid->GetGrid()->Refill();
    }
    CreateButtons(m_buttonFlags);
    return true;
}

bool CPropertyCtrlDlg2::MakePageGrids()
{
    for (const TPage& page : m_pages) {
        if (!CreateGrid(*page.grid, this, m_areaRect))
            return false;
    }
    CreateButtons(buttonFinish | buttonNext | buttonCancel);
    // Has to follow the loop: each grid was made visible over the full area, and this call sizes
    // the first and hides the others. Without pages it returns at once.
    ShowPage(0);
    return true;
}

bool CPropertyCtrlDlg2::MakeTabbedPages()
{
    RegisterTabImages();
    m_tabWindow = std::make_unique<CCustomTabSwitchedWnd>();
    // This grey equals the default m_bandColor2; whoever changes one has to change the other for
    // them to match.
    m_tabWindow->m_frameBackground = m_titleBand ? RGB(120, 120, 120) : GetSysColor(COLOR_BTNFACE);
    m_tabWindow->m_bitmapId = m_tabBitmap;
    m_tabWindow->m_imageSize = m_tabImageSize;
    if (!m_tabWindow->Create(this, kTabWindowId))
        return false;
    // Moved before the switcher is measured, so that the grids are made for its final size.
    m_tabWindow->MoveWindow(&m_areaRect);
    CWindowSwitcher* switcher = m_tabWindow->GetWindowSwitcher();
    CRect inside;
    switcher->GetClientRect(&inside);
    for (const TPage& page : m_pages) {
        if (!CreateGrid(*page.grid, switcher, inside))
            return false;
        m_tabWindow->AddTab(page.grid, FALSE, page.caption, page.caption, FALSE);
    }
    m_tabWindow->SetActiveTab(0);
    // Tabs get OK alone, whatever m_buttonFlags holds; the close box still leaves through OnClose.
    CreateButtons(buttonOK);
    return true;
}

void CPropertyCtrlDlg2::ShowPage(int index)
{
    if (index < 0 || index >= GetPageCount() || m_pages[static_cast<std::size_t>(index)].grid == nullptr)
        return;
    const TPage& page = m_pages[static_cast<std::size_t>(index)];
    m_currentPage = index;
    {
        CClientDC dc(this);
        const CFont old = dc->SelectObject(m_dialogFont);
        m_descriptionRect = m_areaRect;
        // DT_CALCRECT draws nothing: it sets the bottom to fit the wrapped text and may change the
        // right edge, which is why that is put back below. The font must be the one OnPaint uses.
        // With the area's top at 12 and 26 pixels of text, the bottom is 38, and after the margin
        // of 10 the grid starts at 48.
        dc->DrawText(page.description, m_descriptionRect, kDescriptionFormat | DT_CALCRECT);
        dc->SelectObject(old);
    }
    m_descriptionRect.right = m_areaRect.right;
    m_descriptionRect.bottom += m_marginY;
    m_pageRect = CRect(m_areaRect.left, m_descriptionRect.bottom, m_areaRect.right, m_areaRect.bottom);
    if (page.grid->m_hWnd != nullptr)
        page.grid->MoveWindow(&m_pageRect);
    for (const TPage& other : m_pages) {
        if (other.grid != nullptr && other.grid->m_hWnd != nullptr)
            other.grid->ShowWindow(other.grid == page.grid ? SW_SHOW : SW_HIDE);
    }
    SetTitle(page.caption);
    // Grown by two pixels to take in the frame, which lies outside the area.
    CRect repaint = m_areaRect;
    repaint.InflateRect(2, 2);
    InvalidateRect(&repaint, TRUE);
}

CAutoPropertyCtrl2* CPropertyCtrlDlg2::CurrentGrid() const
{
    if (m_singleGrid != nullptr)
        return m_singleGrid;
    if (m_extendedGrid)
        return m_extendedGrid->GetGrid();
    int current = m_currentPage;
    // Choosing a tab does not change m_currentPage, so a live tab window is asked instead. An
    // index outside the pages, as in a dialog without any, gives null.
    if (m_tabWindow && m_tabWindow->m_hWnd != nullptr)
        current = m_tabWindow->GetCurrentTab();
    if (current < 0 || current >= GetPageCount())
        return nullptr;
    return m_pages[static_cast<std::size_t>(current)].grid;
}

bool CPropertyCtrlDlg2::Validate()
{
    CAutoPropertyCtrl2* grid = CurrentGrid();
    // Nothing to edit is nothing wrong: the user can always leave.
    if (grid == nullptr)
        return true;
    CValidationResult result;
    grid->Validate(result);
    if (!result.IsValid())
        AfxMessageBox(result.GetErrorMessage());
    return result.IsValid() != FALSE;
}

bool CPropertyCtrlDlg2::CanClose()
{
    const CAutoPropertyCtrl2* grid = CurrentGrid();
    // A page with a snapshot may be left in any state, since the restore below undoes it. One
    // without keeps its edits, so it has to be valid first.
    if (grid != nullptr && !HasSnapshotOf(grid->GetProvider()) && !Validate())
        return false;
    // Restores every kept page and not just the shown one, as the user may have edited several. A
    // refused close has returned by now and changed nothing.
    for (const TSnapshot& kept : m_snapshots)
        kept.keeper->Restore(*kept.snapshot);
    return true;
}

void CPropertyCtrlDlg2::RebuildButtons(int flags)
{
    CreateButtons(flags);
    // Erases the band too, so that a button missing from the new set does not stay on screen.
    InvalidateRect(&GetButtonBand(), TRUE);
}

LRESULT CPropertyCtrlDlg2::OnButtonPressed(WPARAM, LPARAM id)
{
    const int pages = GetPageCount();
    switch (static_cast<int>(id)) {
    case buttonNext:
        if (m_currentPage < pages - 1) {
            ++m_currentPage;
            // With three pages, Next from page 0 shows page 1 with both Back and Next, and Next
            // again shows page 2 without Next.
            RebuildButtons(m_currentPage == pages - 1 ? buttonFinish | buttonBack | buttonCancel
                                                      : buttonFinish | buttonBack | buttonNext | buttonCancel);
            ShowPage(m_currentPage);
        }
        break;
    case buttonBack:
        if (m_currentPage > 0) {
            --m_currentPage;
            RebuildButtons(m_currentPage == 0 ? buttonFinish | buttonNext | buttonCancel
                                              : buttonFinish | buttonBack | buttonNext | buttonCancel);
            ShowPage(m_currentPage);
        }
        break;
    case resultOK:
        // A value still being typed counts: a refused one keeps the dialog open.
        if ((CurrentGrid() == nullptr || CurrentGrid()->CommitEdit()) && Validate())
            EndWith(resultOK);
        break;
    case resultCancel:
        // The half-typed value is dropped first, so that CanClose validates or restores with no
        // edit still open.
        if (CurrentGrid() != nullptr)
            CurrentGrid()->CancelEdit();
        if (CanClose())
            EndWith(resultCancel);
        break;
    default:
        break;
    }
    return 0;
}

void CPropertyCtrlDlg2::OnClose()
{
    if (CurrentGrid() != nullptr)
        CurrentGrid()->CancelEdit();
    if (CanClose())
        EndWith(resultClosed);
}

void CPropertyCtrlDlg2::EndWith(int result)
{
    // Done while grids and providers both still exist; the providers are not the dialog's and may
    // go once it has ended.
    DetachAll();
    EndModalLoop(result);
}

void CPropertyCtrlDlg2::DetachAll()
{
    // Covers the single and extended grids, which are not in m_pages. A shown page's grid is
    // reached again by the loop, so DetachFromItems has to bear repeated calls.
    if (CAutoPropertyCtrl2* grid = CurrentGrid())
        grid->DetachFromItems();
    for (const TPage& page : m_pages) {
        if (page.grid != nullptr)
            page.grid->DetachFromItems();
    }
}

void CPropertyCtrlDlg2::OnDestroy()
{
    CAutoPropertyCtrl2* current = CurrentGrid();
    if (current != nullptr && current->m_hWnd != nullptr)
        current->DetachFromItems();
    // The grids made here go with their windows.
    if (m_singleGrid != nullptr && m_singleGrid->m_hWnd != nullptr)
        m_singleGrid = nullptr;
    // Grids with windows are about to delete themselves, so their pointers are cleared; the others
    // remain in m_unmadeGrids. Detaching comes earlier because CurrentGrid needs these pointers.
    for (TPage& page : m_pages) {
        if (page.grid->m_hWnd != nullptr)
            page.grid = nullptr;
    }
    CModalWnd::OnDestroy();
}

BOOL CPropertyCtrlDlg2::OnEraseBkgnd(CDC* dc)
{
    // A band height of 0 leaves the rectangle empty and takes the plain path. Otherwise
    // DrawTitleBand covers the whole client area, and TRUE tells Windows that nothing is left to
    // erase.
    if (!m_titleBand || m_titleBandRect.IsRectEmpty())
        return CModalWnd::OnEraseBkgnd(dc);
    CRect client;
    GetClientRect(&client);
    DrawTitleBand(dc, client);
    return TRUE;
}

void CPropertyCtrlDlg2::DrawTitleBand(CDC* dc, const CRect& client)
{
    const int perInch = dc->GetDeviceCaps(LOGPIXELSY);
    // At 96 dots an inch and the default height, the first gradient runs from 0 to 48, the flat
    // colour to 76 and the second gradient to the bottom. They meet in m_bandColor2, so no seam
    // shows.
    const int y1 = client.top + static_cast<int>(perInch * m_titleBandHeight);
    const int y2 = y1 + static_cast<int>(perInch * kBandPlainInches);
    FillVerticalGradient(dc, CRect(client.left, client.top, client.right, y1), m_bandColor1, m_bandColor2);
    dc->FillSolidRect(CRect(client.left, y1, client.right, y2), m_bandColor2);
    FillVerticalGradient(dc, CRect(client.left, y2, client.right, client.bottom), m_bandColor2, m_bandColor3);

    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF oldColor = dc->SetTextColor(m_bandTextColor);
    CFont title;
    title.CreatePointFont(kTitlePoints, "Tahoma", dc);
    CFont subtitle;
    subtitle.CreatePointFont(kSubtitlePoints, "Tahoma", dc);
    CRect text = m_titleBandRect;
    const CFont old = dc->SelectObject(title);
    // DrawText returns the height of the line, which puts the subtitle right under the title.
    text.top += dc->DrawText(m_bandTitle, text, DT_SINGLELINE | DT_NOPREFIX);
    dc->SelectObject(subtitle);
    dc->DrawText(m_bandSubtitle, text, DT_SINGLELINE | DT_NOPREFIX);
    // The old font goes back before the two local fonts are destroyed, as a font must not be
    // deleted while selected.
    dc->SelectObject(old);
    dc->SetTextColor(oldColor);
    dc->SetBkMode(oldMode);
}

void CPropertyCtrlDlg2::OnPaint()
{
    CPaintDC paint(this);
    CDC* dc = paint.GetDC();
    if (!m_tabbed) {
        // Dark edges at the top left and light ones at the bottom right, drawn twice, give a
        // sunken frame in the two pixels OnCreate kept free.
        CRect frame = m_pageRect;
        frame.InflateRect(2, 2);
        dc->Draw3dRect(frame, GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
        frame.DeflateRect(1, 1);
        dc->Draw3dRect(frame, GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
    }
    // The description's rectangle stays empty until ShowPage has measured a text.
    if (!m_pages.empty() && !m_tabbed && !m_descriptionRect.IsRectEmpty()) {
        const CFont old = dc->SelectObject(m_dialogFont);
        const int oldMode = dc->SetBkMode(TRANSPARENT);
        CRect text = m_descriptionRect;
        dc->DrawText(m_pages[static_cast<std::size_t>(m_currentPage)].description, text, kDescriptionFormat);
        dc->SetBkMode(oldMode);
        dc->SelectObject(old);
    }
    GetButtonManager().DrawButtons(dc);
}
