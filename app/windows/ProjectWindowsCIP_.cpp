/*
 * Builds the window tree of one project and keeps its selectors in step. CreateWindows puts three
 * tabbed views beside a side drawing and a checks summary, then joins the selectors into a
 * strength group and a load-case group. A derived class binds data in OnDataSet and supplies the
 * three name lists; RefreshLists copies those names into the selectors, and ReleaseData drops
 * every pointer to the data. CreateWindows has to run before the windows can be bound or pages
 * selected.
 */
#include "app/windows/ProjectWindowsCIP_.h"

#include "app/windows/CheckSummaryFont.h"
#include "app/windows/CheckSummaryWnd2.h"
#include "app/windows/ProjectWindowBitmaps.h"
#include "framework/properties/DropListInfoProvider.h"
#include "framework/ui/AutoPropertyCtrl2.h"
#include "framework/ui/ComboSwitchedWnd.h"
#include "framework/ui/CustomTabSwitchedWnd.h"
#include "framework/ui/FlatSplitterWnd.h"
#include "framework/ui/PropertyCtrlEx2.h"
#include "framework/ui/RemoteDrawingWnd.h"
#include "framework/ui/TextEntryWnd.h"
#include "framework/ui/WindowPositionManager.h"
#include "platform/gdi/DC.h"
#include "platform/wnd/FrameWnd.h"
#include "platform/mfc/StringArray.h"
#include "platform/ui/WindowStyles.h"
#include "reports/items/DrawingItemIds.h"

