// The feedback dialog and strip offscreen on Qt, through real input.

#include "app/commands/FeedbackDlg.h"
#include "app/commands/FeedbackKinds.h"
#include "app/commands/FeedbackText.h"
#include "app/commands/FeedbackUpload.h"
#include "app/commands/FeedbackWnd.h"
#include "app/commands/tests/FeedbackFixture.h"
#include "app/commands/tests/LoopbackHttpServer.h"

#include "testsupport/LogWnd.h"
#include "testsupport/qt/QtUser.h"

#include "platform/qt/QtWindowBackend.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/win32/MessageBoxCodes.h"
#include "platform/wnd/Button.h"
#include "platform/wnd/ProgressCtrl.h"
#include "platform/wnd/ToolTipCtrl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

namespace {

// Counts its paints, so that a test sees the window answer while it sends.
class CCountingFeedbackDlg : public CFeedbackDlg {
public:
    using CFeedbackDlg::CFeedbackDlg;
    // Showing the dialog already paints it, so only the difference between two readings tells
    // something.
    int paints = 0;

protected:
    void OnPaint() override
    {
        ++paints;
        CFeedbackDlg::OnPaint();
    }
};

class QtFeedbackTest : public FeedbackFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first; then the owner must exist and be active before a dialog
        // opens over it.
        FeedbackFixture::SetUp();
        owner.CreateTopLevel(CRect(50, 50, 700, 600));
        user.WaitActive(&owner);
    }

    // The caller owns the dialog, so it can still be asked for its saved file after DoModal has
    // returned.
    std::unique_ptr<CCountingFeedbackDlg> Dialog(int kind)
    {
        auto dialog = std::make_unique<CCountingFeedbackDlg>(kind, "\\Feedback", "Zentrova 5.0 Standard", "5.0.0.7", "Zentrova", &owner);
        dialog->m_productKey = kProductKey;
        return dialog;
    }
    void TypeComment(CDialog& dialog, const char* text)
    {
        // Ctrl+A selects what the box holds, so the typed text replaces the placeholder instead of
        // joining it.
        dialog.GetDlgItem(IDC_FEEDBACK_COMMENT)->SetFocus();
        user.KeyClick(Qt::Key_A, Qt::ControlModifier);
        user.Type(text);
    }
    void ClickOk(CDialog& dialog)
    {
        // Click takes a point in the button's own client coordinates, not the dialog's.
        CRect ok;
        dialog.GetDlgItem(IDOK)->GetClientRect(&ok);
        user.Click(dialog.GetDlgItem(IDOK), ok.CenterPoint());
    }
    static CRect PlaceOf(CDialog& dialog, int id)
    {
        // Goes from screen to client coordinates, so that the result doesn't depend on where the
        // dialog stands.
        CRect rect;
        dialog.GetDlgItem(id)->GetWindowRect(&rect);
        dialog.ScreenToClient(&rect);
        return rect;
    }
    // Gathers the bare texts so that one comparison covers both their number and their order.
    std::vector<CString> Shown() const
    {
        std::vector<CString> texts;
        for (const auto& message : ui.Messages())
            texts.push_back(message.text);
        return texts;
    }

    CScopedHeadlessUserInterface ui;
    CScopedQtBackend backend;
    CQtUser user;
    // A fixed time makes the saved files' names predictable: they carry the stamp 120526_210500.
    CScopedFeedbackClock clock{FeedbackTestTime};
    // Must stay above the owner window, which is built from it; members are initialised in the
    // order of their declaration.
    TMessageLog log;
    CLogWnd owner{log, "owner"};
};

