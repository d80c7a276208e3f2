#pragma once
// CRootWindows_: the window set that holds every window of the program: the home-screen window
// (the home page with the project tree, and one project window set per project type) under the
// main frame.

#include "framework/ui/WindowSetManager.h"

#include <memory>

class CHomeScreenSwitchedWnd;
class CMultiProjectSwitchedWnd;
class CZvtDocumentData;

class CRootWindows_ : public CWindowSetManager {
public:
    static constexpr int kProjectSetCount = 3;

    CRootWindows_();
    ~CRootWindows_() override;
    CRootWindows_(const CRootWindows_&) = delete;
    CRootWindows_& operator=(const CRootWindows_&) = delete;

    CWnd* GetMainWindow() override;
    // The home-screen window in the parent with the id, observed by this set, its project tree
    // in black with the link-menu images 338 and the tree images 337, and in it three project
    // window sets whose windows the observer hears.
    BOOL CreateWindows(CWnd* parent, UINT id, CObserver* observer) override;
    // Every project set's windows, then the home-screen window.
    void RedrawWindows() override;
    // Keeps the document data, then OnDataSet.
    void SetData(void* data) override;
    void ReleaseData() override {}
    void* GetData() override { return GetDocumentData(); }
    CZvtDocumentData* GetDocumentData() const { return m_data; }
    // NULL until CreateWindows.
    CHomeScreenSwitchedWnd* GetHomeScreenWnd() const;
    CMultiProjectSwitchedWnd* GetMultiProjectWnd() const { return m_homeScreen.get(); }

protected:
    virtual void OnDataSet(CZvtDocumentData* data) {}

private:
    std::unique_ptr<CMultiProjectSwitchedWnd> m_homeScreen;
    CZvtDocumentData* m_data = nullptr;
};