namespace {

constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE;
constexpr COLORREF kGroupIconMask = RGB(255, 0, 255);
constexpr int kGridColorScheme = 2;
constexpr double kSummaryMarkInches = 0.16;
constexpr int kProjectInfoGridHeight = 140;
constexpr int kNotesIdealHeight = 100;
constexpr int kNotesPointSize = 10;
constexpr double kDrawingLineInches = 0.2;

const char* const kLoadCaseLabel = "Load Case: ";
const char* const kCombinationLabel = "Load Combination: ";

// MakeTabSwitcher copies these fields to the tab window; the tables below fill them by position,
// so a new field must keep the order.
struct TTabSettings {
    UINT bitmap;
    int imageSize;
    int position;
    double stripWidth;
    double firstTabOffset;
    double inset;
    BOOL titleBand;
};

constexpr TTabSettings kMainTabs = {kMainTabImages, 32, CCustomTabSwitchedWnd::tabsLeft, 0.75, 0.5, 0.1, TRUE};
constexpr TTabSettings kInputTabs = {kInputViewTabImages, 20, CCustomTabSwitchedWnd::tabsTop, 0.75, 0.0, 0.1, FALSE};
constexpr TTabSettings kForceCalcsTabs = {kForceCalcsViewTabImages, 20, CCustomTabSwitchedWnd::tabsTop, 0.75, 0.0, 0.1, FALSE};
constexpr TTabSettings kChecksTabs = {kChecksViewTabImages, 20, CCustomTabSwitchedWnd::tabsTop, 0.75, 0.0, 0.1, FALSE};

// Looked up by the view constants, so the order of the titles must follow them.
const char* const kViewTitles[CProjectWindowsCIP_::kViewCount] = {"Input View", "Force Calcs View", "Checks View"};

// A drawing page: its tab, the entry of its selector (none: a plain drawing), its item and
// scroll size in inches (0: no scrolling that way). A page lays itself out in the window's width
// down to its scroll width, where its figures and tables no longer crowd or leave the page;
// a narrower window scrolls sideways.
struct TDrawingPage {
    const char* title;
    const char* entry;
    int item;
    double width;
    double height;
};

// A row's position is its page number: BuildForceCalcsView stores selector and drawing at the same
// index, and GetForceSwitcher and GetForceDrawing look them up by it.
constexpr TDrawingPage kForcePages[CProjectWindowsCIP_::kForcePageCount] = {
    {"Backfill", "Backfill", DRAWING_BACKFILL_PAGE, 7.5, 14},
    {"Passive", "Passive", DRAWING_PASSIVE_PAGE, 7.5, 8},
    {"Water", "Water", DRAWING_WATER_PAGE, 7.5, 5},
    {"Surcharge", "Surcharge", DRAWING_SURCHARGE_PAGE, 7.5, 5},
    {"Lateral", "Lateral", DRAWING_LATERAL_PAGE, 7.5, 5},
    {"Seismic", "Seismic", DRAWING_SEISMIC_PAGE, 15, 12},
    {"Line/Strip\nSurcharge", "Line/Strip\nSurcharge", DRAWING_LINE_STRIP_PAGE, 7.5, 5},
    {"Weights", "Weights", DRAWING_WEIGHTS_PAGE, 5.75, 5},
    {"Bearing/\nFriction", "Bearing/\nFriction", DRAWING_BEARING_PAGE, 7.25, 5},
};

// The rows must stand in the order of ECheckPage, because the getters index the slots with that
// enum. A null entry leaves the page's selector slot empty, as for Summary and Stem Development.
constexpr TDrawingPage kCheckPages[CProjectWindowsCIP_::kCheckPageCount] = {
    {"Summary", nullptr, DRAWING_CHECK_SUMMARY, 7.5, 0},
    {"Stability", "Stability", DRAWING_STABILITY_CHECKS, 7.5, 8},
    {"Toe", "Toe", DRAWING_TOE_PAGE, 8.25, 15},
    {"Heel", "Heel", DRAWING_HEEL_PAGE, 8.25, 15},
    {"Stem\nForces", "Stem Forces", DRAWING_STEM_FORCES_PAGE, 7.5, 10},
    {"Stem\nMoment", "Stem Moment", DRAWING_STEM_MOMENT_PAGE, 7, 30},
    {"Stem\nShear", "Stem Shear", DRAWING_STEM_SHEAR_PAGE, 8.25, 30},
    {"Stem\nDevelopment", nullptr, DRAWING_STEM_DEVELOPMENT_PAGE, 9.75, 20},
    {"Stem\nOther", "Stem Other", DRAWING_STEM_OTHER_PAGE, 10, 40},
};

// The pages whose selectors share the strength combinations. Stability is left out because it has
// a name list of its own. The first page here, Toe, heads the group.
constexpr CProjectWindowsCIP_::ECheckPage kStrengthPages[] = {
    CProjectWindowsCIP_::checkToe,        CProjectWindowsCIP_::checkHeel,       CProjectWindowsCIP_::checkStemForces,
    CProjectWindowsCIP_::checkStemMoment, CProjectWindowsCIP_::checkStemShear, CProjectWindowsCIP_::checkStemOther,
};

std::unique_ptr<CCustomTabSwitchedWnd> MakeTabSwitcher(const TTabSettings& settings, CWnd* parent, UINT id)
{
    // The settings are stored before Create, so the window is created with them already in place.
    auto tabs = std::make_unique<CCustomTabSwitchedWnd>();
    tabs->m_bitmapId = settings.bitmap;
    tabs->m_imageSize = settings.imageSize;
    tabs->m_tabPosition = settings.position;
    tabs->m_stripWidth = settings.stripWidth;
    tabs->m_firstTabOffset = settings.firstTabOffset;
    tabs->m_inset = settings.inset;
    tabs->m_titleBand = settings.titleBand;
    tabs->Create(parent, id);
    return tabs;
}

std::unique_ptr<CComboSwitchedWnd> MakeSelector(const char* label, CWnd* parent, UINT id)
{
    auto selector = std::make_unique<CComboSwitchedWnd>();
    selector->m_label = label;
    selector->Create(parent, id);
    return selector;
}

// The selector's one entry shows the window; entry 0 selected.
void GiveSelectorItsWindow(CComboSwitchedWnd& selector, CWnd* window, const char* entry)
{
    // The window may be a grid or a drawing. The entry is a placeholder name that stays until
    // RefillGroup replaces it with the names of the data.
    selector.AddWindow(window, FALSE, entry, "", FALSE);
    selector.SetCurSel(0, FALSE);
}

std::unique_ptr<CPropertyCtrlEx2> MakeGrid(CWnd* parent, UINT id, UINT groupIcons, int drawingItem)
{
    auto grid = std::make_unique<CPropertyCtrlEx2>();
    grid->Create(nullptr, "", kChildStyle, CRect(0, 0, 0, 0), parent, id);
    grid->GetGrid()->SetGroupImageList(groupIcons, 16, kGroupIconMask);
    grid->GetGrid()->SetColorScheme(kGridColorScheme);
    // A drawing item of 0 means a grid without a drawing pane; the criteria grid is made that way.
    if (drawingItem > 0)
        grid->EnableDrawingPane(1, drawingItem);
    return grid;
}

void AddTab(CCustomTabSwitchedWnd& tabs, CWnd* window, const char* title)
{
    tabs.AddTab(window, FALSE, title, title, FALSE);
}

void SelectAll(const std::vector<CComboSwitchedWnd*>& group, int index)
{
    for (CComboSwitchedWnd* selector : group)
        selector->SetCurSel(index, TRUE);
}

// Refills the group from the list; false when the list is absent.
bool RefillGroup(const CIndexedStringProvider* list, const std::vector<CComboSwitchedWnd*>& group)
{
    // False tells RefreshLists to stop. A list that is present but empty, or a group without
    // selectors, counts as done and leaves the entries and the selection as they were.
    if (list == nullptr)
        return false;
    if (list->GetCount() < 1 || group.empty())
        return true;
    CComboSwitchedWnd& first = *group.front();
    // Selection and count are read from the head before SetEntries replaces them; the head stands
    // for the whole group, whose selectors show the same entries.
    const int index = first.GetCurSel();
    const int count = first.GetComboBox().GetCount();
    CStringArray names;
    for (int i = 0; i < list->GetCount(); ++i) {
        CString name;
        names.Add(list->GetString(name, i));
    }
    // Every selector gets the names before any selection is set, so the index is applied to lists
    // that already agree.
    for (CComboSwitchedWnd* selector : group)
        selector->SetEntries(names, nullptr);
    // An unchanged count is taken as the same list, perhaps renamed, and keeps the selection. With
    // four entries and index 2 selected, four new names select index 2 again, while five or three
    // select index 0.
    SelectAll(group, first.GetComboBox().GetCount() == count ? index : 0);
    return true;
}

} // namespace

