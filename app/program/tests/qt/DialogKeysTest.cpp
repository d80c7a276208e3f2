// Enter and Esc in the program's property dialogs, as in every dialog of the desktop: Enter is
// OK (or Finish), Esc Cancel or, without Cancel, the close box; an open in-place editor takes
// the first key. On the test program's screen and on one of 1.5 device pixels a logical one.

#include "app/program/tests/qt/RunningProgram.h"
#include "app/windows/ProjectWindowsCIP_.h"
#include "framework/properties/PropertyItem2.h"
#include "framework/ui/AutoPropertyCtrl2.h"
#include "framework/ui/CustomTabSwitchedWnd.h"
#include "framework/ui/PropertyCtrlDlg2.h"
#include "framework/ui/PropertyCtrlEx2.h"
#include "framework/ui/PropertyDialogRunner.h"
#include "framework/ui/RemoteDrawingWnd.h"
#include "framework/ui/tests/qt/PropertyDialogUser.h"
#include "framework/units/QuantityPropertyItem2.h"
#include "model/preferences/WallDesignPreferences.h"
#include "testsupport/qt/TestScreen.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using W = CProjectWindowsCIP_;

struct TEnded {
    std::string title;
    int result;
    bool operator==(const TEnded&) const = default;
};

void PrintTo(const TEnded& ended, std::ostream* out)
{
    *out << ended.title << " " << ended.result;
}

class DialogKeys : public RunningProgramTest, public testing::WithParamInterface<TTestScreen> {
protected:
    void TearDown() override
    {
        SetPropertyDialogRunner(m_shown);
        RunningProgramTest::TearDown();
    }
    // The program started with a wall; every property dialog it shows is told in `ended`.
    void StartWithWall()
    {
        Start();
        NewWall();
        m_shown = SetPropertyDialogRunner(nullptr);
        SetPropertyDialogRunner([this](const TPropertyDialogRequest& request) {
            const int result = m_shown(request);
            ended.push_back({request.title.str(), result});
            return result;
        });
    }
    // The keys pressed in the dialog once it is active, after the action that opens it.
    void PressIn(const std::function<void()>& open, std::vector<Qt::Key> keys)
    {
        WhenPropertyDialogActive([this, keys](CPropertyCtrlDlg2&) {
            for (const Qt::Key key : keys)
                user.KeyClick(key);
        });
        open();
        user.Settle();
    }
    void OpenDesignPreferences() { ChooseFromMenu(Qt::Key_D, "Design &Preferences..."); }
    void OpenReportContent()
    {
        // The print dialog that follows a confirmed choice is cancelled.
        user.OnNextDialog([](QDialog& dialog) { dialog.reject(); });
        ChooseFromMenu(Qt::Key_F, "&Print Report...");
    }
    // A double click on the first section of a stem of several, in the cross-section's drawing.
    void OpenStemSection()
    {
        CCustomTabSwitchedWnd* input = WallScreens().GetViewTabs(W::viewInput);
        if (!CurrentWall()->GetInputs().m_Wall.IsMultiSection()) {
            user.Click(input, input->GetTabs()[W::inputStem].rect.CenterPoint());
            CAutoPropertyCtrl2& grid = *WallScreens().GetStemGrid()->GetGrid();
            const std::vector<CPropertyItem2*>& rows = grid.GetVisibleItems();
            const auto type = std::find_if(rows.begin(), rows.end(), [](CPropertyItem2* item) { return item->GetLabel() == "Stem Type"; });
            ASSERT_NE(type, rows.end());
            user.Click(&grid, (*type)->GetValueRect().CenterPoint());
            user.KeyClick(Qt::Key_Down);
            user.KeyClick(Qt::Key_Return);
            ASSERT_TRUE(CurrentWall()->GetInputs().m_Wall.IsMultiSection());
        }
        user.Click(input, input->GetTabs()[W::inputCrossSection].rect.CenterPoint());
        CRemoteDrawingWnd* drawing = WallScreens().GetCrossSectionView();
        user.Settle();
        ASSERT_FALSE(drawing->GetClickableRects().empty());
        user.DoubleClick(drawing, drawing->GetClickableRects().front().rect.CenterPoint());
    }
    void OpenPreferences() { ChooseFromMenu(Qt::Key_O, "&Preferences..."); }

