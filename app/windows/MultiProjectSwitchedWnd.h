#pragma once
// CMultiProjectSwitchedWnd: the home screen whose home page is the project tree page. Before it
// makes the page it tells its observers hint 5, so that the project configuration exists; the
// page is refilled whenever the home page shows again.

#include "app/windows/ProjectManagerWnd.h"
#include "framework/ui/HomeScreenSwitchedWnd.h"

#include <memory>

class CProjectConfig;

class CMultiProjectSwitchedWnd : public CHomeScreenSwitchedWnd {
    DECLARE_DYNCREATE(CMultiProjectSwitchedWnd)

public:
    static constexpr UINT kProjectTreeId = 76767;

    CMultiProjectSwitchedWnd();
    ~CMultiProjectSwitchedWnd() override;

    void SetColours(COLORREF colour1, COLORREF captionColour, COLORREF linkColour);
    void SetBitmaps(int linkMenuBitmapId, int treeBitmapId);

    CProjectManagerWnd* GetProjectTree() const { return m_projectTree.get(); }

    CProjectConfig* m_projectConfig = nullptr;
    int m_backgroundBitmapId = 0;

protected:
    int OnCreate(LPCREATESTRUCT createStruct) override;
    void OnWindowChanged() override;

private:
    std::unique_ptr<CProjectManagerWnd> m_projectTree;
    COLORREF m_colour1 = 0;
    COLORREF m_captionColour = 0;
    COLORREF m_linkColour = 0;
    int m_linkMenuBitmapId = 0;
    int m_treeBitmapId = 0;
};
