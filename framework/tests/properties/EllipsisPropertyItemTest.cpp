/*
 * Exercises the items whose cell opens a dialog or a list window: colour, file path, folder, font
 * and a collection of pages. The test host replaces the real dialogs with scripted ones, which
 * record the value they were opened with and return a prepared answer. An answer serves one
 * opening, and a dialog without one behaves as cancelled. The tests check what the dialog starts
 * from, how its answer is converted before it is stored, and that a change made by the user is
 * notified.
 */
#include "PropertyTestSupport.h"

#include "framework/core/Hints.h"
#include "framework/properties/ColorPropertyItem2.h"
#include "framework/properties/FilePathPropertyItem2.h"
#include "framework/properties/FontPropertyItem2.h"
#include "framework/properties/PropProviderCollectionPropertyItem2.h"
#include "framework/properties/PropertyCollection.h"
#include "framework/properties/PropertyProviderCollection.h"

namespace {

class EllipsisPropertyItemTest : public HeadlessGridTest {
protected:
    // Draws the item in a 300-pixel row with the split at 120 and clicks its "..." button.
    void ClickButton(CEllipsisPropertyItem2& item)
    {
        item.Draw(&m_dc, CRect(0, 0, 300, 16), 120);
        // The button is found through the rectangle that Draw just computed. FALSE means that no
        // in-place editor was opened; the dialog has already been answered by the time the call
        // returns.
        EXPECT_FALSE(item.OnLButtonDown(0, item.GetButtonRect().left + 2, 8));
    }
};

} // namespace

TEST_F(EllipsisPropertyItemTest, ColourDialogOpensOnTheCurrentColour)
{
    CColorPropertyItem2 item("Line Colour");
    Show(item);
    COLORREF stored = RGB(1, 1, 1);
    item.BindValue(&stored);
    item.Draw(&m_dc, CRect(0, 0, 300, 16), 120);

    Host().m_colorDialog.AnswerCancel();
    // x 200 is in the middle of the cell: a colour item opens its dialog from there, without a
    // separate button to hit.
    EXPECT_FALSE(item.OnLButtonDown(0, 200, 8));
    EXPECT_EQ(stored, RGB(1, 1, 1));
    // A cancelled dialog changes nothing, so no repaint is asked for.
    EXPECT_TRUE(m_grid.m_invalidated.empty());

    Host().m_colorDialog.AnswerOk(RGB(1, 2, 3));
    EXPECT_FALSE(item.OnLButtonDown(0, 200, 8));
    EXPECT_EQ(stored, RGB(1, 2, 3));
    // The repaint covers the cell alone, from the split at 120 to the row's right edge, and leaves
    // the label out.
    EXPECT_EQ(m_grid.m_invalidated, std::vector<CRect>{CRect(120, 0, 300, 16)});
    // Both openings begin with the bound colour, which the cancelled first one left at RGB(1, 1,
    // 1).
    EXPECT_EQ(Host().m_colorDialog.Requests(), (std::vector<COLORREF>{RGB(1, 1, 1), RGB(1, 1, 1)}));

    item.OnLButtonDown(0, 50, 8);   // on the label
    EXPECT_EQ(Host().m_colorDialog.Requests().size(), 2u);
    // The user's choice is notified once; the same colour again changes nothing.
    EXPECT_EQ(m_log.Notifications(), (std::vector<TNotification>{{&item, HINT_ITEM_VALUE_CHANGED, 0}}));
    Host().m_colorDialog.AnswerOk(RGB(1, 2, 3));
    item.OnLButtonDown(0, 200, 8);
    EXPECT_EQ(m_log.Notifications().size(), 1u);
    // The choice was written to the item's own colour as well as to the bound variable, so it
    // survives the unbinding.
    item.BindValue(nullptr);
    EXPECT_EQ(item.GetColor(), RGB(1, 2, 3));
}

