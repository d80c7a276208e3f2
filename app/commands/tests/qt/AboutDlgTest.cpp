/*
 * Runs the about dialog on the Qt backend and checks its texts, layout, painted pixels and
 * answers. The fixture's configuration and session supply the strings that the dialog is expected
 * to show. Run hooks a callback to the dialog before DoModal blocks; the callback makes the test's
 * checks on the live window and then presses the key that ends it. Whatever needs the window must
 * happen in that callback, while copies such as the grabbed image can be examined afterwards.
 */
#include "app/commands/ZvtAboutDlg.h"

#include "framework/project/ZvtSessionInfo.h"
#include "platform/qt/QtUserInterface.h"
#include "platform/qt/QtWindowBackend.h"
#include "platform/wnd/VirtualKeys.h"
#include "testsupport/TestPaths.h"
#include "testsupport/qt/GoldenImage.h"
#include "testsupport/qt/QtUser.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

namespace {

// The product's texts as the design program's configuration and session give them.
class CAboutConfig : public CZvtAppConfig {
public:
    CString GetProductTitle() const override { return "Zentrova 5.0"; }
    CString GetCompanyName() const override { return "Vantorell"; }
    CString GetRegistryKey() const override { return "SOFTWARE\\Vantorell\\Zentrova\\5.0"; }
    CString GetProductId() const override { return "ZENTROVA"; }
    int GetDocTemplateResourceId() const override { return 128; }
    int GetMainFrameResourceId() const override { return 128; }
    CZvtDocumentData* CreateDocumentData() override { return nullptr; }
    CString GetAboutYears() const override { return "2009-2026"; }
    int GetAboutBitmapId() const override { return 339; }
    ETAppPublisher GetPublisher() const override { return PUBLISHER_FIRST; }
    // Makes a new dialog on the heap at each call, for the caller to delete.
    CDialog* CreateAboutDialog() override { return new CZvtAboutDlg; }
};

class CAboutSession : public CZvtSessionInfo {
public:
    CString GetIdentificationText4() const override { return "5.0"; }
    CString GetVersionText() const override { return "1.5.106.2269"; }
};

class AboutDlgTest : public testing::Test {
protected:
    // Runs the dialog modally; the check sees it shown, then the key ends it. Answers DoModal's.
    INT_PTR Run(CZvtAboutDlg& dialog, const std::function<void()>& check, Qt::Key key = Qt::Key_Return)
    {
        // The hook has to be set before DoModal, which returns only when the dialog has ended. For
        // the same reason the references captured here stay valid for as long as the callback can
        // run.
        user.OnShown(&dialog, [&] {
            user.Settle();
            check();
            user.KeyClick(key);
        });
        return dialog.DoModal();
    }
    CRect PlaceOf(CDialog& dialog, int id) const
    {
        // GetWindowRect answers in screen coordinates; mapping them to the client area makes the
        // expected places independent of where the dialog opens.
        CRect place;
        dialog.GetDlgItem(id)->GetWindowRect(&place);
        dialog.ScreenToClient(&place);
        return place;
    }
    static CString TextOf(CDialog& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }

    CScopedQtUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    CAboutConfig config;
    CAboutSession session;
};

TEST_F(AboutDlgTest, ThePlaceholdersTakeTheProductsTextsInTheTemplatesPlaces)
{
    CZvtAboutDlg dialog;
    const INT_PTR answer = Run(dialog, [&] {
        CRect client;
        dialog.GetClientRect(&client);
        EXPECT_EQ(client.Size(), CSize(635, 350));
        // The numbers are left, top, right and bottom, so this control is 343 wide and 25 high.
        EXPECT_EQ(PlaceOf(dialog, 1029), CRect(53, 8, 396, 33));
        EXPECT_EQ(PlaceOf(dialog, 1025), CRect(275, 300, 624, 314));
        EXPECT_EQ(PlaceOf(dialog, IDOK), CRect(281, 227, 356, 248));
        EXPECT_EQ(TextOf(dialog, 1029), "Zentrova 5.0");
        EXPECT_EQ(TextOf(dialog, 1002), "Version 5.0");
        EXPECT_EQ(TextOf(dialog, 1022), "Vantorell");
        EXPECT_EQ(TextOf(dialog, 1023), "Copyright \xA9 2009-2026 Vantorell");
        EXPECT_EQ(TextOf(dialog, 1025), "1.5.106.2269");
    });
    EXPECT_EQ(answer, IDOK);
}

TEST_F(AboutDlgTest, TheBandsAndPicturesPaintBehindTransparentStatics)
{
    CZvtAboutDlg dialog;
    // The check fills these while the controls exist; the comparisons below run on the copies
    // after the dialog has closed.
    QImage image;
    std::vector<CRect> statics;
    // Starts as true so that a check that never ran fails the expectation below.
    bool editionShown = true;
    Run(
        dialog,
        [&] {
            image = user.Grab(&dialog);
            for (int id : {1029, 1002, 1022, 1023, 1025, 1000})
                statics.push_back(PlaceOf(dialog, id));
            editionShown = dialog.GetDlgItem(1028)->IsWindowVisible() || dialog.GetDlgItem(1030)->IsWindowVisible();
        },
        Qt::Key_Escape);
    // The probes use client coordinates as image coordinates, up to x = 634, so a missing or
    // scaled grab must stop the test here.
    ASSERT_EQ(image.size(), QSize(635, 350));
    const auto at = [&image](int x, int y) { return image.pixelColor(x, y); };
    // Band edges 57, 76, 262 and 266 at 96 dpi; row 57 keeps the dialog's colour.
    const struct {
        int x;
        int y;
        QColor color;
    } probes[] = {
        {5, 0, QColor(50, 50, 50)},       {5, 56, QColor(118, 118, 118)},   {5, 57, QColor(240, 240, 240)},
        {5, 58, QColor(190, 190, 190)},   {5, 75, QColor(218, 218, 218)},   {5, 100, QColor(222, 222, 222)},
        {5, 261, QColor(239, 239, 239)},  {0, 262, QColor(31, 73, 125)},    {316, 262, QColor(140, 179, 226)},
        {317, 262, QColor(141, 180, 227)}, {634, 262, QColor(31, 73, 125)}, {5, 300, QColor(0, 0, 0)},
    };
    for (const auto& probe : probes)
        EXPECT_EQ(at(probe.x, probe.y), probe.color) << probe.x << ", " << probe.y;

    // The other publisher's pictures are hidden and not drawn; the wall is drawn at (0, 63), the
    // program's picture at (11, 11), and the publisher's logo shows at (11, 275).
    EXPECT_FALSE(editionShown);
    // With the wall drawn at (0, 63), this is its own pixel (85, 100); the next probe is pixel
    // (14, 10) of the picture at (11, 11).
    EXPECT_EQ(at(85, 163), QColor(150, 150, 150));
    EXPECT_EQ(at(25, 21), QColor(120, 120, 120));
    EXPECT_EQ(at(11 + 90, 275 + 8), QColor(141, 180, 227));


    // White title text over the grey band; light grey years over black; behind every static the
    // bands show through at its right end, never the dialog's own colour.
    const auto count = [&](const CRect& rect, QColor color) {
        int found = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                found += std::abs(at(x, y).red() - color.red()) <= 12 && at(x, y).red() == at(x, y).blue() ? 1 : 0;
        return found;
    };
    EXPECT_GT(count(CRect(53, 8, 396, 33), QColor(255, 255, 255)), 20);
    EXPECT_GT(count(CRect(275, 284, 624, 297), QColor(180, 180, 180)), 20);
    // A band has the same colour at x = 5 as further right, so a static that painted its own
    // background would differ there. For the title at (53, 8, 396, 33) this compares x = 394 with
    // x = 5 on rows 9 and 31.
    for (const CRect& place : statics) {
        for (int y : {place.top + 1, place.bottom - 2})
            EXPECT_EQ(at(place.right - 2, y), at(5, y)) << place.left << ", " << y;
    }
    // The stored picture covers the whole dialog, including what the single probes pass over.
    EXPECT_TRUE(MatchesGolden(image, std::string(ZV_TEST_DATA_DIR) + "/about.png", ZV_TEST_OUTPUT_DIR));
}

TEST_F(AboutDlgTest, OkAnswersOneAndEscTwo)
{
    CZvtAboutDlg ok;
    // Run presses Return unless told otherwise, which is the OK answer.
    EXPECT_EQ(Run(ok, [] {}), IDOK);
    CZvtAboutDlg cancelled;
    EXPECT_EQ(Run(cancelled, [] {}, Qt::Key_Escape), IDCANCEL);
    // The configured dialog runs and is deleted after.
    user.OnNextLayerDialog([](CDialog& shown) { shown.EndDialog(IDOK); });
    // This takes its dialog from the configuration, so the test has no pointer to it; the hook
    // above must be set first, as it is what ends the dialog.
    RunConfiguredAboutDialog();
}

} // namespace