// What the builder reads once: the pixels per inch and the owner of the drawings; and the id
// of the next window made after the Project Info panes.
struct CProjectWindowsCIP_::TBuild {
    CSize pixelsPerInch;
    CWnd* owner;
    UINT nextId;

    CRemoteDrawingWnd* MakeDrawing(CWnd* parent, UINT id, int item, double width, double height) const
    {
        auto* drawing = new CRemoteDrawingWnd(owner, item);
        // A line of the scroll is about a line of the drawings' text.
        const CSize line(static_cast<int>(kDrawingLineInches * pixelsPerInch.cx), static_cast<int>(kDrawingLineInches * pixelsPerInch.cy));
        // MM_TEXT counts in pixels, so the inches are converted first and fractions cut off. At 96
        // pixels per inch the Backfill page, 7.5 by 14 inches, scrolls over 720 by 1344 pixels,
        // and a line of 0.2 inches is 19 pixels.
        drawing->SetScrollSizes(MM_TEXT, CSize(static_cast<int>(width * pixelsPerInch.cx), static_cast<int>(height * pixelsPerInch.cy)),
                                CScrollView::sizeDefault, line);
        // A drawing deletes itself with its window. Without a window nothing would do so, hence
        // the delete here; on success the caller gets a pointer it must not delete.
        if (!drawing->Create(nullptr, "", kChildStyle, CRect(0, 0, 0, 0), parent, id)) {
            delete drawing;
            return nullptr;
        }
        return drawing;
    }
};

CProjectWindowsCIP_::CProjectWindowsCIP_() = default;

