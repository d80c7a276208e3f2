/*
 * Tests saved feedback piece by piece: the tagged text built from an entry, the store that writes
 * it to a file and lists it in the registry, and the upload that posts it. The text and address
 * checks need no surroundings, the store tests run on the fixture's registry and data folder, and
 * the transfers go to a loopback server or to a port it has given up. An upload is begun with
 * Start, which can refuse the address, and driven by RunToEnd before its result is read.
 */
#include "app/commands/FeedbackStore.h"
#include "app/commands/FeedbackText.h"
#include "app/commands/FeedbackUpload.h"
#include "app/commands/tests/FeedbackFixture.h"
#include "app/commands/tests/LoopbackHttpServer.h"

#include "framework/core/RegistryKey.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(FeedbackText, TagsEachElementOnLinesOfItsOwn)
{
    // The name and the email are filled in, but without leave to contact they must not appear in
    // the text.
    const TFeedbackEntry idea{0, "Add a sloped toe.", false, "Pat Lee", "pat@example.org", "Zentrova 5.0 Standard", "5.0.0.7"};
    const std::string expected = "<date>\r\nSaturday, December 05, 2026   9:05 PM\r\n</date>\r\n"
                                 "<type>\r\nIDEA\r\n</type>\r\n"
                                 "<feedback>\r\nAdd a sloped toe.\r\n</feedback>\r\n"
                                 "<version>\r\nZentrova 5.0 Standard\r\n</version>\r\n"
                                 "<internalVersion>\r\n5.0.0.7\r\n</internalVersion>\r\n";
    const CString text = BuildFeedbackText(idea, FeedbackFixture::FeedbackTestTime());
    EXPECT_EQ(std::string(text.GetString()), expected);
    // Each line counts its CR LF. The date element takes 8 + 39 + 9 = 56 characters, and the five
    // elements together 56 + 23 + 44 + 46 + 48 = 217.
    EXPECT_EQ(text.GetLength(), 217);

    // Kind 2 is written as COMPLAINT where 0 gave IDEA, leave to contact adds the name and the
    // email after the feedback, and an empty internal version drops its whole element.
    TFeedbackEntry complaint = idea;
    complaint.kind = 2;
    complaint.canContact = true;
    complaint.internalVersion = "";
    EXPECT_EQ(std::string(BuildFeedbackText(complaint, FeedbackFixture::FeedbackTestTime()).GetString()),
        "<date>\r\nSaturday, December 05, 2026   9:05 PM\r\n</date>\r\n"
        "<type>\r\nCOMPLAINT\r\n</type>\r\n"
        "<feedback>\r\nAdd a sloped toe.\r\n</feedback>\r\n"
        "<name>\r\nPat Lee\r\n</name>\r\n"
        "<email>\r\npat@example.org\r\n</email>\r\n"
        "<version>\r\nZentrova 5.0 Standard\r\n</version>\r\n");
}

using FeedbackStoreTest = FeedbackFixture;

TEST_F(FeedbackStoreTest, SavesUnderAFreshNameInTheUsersFolderAndListsIt)
{
    CFeedbackStore store = Store();
    std::filesystem::path first;
    std::filesystem::path second;
    CString error;
    ASSERT_TRUE(store.Save("one", FeedbackTestTime(), first, error)) << error.GetString();
    // Saved at the same second as the first, so the name is taken already and the file gets the
    // suffix _2 instead of overwriting it.
    ASSERT_TRUE(store.Save("two", FeedbackTestTime(), second, error)) << error.GetString();
    EXPECT_EQ(first, DataHome() / "zentrova" / "feedback" / "Zentrova_120526_210500.txt");
    EXPECT_EQ(second.filename(), "Zentrova_120526_210500_2.txt");
    EXPECT_EQ(ReadText(first), "one");
    EXPECT_EQ(ListCount(), 2u);
    EXPECT_EQ(ListEntry("1"), first.c_str());
    EXPECT_EQ(ListEntry("2"), second.c_str());

    // Removing entry 1 moves the other one down to "1", so the numbers run without a gap up to the
    // count.
    store.Unlist(first);
    EXPECT_EQ(ListCount(), 1u);
    EXPECT_EQ(ListEntry("1"), second.c_str());
    store.Unlist(second);
    // The count and the entries go; the key and its contact subkey stay.
    EXPECT_FALSE(ListHasCount());
    CRegistryKey key;
    EXPECT_EQ(key.Open("Feedback", HKEY_CURRENT_USER), 0);
}

