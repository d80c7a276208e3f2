// A new wall's footing page in a grid filling a 360 x 640 client, on Qt offscreen: what it
// shows, and a user's edits of the toe length and the key.

#include "testsupport/LogWnd.h"
#include "testsupport/qt/GoldenImage.h"
#include "testsupport/qt/QtUser.h"

#include "framework/core/Hints.h"
#include "framework/properties/CheckboxPropertyItem2.h"
#include "framework/properties/PropertyItemGroup2.h"
#include "framework/ui/AutoPropertyCtrl2.h"
#include "model/wall/RetWall.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "testsupport/TestPaths.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

constexpr int kToeLength = 7;  // the item of "Toe Length"

// The property indices of the "input modified" hints the wall sent.
class CInputHints : public CObserver {
public:
    void Update(int, CSubject*, int hint, DWORD_PTR first, DWORD_PTR) override
    {
        if (hint == HINT_INPUT_MODIFIED)
            indices.push_back(static_cast<int>(first));
    }
    std::vector<int> indices;
};

class QtWallFootingPageTest : public testing::Test {
protected:
    QtWallFootingPageTest()
    {
        parent.CreateTopLevel(CRect(40, 30, 40 + 360, 30 + 640));
        grid = new CAutoPropertyCtrl2(&wall.GetFootingPage());
        grid->Create(nullptr, "footing", WS_CHILD | WS_VISIBLE, CRect(0, 0, 360, 640), &parent, 1);
        grid->Refill();
        wall.Attach(&inputs);
        user.WaitActive(&parent);
        user.Settle();
    }
    ~QtWallFootingPageTest() override { grid->DetachFromItems(); }

    CPropertyItem2* Item(int id) const { return wall.GetPropertyPage()->GetFieldItem(id); }
    CWnd* Editor() const
    {
        CWnd* focus = CWnd::GetFocus();
        return focus != nullptr && focus->GetParent() == grid ? focus : nullptr;
    }
    void Edit(int id, const char* text)
    {
        user.Click(grid, Item(id)->GetValueRect().CenterPoint());
        user.KeyClick(Qt::Key_A, Qt::ControlModifier);
        user.Type(text);
        user.KeyClick(Qt::Key_Return);
    }
    const TToolTipTool* ShownTip() { return ControlStateOf<TToolTipState>(grid->GetErrorTip())->Shown(); }
    std::string Golden(const char* name) const { return std::string(ZV_TEST_DATA_DIR) + "/" + name; }

    CScopedHeadlessUserInterface ui;
    CRetWall wall;
    CScopedQtBackend backend;
    CQtUser user;
    TMessageLog log;
    CLogWnd parent{log, "parent"};
    CAutoPropertyCtrl2* grid = nullptr;  // deletes itself with its window
    CInputHints inputs;
};

// What every rendering of the page shows: the background's top row, the border line, the
// header colour in every group's band and the value cells' frames at int(0.6 x 360).
void ExpectPageLook(const QImage& image, CRetWall& wall, CAutoPropertyCtrl2& grid)
{
    ASSERT_EQ(image.size(), QSize(360, 640));
    EXPECT_EQ(grid.GetStyle() & WS_VSCROLL, 0U);
    for (int x : {0, 100, 300})
        EXPECT_EQ(image.pixelColor(x, 0), QColor(230, 230, 255));
    for (int y : {0, 320, 639})
        EXPECT_EQ(image.pixelColor(359, y), QColor(168, 168, 168));
    const CPropertyCollection& page = wall.GetFootingPage();
    for (int i = 0; i < page.GetItemCount(); ++i) {
        const CRect band = page.GetItem(i)->m_rowRect;
        EXPECT_EQ(image.pixelColor(band.right - 22, band.top + 7), QColor(204, 236, 255)) << page.GetItem(i)->GetLabel();
        for (int c = 0; c < page.GetItem(i)->GetChildCount(); ++c) {
            const CPropertyItem2* child = page.GetItem(i)->GetChild(c);
            const CRect cell = child->GetValueRect();
            // A check box's cell is its box, left of the label.
            if (child->m_rowRect.IsRectEmpty() || cell.IsRectEmpty() || dynamic_cast<const CCheckboxPropertyItem2*>(child) != nullptr)
                continue;
            EXPECT_EQ(cell.left, 216) << child->GetLabel();
            EXPECT_NE(image.pixelColor(216, cell.CenterPoint().y), image.pixelColor(210, cell.CenterPoint().y)) << child->GetLabel();
        }
    }
}