// This body runs before the unique_ptr members are freed, so the window objects still exist while
// their windows are destroyed. If CreateWindows never ran, there is no position manager and
// nothing to destroy.
CProjectWindowsCIP_::~CProjectWindowsCIP_()
{
    // The whole tree goes with its top window; the views delete themselves.
    if (m_positionManager != nullptr && m_positionManager->m_hWnd != nullptr)
        m_positionManager->DestroyWindow();
}

CWnd* CProjectWindowsCIP_::GetMainWindow()
{
    return m_positionManager.get();
}

BOOL CProjectWindowsCIP_::CreateWindows(CWnd* parent, UINT id, CObserver* observer)
{
    RegisterProjectWindowBitmaps();
    TBuild build;
    {
        // The block limits the life of the device context, which is released as soon as the
        // resolution has been read. The parent must already have a window.
        CClientDC dc(parent);
        build.pixelsPerInch = CSize(dc->GetDeviceCaps(LOGPIXELSX), dc->GetDeviceCaps(LOGPIXELSY));
    }
    // An owner has to be set before this call to have effect; otherwise the parent's top-level
    // frame owns the drawings.
    build.owner = m_owner != nullptr ? m_owner : static_cast<CWnd*>(parent->GetTopLevelFrame());
    build.nextId = 0;

    m_positionManager = std::make_unique<CWindowPositionManager>();
    m_positionManager->Create(nullptr, "", kChildStyle, CRect(0, 0, 0, 0), parent, id);
    // The main tabs come before the views, since each view creates its own tab window inside their
    // window switcher and adds itself as a tab. The views are added in the order of the view
    // constants, which SetActiveTab uses as tab numbers.
    m_mainTabs = MakeTabSwitcher(kMainTabs, m_positionManager.get(), 1);
    BuildInputView(build);
    BuildForceCalcsView(build);
    BuildChecksView(build);
    m_mainTabs->SetActiveTab(viewInput);

    m_sideDrawing = build.MakeDrawing(m_positionManager.get(), 2, DRAWING_SIDE_PANE, 0, 0);
    m_checkSummary = std::make_unique<CCheckSummaryWnd2>(kSummaryMarkInches);
    m_checkSummary->SetFont(&GetCheckSummaryFont());
    m_checkSummary->Create(nullptr, "", kChildStyle, CRect(0, 0, 0, 0), m_positionManager.get(), 3);
    // The observer is attached to the summary's links alone, and NULL is allowed.
    if (observer != nullptr)
        m_checkSummary->GetLinks().Attach(observer);
    // The three rectangles share their borders: the tabs end at R1.75 where the right column
    // starts, and the side drawing ends at T2.0 where the summary starts. Moving a border means
    // changing each string that names it.
    m_positionManager->AddWindow(m_mainTabs.get(), "L0.0,T0.0,R1.75,B0.0");
    if (m_sideDrawing != nullptr)
        m_positionManager->AddWindow(m_sideDrawing, "R1.75,T0.0,R0.0,T2.0");
    m_positionManager->AddWindow(m_checkSummary.get(), "R1.75,T2.0,R0.0,B0.0");

    // The groups are collected from the selectors that exist, so joining waits until all three
    // views are built.
    JoinSelectors();
    OnWindowsCreated();
    return TRUE;
}

