#pragma once
// The program started in a benchmark's own process offscreen, as the end-to-end test starts
// it: its folders and registry fresh, its main frame at 1024 x 768 and active, and new
// projects made through the home page's link menu as the user makes them.

#include "app/program/ProgramServices.h"
#include "app/core/tests/ProgramFixture.h"

#include "app/base/ZvtShellDocument.h"
#include "app/controls/SimpleMenuWnd.h"
#include "app/core/ZvtMFCMainFrame.h"
#include "app/windows/MultiProjectSwitchedWnd.h"
#include "app/windows/ProjectManagerWnd.h"
#include "app/windows/RootWindows_.h"
#include "app/windows/TzqWindowManager.h"
#include "framework/core/RegistryKey.h"
#include "framework/project/ProjectManager.h"
#include "platform/qt/QtUserInterface.h"
#include "platform/qt/QtWindowBackend.h"
#include "testsupport/TemporaryFolder.h"
#include "testsupport/TemporaryRegistry.h"
#include "testsupport/qt/QtUser.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

// The place of the program's environment: made before the application, gone after it.
class COffscreenEnvironment {
public:
    explicit COffscreenEnvironment(const char* folderName) : m_folder(folderName)
    {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (qEnvironmentVariableIsEmpty("QT_FONT_DPI"))
            qputenv("QT_FONT_DPI", "96");
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            const std::filesystem::path folder = m_folder.path() / name;
            std::filesystem::create_directories(folder);
            setenv(name, folder.c_str(), 1);
        }
        // The window placed as the end-to-end test places it.
        CRegistryKey misc;
        misc.Create(CString(kProductKey) + "\\Preferences\\Misc", HKEY_CURRENT_USER);
        misc.SetInt("Startup Screen Size", 0);
    }

    bool IsReady() const { return m_registry.IsReady(); }

private:
    const CTemporaryRegistry m_registry;
    const TemporaryFolder m_folder;
};

class COffscreenProgram {
public:
    // The application made in the fresh folders named so.
    COffscreenProgram(int& argc, char** argv, const char* folderName) : m_environment(folderName), m_application(argc, argv)
    {
    }
    COffscreenProgram(const COffscreenProgram&) = delete;
    COffscreenProgram& operator=(const COffscreenProgram&) = delete;
    ~COffscreenProgram()
    {
        if (m_frame != nullptr)
            m_frame->DestroyWindow();
        m_program.reset();
        ResetProgramSingletons();
    }

    // False, saying why on the error stream, when the program did not come up.
    bool Start()
    {
        if (!m_environment.IsReady())
            return Fail("no registry of the program's own");
        if (!m_program->app.InitInstance())
            return Fail("the program did not start");
        m_frame = dynamic_cast<CZvtMFCMainFrame*>(m_program->app.m_pMainWnd);
        m_screens = m_frame != nullptr ? dynamic_cast<CTzqWindowManager*>(m_frame->GetWindowManager()) : nullptr;
        if (m_screens == nullptr)
            return Fail("no main frame");
        m_frame->MoveWindow(0, 0, 1024, 768);
        if (!m_user.WaitActive(m_frame))
            return Fail("the frame is not active");
        m_user.Settle();
        return true;
    }

    CQtUser& User() { return m_user; }
    CTzqWindowManager& Screens() { return *m_screens; }

    // A project of the type made by a click on its link in the home page's menu (the "HOME"
    // button first brings the page back), its proposed name taken with Enter; NULL, saying why,
    // when none was made.
    CProject* MakeProject(int type)
    {
        auto* root = dynamic_cast<CRootWindows_*>(m_screens->GetRootWindowSet());
        CMultiProjectSwitchedWnd& home = *root->GetMultiProjectWnd();
        if (!home.IsHomePageShown()) {
            CRect button;
            home.GetFloatingButton().GetClientRect(&button);
            m_user.Click(&home.GetFloatingButton(), button.CenterPoint());
            m_user.Settle();
        }
        CSimpleMenuWnd& menu = home.GetProjectTree()->GetLinkMenu();
        CPoint link;
        if (!FindLink(menu, type, link)) {
            Fail("no link for the project type");
            return nullptr;
        }
        m_user.OnNextLayerDialog([this](CDialog&) { m_user.KeyClick(Qt::Key_Return); });
        m_user.Click(&menu, link);
        m_user.Settle();
        CProjectManager& projects = *GetCurrentProjectManager();
        CProject* project = projects.GetCurrentProject();
        if (project == nullptr || projects.GetCurrentProjectId() != type) {
            Fail("the link made no project of its type");
            return nullptr;
        }
        return project;
    }

    static bool Fail(const char* what)
    {
        std::fprintf(stderr, "%s\n", what);
        return false;
    }

private:
    // A point of the client area on the link of the type's entry.
    static bool FindLink(CSimpleMenuWnd& menu, int type, CPoint& point)
    {
        const std::vector<CSimpleMenuWnd::TMenuItem>& items = menu.GetMenuItems();
        CRect client;
        menu.GetClientRect(&client);
        for (std::size_t i = 0; i < items.size() && i < menu.GetLinks().size(); ++i) {
            if (items[i].index != type)
                continue;
            for (int y = client.top; y < client.bottom; ++y) {
                for (int x = client.left; x < client.right; ++x) {
                    CRect rect;
                    if (menu.GetRootItem()->HitTest(x, y, &rect) == menu.GetLinks()[i]) {
                        point = rect.CenterPoint();
                        return true;
                    }
                }
            }
        }
        return false;
    }

    const COffscreenEnvironment m_environment;
    QApplication m_application;
    const CProgramServices m_services;
    const CScopedQtBackend m_backend;
    const CScopedQtUserInterface m_ui;
    CQtUser m_user;
    std::unique_ptr<TProgramObjects> m_program = std::make_unique<TProgramObjects>();
    CZvtMFCMainFrame* m_frame = nullptr;
    CTzqWindowManager* m_screens = nullptr;
};
