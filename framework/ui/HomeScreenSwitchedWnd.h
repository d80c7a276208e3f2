#pragma once
// CHomeScreenSwitchedWnd: the home page, or one of several window sets in a switcher, with a
// floating "HOME" button over them that brings the home page back. A hint whose low word is 26
// shows the window set of its high word. Observers hear 31 when the home page shows, 32 (index,
// set) before and 33 after a window set shows. The window owns the sets.

#include "framework/core/Observer.h"
#include "framework/core/Subject.h"
#include "framework/ui/FloatingButtonWnd.h"
#include "framework/ui/WindowSetManager.h"
#include "framework/ui/WindowSwitcher.h"

#include <memory>
#include <vector>

class CHomeScreenSwitchedWnd : public CWnd, public CObserver, public CSubject {
public:
    static constexpr UINT kSwitcherId = 1;
    static constexpr UINT kButtonId = 2;
    // A window set's top window takes this id plus its index.
    static constexpr UINT kFirstSetId = 100;

    CHomeScreenSwitchedWnd() = default;
    ~CHomeScreenSwitchedWnd() override;

    // This window observes the subject (the page's).
    void SetHomePage(CWnd* window, CSubject* subject, BOOL owns);
    // The set builds its windows in the switcher; its top window goes under the set's index,
    // not shown. The window takes the set; NULL is ignored.
    void AddWindowSet(CWindowSetManager* set, CObserver* observer);
    void ShowHomeScreen();
    // Nothing for an index past the switcher's windows.
    void ShowWindowSet(int index);
    CWindowSetManager* GetWindowSet(int index) const;
    CWindowSetManager* GetCurrentWindowSet() const { return GetWindowSet(m_currentSet); }
    std::vector<CWindowSetManager*> GetWindowSets() const;
    void RedrawAllWindowSets();
    void ReleaseCurrentWindowSetData();

    BOOL IsHomePageShown() const { return m_homePageShown; }
    CWindowSwitcher& GetSwitcher() { return m_switcher; }
    CFloatingButtonWnd& GetFloatingButton() { return m_button; }

    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override;

protected:
    // After the home page or a window set was shown.
    virtual void OnWindowChanged() {}

    int OnCreate(LPCREATESTRUCT createStruct) override;
    BOOL OnEraseBkgnd(CDC*) override { return TRUE; }
    void OnWindowPosChanged(WINDOWPOS* windowPos) override;
    LRESULT OnFloatingButtonClicked(WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()

private:
    void LayOut();

    CWindowSwitcher m_switcher;
    CWnd* m_homePage = nullptr;
    std::unique_ptr<CWnd> m_ownedHomePage;
    CFloatingButtonWnd m_button;
    BOOL m_homePageShown = TRUE;
    int m_currentSet = -1;
    std::vector<std::unique_ptr<CWindowSetManager>> m_windowSets;
};