// Builds the pages with fixed ids and leaves the first free id in build.nextId. It must therefore
// run before the other two views, which number their windows from there. The tabs are added in the
// order of the input page constants.
void CProjectWindowsCIP_::BuildInputView(TBuild& build)
{
    auto& tabs = m_viewTabs[viewInput];
    tabs = MakeTabSwitcher(kInputTabs, m_mainTabs->GetWindowSwitcher(), 2);
    AddTab(*m_mainTabs, tabs.get(), kViewTitles[viewInput]);
    CWnd* pages = tabs->GetWindowSwitcher();

    m_criteriaGrid = MakeGrid(pages, 3, kCriteriaGroupIcons, 0);
    AddTab(*tabs, m_criteriaGrid.get(), "Criteria");

    m_loadsSwitcher = MakeSelector(kLoadCaseLabel, pages, 4);
    // The grid is a child of the selector's window switcher and not of the page area, so the
    // selector is made first and the tab below gets the selector, with the grid inside it.
    m_loadsGrid = MakeGrid(m_loadsSwitcher->GetWindowSwitcher(), 5, kLoadsGroupIcons, DRAWING_LOADS_PAGE);
    GiveSelectorItsWindow(*m_loadsSwitcher, m_loadsGrid.get(), "Loads");
    AddTab(*tabs, m_loadsSwitcher.get(), "Loads");

    m_footingGrid = MakeGrid(pages, 6, kWallGroupIcons, DRAWING_FOOTING_AND_STEM_PAGE);
    AddTab(*tabs, m_footingGrid.get(), "Footing");
    m_stemGrid = MakeGrid(pages, 7, kWallGroupIcons, DRAWING_FOOTING_AND_STEM_PAGE);
    AddTab(*tabs, m_stemGrid.get(), "Stem");

    m_crossSectionView = build.MakeDrawing(pages, 8, DRAWING_SECTION_PAGE, 0, 0);
    AddTab(*tabs, m_crossSectionView, "X-Section\nView");
    m_elevationView = build.MakeDrawing(pages, 9, DRAWING_ELEVATION_PAGE, 0, 0);
    AddTab(*tabs, m_elevationView, "Elevation\nView");

    m_projectInfoSplitter = std::make_unique<CFlatSplitterWnd>();
    CFlatSplitterWnd& splitter = *m_projectInfoSplitter;
    splitter.CreateStatic(pages, 2, 1, kChildStyle, 10);
    // The upper row holds the project information at a fixed height of 140; the notes in the lower
    // row start from an ideal height of 100.
    splitter.SetRowInfo(0, kProjectInfoGridHeight, 0);
    splitter.SetFixedPaneSize(0, kProjectInfoGridHeight);
    splitter.SetRowInfo(1, kNotesIdealHeight, 0);
    auto* grid = new CAutoPropertyCtrl2(nullptr);
    grid->SetColorScheme(kGridColorScheme);
    // The splitter finds its panes by the ids from IdFromRowCol, so both panes must use them.
    // m_projectInfoGrid is set only when the window exists; a grid without one is deleted at once.
    if (grid->Create(nullptr, "", kChildStyle, CRect(0, 0, 0, 0), &splitter, static_cast<UINT>(splitter.IdFromRowCol(0, 0))))
        m_projectInfoGrid = grid;
    else
        delete grid;
    m_notes = std::make_unique<CTextEntryWnd>("", kNotesPointSize);
    const UINT notesId = static_cast<UINT>(splitter.IdFromRowCol(1, 0));
    m_notes->Create(nullptr, "", kChildStyle, CRect(0, 0, 0, 0), &splitter, notesId);
    // The layout needs both panes, so it is computed only after the notes have been created.
    splitter.RecalcLayout();
    AddTab(*tabs, &splitter, "Project Info");
    // If the notes have id n, the Force Calcs tabs get n + 1, their first selector n + 2 and its
    // drawing n + 3; the second selector follows with n + 4.
    build.nextId = notesId + 1;

    tabs->SetActiveTab(inputCriteria);
}

void CProjectWindowsCIP_::BuildForceCalcsView(TBuild& build)
{
    auto& tabs = m_viewTabs[viewForceCalcs];
    tabs = MakeTabSwitcher(kForceCalcsTabs, m_mainTabs->GetWindowSwitcher(), build.nextId++);
    AddTab(*m_mainTabs, tabs.get(), kViewTitles[viewForceCalcs]);
    // Each page takes two ids, one for the selector and one for the drawing inside it. The tab
    // holds the selector, and the drawing's pointer is kept only for access.
    for (int i = 0; i < kForcePageCount; ++i) {
        const TDrawingPage& page = kForcePages[i];
        auto& selector = m_forceSwitchers[static_cast<std::size_t>(i)];
        selector = MakeSelector(kLoadCaseLabel, tabs->GetWindowSwitcher(), build.nextId++);
        CRemoteDrawingWnd* drawing =
            build.MakeDrawing(selector->GetWindowSwitcher(), build.nextId++, page.item, page.width, page.height);
        m_forceDrawings[static_cast<std::size_t>(i)] = drawing;
        GiveSelectorItsWindow(*selector, drawing, page.entry);
        AddTab(*tabs, selector.get(), page.title);
    }
    tabs->SetActiveTab(0);
}