TEST_F(QtFeedbackTest, TheComplaintDialogShowsTheSupportNoteAndItsHeadingInRed)
{
    // Both kinds go through the same checks; the expected differences are the urgent note, shown
    // for a complaint only, and the heading's colour.
    for (const int kind : {kFeedbackComplaint, kFeedbackIdea}) {
        auto dialog = Dialog(kind);
        user.OnShown(dialog.get(), [&] {
            CRect client;
            dialog->GetClientRect(&client);
            EXPECT_EQ(client, CRect(0, 0, 561, 419));
            EXPECT_EQ(PlaceOf(*dialog, IDOK), CRect(386, 387, 461, 408));
            EXPECT_EQ(dialog->GetDlgItem(IDC_FEEDBACK_URGENT_NOTE)->IsWindowVisible(), kind == kFeedbackComplaint);
            for (int hidden : {IDC_FEEDBACK_SENDING, IDC_FEEDBACK_PROGRESS, IDC_FEEDBACK_STATUS})
                EXPECT_FALSE(dialog->GetDlgItem(hidden)->IsWindowVisible());
            CString comment;
            dialog->GetDlgItemText(IDC_FEEDBACK_COMMENT, comment);
            EXPECT_EQ(comment, "Type feedback here");
            EXPECT_EQ(CWnd::GetFocus(), dialog->GetDlgItem(IDC_FEEDBACK_COMMENT));
            EXPECT_FALSE(dialog->GetDlgItem(IDC_FEEDBACK_NAME)->IsWindowEnabled());

            // The heading's text in its colour, somewhere in its place.
            const QImage image = user.Grab(dialog.get());
            const CRect heading = PlaceOf(*dialog, IDC_FEEDBACK_HEADING);
            const QColor colour = kind == kFeedbackComplaint ? QColor(192, 0, 0) : QColor(0, 0, 192);
            int coloured = 0;
            // The grab may be larger than the client area, so the two are lined up at their bottom
            // right corners. For the 561 x 419 client, an image of the same size gives an offset
            // of (0, 0), and one 20 rows taller gives (0, 20).
            const QPoint offset = image.rect().bottomRight() - QPoint(client.right - 1, client.bottom - 1);
            for (int y = heading.top; y < heading.bottom; ++y) {
                for (int x = heading.left; x < heading.right; ++x)
                    coloured += image.pixelColor(QPoint(x, y) + offset) == colour ? 1 : 0;
            }
            // Only exact matches are counted, which leaves out smoothed letter edges; the
            // threshold asks for some solid strokes, not for a certain font.
            EXPECT_GT(coloured, 50);
            // Nothing else closes the dialog here, and DoModal below waits for its end.
            dialog->EndDialog(IDCANCEL);
        });
        EXPECT_EQ(dialog->DoModal(), IDCANCEL);
    }
}

TEST_F(QtFeedbackTest, WithoutAnAddressOkSavesListsAndOffersAnEmail)
{
    auto dialog = Dialog(kFeedbackIdea);
    // Answers are queued before the dialog blocks, in the order of the questions: OK for the empty
    // comment, Yes for the e-mail offer.
    ui.QueueAnswer(IDOK);
    ui.QueueAnswer(IDYES);
    user.OnShown(dialog.get(), [&] {
        // The untouched placeholder counts as no comment: the first click only warns, lists
        // nothing and leaves the dialog open. The second click, after real typing, saves and ends
        // it.
        ClickOk(*dialog);
        EXPECT_EQ(Shown(), std::vector<CString>{"You haven't typed anything!  Please type some feedback, or press Cancel if you've decided not to."});
        EXPECT_FALSE(ListHasCount());
        TypeComment(*dialog, "Add a sloped toe.");
        ClickOk(*dialog);
    });
    EXPECT_EQ(dialog->DoModal(), IDOK);
    const std::filesystem::path saved = CFeedbackStore::Folder() / "Zentrova_120526_210500.txt";
    EXPECT_EQ(dialog->GetSavedFile(), saved);
    // The tag's 6 characters and the line break's 2 make the 8 compared here.
    EXPECT_EQ(ReadText(saved).substr(0, 8), "<date>\r\n");
    EXPECT_EQ(ListCount(), 1u);
    EXPECT_EQ(ListEntry("1"), saved.c_str());
    ASSERT_EQ(ui.Messages().size(), 2u);
    EXPECT_EQ(ui.Messages()[1].text, CString("Your feedback has been saved to the file\n") + saved.c_str() +
                                        "\n\nWould you like to prepare an e-mail to support@vantorell.example with it now?");
    ASSERT_EQ(ui.OpenedUrls().size(), 1u);
    const CString url = ui.OpenedUrls()[0];
    // The 68 characters end inside the body's first escape. A '<' is written as %3C, which fits a
    // body that begins with <date> as the saved file does.
    EXPECT_EQ(url.Left(68), "mailto:support@vantorell.example?subject=Zentrova%20feedback&body=%3");
    EXPECT_NE(url.Find("Add%20a%20sloped%20toe."), -1);

    // The clock has not moved, so this comment gets the same stamp; the suffix _2 keeps it from
    // replacing the first file. Answering No must leave the number of opened addresses at 1.
    auto second = Dialog(kFeedbackPositive);
    ui.QueueAnswer(IDNO);
    user.OnShown(second.get(), [&] {
        TypeComment(*second, "Clear drawings.");
        ClickOk(*second);
    });
    EXPECT_EQ(second->DoModal(), IDOK);
    EXPECT_EQ(ListCount(), 2u);
    EXPECT_EQ(ListEntry("2"), (CFeedbackStore::Folder() / "Zentrova_120526_210500_2.txt").c_str());
    EXPECT_EQ(ui.OpenedUrls().size(), 1u);
}

