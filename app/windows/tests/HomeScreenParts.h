#pragma once
// The home screen as the program makes it, for the home page's tests: the product's project
// types and project manager over the test's own registry, the home screen with the page's
// images and one empty window set per type, and a log of the hints the projects and the page
// tell. The test makes the backend and the registry first.

#include "app/windows/MultiProjectSwitchedWnd.h"
#include "app/windows/ProjectTreeResources.h"
#include "framework/project/Project.h"
#include "framework/ui/WindowSetManager.h"
#include "model/project/TzqProjectConfig.h"
#include "model/project/TzqProjectManager.h"
#include "platform/ui/WindowStyles.h"
#include "platform/win32/Registry.h"
#include "testsupport/HintLog.h"

class CEmptyWindowSet : public CWindowSetManager {
public:
    CWnd* GetMainWindow() override { return &m_window; }
    BOOL CreateWindows(CWnd* parent, UINT id, CObserver*) override
    {
        return m_window.Create(nullptr, "set", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), parent, id);
    }
    void RedrawWindows() override {}
    void SetData(void*) override {}
    void ReleaseData() override {}

private:
    CWnd m_window;
};

struct THomeScreenParts {
    static constexpr const char* kProductKey = "SOFTWARE\\ZvTest\\HomePage";

    // The home screen fills a top-level window whose client is the rectangle's size.
    void Create(const CRect& rect)
    {
        frame.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, rect, nullptr, 0);
        home.m_projectConfig = &config;
        home.SetColours(0, 0, 0);
        home.SetBitmaps(IDB_NEW_DESIGN_LINKS, IDB_PROJECT_TREE_IMAGES);
        home.Create(nullptr, "home", WS_CHILD | WS_VISIBLE, CRect(0, 0, rect.Width(), rect.Height()), &frame, 1);
        for (int type = 0; type < 3; ++type)
            home.AddWindowSet(new CEmptyWindowSet, nullptr);
        home.Attach(&heard);
        page().Attach(&heard);
        manager.AddObserver(&heard);
        page().SetProjectManager(&manager);
    }

    CProjectManagerWnd& page() const { return *home.GetProjectTree(); }
    CTreeViewEx& tree() const { return *page().GetTree(); }
    CProject* AddProject(int type, const char* name) { return manager.AddNewProject(type, name); }
    CString CurrentName() const
    {
        const CProject* current = manager.GetCurrentProject();
        return current != nullptr ? current->GetName() : CString("(no project)");
    }

    CTzqProjectConfig config{HKEY_CURRENT_USER, kProductKey};
    CTzqProjectManager manager{config};
    CWnd frame;
    CMultiProjectSwitchedWnd home;
    CHintLog heard;
};