void CProjectWindowsCIP_::BuildChecksView(TBuild& build)
{
    auto& tabs = m_viewTabs[viewChecks];
    tabs = MakeTabSwitcher(kChecksTabs, m_mainTabs->GetWindowSwitcher(), build.nextId++);
    AddTab(*m_mainTabs, tabs.get(), kViewTitles[viewChecks]);
    for (int i = 0; i < kCheckPageCount; ++i) {
        const TDrawingPage& page = kCheckPages[i];
        const auto slot = static_cast<std::size_t>(i);
        // A page without an entry puts its drawing straight into the tab window and takes one id
        // instead of two. Its selector slot stays null, which GetCheckSwitcher hands on to its
        // callers.
        if (page.entry == nullptr) {
            m_checkDrawings[slot] =
                build.MakeDrawing(tabs->GetWindowSwitcher(), build.nextId++, page.item, page.width, page.height);
            AddTab(*tabs, m_checkDrawings[slot], page.title);
            continue;
        }
        auto& selector = m_checkSwitchers[slot];
        selector = MakeSelector(kCombinationLabel, tabs->GetWindowSwitcher(), build.nextId++);
        m_checkDrawings[slot] =
            build.MakeDrawing(selector->GetWindowSwitcher(), build.nextId++, page.item, page.width, page.height);
        GiveSelectorItsWindow(*selector, m_checkDrawings[slot], page.entry);
        AddTab(*tabs, selector.get(), page.title);
    }
    tabs->SetActiveTab(checkSummary);
}

void CProjectWindowsCIP_::JoinSelectors()
{
    // Each group's first selector heads its set; the stability selector stands alone.
    for (const std::vector<CComboSwitchedWnd*>& group : {GetStrengthSwitchers(), GetLoadCaseSwitchers()}) {
        // The loop also passes the head to itself. For an empty group the body never runs, so
        // front() is not called on an empty vector.
        for (CComboSwitchedWnd* selector : group)
            group.front()->SyncWith(selector);
    }
}

CComboSwitchedWnd* CProjectWindowsCIP_::GetForceSwitcher(int page) const
{
    return page >= 0 && page < kForcePageCount ? m_forceSwitchers[static_cast<std::size_t>(page)].get() : nullptr;
}

// NULL means either a page out of range or a page without a selector, so callers have to test the
// result.
CComboSwitchedWnd* CProjectWindowsCIP_::GetCheckSwitcher(ECheckPage page) const
{
    return page >= 0 && page < kCheckPageCount ? m_checkSwitchers[static_cast<std::size_t>(page)].get() : nullptr;
}

CRemoteDrawingWnd* CProjectWindowsCIP_::GetForceDrawing(int page) const
{
    return page >= 0 && page < kForcePageCount ? m_forceDrawings[static_cast<std::size_t>(page)] : nullptr;
}

CRemoteDrawingWnd* CProjectWindowsCIP_::GetCheckDrawing(ECheckPage page) const
{
    return page >= 0 && page < kCheckPageCount ? m_checkDrawings[static_cast<std::size_t>(page)] : nullptr;
}

// The order matters: the first selector found heads the group in JoinSelectors, and RefillGroup
// keeps its selection for the others.
std::vector<CComboSwitchedWnd*> CProjectWindowsCIP_::GetStrengthSwitchers() const
{
    std::vector<CComboSwitchedWnd*> group;
    for (ECheckPage page : kStrengthPages) {
        if (CComboSwitchedWnd* selector = GetCheckSwitcher(page))
            group.push_back(selector);
    }
    return group;
}

// The selector of the Loads page comes first and so heads the group; the force pages take over its
// index when the names are refilled. Before the windows exist the group is empty.
std::vector<CComboSwitchedWnd*> CProjectWindowsCIP_::GetLoadCaseSwitchers() const
{
    std::vector<CComboSwitchedWnd*> group;
    if (m_loadsSwitcher != nullptr)
        group.push_back(m_loadsSwitcher.get());
    for (const auto& selector : m_forceSwitchers) {
        if (selector != nullptr)
            group.push_back(selector.get());
    }
    return group;
}