TEST_F(QtFeedbackTest, AFolderThatCannotBeMadeKeepsTheDialogOpenWithNothingListedOrSent)
{
    // A plain file takes the name that the folder needs, so the folder can't be created. The
    // unnamed stream closes at the end of this statement, which puts the file in place before the
    // dialog runs.
    std::ofstream(DataHome() / "zentrova") << "a file where the folder should be";
    // A working server is set up so that its empty request list proves that no upload was tried,
    // not that there was nowhere to send it.
    CLoopbackHttpServer server(200);
    SetUploadUrl(server.Url());
    auto dialog = Dialog(kFeedbackIdea);
    user.OnShown(dialog.get(), [&] {
        TypeComment(*dialog, "Add a sloped toe.");
        ClickOk(*dialog);
        ASSERT_EQ(ui.Messages().size(), 1u);
        // Position 0 means that the message starts with these words; the error's own wording after
        // them is left open.
        EXPECT_EQ(ui.Messages()[0].text.Find("Failed to save to file.  Error:  '"), 0);
        EXPECT_TRUE(dialog->IsWindowVisible());
        EXPECT_FALSE(dialog->IsSending());
        dialog->EndDialog(IDCANCEL);
    });
    EXPECT_EQ(dialog->DoModal(), IDCANCEL);
    EXPECT_FALSE(ListHasCount());
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(QtFeedbackTest, ASentCommentIsDeletedAndUnlistedAFailedOneStays)
{
    // The order matters: success leaves the list empty, so the comment that fails in the second
    // pass is expected as entry 1.
    for (const int status : {200, 500}) {
        // The interface lives through both passes, so messages of the first would otherwise be
        // counted in the second.
        ui.Clear();
        CLoopbackHttpServer server(status);
        SetUploadUrl(server.Url());
        auto dialog = Dialog(kFeedbackComplaint);
        user.OnShown(dialog.get(), [&] {
            dialog->CheckDlgButton(IDC_FEEDBACK_CAN_CONTACT, BST_CHECKED);
            TypeComment(*dialog, "The heel drawing flickers.");
            ClickOk(*dialog);
        });
        // A failed transfer ends the dialog with OK as well, because the comment is kept on disk
        // and stays listed.
        EXPECT_EQ(dialog->DoModal(), IDOK);
        const std::vector<CLoopbackHttpServer::TRequest> requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u) << status;
        EXPECT_NE(requests[0].body.find("<name>\r\n"), std::string::npos);
        if (status == 200) {
            EXPECT_FALSE(std::filesystem::exists(dialog->GetSavedFile()));
            EXPECT_FALSE(ListHasCount());
            EXPECT_TRUE(ui.Messages().empty());
        } else {
            // The file that stays behind must hold exactly what was posted, so that a later
            // attempt sends the same text.
            EXPECT_EQ(ReadText(dialog->GetSavedFile()), requests[0].body);
            EXPECT_EQ(ListEntry("1"), dialog->GetSavedFile().c_str());
            ASSERT_EQ(ui.Messages().size(), 1u);
            EXPECT_NE(ui.Messages()[0].text.Find("will be sent the next time the program runs with a connection."), -1);
        }
    }
}