TEST_F(EllipsisPropertyItemTest, FileDialogStoresTheChosenPath)
{
    CFilePathPropertyItem2 item("Logo");
    Show(item);
    CString logo = "C:\\Images\\old.bmp";
    item.BindValue(&logo);

    ClickButton(item);   // cancelled: nothing scripted
    EXPECT_EQ(logo, "C:\\Images\\old.bmp");
    Host().m_fileDialog.AnswerOk("C:\\Images\\new.bmp");
    ClickButton(item);
    EXPECT_EQ(logo, "C:\\Images\\new.bmp");
    EXPECT_EQ(item.GetValueText(), "C:\\Images\\new.bmp");
    // The second request still carries the old path because the first dialog was cancelled. The
    // new path is stored after that dialog closes.
    EXPECT_EQ(Host().m_fileDialog.Requests(), (std::vector<CString>{"C:\\Images\\old.bmp", "C:\\Images\\old.bmp"}));
    EXPECT_EQ(m_log.Notifications(), (std::vector<TNotification>{{&item, HINT_ITEM_VALUE_CHANGED, 0}}));

    // Clicks beside the button open nothing.
    item.OnLButtonDown(0, 150, 8);
    EXPECT_EQ(Host().m_fileDialog.Requests().size(), 2u);
}

TEST_F(EllipsisPropertyItemTest, FileNameOnlyStartsInTheBaseFolderAndKeepsTheName)
{
    // This item is neither shown nor clicked; it serves as the source of the starting folder for
    // the other one.
    CFilePathPropertyItem2 folder("Folder");
    folder.SetPath("C:\\Data\\");
    CFilePathPropertyItem2 item("File");
    Show(item);
    item.m_fileNameOnly = 1;
    item.m_baseFolderItem = &folder;

    Host().m_fileDialog.AnswerOk("D:\\Elsewhere\\wall.vxl");
    ClickButton(item);
    // The folder of the chosen file is cut off, even though it differs from the base folder, and
    // the bare name is stored.
    EXPECT_EQ(item.GetPath(), "wall.vxl");
    // No answer is left for this click, so it counts as cancelled and serves to record what the
    // dialog opens with. An empty name gives the base folder plus "*.*"; a stored name is appended
    // to the base folder.
    ClickButton(item);
    EXPECT_EQ(Host().m_fileDialog.Requests(), (std::vector<CString>{"C:\\Data\\*.*", "C:\\Data\\wall.vxl"}));

    // The same with paths written with "/".
    folder.SetPath("/data/");
    // The name is cleared so that the next request shows the "*.*" form again.
    item.SetPath("");
    Host().m_fileDialog.AnswerOk("/elsewhere/walls/retaining.vxl");
    ClickButton(item);
    EXPECT_EQ(item.GetPath(), "retaining.vxl");
    EXPECT_EQ(Host().m_fileDialog.Requests().back(), "/data/*.*");
}

TEST_F(EllipsisPropertyItemTest, FolderBrowserPreselectsTheCurrentFolder)
{
    struct TCase {
        const char* path;
        const char* preselected;
    };
    // A trailing separator is dropped before the browser opens, except on a drive root, where "C:"
    // without it would mean the current folder of that drive. The network path selects nothing.
    const TCase cases[] = {
        {"C:\\Projects\\", "C:\\Projects"},
        {"C:\\", "C:\\"},
        {"D:\\Data", "D:\\Data"},
        {"\\\\server\\share\\", ""},
        {"", ""},
    };
    CFilePathPropertyItem2 item("Folder");
    Show(item);
    item.m_folderMode = 1;
    std::vector<CString> expected;
    for (const TCase& c : cases) {
        item.SetPath(c.path);
        // With no answer scripted, these clicks cancel and merely record the preselected folder,
        // one request per case.
        ClickButton(item);
        expected.push_back(c.preselected);
    }
    EXPECT_EQ(Host().m_folderBrowser.Requests(), expected);

    // A stored folder ends in a separator: one is added to "E:\\New", while "E:\\" already has its
    // own and does not get a second.
    Host().m_folderBrowser.AnswerOk("E:\\New");
    ClickButton(item);
    EXPECT_EQ(item.GetPath(), "E:\\New\\");
    Host().m_folderBrowser.AnswerOk("E:\\");
    ClickButton(item);
    EXPECT_EQ(item.GetPath(), "E:\\");
    // The two accepted folders were notified. The SetPath calls and cancelled clicks of the loop
    // above sent nothing.
    EXPECT_EQ(HintCount(HINT_ITEM_VALUE_CHANGED), 2u);

    // A folder written with "/" ends in "/", and its root keeps its separator when it opens.
    Host().m_folderBrowser.AnswerOk("/home/drawings");
    ClickButton(item);
    EXPECT_EQ(item.GetPath(), "/home/drawings/");
    // This click is cancelled and reopens on the stored folder, which gives the request checked
    // last, "/home/drawings".
    ClickButton(item);
    item.SetPath("/");
    ClickButton(item);
    EXPECT_EQ(Host().m_folderBrowser.Requests().back(), "/");
    EXPECT_EQ(Host().m_folderBrowser.Requests()[Host().m_folderBrowser.Requests().size() - 2], "/home/drawings");
}

