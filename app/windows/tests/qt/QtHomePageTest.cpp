// The home page offscreen on Qt, in a 1008 x 661 client, through real input.

#include "app/windows/tests/HomeScreenParts.h"

#include "testsupport/IsolatedRegistryTest.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"
#include "testsupport/qt/QtUser.h"

#include "framework/core/Hints.h"
#include "framework/ui/NewProjectDlg.h"
#include "framework/ui/RemoteDrawingWnd.h"
#include "framework/ui/SimpleStringDlg.h"
#include "platform/gdi/BitmapResources.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"

#include <QMenu>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>

namespace {

// Answers message boxes as the headless interface does, then runs what the test set to follow
// the next one (a dialog asked again after it, say).
class CFollowedMessageUserInterface : public CHeadlessUserInterface {
public:
    int MessageBox(const CString& text, const CString& caption, UINT type) override
    {
        const int answer = CHeadlessUserInterface::MessageBox(text, caption, type);
        if (auto next = std::exchange(afterNextMessage, nullptr))
            next();
        return answer;
    }
    std::function<void()> afterNextMessage;
};

// The program's icon, as the program registers it.
void RegisterProgramIcon()
{
    static const std::vector<BYTE> png = [] {
        std::ifstream in(std::string(zvSourceRoot) + "/app/core/resources/Zentrova.png", std::ios::binary);
        return std::vector<BYTE>(std::istreambuf_iterator<char>(in), {});
    }();
    RegisterBitmapResource(128, png);
}

class QtHomePageTest : public IsolatedRegistryTest {
protected:
    void SetUp() override
    {
        IsolatedRegistryTest::SetUp();
        RegisterProgramIcon();
        parts = std::make_unique<THomeScreenParts>();
        parts->Create(CRect(0, 0, 1008, 661));
        CProjectManagerWnd& page = parts->page();
        page.m_headingHue = 160;
        page.m_headingIconId = 128;
        page.m_headingText = "Zentrova";
        user.WaitActive(&parts->frame);
        user.Settle();
    }
    void TearDown() override
    {
        parts.reset();
        IsolatedRegistryTest::TearDown();
    }

    CTreeViewEx& Tree() const { return parts->tree(); }
    // A point on the row of the item, found by the tree's own hit test.
    CPoint PointOn(const CString& text) const
    {
        for (int y = 1; y < 400; y += 2) {
            const HTREEITEM item = Tree().HitTest(CPoint(60, y));
            if (item != nullptr && Tree().GetItemText(item) == text)
                return CPoint(60, y);
        }
        ADD_FAILURE() << "no row " << text.GetString();
        return CPoint(60, 1);
    }
    std::vector<CString> Names(int type) const
    {
        std::vector<CString> names;
        for (int k = 0; k < parts->manager.GetProjectCount(type); ++k)
            names.push_back(parts->manager.GetProject(type, k)->GetName());
        return names;
    }

