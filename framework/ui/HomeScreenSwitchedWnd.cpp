/*
 * Switches one client area between a home page and a list of window sets, and tells observers of
 * each change. The floating button's message leads to ShowHomeScreen, a hint from an observed
 * subject to ShowWindowSet; both set m_homePageShown before LayOut, which sizes the switcher by
 * it. AddWindowSet gives a set the same index in the switcher and in m_windowSets, and the lookups
 * rely on that match. Sets are added after OnCreate, because they build their windows inside the
 * switcher.
 */
#include "framework/ui/HomeScreenSwitchedWnd.h"

#include "framework/core/Hints.h"
#include "platform/gdi/DC.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/PaintDC.h"

namespace {

const UINT kFloatingButtonClicked = FloatingButtonClickedMessage();

// The floating button's corner away from (4, 4), in inches.
constexpr double kButtonRightInches = 0.75;
constexpr double kButtonBottomInches = 0.5;
constexpr int kButtonOffset = 4;

} // namespace

BEGIN_MESSAGE_MAP(CHomeScreenSwitchedWnd, CWnd)
    RegisteredMessageEntry(kFloatingButtonClicked, &CHomeScreenSwitchedWnd::OnFloatingButtonClicked),
END_MESSAGE_MAP()

CHomeScreenSwitchedWnd::~CHomeScreenSwitchedWnd()
{
    // The sets last first, after the windows they built are gone with the switcher.
    if (m_switcher.m_hWnd != nullptr)
        m_switcher.DestroyWindow();
    // A vector's own destructor does not promise this order, hence the loop.
    while (!m_windowSets.empty())
        m_windowSets.pop_back();
}

int CHomeScreenSwitchedWnd::OnCreate(LPCREATESTRUCT createStruct)
{
    if (CWnd::OnCreate(createStruct) == -1)
        return -1;
    if (!m_switcher.Create(nullptr, "", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, CRect(0, 0, 0, 0), this, kSwitcherId))
        return -1;
    m_switcher.SetShowTitle(FALSE);
    m_switcher.m_border3d = TRUE;
    CClientDC dc(this);
    // These are the far edges, not the size: at 96 dpi they are 72 and 48, which with the corner
    // at (4, 4) makes a button of 68 by 44.
    const int right = static_cast<int>(kButtonRightInches * dc->GetDeviceCaps(LOGPIXELSX));
    const int bottom = static_cast<int>(kButtonBottomInches * dc->GetDeviceCaps(LOGPIXELSY));
    m_button.m_notifyTarget = this;
    if (!m_button.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(kButtonOffset, kButtonOffset, right, bottom), this, kButtonId))
        return -1;
    // The home page and the switcher cover the same area, so the button has to lie above them. The
    // flags make the zeros count for nothing.
    m_button.SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    return 0;
}

void CHomeScreenSwitchedWnd::SetHomePage(CWnd* window, CSubject* subject, BOOL owns)
{
    m_homePage = window;
    // This also deletes a page owned before. Without ownership the caller must keep the window
    // alive as long as it is used here.
    m_ownedHomePage.reset(owns ? window : nullptr);
    if (subject != nullptr)
        subject->Attach(this);
    LayOut();
}

void CHomeScreenSwitchedWnd::AddWindowSet(CWindowSetManager* set, CObserver* observer)
{
    if (set == nullptr)
        return;
    // Owned from here on, so the set is deleted if a step below throws.
    std::unique_ptr<CWindowSetManager> owned(set);
    const int index = m_switcher.GetCount();
    // The first set gets id 100, the third 102.
    set->CreateWindows(&m_switcher, kFirstSetId + static_cast<UINT>(index), observer);
    m_switcher.AddWindow(index, set->GetMainWindow(), FALSE, "", FALSE, FALSE);
    m_windowSets.push_back(std::move(owned));
}

void CHomeScreenSwitchedWnd::ShowHomeScreen()
{
    if (m_homePage != nullptr && m_homePage->m_hWnd != nullptr)
        m_homePage->ShowWindow(SW_SHOW);
    if (CWnd* current = m_switcher.GetCurrentWindow())
        current->ShowWindow(SW_HIDE);
    m_homePageShown = TRUE;
    // With -1 GetCurrentWindowSet() answers NULL, so ReleaseCurrentWindowSetData() does nothing
    // while the home page shows.
    m_currentSet = -1;
    LayOut();
    UpdateWindow();
    OnWindowChanged();
    Notify(HINT_HOME_PAGE_SHOWN, 0, 0);
}

void CHomeScreenSwitchedWnd::ShowWindowSet(int index)
{
    if (index < 0 || index >= m_switcher.GetCount())
        return;
    if (m_homePage != nullptr && m_homePage->m_hWnd != nullptr)
        m_homePage->ShowWindow(SW_HIDE);
    m_homePageShown = FALSE;
    if (CWindowSetManager* set = GetWindowSet(index)) {
        // Observers of this hint still find the earlier set as the current one, or none when the
        // home page was showing; by the second hint it is the new set.
        Notify(HINT_BEFORE_WINDOW_SET_SHOWN, static_cast<DWORD_PTR>(index), reinterpret_cast<DWORD_PTR>(set));
        m_switcher.ShowWindow(index);
        m_currentSet = index;
        LayOut();
        Notify(HINT_AFTER_WINDOW_SET_SHOWN, static_cast<DWORD_PTR>(index), reinterpret_cast<DWORD_PTR>(set));
    }
    UpdateWindow();
}

CWindowSetManager* CHomeScreenSwitchedWnd::GetWindowSet(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_windowSets.size()))
        return nullptr;
    return m_windowSets[static_cast<std::size_t>(index)].get();
}

std::vector<CWindowSetManager*> CHomeScreenSwitchedWnd::GetWindowSets() const
{
    std::vector<CWindowSetManager*> sets;
    for (const auto& set : m_windowSets)
        sets.push_back(set.get());
    return sets;
}

void CHomeScreenSwitchedWnd::RedrawAllWindowSets()
{
    for (const auto& set : m_windowSets)
        set->RedrawWindows();
}

void CHomeScreenSwitchedWnd::ReleaseCurrentWindowSetData()
{
    if (CWindowSetManager* set = GetCurrentWindowSet())
        set->ReleaseData();
}

void CHomeScreenSwitchedWnd::Update(int, CSubject*, int hint, DWORD_PTR, DWORD_PTR)
{
    // Set 3 is asked for with 3 * 65536 + 26 = 196634.
    if (LOWORD(hint) == HINT_SHOW_WINDOW_SET)
        ShowWindowSet(HIWORD(hint));
}

LRESULT CHomeScreenSwitchedWnd::OnFloatingButtonClicked(WPARAM, LPARAM)
{
    ShowHomeScreen();
    return 0;
}

void CHomeScreenSwitchedWnd::OnWindowPosChanged(WINDOWPOS* windowPos)
{
    CWnd::OnWindowPosChanged(windowPos);
    LayOut();
}

void CHomeScreenSwitchedWnd::LayOut()
{
    // Position messages can come while the window is being created, before OnCreate has made the
    // switcher.
    if (m_switcher.m_hWnd == nullptr)
        return;
    CRect client;
    GetClientRect(&client);
    if (m_homePage != nullptr && m_homePage->m_hWnd != nullptr)
        m_homePage->MoveWindow(&client, TRUE);
    CRect switcher = client;
    // The switcher is flattened to no height instead of being hidden, so ShowWindowSet needs only
    // another LayOut to bring it back to full size.
    if (m_homePageShown)
        switcher.bottom = switcher.top;
    m_switcher.MoveWindow(&switcher, TRUE);
}