TEST_F(QtFeedbackTest, AServerThatNeverAnswersCostsAtMostTheTransferTimeAndTheWindowAnswers)
{
    CLoopbackHttpServer server(200, true);
    SetUploadUrl(server.Url());
    // One second keeps the wait short. The limit is set on the class and outlasts this dialog, so
    // it is raised to 20 after the run.
    CFeedbackUpload::SetTransferLimitSeconds(1);
    auto dialog = Dialog(kFeedbackIdea);
    int paintsWhileSending = 0;
    // No valid position is negative, so -1 remains only if the callback never read the bar.
    int progressSeen = -1;
    const auto start = std::chrono::steady_clock::now();
    user.OnShown(dialog.get(), [&] {
        TypeComment(*dialog, "A comment nobody receives.");
        ClickOk(*dialog);
        // The click returns while the transfer is still under way, as the IsSending check below
        // confirms. A repaint requested now can therefore only be counted if the window handles
        // its events during the transfer.
        const int before = dialog->paints;
        dialog->Invalidate(TRUE);
        for (int i = 0; i < 10; ++i)
            user.Settle();
        paintsWhileSending = dialog->paints - before;
        progressSeen = static_cast<CProgressCtrl*>(dialog->GetDlgItem(IDC_FEEDBACK_PROGRESS))->GetPos();
        EXPECT_TRUE(dialog->IsSending());
    });
    EXPECT_EQ(dialog->DoModal(), IDOK);
    CFeedbackUpload::SetTransferLimitSeconds(20);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Allows 5 seconds beyond the transfer limit for opening, typing and closing.
    EXPECT_LT(seconds, 6.0);
    EXPECT_GT(paintsWhileSending, 0);
    EXPECT_GE(progressSeen, 0);
    // The unsent comment must still be listed.
    EXPECT_EQ(ListCount(), 1u);
}

TEST_F(QtFeedbackTest, TheStripNamesTheIconUnderThePointerAndOpensItsDialog)
{
    CFeedbackWnd strip("\\Feedback", "Zentrova");
    strip.m_productKey = kProductKey;
    // The rectangle makes the strip 63 wide and 16 high; 7 is its child window id.
    ASSERT_TRUE(strip.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(100, 200, 163, 216), &owner, 7));
    user.Settle();
    // Each x is paired with the left edge of the icon it falls on: 30 belongs to the icon at 22,
    // 50 to the one at 44 and 5 to the one at 0. The last, 70, lies beyond the strip's 63 pixels
    // and must take the tip away. It comes last because the strip has to hold the mouse capture by
    // then to hear of a move outside itself.
    const struct {
        int x;
        const char* tip;
        int left;
    } moves[] = {{30, "Comment on something you like", 22}, {50, "Complain about something you don't like", 44}, {5, "Submit an idea", 0}, {70, nullptr, 0}};
    for (const auto& move : moves) {
        user.Move(&strip, CPoint(move.x, 8));
        const TToolTipState* tip = ControlStateOf<TToolTipState>(strip.GetTip().m_hWnd);
        ASSERT_NE(tip, nullptr);
        if (move.tip == nullptr) {
            EXPECT_EQ(tip->Shown(), nullptr);
            EXPECT_EQ(CWnd::GetCapture(), nullptr);
            continue;
        }
        ASSERT_NE(tip->Shown(), nullptr) << move.x;
        EXPECT_EQ(tip->Shown()->text, move.tip);
        // The tip is placed in screen coordinates, level with the icon's left edge and 18 pixels
        // above the strip.
        CPoint top(move.left, 0);
        strip.ClientToScreen(&top);
        EXPECT_EQ(tip->position, CPoint(top.x, top.y - 18));
        EXPECT_EQ(CWnd::GetCapture(), &strip);
    }

    bool opened = false;
    // Set before the click, because the dialog that the click opens has to be ended from here.
    user.OnNextLayerDialog([&](CDialog& dialog) {
        CString description;
        dialog.GetDlgItemText(IDC_FEEDBACK_DESCRIPTION, description);
        opened = description.Find("Many of the best features") == 0;
        dialog.EndDialog(IDCANCEL);
    });
    // x = 10 lies between the idea icon's left edge at 0 and the next icon's at 22.
    user.Click(&strip, CPoint(10, 8));
    EXPECT_TRUE(opened);
}

} // namespace
