#pragma once
// CWindowSetManager: what every window set does for the containers that hold it: build its
// windows under a parent, answer its top window, redraw, bind to a data object and let it go.

#include "framework/core/Observer.h"
#include "platform/wnd/Wnd.h"

class CWindowSetManager : public CObserver {
public:
    ~CWindowSetManager() override = default;

    void Update(int tag, CSubject* sender, int hint, DWORD_PTR first, DWORD_PTR second) override {}
    virtual CWnd* GetMainWindow() = 0;
    // Builds the windows as children of the parent, the top one with the id; the observer hears
    // what the windows tell.
    virtual BOOL CreateWindows(CWnd* parent, UINT id, CObserver* observer) = 0;
    virtual void RedrawWindows() = 0;
    virtual void SetData(void* data) = 0;
    virtual void ReleaseData() = 0;
    virtual void SelectStartPages(BOOL untouched) {}
    virtual void OnWindowsCreated() {}
    virtual void RefreshLists() {}
    virtual void* GetData() { return nullptr; }

    // Where the set's drawing windows send their draw requests; NULL: the top-level frame.
    CWnd* m_owner = nullptr;
};