TEST_F(FeedbackStoreTest, AFolderThatCannotBeMadeIsReportedAndNothingIsListed)
{
    // A plain file takes the name of the parent folder, so zentrova/feedback cannot be created
    // below it.
    std::ofstream(DataHome() / "zentrova") << "a file where the folder should be";
    std::filesystem::path saved;
    CString error;
    CFeedbackStore store = Store();
    EXPECT_FALSE(store.Save("text", FeedbackTestTime(), saved, error));
    EXPECT_FALSE(error.IsEmpty());
    EXPECT_FALSE(ListHasCount());
}

TEST_F(FeedbackStoreTest, OnlyFeedbackFilesOfTheFolderStayListed)
{
    const std::filesystem::path folder = CFeedbackStore::Folder();
    // The kept names have a six-digit date and time and may end in a number such as _12. The
    // others lie outside the folder, climb out of it through "..", sit in a subfolder, have a
    // five-digit date, begin with another name or carry a further extension.
    const struct {
        std::string path;
        bool kept;
    } entries[] = {
        {(folder / "Zentrova_120526_210500.txt").string(), true},
        {"/etc/passwd", false},
        {(folder / "Zentrova_120526_210500_12.txt").string(), true},
        {(folder / ".." / "Zentrova_120526_210500.txt").string(), false},
        {(folder / "sub" / "Zentrova_120526_210500.txt").string(), false},
        {(folder / "Zentrova_12052_210500.txt").string(), false},
        {(folder / "Other_120526_210500.txt").string(), false},
        {(folder / "Zentrova_120526_210500.txt.sh").string(), false},
        {(DataHome() / "Zentrova_120526_210501.txt").string(), false},
    };
    // The count says 12; the entries are what counts.
    CRegistryKey key;
    ASSERT_EQ(key.Create("Feedback", HKEY_CURRENT_USER), 0);
    key.SetDefaultDWORD(12);
    for (std::size_t i = 0; i < std::size(entries); ++i)
        key.SetString(std::to_string(i + 1).c_str(), entries[i].path.c_str());
    // A value whose name is not a number must not be taken for an entry.
    key.SetString("x", "/etc/passwd");

    const std::vector<std::filesystem::path> listed = Store().ListedFiles();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0], entries[0].path);
    EXPECT_EQ(listed[1], entries[2].path);
    // Reading the list also rewrites it: the kept files, once entries 1 and 3, are now 1 and 2,
    // and entry 3 reads empty.
    EXPECT_EQ(ListCount(), 2u);
    EXPECT_EQ(ListEntry("2"), entries[2].path.c_str());
    EXPECT_EQ(ListEntry("3"), "");
}

TEST_F(FeedbackStoreTest, ContactDataAreKeptOnlyWithLeaveToContact)
{
    CFeedbackStore store = Store();
    store.StoreContact({true, "Pat Lee", "pat@example.org"});
    TFeedbackContact loaded = store.LoadContact();
    EXPECT_TRUE(loaded.canContact);
    EXPECT_EQ(loaded.name, "Pat Lee");
    EXPECT_EQ(loaded.email, "pat@example.org");

    // Storing without leave has to remove the name and the email stored just before, not merely
    // skip writing them.
    store.StoreContact({false, "Pat Lee", "pat@example.org"});
    CRegistryKey key;
    ASSERT_EQ(key.Open("Feedback\\Feedback Contact Info", HKEY_CURRENT_USER), 0);
    // Starts as neither 0 nor 1, so the 0 checked below must have come from the registry.
    DWORD canContact = 7;
    EXPECT_EQ(key.QueryDWORD("Can Contact", canContact), 0);
    EXPECT_EQ(canContact, 0u);
    CString name;
    EXPECT_NE(key.QueryString("Name", name), 0);
    EXPECT_NE(key.QueryString("Email", name), 0);
}