TEST_F(EllipsisPropertyItemTest, FontDialogWorksInScreenUnits)
{
    CFontPropertyItem2 item("Title Font");
    Show(item);
    CLogFont stored;
    item.BindValue(&stored);
    LOGFONT chosen;
    // A negative lfHeight gives the character height in pixels, so the stored size has to be
    // worked out from its absolute value.
    chosen.lfHeight = -24;
    chosen.lfWeight = FW_BOLD;
    chosen.SetFaceName("Verdana");
    Host().m_fontDialog.AnswerOk(chosen);
    ClickButton(item);

    ASSERT_EQ(Host().m_fontDialog.Requests().size(), 1u);
    EXPECT_EQ(Host().m_fontDialog.Requests()[0].lfHeight, 16);   // 0.17 inch at 96 pixels per inch
    EXPECT_STREQ(Host().m_fontDialog.Requests()[0].lfFaceName, "Arial");
    // 24 pixels at 96 per inch are 0.25 inch, and 0.25 x 72 gives the 18 points shown in the cell.
    EXPECT_DOUBLE_EQ(stored.GetHeightInches(), 0.25);
    EXPECT_EQ(stored.lfWeight, FW_BOLD);
    EXPECT_EQ(item.GetValueText(), "Verdana, 18 pt");
    EXPECT_EQ(m_log.Notifications(), (std::vector<TNotification>{{&item, HINT_ITEM_VALUE_CHANGED, 0}}));
}

namespace {

// A collection of two fixed pages, enough to give the item a count and the list window something
// to show.
class CTwoPages : public CPropertyProviderCollection {
public:
    int GetCount() const override { return 2; }
    CPropertyProvider2* GetProvider(int index) const override { return index == 0 || index == 1 ? &m_pages[index] : nullptr; }

private:
    // Mutable because GetProvider is const but hands out pointers through which the pages can be
    // changed.
    mutable CPropertyCollection m_pages[2];
};

} // namespace

TEST_F(EllipsisPropertyItemTest, CollectionOpensTheListWindowAndNotifiesAfterwards)
{
    CPropProviderCollectionPropertyItem2 item("Stored Walls");
    Show(item);
    // Without a collection the cell is empty and the button does nothing, so no request reaches
    // the host.
    EXPECT_EQ(item.GetDisplayText(), "");
    ClickButton(item);
    EXPECT_TRUE(Host().m_propertyListRequests.empty());

    CTwoPages walls;
    item.m_collection = &walls;
    // The columns are given as property indexes. The setup below must carry them in this order,
    // each with the width the item fills in itself.
    item.m_columns.Add(0);
    item.m_columns.Add(5);
    EXPECT_EQ(item.GetDisplayText(), "Count = 2");
    CPropertyProviderCollection* shown = nullptr;
    // Runs in place of the list window and notes which collection it was given. It holds a
    // reference to the local pointer, so that pointer has to live until the click is done.
    Host().m_propertyListAction = [&shown](CPropertyProviderCollection& collection) { shown = &collection; };
    ClickButton(item);

    ASSERT_EQ(Host().m_propertyListRequests.size(), 1u);
    const TPropertyListSetup& setup = Host().m_propertyListRequests[0];
    EXPECT_EQ(setup.title, "Stored Walls");
    EXPECT_TRUE(setup.buttons);
    ASSERT_EQ(setup.columns.GetSize(), 2);
    EXPECT_EQ(setup.columns[1].propertyIndex, 5);
    EXPECT_DOUBLE_EQ(setup.columns[1].width, 3.0);
    EXPECT_EQ(shown, &walls);
    // The action altered no page, yet one notification arrives: opening the window counts as a
    // change, without a comparison of the contents.
    EXPECT_EQ(m_log.Notifications(), (std::vector<TNotification>{{&item, HINT_ITEM_VALUE_CHANGED, 0}}));
}
