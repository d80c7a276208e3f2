#pragma once
// The program's windows as the main frame makes them, on the null backend in a 1008 x 661
// client at 96 dpi, with a document of the wall program: a manager that counts the drawing
// contexts it hands over and the hints a project set sends.

#include "testsupport/IsolatedRegistryTest.h"
#include "testsupport/LogWnd.h"
#include "testsupport/WindowPlace.h"

#include "analysis/results/AnalysisStartup.h"
#include "app/windows/ProjectWindowsCIP.h"
#include "app/windows/TzqWindowManager.h"
#include "framework/ui/ComboSwitchedWnd.h"
#include "framework/ui/CustomTabSwitchedWnd.h"
#include "framework/ui/HomeScreenSwitchedWnd.h"
#include "graphics/wall/WallDrawer.h"
#include "model/project/TzqDocumentData.h"
#include "model/project/TzqProjectCIP.h"
#include "model/project/TzqProjectConfig.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/NullUserDriver.h"

#include <vector>

class CCountingWindowManager : public CTzqWindowManager {
public:
    void UpdateDrawingContext(CProject* project, CWindowSetManager* set) override
    {
        ++contexts;
        CTzqWindowManager::UpdateDrawingContext(project, set);
    }
    void RedrawProjectViews(CWindowSetManager* set, BOOL sideDrawingOnly) override
    {
        redraws.push_back(sideDrawingOnly);
        CTzqWindowManager::RedrawProjectViews(set, sideDrawingOnly);
    }

    int contexts = 0;
    std::vector<BOOL> redraws;
};

class CHintCounter : public CObserver {
public:
    void Update(int, CSubject*, int hint, DWORD_PTR, DWORD_PTR) override { hints.push_back(hint); }
    std::vector<int> hints;
};

class WindowManagerTest : public IsolatedRegistryTest {
protected:
    static constexpr UINT kFirstPaneId = 59648;

    void SetUp() override
    {
        IsolatedRegistryTest::SetUp();
        InstallAnalysis();
        GetTzqProjectConfig().SetRegistryLocation(HKEY_CURRENT_USER, "SOFTWARE\\Vantorell\\Zentrova\\5.0");
        frame.CreateTopLevel(CRect(0, 0, 1008, 661));
        manager.CreateWindows(&frame, kFirstPaneId, nullptr, nullptr);
        home = manager.GetHomeScreenWnd();
        home->MoveWindow(0, 0, 1008, 661);
        manager.SetDocumentData(&document);
    }

    void TearDown() override
    {
        manager.ReleaseDocumentData();
        SetProjectResultsFactory(nullptr);
        IsolatedRegistryTest::TearDown();
    }

    CProjectManager& Projects() { return *document.GetProjectManager(); }
    // A new cantilever wall, current and untouched, with the further load cases named.
    CTzqProjectCIP& AddWall(const std::vector<const char*>& moreLoadCases = {})
    {
        auto* project = dynamic_cast<CTzqProjectCIP*>(Projects().AddNewProject(CTzqProjectConfig::CANTILEVER_WALL, "Wall"));
        for (const char* name : moreLoadCases)
            project->GetInputs().AddLoadSet(name);
        Projects().SetCurrentProject(CTzqProjectConfig::CANTILEVER_WALL, project);
        return *project;
    }
    CProjectWindowsCIP& Set(int slot = 0) { return *manager.GetProjectWindows(slot); }
    // Shows the set of the slot as the project tree asks for it.
    CProjectWindowsCIP& Show(int slot = 0)
    {
        home->ShowWindowSet(slot);
        return Set(slot);
    }
    static int Tab(CCustomTabSwitchedWnd* tabs) { return tabs->GetCurrentTab(); }
    static std::vector<int> Selections(const std::vector<CComboSwitchedWnd*>& group)
    {
        std::vector<int> selections;
        for (CComboSwitchedWnd* selector : group)
            selections.push_back(selector->GetCurSel());
        return selections;
    }
    // Entries "A", "B", ... in every selector of the group.
    static void GiveEntries(const std::vector<CComboSwitchedWnd*>& group, int count)
    {
        CStringArray names;
        for (int i = 0; i < count; ++i)
            names.Add(CString(static_cast<char>('A' + i)));
        for (CComboSwitchedWnd* selector : group)
            selector->SetEntries(names, nullptr);
    }

    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    TMessageLog log;
    CLogWnd frame{log, "frame"};
    CTzqDocumentData document;
    CCountingWindowManager manager;
    CHomeScreenSwitchedWnd* home = nullptr;
};