TEST(FeedbackUpload, OnlyHttpsOrLoopbackHttpAddressesAreUsed)
{
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://feedback.example.org/in", true},
        {"http://127.0.0.1:8080/in", true},
        {"http://localhost/in", true},
        {"http://[::1]:81/", true},
        {"http://feedback.example.org/in", false},
        {"ftp://feedback.example.org/", false},
        {"file:///etc/passwd", false},
        {"not a url", false},
        {"", false},
        {"https://", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CFeedbackUpload::IsAllowedEndpoint(c.url), c.allowed) << c.url;
    // Start applies the same rule, and an upload that was refused does not count as succeeded.
    CFeedbackUpload refused;
    EXPECT_FALSE(refused.Start("http://feedback.example.org/in", "text", "f.txt"));
    EXPECT_FALSE(refused.Succeeded());
}

TEST(FeedbackUpload, PostsTheBytesWithTheirHeadersAndSucceedsOnlyOn2xx)
{
    for (const int status : {200, 204, 404, 500}) {
        CLoopbackHttpServer server(status);
        CFeedbackUpload upload;
        // The byte E9 is an accented e in windows-1252, the charset the header declares, so the
        // body must arrive byte for byte and not as UTF-8.
        const std::string body = "<feedback>\r\n\xE9t\xE9\r\n</feedback>\r\n";
        ASSERT_TRUE(upload.Start(server.Url().c_str(), body, "Zentrova_120526_210500.txt"));
        upload.RunToEnd();
        // Integer division gives 2 for 200 and 204, 4 for 404 and 5 for 500.
        EXPECT_EQ(upload.Succeeded(), status / 100 == 2) << status;
        const auto requests = server.Requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].head.substr(0, 15), "POST /feedback ");
        EXPECT_EQ(requests[0].body, body);
        EXPECT_EQ(requests[0].Header("Content-Type"), "text/plain; charset=windows-1252");
        EXPECT_EQ(requests[0].Header("User-Agent"), "VXL/2.0");
        EXPECT_EQ(requests[0].Header("X-Feedback-File"), "Zentrova_120526_210500.txt");
    }
}

TEST(FeedbackUpload, ARefusedConnectionFails)
{
    int port = 0;
    {
        // Lives only for this block; its destructor closes the listener and leaves a port number
        // where nothing answers.
        CLoopbackHttpServer closed;
        port = std::stoi(closed.Url().substr(17));
    }
    CFeedbackUpload upload;
    ASSERT_TRUE(upload.Start(("http://127.0.0.1:" + std::to_string(port) + "/").c_str(), "text", "f.txt"));
    upload.RunToEnd();
    EXPECT_FALSE(upload.Succeeded());
    EXPECT_FALSE(upload.IsRunning());
}

TEST(FeedbackUpload, AServerThatNeverAnswersFailsAtTheTransferLimit)
{
    CLoopbackHttpServer stalled(200, true);
    // The limit is static and so shared by all uploads; it goes back to 20 as soon as this one has
    // started.
    CFeedbackUpload::SetTransferLimitSeconds(1);
    CFeedbackUpload upload;
    ASSERT_TRUE(upload.Start(stalled.Url().c_str(), "text", "f.txt"));
    CFeedbackUpload::SetTransferLimitSeconds(20);
    upload.RunToEnd();
    EXPECT_FALSE(upload.Succeeded());
    // The request did arrive, so the failure came from the missing answer and not from the
    // connection.
    EXPECT_EQ(stalled.Requests().size(), 1u);
}

} // namespace