    // The first length the design preferences' grid shows, and its value in inches.
    static CQuantityPropertyItem2* FirstQuantityItem(CAutoPropertyCtrl2& grid)
    {
        for (CPropertyItem2* item : grid.GetVisibleItems()) {
            if (auto* quantity = dynamic_cast<CQuantityPropertyItem2*>(item))
                return quantity;
        }
        return nullptr;
    }
    static double FirstQuantityValue()
    {
        auto& page = GetWallDesignPreferences().GetPropertyPage();
        for (int i = 0; i < page.GetItemCount(); ++i) {
            CPropertyItem2* group = page.GetItem(i);
            for (int c = 0; c < group->GetChildCount(); ++c) {
                if (auto* quantity = dynamic_cast<CQuantityPropertyItem2*>(group->GetChild(c)))
                    return quantity->GetDoubleValue();
            }
        }
        return -1.0;
    }

    std::vector<TEnded> ended;

private:
    TPropertyDialogRunner m_shown;
};

TEST_P(DialogKeys, EnterIsOkAndEscIsCancelInEachPropertyDialog)
{
    if (!RunsOnScreen(GetParam()))
        return;
    StartWithWall();
    const struct {
        const char* title;
        std::function<void()> open;
    } dialogs[] = {
        {"Set Design Preferences", [this] { OpenDesignPreferences(); }},
        {"Choose Report Content", [this] { OpenReportContent(); }},
        {"Edit Stem Section Properties", [this] { OpenStemSection(); }},
    };
    std::vector<TEnded> expected;
    for (const auto& dialog : dialogs) {
        for (const auto& [key, result] : {std::pair{Qt::Key_Return, 1}, std::pair{Qt::Key_Escape, 2}}) {
            PressIn(dialog.open, {key});
            expected.push_back({dialog.title, result});
            EXPECT_EQ(CWnd::GetActiveWindow(), frame) << dialog.title;
        }
    }
    EXPECT_EQ(ended, expected);
}

TEST_P(DialogKeys, EscClosesTheTabbedPreferencesThatHaveNoCancel)
{
    if (!RunsOnScreen(GetParam()))
        return;
    StartWithWall();
    PressIn([&] { OpenPreferences(); }, {Qt::Key_Escape});
    PressIn([&] { OpenPreferences(); }, {Qt::Key_Return});
    EXPECT_EQ(ended, (std::vector<TEnded>{{"Preferences", 8}, {"Preferences", 1}}));
}

TEST_P(DialogKeys, AnOpenEditorTakesTheFirstKeyAndARefusedValueKeepsTheDialogOpen)
{
    if (!RunsOnScreen(GetParam()))
        return;
    StartWithWall();
    // Each time: an increment of the design preferences typed in its editor, then the keys.
    struct TCase {
        const char* typed;
        std::vector<Qt::Key> keys;
        int result;
        double increment;  // inches
    };
    const TCase cases[] = {
        {"3 in", {Qt::Key_Return, Qt::Key_Return}, 1, 3.0},
        {"4 in", {Qt::Key_Escape, Qt::Key_Escape}, 2, 3.0},
        // "yd" is no unit of lengths here: the message, the editor and the dialog stay.
        {"5 yd", {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Escape}, 2, 3.0},
    };
    for (const TCase& test : cases) {
        ended.clear();
        std::vector<std::string> states;
        WhenPropertyDialogActive([&](CPropertyCtrlDlg2& dialog) {
            CAutoPropertyCtrl2& grid = *dialog.GetPropertyCtrl();
            CQuantityPropertyItem2* increment = FirstQuantityItem(grid);
            ASSERT_NE(increment, nullptr);
            user.Click(&grid, increment->GetValueRect().CenterPoint());
            user.KeyClick(Qt::Key_A, Qt::ControlModifier);
            user.Type(test.typed);
            for (const Qt::Key key : test.keys) {
                const bool open = dialog.IsWindowVisible() != FALSE;
                states.push_back(std::string(open ? "open" : "closed") + (grid.GetEditingItem() != nullptr ? " editing" : "") +
                                 (grid.IsErrorTipShown() ? " refused" : ""));
                user.KeyClick(key);
            }
        });
        OpenDesignPreferences();
        user.Settle();
        EXPECT_EQ(ended, (std::vector<TEnded>{{"Set Design Preferences", test.result}})) << test.typed;
        EXPECT_EQ(states.front(), "open editing") << test.typed;
        for (std::size_t i = 1; i < states.size(); ++i)
            EXPECT_EQ(states[i].substr(0, 4), "open") << test.typed << " key " << i;
        if (std::string(test.typed) == "5 yd") {
            EXPECT_EQ(states[1], "open editing refused");
        }
        EXPECT_DOUBLE_EQ(FirstQuantityValue(), test.increment) << test.typed;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, DialogKeys, testing::Values(TTestScreen{}, TTestScreen{1.5, QSize(1920, 1080)}));

} // namespace
