// The notes window on Qt offscreen: its layout, its shaded ground with the hint, its fonts, and
// a bound text following what the user types.

#include "testsupport/LogWnd.h"
#include "testsupport/WindowPlace.h"
#include "testsupport/qt/QtUser.h"

#include "framework/ui/TextEntryWnd.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"

#include <QImage>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class QtTextEntryWndTest : public testing::Test {
protected:
    QtTextEntryWndTest()
    {
        parent.CreateTopLevel(CRect(100, 100, 600, 400));
        user.WaitActive(&parent);
    }
    CTextEntryWnd& Show(CTextEntryWnd& window)
    {
        window.Create(nullptr, "notes", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), &parent, 1);
        user.Settle();
        return window;
    }

    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd parent{log, "parent"};
};

TEST_F(QtTextEntryWndTest, TheEditSitsBelowTheHintOnAShadedGround)
{
    CTextEntryWnd notes("", 10);
    Show(notes);
    // 0.3 in = 28 pixels of hint, then 5 pixels of margin on every side.
    EXPECT_EQ(PlaceInParent(notes.GetEdit()), CRect(5, 33, 395, 195));
    const QImage image = user.Grab(&notes);
    EXPECT_EQ(image.pixelColor(0, 0), QColor(230, 230, 230));
    // Frame 3 of 25: 230 - 20 x 3 / 25, truncated.
    EXPECT_EQ(image.pixelColor(3, 30), QColor(227, 227, 227));
    EXPECT_EQ(image.pixelColor(30, 27), QColor(210, 210, 210));
    // The hint's pixels: navy, and its antialiased edges bluer than the grey ground.
    int navy = 0;
    int bluish = 0;
    for (int y = 0; y < 33; ++y) {
        for (int x = 0; x < 400; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            navy += pixel == QColor(0, 0, 128) ? 1 : 0;
            if (pixel.blue() > pixel.red() + 40) {
                ++bluish;
                EXPECT_TRUE(CRect(5, 5, 395, 23).PtInRect(CPoint(x, y))) << x << ", " << y;
            }
        }
    }
    EXPECT_GT(navy, 0);
    EXPECT_GT(bluish, 200);
}

TEST_F(QtTextEntryWndTest, TheEditsFontIsThePointFontOfItsFaceOrTheMenuFont)
{
    CTextEntryWnd courier("Courier New", 8);
    Show(courier);
    // 8 points at 96 dpi: -MulDiv(80, 96, 720) = -11.
    EXPECT_EQ(courier.GetEdit().GetFont()->GetLogFontRecord().lfHeight, -11);
    EXPECT_STREQ(courier.GetEdit().GetFont()->GetLogFontRecord().lfFaceName, "Courier New");
    const auto* widget = dynamic_cast<QPlainTextEdit*>(static_cast<QWidget*>(GetClientWidget(courier.GetEdit().m_hWnd)));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->font().family(), "Liberation Mono");
    CTextEntryWnd menu("", 10);
    menu.Create(nullptr, "notes", WS_CHILD | WS_VISIBLE, CRect(0, 200, 400, 300), &parent, 2);
    CFont menuFont;
    CreateMenuFont(menuFont);
    EXPECT_EQ(*menu.GetEdit().GetFont(), menuFont);
}

TEST_F(QtTextEntryWndTest, ABoundTextFollowsEachKeyUntilItIsUnbound)
{
    CTextEntryWnd notes("", 10);
    Show(notes);
    CString projectNotes = "Wall";
    notes.SetTextSource(&projectNotes);
    CString shown;
    notes.GetText(shown);
    EXPECT_EQ(shown, "Wall");
    user.Click(&notes.GetEdit(), CPoint(150, 20));
    user.KeyClick(Qt::Key_End, Qt::ControlModifier);
    std::vector<std::string> seen;
    for (const char* key : {" ", "a", "b"}) {
        user.Type(key);
        seen.emplace_back(projectNotes);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"Wall ", "Wall a", "Wall ab"}));

    // The program's text goes into the bound text too.
    notes.SetText("Replaced");
    EXPECT_EQ(projectNotes, "Replaced");

    // Changed elsewhere, it shows again only when bound anew; unbound, typing leaves it alone.
    projectNotes = "Edited elsewhere";
    notes.GetText(shown);
    EXPECT_EQ(shown, "Replaced");
    notes.SetTextSource(&projectNotes);
    notes.GetText(shown);
    EXPECT_EQ(shown, "Edited elsewhere");
    notes.SetTextSource(nullptr);
    user.Type("x");
    EXPECT_EQ(projectNotes, "Edited elsewhere");
}

} // namespace