TEST_F(QtWallFootingPageTest, TheNewWallsFootingPageMatchesItsReviewedImage)
{
    const QImage image = user.Grab(grid);
    ExpectPageLook(image, wall, *grid);
    EXPECT_TRUE(MatchesGolden(image, Golden("footing-page.png"), ZV_TEST_OUTPUT_DIR));
}

TEST_F(QtWallFootingPageTest, TheToeLengthTypedInFeetIsStoredInInches)
{
    ASSERT_EQ(Item(kToeLength)->GetLabel(), "Toe Length");
    Edit(kToeLength, "5 ft");
    EXPECT_DOUBLE_EQ(wall.m_ToeLength, 60.0);  // 5 x 12
    EXPECT_EQ(std::count(inputs.indices.begin(), inputs.indices.end(), 7), 1);
    EXPECT_EQ(grid->GetEditingItem(), nullptr);
    EXPECT_EQ(Editor(), nullptr);
}

TEST_F(QtWallFootingPageTest, ARefusedToeLengthShowsItsMessageBelowTheRowUntilEsc)
{
    const double before = wall.m_ToeLength;
    Edit(kToeLength, "12");
    ASSERT_NE(ShownTip(), nullptr);
    EXPECT_EQ(ShownTip()->text, "Invalid unit:  Please choose from:  in, ft, cm, m, mm");
    EXPECT_DOUBLE_EQ(wall.m_ToeLength, before);
    EXPECT_TRUE(inputs.indices.empty());

    // Its top-left corner is the lower-left corner of the row: the margin and the group's
    // indent in from the left, on the screen.
    const CRect row = Item(kToeLength)->m_rowRect;
    EXPECT_EQ(row.left, 5 + 8);
    CPoint corner(13, row.bottom);
    grid->ClientToScreen(&corner);
    auto* tip = static_cast<QLabel*>(static_cast<QWidget*>(GetClientWidget(grid->GetErrorTip().m_hWnd)));
    ASSERT_TRUE(tip->isVisible());
    EXPECT_EQ(tip->pos(), QPoint(corner.x, corner.y));
    // The text in the tip's colour: the darkest reddish pixel is RGB(180, 0, 0) blended over
    // the info background by the coverage the green channel gives.
    const QImage image = tip->grab().toImage();
    QColor darkest(255, 255, 255);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.red() > 100 && pixel.green() < darkest.green())
                darkest = pixel;
        }
    }
    const double coverage = 1 - darkest.green() / 255.0;
    EXPECT_GT(coverage, 0.6);
    EXPECT_NEAR(darkest.red(), 255 - (255 - 180) * coverage, 8);

    user.KeyClick(Qt::Key_Escape);
    EXPECT_FALSE(tip->isVisible());
    EXPECT_EQ(Editor(), nullptr);
    EXPECT_DOUBLE_EQ(wall.m_ToeLength, before);

    Edit(kToeLength, "-1 ft");
    ASSERT_NE(ShownTip(), nullptr);
    EXPECT_EQ(ShownTip()->text, "Toe Length cannot be less than zero.");
    user.KeyClick(Qt::Key_Escape);
    EXPECT_DOUBLE_EQ(wall.m_ToeLength, before);
    EXPECT_TRUE(inputs.indices.empty());
}

TEST_F(QtWallFootingPageTest, SpaceOnHasKeyShowsTheKeysItemsBelowIt)
{
    CPropertyItem2* hasKey = Item(CRetWall::ITEM_HAS_KEY);
    ASSERT_EQ(hasKey->GetLabel(), "Has Key");
    // On the label, right of the box.
    user.Click(grid, CPoint(hasKey->GetValueRect().right + 40, hasKey->m_rowRect.CenterPoint().y));
    ASSERT_EQ(grid->GetSelectedItem(), hasKey);
    EXPECT_EQ(wall.m_HasKey, FALSE);
    grid->SetFocus();
    user.KeyClick(Qt::Key_Space);
    EXPECT_EQ(wall.m_HasKey, TRUE);
    for (int id : {CRetWall::ITEM_KEY_DEPTH, CRetWall::ITEM_KEY_WIDTH, CRetWall::ITEM_KEY_POSITION}) {
        EXPECT_FALSE(Item(id)->m_rowRect.IsRectEmpty()) << id;
        EXPECT_GT(Item(id)->m_rowRect.top, hasKey->m_rowRect.bottom) << id;
    }
    const QImage image = user.Grab(grid);
    ExpectPageLook(image, wall, *grid);
    EXPECT_TRUE(MatchesGolden(image, Golden("footing-page-with-key.png"), ZV_TEST_OUTPUT_DIR));
}

} // namespace
