/*
 * Drives the timed sending of saved feedback against a local server, with the loop's clock moved
 * by hand. The tests write files and list them in the registry, set an upload address, and advance
 * the clock by the strip's one-minute period. Then they check what the server received, which
 * files are left on disk and what is still listed.
 */
#include "app/commands/FeedbackWnd.h"
#include "app/commands/tests/FeedbackFixture.h"
#include "app/commands/tests/LoopbackHttpServer.h"

#include "platform/ui/HeadlessUserInterface.h"
#include "platform/ui/WindowStyles.h"
#include "platform/wnd/NullBackend.h"
#include "platform/wnd/NullUserDriver.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

// Lets the message box reach the driver of the running test; the fixture sets it in SetUp and
// clears it in TearDown, and while it is null the box answers without moving the clock.
CNullUserDriver* g_retryUser = nullptr;

// A message box that stays open for two minutes of the loop's clock, as a user who does not
// answer at once: the loop's timers keep running meanwhile.
class CSlowMessageUserInterface : public CHeadlessUserInterface {
public:
    int MessageBox(const CString& text, const CString& caption, UINT type) override
    {
        if (g_retryUser != nullptr) {
            // Two minutes are two periods of the strip's timer, so it can come due again while the
            // pass that opened the box is unfinished. Each file must still be sent only once.
            g_retryUser->Advance(120000);
            g_retryUser->RunUntilIdle();
        }
        return CHeadlessUserInterface::MessageBox(text, caption, type);
    }
};

class FeedbackRetryTest : public FeedbackFixture {
protected:
    void SetUp() override
    {
        FeedbackFixture::SetUp();
        g_retryUser = &user;
        frame.CreateEx(0, nullptr, "frame", WS_POPUP | WS_VISIBLE, CRect(0, 0, 400, 100), nullptr, 0);
        // Set before Create, so the strip has the test's product key by the time its window is
        // made.
        strip.m_productKey = kProductKey;
        strip.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 80, 63, 96), &frame, 1);
    }
    void TearDown() override
    {
        g_retryUser = nullptr;
        FeedbackFixture::TearDown();
    }

    // A saved comment, listed as the dialog lists it.
    std::filesystem::path Saved(const char* name, const char* text)
    {
        std::filesystem::create_directories(CFeedbackStore::Folder());
        const std::filesystem::path file = CFeedbackStore::Folder() / name;
        std::ofstream(file, std::ios::binary) << text;
        List(file.string());
        return file;
    }
    // Appends an entry by raising the count and writing under the new number: with a count of 2,
    // the next entry is stored as "3".
    void List(const std::string& entry)
    {
        const DWORD count = ListCount() + 1;
        CRegistryKey key;
        key.OpenOrCreate("Feedback", HKEY_CURRENT_USER);
        key.SetDefaultDWORD(count);
        key.SetString(std::to_string(count).c_str(), entry.c_str());
    }

    // Members are destroyed in reverse order, so the strip and the frame go before the driver and
    // the backend.
    CScopedUserInterface<CSlowMessageUserInterface> ui;
    CScopedNullBackend backend;
    CNullUserDriver user{backend};
    CWnd frame;
    CFeedbackWnd strip{"\\Feedback", "Zentrova"};
};

TEST_F(FeedbackRetryTest, EachListedFileIsSentOnceAndWhatIsNotFeedbackIsDroppedUnread)
{
    CLoopbackHttpServer server(200);
    SetUploadUrl(server.Url());
    // Listed ahead of the good files but never written, so opening it fails and brings up the slow
    // message box.
    const std::filesystem::path missing = CFeedbackStore::Folder() / "Zentrova_120526_200000.txt";
    List(missing.string());
    const std::filesystem::path first = Saved("Zentrova_120526_210500.txt", "first");
    const std::filesystem::path outside = DataHome() / "Zentrova_120526_210501.txt";
    std::ofstream(outside) << "outside";
    List(outside.string());
    List("/etc/passwd");
    const std::filesystem::path second = Saved("Zentrova_120526_210500_2.txt", "second");

    // Nothing happens before the minute is up.
    user.Advance(59000);
    user.RunUntilIdle();
    EXPECT_TRUE(server.Requests().empty());
    user.Advance(1000);
    user.RunUntilIdle();

    const auto requests = server.Requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].body, "first");
    EXPECT_EQ(requests[1].body, "second");
    EXPECT_EQ(requests[1].Header("X-Feedback-File"), "Zentrova_120526_210500_2.txt");
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_FALSE(std::filesystem::exists(second));
    EXPECT_TRUE(std::filesystem::exists(outside));
    EXPECT_TRUE(std::filesystem::exists("/etc/passwd"));
    // Sent, missing and foreign entries have all left the list, and with the last of them the
    // count goes too.
    EXPECT_FALSE(ListHasCount());
    ASSERT_EQ(ui.Messages().size(), 1u);
    // A Find result of 0 means that the message begins with this text; the error wording after it
    // is left open.
    EXPECT_EQ(ui.Messages()[0].text.Find(CString("Failed to open saved feedback file '") + missing.c_str() + "'.  Error:  '"), 0);

    // The next pass finds nothing to send.
    user.Advance(60000);
    user.RunUntilIdle();
    EXPECT_EQ(server.Requests().size(), 2u);
}

TEST_F(FeedbackRetryTest, AFailedFileStaysListedAndNothingIsSentWithoutAnAddress)
{
    const std::filesystem::path file = Saved("Zentrova_120526_210500.txt", "kept");
    // No address is set yet, so even a direct call has to leave the entry listed.
    strip.SendSavedFeedback();
    EXPECT_EQ(ListCount(), 1u);

    // The answer 503 is a failure: the request arrives, but the file stays on disk and in the
    // list.
    CLoopbackHttpServer server(503);
    SetUploadUrl(server.Url());
    user.Advance(60000);
    user.RunUntilIdle();
    EXPECT_EQ(server.Requests().size(), 1u);
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(ListEntry("1"), file.c_str());
}

} // namespace
