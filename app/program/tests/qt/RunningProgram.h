#pragma once
// The program as a user meets it, offscreen and driven through real Qt input: its folders and
// registry the test's own, started as main starts it, its windows found as the user sees them.

#include "app/base/ZvtShellDocument.h"
#include "app/core/ZvtMFCMainFrame.h"
#include "app/core/tests/ProgramFixture.h"
#include "app/program/ProgramServices.h"
#include "app/windows/ProjectManagerWnd.h"
#include "app/windows/ProjectWindowsCIP.h"
#include "app/windows/RootWindows_.h"
#include "app/windows/MultiProjectSwitchedWnd.h"
#include "app/windows/TzqWindowManager.h"
#include "framework/core/RegistryKey.h"
#include "framework/project/ProjectManager.h"
#include "framework/ui/CustomTabSwitchedWnd.h"
#include "model/project/TzqProjectCIP.h"
#include "platform/qt/QtUserInterface.h"
#include "platform/qt/QtWindowBackend.h"
#include "testsupport/TemporaryFolder.h"
#include "testsupport/qt/QtUser.h"

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

// The link "Cantilever Wall" in the home page's link menu.
inline const CPoint kCantileverWallLink(85 - 28 + 10, 162 - 141 + 8);

// The environment variables of the program's folders, each pointed at a fresh folder of the
// test's and put back after.
class CScopedProgramFolders {
public:
    explicit CScopedProgramFolders(const std::filesystem::path& root)
    {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
            const char* old = std::getenv(name);
            m_old[name] = old != nullptr ? std::optional<std::string>(old) : std::nullopt;
            const std::filesystem::path folder = root / name;
            std::filesystem::create_directories(folder);
            setenv(name, folder.c_str(), 1);
        }
    }
    ~CScopedProgramFolders()
    {
        for (const auto& [name, old] : m_old) {
            if (old)
                setenv(name.c_str(), old->c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

private:
    std::map<std::string, std::optional<std::string>> m_old;
};

class RunningProgramTest : public IsolatedRegistryTest {
protected:
    void TearDown() override
    {
        if (program && program->app.m_pMainWnd != nullptr)
            program->app.m_pMainWnd->DestroyWindow();
        program.reset();
        ResetProgramSingletons();
        IsolatedRegistryTest::TearDown();
    }

    // "Startup Screen Size" and the stored place of the main frame, as a program before left them.
    void StoreStartupPlace(int screenSize, const CRect& place)
    {
        CRegistryKey misc;
        ASSERT_EQ(misc.Create(CString(kProductKey) + "\\Preferences\\Misc", HKEY_CURRENT_USER), ERROR_SUCCESS);
        misc.SetInt("Startup Screen Size", screenSize);
        CRegistryKey position;
        ASSERT_EQ(position.Create(CString(kProductKey) + "\\Window Position", HKEY_CURRENT_USER), ERROR_SUCCESS);
        position.SetInt("Left", place.left);
        position.SetInt("Top", place.top);
        position.SetInt("Width", place.Width());
        position.SetInt("Height", place.Height());
    }
    // As main starts the program, up to its main frame shown and active.
    void Start()
    {
        program = std::make_unique<TProgramObjects>();
        ASSERT_TRUE(program->app.InitInstance());
        frame = dynamic_cast<CZvtMFCMainFrame*>(program->app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        screens = dynamic_cast<CTzqWindowManager*>(frame->GetWindowManager());
        ASSERT_NE(screens, nullptr);
        ASSERT_TRUE(user.WaitActive(frame));
        user.Settle();
    }
    // The main frame's close box, and the program's end.
    void Close()
    {
        TopLevelWidget(frame)->close();
        user.Settle();
        EXPECT_EQ(program->app.m_pMainWnd, nullptr);
        EXPECT_EQ(program->app.ExitInstance(), 0);
        program.reset();
        ResetProgramSingletons();
        frame = nullptr;
        screens = nullptr;
    }
    // A new cantilever wall by its link on the home page, the proposed name taken with Enter.
    void NewWall()
    {
        user.OnNextLayerDialog([&](CDialog&) { user.KeyClick(Qt::Key_Return); });
        user.Click(&HomePage().GetLinkMenu(), kCantileverWallLink);
        ASSERT_NE(CurrentWall(), nullptr);
    }
    // The item whose text starts so of the menu that Alt and the letter open, chosen as the
    // user does.
    void ChooseFromMenu(Qt::Key letter, const QString& start)
    {
        // The offscreen platform has no window manager to give the activation back.
        ASSERT_TRUE(user.WaitActive(frame));
        user.KeyClick(letter, Qt::AltModifier);
        auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        ASSERT_NE(popup, nullptr);
        for (QAction* action : popup->actions()) {
            if (action->text().startsWith(start)) {
                CQtUser::Choose(*popup, action->text());
                user.Settle();
                return;
            }
        }
        ADD_FAILURE() << "no item " << start.toStdString();
        QTest::keyClick(popup, Qt::Key_Escape);
    }

    // The tab clicked as the user does, the strip's arrows first while it is out of view.
    void ShowTab(CCustomTabSwitchedWnd* tabs, int index)
    {
        for (int tries = 0; tries < 50 && !IsTabInView(*tabs, index); ++tries) {
            const bool forward = index >= tabs->GetFirstShownTab();
            user.Click(tabs, tabs->GetScrollArrowRect(forward).CenterPoint());
        }
        ASSERT_TRUE(IsTabInView(*tabs, index)) << index;
        user.Click(tabs, tabs->GetTabs()[static_cast<std::size_t>(index)].rect.CenterPoint());
        ASSERT_EQ(tabs->GetCurrentTab(), index);
    }
    // Wholly on the strip, clear of its arrows.
    static bool IsTabInView(const CCustomTabSwitchedWnd& tabs, int index)
    {
        CRect room = tabs.GetStripRect();
        const bool horizontal = room.Width() > room.Height();
        if (const CRect back = tabs.GetScrollArrowRect(false); !back.IsRectEmpty()) {
            if (horizontal)
                room.right = back.left;
            else
                room.bottom = back.top;
        }
        const CRect& tab = tabs.GetTabs()[static_cast<std::size_t>(index)].rect;
        CRect both;
        return !tab.IsRectEmpty() && both.IntersectRect(tab, room) && both == tab;
    }

    static QWidget* TopLevelWidget(CWnd* window) { return static_cast<QWidget*>(GetClientWidget(window->m_hWnd))->window(); }
    CProjectManagerWnd& HomePage() const
    {
        auto* root = dynamic_cast<CRootWindows_*>(screens->GetRootWindowSet());
        return *root->GetMultiProjectWnd()->GetProjectTree();
    }
    CProjectWindowsCIP& WallScreens() const { return *screens->GetProjectWindows(CTzqProjectConfig::CANTILEVER_WALL); }
    CTzqProjectCIP* CurrentWall() const { return dynamic_cast<CTzqProjectCIP*>(GetCurrentProjectManager()->GetCurrentProject()); }

    TemporaryFolder folder;
    CScopedProgramFolders folders{folder.path()};
    CProgramServices services;
    CScopedQtBackend backend;
    CScopedQtUserInterface ui;
    CQtUser user;
    std::unique_ptr<TProgramObjects> program;
    CZvtMFCMainFrame* frame = nullptr;
    CTzqWindowManager* screens = nullptr;
};