    CScopedUserInterface<CFollowedMessageUserInterface> ui;
    CScopedQtBackend backend;
    CQtUser user;
    std::unique_ptr<THomeScreenParts> parts;
};

TEST_F(QtHomePageTest, PaintsItsBandsHeadingMenuAndTree)
{
    parts->page().Invalidate(TRUE);
    parts->page().GetHeading()->Invalidate(TRUE);
    user.Settle();
    const QImage image = user.Grab(&parts->page());
    ASSERT_EQ(image.size(), QSize(1008, 661));
    const struct {
        int x;
        int y;
        QColor colour;
    } probes[] = {
        {5, 0, QColor(97, 100, 105)},     // top band, HLS(153, 10, 100)
        {5, 24, QColor(148, 151, 156)},   // middle band from HLS(153, 10, 150)
        {5, 649, QColor(200, 201, 204)},  // bottom band from HLS(153, 10, 200)
        {5, 660, QColor(105, 108, 113)},  // ... toward HLS(153, 10, 100)
        {528, 24, QColor(171, 183, 234)}, // the heading's frame, HLS(160, 150, 200)
        {28, 64, QColor(171, 183, 234)},
        {528, 25, QColor(153, 159, 182)}, // its gradient halfway, between HLS(160, 40, 140) and (160, 40, 190)
        {900, 600, QColor(232, 233, 234)}, // the tree's background, HLS(153, 10, 230)
    };
    for (const auto& probe : probes)
        EXPECT_EQ(image.pixelColor(probe.x, probe.y), probe.colour) << probe.x << ", " << probe.y;
    EXPECT_TRUE(MatchesGolden(image, std::string(zvTestDataDir) + "/home-page.png", zvTestOutputDir));
}

TEST_F(QtHomePageTest, ALinkStartsANewProjectThatOpensAtOnce)
{
    bool proposed = false;
    user.OnNextLayerDialog([&](CDialog& dialog) {
        CString name;
        dialog.GetDlgItemText(IDC_NEW_PROJECT_NAME, name);
        proposed = name == "Cantilever Wall 1";
        user.KeyClick(Qt::Key_Return);
    });
    user.Click(&parts->page().GetLinkMenu(), CPoint(85 - 28 + 10, 162 - 141 + 8));
    user.Settle();
    EXPECT_TRUE(proposed);
    EXPECT_EQ(Names(0), std::vector<CString>{"Cantilever Wall 1"});
    EXPECT_EQ(parts->CurrentName(), "Cantilever Wall 1");
    const auto& heard = parts->heard.m_heard;
    const auto recalculated = std::find_if(heard.begin(), heard.end(), [](const auto& h) { return h.first == HINT_RESULTS_RECALCULATED; });
    const auto shown = std::find(heard.begin(), heard.end(), std::pair(static_cast<int>(HINT_SHOW_WINDOW_SET), 0));
    EXPECT_LT(recalculated, shown);
    EXPECT_NE(shown, heard.end());
    EXPECT_FALSE(parts->home.IsHomePageShown());
    EXPECT_EQ(parts->home.GetCurrentWindowSet(), parts->home.GetWindowSet(0));
    parts->home.ShowHomeScreen();
    user.Settle();
    EXPECT_EQ(Tree().GetItemText(Tree().GetChildItem(Tree().GetRootItem())), "Cantilever Wall 1");
}

TEST_F(QtHomePageTest, RenamingRefusesABlankOrASiblingsNameAndAsksAgain)
{
    parts->AddProject(0, "Wall A");
    parts->AddProject(0, "Wall B");
    Tree().RebuildTree();
    user.Settle();

    std::vector<CString> asked;
    const auto answer = [&](const char* text) {
        return [&, text](CDialog& dialog) {
            CString shown;
            dialog.GetDlgItemText(IDC_SIMPLE_STRING_TEXT, shown);
            asked.push_back(shown);
            dialog.GetDlgItem(IDC_SIMPLE_STRING_TEXT)->SetFocus();
            user.KeyClick(Qt::Key_A, Qt::ControlModifier);
            user.Type(text);
            user.KeyClick(Qt::Key_Return);
        };
    };
    user.OnNextPopupMenu([](QMenu& menu) { CQtUser::Choose(menu, "&Rename Project"); });
    user.OnNextLayerDialog(answer("   "));
    ui.afterNextMessage = [&] {
        user.OnNextLayerDialog(answer(" Wall B "));
        ui.afterNextMessage = [&] { user.OnNextLayerDialog(answer("  Wall A2 ")); };
    };
    user.RightClick(&Tree(), PointOn("Wall A"));
    user.Settle();

    EXPECT_EQ(asked, (std::vector<CString>{"Wall A", "   ", " Wall B "}));
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[0].text, "Please enter a non-blank name.");
    EXPECT_EQ(ui.Messages()[1].text, "Please enter a unique name.  The current entry is the same as an existing one.");
    EXPECT_EQ(Names(0), (std::vector<CString>{"Wall A2", "Wall B"}));
    EXPECT_NE(PointOn("Wall A2").y, 1);
}

} // namespace
