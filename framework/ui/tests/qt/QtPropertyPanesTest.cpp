// The grid with its help and drawing panes, and the help view, offscreen on Qt.

#include "testsupport/LogWnd.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"
#include "testsupport/qt/QtUser.h"

#include "framework/core/Hints.h"
#include "framework/ui/AutoPropertyCtrl2.h"
#include "framework/ui/PropertyCtrlEx2.h"
#include "framework/ui/PropertyHelpView2.h"
#include "framework/ui/RemoteDrawingWnd.h"
#include "framework/ui/tests/SmallPropertyPage.h"
#include "platform/gdi/RecordingDC.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "testsupport/WindowPlace.h"

#include <gtest/gtest.h>

namespace {

// The subtitle is the text that the help view shows as its note.
struct TDescribedPage : TSmallPage {
    CString GetSubtitle() const override { return "Enter the size of the part and choose its options."; }
};

// Counts the paints of a drawing window without owner (each tells its observers, hint 4).
class CDrawRequests : public CObserver {
public:
    // The second parameter of a draw hint carries the id of the drawn item; other hints are
    // ignored, so count holds paints alone.
    void Update(int, CSubject*, int hint, DWORD_PTR, DWORD_PTR second) override
    {
        if (hint == HINT_REMOTE_DRAW) {
            ++count;
            item = static_cast<int>(second);
        }
    }
    int count = 0;
    int item = 0;
};

class QtPropertyPanesTest : public testing::Test {
protected:
    QtPropertyPanesTest()
    {
        owner.CreateTopLevel(CRect(100, 100, 700, 500));
        pane.Create(nullptr, "pane", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &owner, 5);
        user.WaitActive(&owner);
    }
    // Runs before any member is destroyed, so grid and page both still exist when they are parted.
    // It also runs after the test that sets no provider.
    ~QtPropertyPanesTest() override { pane.GetGrid()->DetachFromItems(); }

    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd owner{log, "owner"};
    TDescribedPage page;
    CPropertyCtrlEx2 pane;
};

TEST_F(QtPropertyPanesTest, TheGridTakesItsWidthInInchesAndTheWholeClientWithoutTheSidePane)
{
    pane.SetProvider(&page);
    EXPECT_EQ(pane.GetGrid()->GetDlgCtrlID(), 1);
    EXPECT_EQ(pane.GetSlider().GetDlgCtrlID(), 2);
    EXPECT_EQ(PlaceInParent(*pane.GetGrid()), CRect(0, 0, 249, 400));
    EXPECT_EQ(PlaceInParent(pane.GetSlider()), CRect(249, 0, 600, 400));
    pane.SetGridWidthInches(3.25);
    // 3.25 inches at 96 pixels an inch are 312 pixels.
    EXPECT_EQ(PlaceInParent(*pane.GetGrid()), CRect(0, 0, 312, 400));
    pane.ShowSidePane(false);
    EXPECT_EQ(PlaceInParent(*pane.GetGrid()), CRect(0, 0, 600, 400));
    EXPECT_FALSE(pane.GetSlider().IsWindowVisible());
    pane.ShowSidePane(true);
    EXPECT_TRUE(pane.GetSlider().IsWindowVisible());
}

TEST_F(QtPropertyPanesTest, AnEditInTheGridRepaintsTheDrawingOnce)
{
    pane.SetProvider(&page);
    // With 0 as the first argument no drawing window is made; with 7 there is one, for item 26.
    pane.EnableDrawingPane(0, 26);
    EXPECT_EQ(pane.GetDrawingWindow(), nullptr);
    pane.EnableDrawingPane(7, 26);
    ASSERT_NE(pane.GetDrawingWindow(), nullptr);
    EXPECT_EQ(pane.GetDrawingWindow()->GetItemId(), 26);
    CDrawRequests paints;
    pane.GetDrawingWindow()->Attach(&paints);
    pane.GetSlider().Toggle();
    user.Settle();
    // A paint is what sets this id, so 26 shows that the drawing has been painted before the count
    // is noted.
    EXPECT_EQ(paints.item, 26);
    // Opening the pane may paint more than once, so the edit is measured against this count and
    // not against 0.
    const int before = paints.count;
    user.Click(pane.GetGrid(), page.width.GetValueRect().CenterPoint());
    // Selects the whole text first, so that 20 replaces the old value.
    user.KeyClick(Qt::Key_A, Qt::ControlModifier);
    user.Type("20");
    user.KeyClick(Qt::Key_Return);
    user.Settle();
    EXPECT_EQ(page.width.GetValue(), 20.0);
    EXPECT_EQ(paints.count, before + 1);
    // The observer is a local and dies before the pane, so it has to be detached here.
    pane.GetDrawingWindow()->Detach(&paints);
}

TEST_F(QtPropertyPanesTest, TheHelpViewShowsTheNoteThenEachShownItemAndItsGroups)
{
    pane.SetProvider(&page);
    CPropertyHelpView2& help = *pane.GetHelpView();
    // A negative lfHeight gives the character height in pixels, without the internal leading.
    EXPECT_EQ(help.GetGroupFont().GetLogFontRecord().lfHeight, -15);
    EXPECT_EQ(help.GetNoteFont().GetLogFontRecord().lfHeight, -16);
    EXPECT_EQ(help.GetNoteFillColor(), RGB(237, 237, 209));
    EXPECT_EQ(help.GetNoteBorderColor(), RGB(189, 189, 167));
    page.width.m_helpText = "The part's width.";
    // Taken before two items are suppressed below, so the reference image and the recorded texts
    // show different states of the page.
    const QImage image = user.Grab(&help);
    EXPECT_TRUE(MatchesGolden(image, std::string(ZV_TEST_DATA_DIR) + "/property-help-view.png", ZV_TEST_OUTPUT_DIR));

    // What is drawn: the note in a rounded box with corners of 0.1 in, the groups and their
    // entries; a group whose children all leave the help out shows its header alone.
    page.hasLip.m_helpSuppressed = 1;
    page.shape.m_helpSuppressed = 1;
    // Records the drawing calls instead of painting, so texts and shapes can be compared exactly.
    CRecordingDC dc;
    help.OnDraw(&dc);
    std::vector<CString> texts;
    for (const TDrawCall& call : dc.CallsOf(EDrawOp::DrawText)) {
        // A DrawText call with DT_CALCRECT only measures; counting it would list texts that were
        // not drawn.
        if ((call.format & DT_CALCRECT) == 0)
            texts.push_back(call.text);
    }
    EXPECT_EQ(texts, (std::vector<CString>{page.GetSubtitle(), "Size", "Width", "The part's width.", "Depth", "Helpless!",
                                           "Options", "", "Helpless!"}));
    const std::vector<TDrawCall> boxes = dc.CallsOf(EDrawOp::RoundRect);
    ASSERT_EQ(boxes.size(), 1U);
    // 0.1 in at 96 pixels an inch is 9.6, cut to 9.
    EXPECT_EQ(boxes[0].points.at(0), CPoint(9, 9));
}

// No provider is set here, unlike in the other tests. Drawing comes first, so the check that
// follows shows that even a paint request does not start a layout, and the measured height is 0.
TEST_F(QtPropertyPanesTest, AHelpViewWithoutAProviderPaintsNothingAndIsNeverLaidOut)
{
    CPropertyHelpView2& help = *pane.GetHelpView();
    CRecordingDC dc;
    help.OnDraw(&dc);
    EXPECT_TRUE(dc.Calls().empty());
    EXPECT_FALSE(help.IsLaidOut());
    EXPECT_EQ(help.MeasureHeight(&dc, 300), 0);
}

} // namespace