void CProjectWindowsCIP_::RedrawWindows()
{
    // A window added to the class must be added here too if it is to be redrawn. Null pointers may
    // go in, such as the empty selector slots of the checks, because the loop below skips them
    // along with objects that have no window.
    std::vector<CWnd*> windows = {m_positionManager.get(), m_mainTabs.get(), m_checkSummary.get(), m_sideDrawing,
                                  m_criteriaGrid.get(), m_loadsSwitcher.get(), m_loadsGrid.get(), m_footingGrid.get(),
                                  m_stemGrid.get(), m_crossSectionView, m_elevationView, m_projectInfoSplitter.get(),
                                  m_projectInfoGrid, m_notes.get()};
    for (const auto& tabs : m_viewTabs)
        windows.push_back(tabs.get());
    for (const auto& selector : m_forceSwitchers)
        windows.push_back(selector.get());
    for (const auto& selector : m_checkSwitchers)
        windows.push_back(selector.get());
    windows.insert(windows.end(), m_forceDrawings.begin(), m_forceDrawings.end());
    windows.insert(windows.end(), m_checkDrawings.begin(), m_checkDrawings.end());
    for (CWnd* window : windows) {
        if (window != nullptr && window->m_hWnd != nullptr)
            window->Invalidate(TRUE);
    }
}

void CProjectWindowsCIP_::SetData(void* data)
{
    // Stored before OnDataSet, because a derived class may answer data it cannot use with
    // ReleaseData, which sets m_data back to null.
    m_data = data;
    OnDataSet(data);
}

// Must be called before the data is destroyed: the grids, the notes, the summary and the name
// lists point into it. The null tests allow a call before the windows are built. The selectors
// keep the names they show, which are copies.
void CProjectWindowsCIP_::ReleaseData()
{
    m_data = nullptr;
    for (CPropertyCtrlEx2* grid : {m_criteriaGrid.get(), m_loadsGrid.get(), m_footingGrid.get(), m_stemGrid.get()}) {
        if (grid != nullptr)
            grid->SetProvider(nullptr);
    }
    if (m_notes != nullptr)
        m_notes->SetTextSource(nullptr);
    if (m_projectInfoGrid != nullptr)
        m_projectInfoGrid->SetProvider(nullptr, TRUE);
    if (m_checkSummary != nullptr)
        m_checkSummary->SetCheckSource(nullptr);
    m_strengthNames = nullptr;
    m_stabilityNames = nullptr;
    m_loadCaseNames = nullptr;
}

// Refills in the order strength, stability, load cases, and ends at the first list that is absent.
// After ReleaseData all three are null, so a call changes nothing.
void CProjectWindowsCIP_::RefreshLists()
{
    CComboSwitchedWnd* stability = GetCheckSwitcher(checkStability);
    if (!RefillGroup(m_strengthNames, GetStrengthSwitchers()))
        return;
    if (!RefillGroup(m_stabilityNames, stability != nullptr ? std::vector<CComboSwitchedWnd*>{stability}
                                                            : std::vector<CComboSwitchedWnd*>{}))
        return;
    RefillGroup(m_loadCaseNames, GetLoadCaseSwitchers());
}

// An untouched project opens on its criteria, another one on the footing page; the other views go
// back to their first pages.
void CProjectWindowsCIP_::SelectStartPages(BOOL untouched)
{
    // The main tabs stand for all the views: CreateWindows makes the view tabs right after them,
    // so the lines below need no tests of their own.
    if (m_mainTabs == nullptr)
        return;
    m_mainTabs->SetActiveTab(viewInput);
    m_viewTabs[viewInput]->SetActiveTab(untouched ? inputCriteria : inputFooting);
    m_viewTabs[viewForceCalcs]->SetActiveTab(0);
    m_viewTabs[viewChecks]->SetActiveTab(checkSummary);
}
