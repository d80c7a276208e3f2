/*
 * Runs the sample application through opening, saving and prompting, and compares the outcome with
 * the real files in the fixture's folder. A test queues its answers to file dialogs and message
 * boxes before the call that asks, then reads the boxes shown, the frame title, the recent list
 * and the bytes on disk. The saving tests rest on one rule: new content goes to a temporary beside
 * the target and takes its place only when complete. Permission bits and killed child processes
 * make this POSIX code.
 */
#include "SampleDocTestFixture.h"

#include "platform/mfc/ReplacingFile.h"
#include "platform/mfc/StringResources.h"
#include "platform/wnd/CommandIds.h"
#include "platform/wnd/DocTemplate.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using namespace SampleDocApp;

constexpr UINT IDR_ZENTROVA_STRING = 810;
constexpr UINT IDR_SHORT_STRING = 811;

// Registration runs during static initialization, so both strings exist before a test builds a
// template. Newlines separate the fields: the first string fills all seven positions, with docName
// empty, while the second stops after the third, fileNewName.
const bool docStringsRegistered =
    RegisterStringResource(IDR_ZENTROVA_STRING,
                           "Zentrova\n\nZentrova.Appl\nZentrova Files (*.vxl)\n.vxl\nZentrovaApplication.Document\nZentrova.Application.Document") &&
    RegisterStringResource(IDR_SHORT_STRING, "Short\n\nShort");

// "hello" as the archive's string (length 5), then 42 as a 32-bit little-endian value.
const std::vector<BYTE> kHello42 = {0x05, 0x68, 0x65, 0x6c, 0x6c, 0x6f, 0x2a, 0x00, 0x00, 0x00};

std::vector<std::string> FilesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no fixed order; sorting lets callers compare with a literal list.
    // Names with a leading dot are included, so temporaries show up.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(DocTemplate, TheDocumentStringGivesItsSevenFieldsAndEmptyTextsForMissingOnes)
{
    const CSingleDocTemplate zentrova(IDR_ZENTROVA_STRING, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(CSampleFrame), RUNTIME_CLASS(CSampleView));
    const CSingleDocTemplate shortOne(IDR_SHORT_STRING, RUNTIME_CLASS(CSampleDoc), RUNTIME_CLASS(CSampleFrame), RUNTIME_CLASS(CSampleView));
    const struct {
        CDocTemplate::DocStringIndex index;
        const char* zentrova;
        const char* shortOne;
    } fields[] = {
        {CDocTemplate::windowTitle, "Zentrova", "Short"},
        {CDocTemplate::docName, "", ""},
        {CDocTemplate::fileNewName, "Zentrova.Appl", "Short"},
        {CDocTemplate::filterName, "Zentrova Files (*.vxl)", ""},
        {CDocTemplate::filterExt, ".vxl", ""},
        {CDocTemplate::regFileTypeId, "ZentrovaApplication.Document", ""},
        {CDocTemplate::regFileTypeName, "Zentrova.Application.Document", ""},
    };
    for (const auto& field : fields) {
        // Filled beforehand, so an empty field passes only if the call clears the text. For the
        // short string the leftover is the field just read from the other template.
        CString text = "stale";
        EXPECT_TRUE(zentrova.GetDocString(text, field.index));
        EXPECT_EQ(text, field.zentrova) << field.index;
        shortOne.GetDocString(text, field.index);
        EXPECT_EQ(text, field.shortOne) << field.index;
    }
}

TEST_F(SampleDocTest, ANewDocumentIsUntitledInItsFrameAndTheOpenDialogOffersTheTemplatesFilter)
{
    ASSERT_TRUE(Start());
    EXPECT_EQ(Title(), "Untitled - Sample");
    EXPECT_FALSE(Document().IsModified());
    EXPECT_TRUE(Document().GetPathName().IsEmpty());

    // No answer is queued, because only the recorded request is examined.
    app.OnFileOpen();
    ASSERT_EQ(backend.ShownFileDialogs().size(), 1U);
    const TFileDialogRequest& shown = backend.ShownFileDialogs()[0];
    EXPECT_TRUE(shown.open);
    EXPECT_TRUE(shown.fileMustExist);
    EXPECT_EQ(shown.title, "Open");
    ASSERT_EQ(shown.filters.size(), 2U);
    EXPECT_EQ(shown.filters[0].name, "Sample Files (*.smp)");
    EXPECT_EQ(shown.filters[0].patterns, "*.smp");
    EXPECT_EQ(shown.filters[1].name, "All Files (*.*)");
    EXPECT_EQ(shown.filters[1].patterns, "*.*");
}

TEST_F(SampleDocTest, TheStartsShowStateIsUsedOnceSoANewDocumentLeavesTheFrameShown)
{
    app.m_nCmdShow = SW_HIDE;
    ASSERT_TRUE(Start());
    EXPECT_FALSE(app.Frame()->IsWindowVisible());
    // The frame is shown by hand after the hidden start. Were SW_HIDE applied again, the new
    // document below would hide it; the value -1 marks the state as used up.
    app.Frame()->ShowWindow(SW_SHOW);
    app.OnFileNew();
    EXPECT_TRUE(app.Frame()->IsWindowVisible());
    EXPECT_EQ(app.m_nCmdShow, -1);
}

TEST_F(SampleDocTest, SaveAsWritesTheRecordUnderTheNameWithTheExtensionAndTitlesTheFrame)
{
    ASSERT_TRUE(Start());
    Document().Edit("hello", 42);
    // The answer has no extension; the template's .smp is added, which makes the file a.smp.
    backend.QueueFileDialogAnswer(PathOf("a"));
    Document().OnFileSaveAs();

    EXPECT_EQ(BytesOf(PathOf("a.smp")), kHello42);
    // Listing the whole folder also proves that no temporary stayed behind.
    EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"a.smp"});
    EXPECT_EQ(Title(), "a.smp - Sample");
    EXPECT_EQ(Document().GetPathName(), PathOf("a.smp").c_str());
    EXPECT_FALSE(Document().IsModified());
    EXPECT_EQ(RecentFileEntry(1), PathOf("a.smp"));
    ASSERT_EQ(backend.ShownFileDialogs().size(), 1U);
    EXPECT_FALSE(backend.ShownFileDialogs()[0].open);
    EXPECT_EQ(backend.ShownFileDialogs()[0].name, "Untitled.smp");
    // Keys go where they went before the dialog.
    EXPECT_EQ(CWnd::GetFocus(), app.Frame()->GetActiveView());
}

TEST_F(SampleDocTest, ASaveThatFailsHalfwayLeavesTheFileAsItWasAndTheDocumentModified)
{
    ASSERT_TRUE(Start());
    WriteBytes(PathOf("a.smp"), kHello42);
    // Differs from the 0644 that a new file gets under the common umask 022, so the check at the
    // end can tell kept permissions from default ones.
    chmod(PathOf("a.smp").c_str(), 0640);
    ASSERT_TRUE(app.OpenDocumentFile(PathOf("a.smp").c_str()));
    Document().Edit("goodbye and more", 7);
    // A static flag: it applies to each CSampleDoc until it is set back, so it must be cleared
    // before the save that should succeed.
    CSampleDoc::s_throwWhileSaving = true;

    EXPECT_FALSE(Document().DoFileSave());

    EXPECT_EQ(BytesOf(PathOf("a.smp")), kHello42);
    EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"a.smp"});
    EXPECT_TRUE(Document().IsModified());
    ASSERT_EQ(ui.Messages().size(), 1U);
    EXPECT_EQ(ui.Messages()[0].text.str(), "Cannot save \"" + PathOf("a.smp") +
                                         "\".\n\nAn unknown error occurred while accessing the archive.\n\nThe file on disk was not changed.");
    EXPECT_EQ(ui.Messages()[0].type, MB_OK | MB_ICONERROR);

    // The next save replaces the file and keeps its permissions.
    CSampleDoc::s_throwWhileSaving = false;
    EXPECT_TRUE(Document().DoFileSave());
    // One length byte, the 16 characters of "goodbye and more" and the 4-byte number: 21 bytes.
    EXPECT_EQ(BytesOf(PathOf("a.smp")).size(), 1U + 16U + 4U);
    struct stat status {};
    ASSERT_EQ(stat(PathOf("a.smp").c_str(), &status), 0);
    // The mask drops the file type bits of st_mode and keeps the permission, set-id and sticky
    // bits.
    EXPECT_EQ(status.st_mode & 07777, 0640U);
    EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"a.smp"});
}

TEST_F(SampleDocTest, KilledSavesLeaveOneTemporaryThatTheNextSaveOrOpenRemoves)
{
    ASSERT_TRUE(Start());
    WriteSample(PathOf("a.smp"), "kept", 9);
    ASSERT_TRUE(app.OpenDocumentFile(PathOf("a.smp").c_str()));
    // Each save runs in a forked child, so SIGKILL ends that process and not the test. A failed
    // ASSERT in here leaves only the lambda; the test body would carry on after it.
    const auto killedSaves = [this](int count) {
        for (int i = 0; i < count; ++i) {
            const pid_t child = fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // Changes the child's copy of memory; the parent's document keeps its text and
                // path for the next round.
                Document().Edit(CString(std::string(4000, 'x').c_str()), i);
                CSampleDoc::s_killWhileSaving = true;
                Document().DoFileSave();
                // Reached only if the save returned instead of being killed. The parent then sees
                // a normal exit and its WIFSIGNALED check fails. _exit also keeps the child from
                // running the parent's exit handlers and the remaining tests.
                _exit(0);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
        }
    };
    const std::vector<std::string> leftOver = {".a.smp.saving", "a.smp"};

    // Twenty kills leave a single temporary because its name derives from the target: a.smp always
    // gives .a.smp.saving, which the following save takes over. The target still has the 9 bytes
    // of "kept": 1 for the length, 4 characters, 4 for the number.
    killedSaves(20);
    EXPECT_EQ(FilesIn(folder.path()), leftOver);
    EXPECT_EQ(BytesOf(PathOf("a.smp")).size(), 1U + 4U + 4U);
    Document().Edit("saved", 3);
    EXPECT_TRUE(Document().DoFileSave());
    EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"a.smp"});

    // Leaves a temporary once more, this time for opening to remove rather than saving.
    killedSaves(1);
    EXPECT_EQ(FilesIn(folder.path()), leftOver);
    ASSERT_TRUE(Document().OnOpenDocument(PathOf("a.smp").c_str()));
    EXPECT_EQ(Document().m_text, "saved");
    EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"a.smp"});
}

TEST_F(SampleDocTest, ASecondSaveWhileTheFirstWritesIsRefusedAndLeavesTheFirstsFile)
{
    WriteSample(PathOf("a.smp"), "kept", 9);
    CReplacingFile first;
    ASSERT_TRUE(first.Open(PathOf("a.smp").c_str()));
    // Goes to the temporary; a.smp shows these bytes only after Commit.
    first.Write("new", 3);

    CReplacingFile second;
    CFileException error(CFileException::none, 0, "");
    EXPECT_FALSE(second.Open(PathOf("a.smp").c_str(), CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
    // Cleanup is attempted while the first writer is still at work. It must spare a temporary in
    // use, or the commit below would have nothing to put in place.
    CReplacingFile::RemoveLeftover(PathOf("a.smp").c_str());

    first.Commit();
    EXPECT_EQ(BytesOf(PathOf("a.smp")), (std::vector<BYTE>{'n', 'e', 'w'}));
    EXPECT_EQ(FilesIn(folder.path()), std::vector<std::string>{"a.smp"});
}

TEST_F(SampleDocTest, AFileThatCannotBeReadLeavesAFreshUntitledDocumentAndTheRecentListAsItWas)
{
    ASSERT_TRUE(Start());
    WriteSample(PathOf("good.smp"), "kept", 9);
    ASSERT_TRUE(app.OpenDocumentFile(PathOf("good.smp").c_str()));
    Document().Edit("changed", 1);
    // Answers the question about the edited good.smp, which comes before the other file is read.
    // With No the edit is dropped and good.smp keeps its old content.
    ui.QueueAnswer(IDNO);
    // 40 bytes that begin with a string longer than what follows.
    WriteBytes(PathOf("random.smp"), {0xC3, 0x1F, 0x8A, 0x02, 0x77, 0xE0, 0x19, 0x44, 0x5B, 0xD2, 0x0E, 0x91, 0x36, 0xA8,
                                      0x7C, 0xF1, 0x03, 0x6D, 0xB4, 0x28, 0x9F, 0x50, 0xEA, 0x17, 0xC8, 0x3B, 0x62, 0x0D,
                                      0xAF, 0x85, 0x41, 0xFE, 0x2C, 0x97, 0x68, 0xB1, 0x0A, 0xD7, 0x5E, 0x33});

    EXPECT_EQ(app.OpenDocumentFile(PathOf("random.smp").c_str()), nullptr);

    ASSERT_EQ(MessageTexts().size(), 2U);
    EXPECT_EQ(MessageTexts()[0], "Save changes to good.smp?");
    EXPECT_EQ(MessageTexts()[1].str(), "\"" + PathOf("random.smp") + "\" is not a file this program can read, or it is damaged.");
    EXPECT_EQ(ui.Messages()[1].type, MB_OK | MB_ICONERROR);
    EXPECT_EQ(Document().GetTitle(), "Untitled");
    EXPECT_EQ(Title(), "Untitled - Sample");
    EXPECT_TRUE(Document().GetPathName().IsEmpty());
    EXPECT_FALSE(Document().IsModified());
    EXPECT_TRUE(Document().m_text.IsEmpty());
    EXPECT_EQ(RecentFileEntry(1), PathOf("good.smp"));
    EXPECT_EQ(RecentFileEntry(2), std::nullopt);

    // A later save has nothing to write over either file: it asks for a new name.
    backend.QueueFileDialogAnswer(std::nullopt);
    // The queued empty answer cancels the dialog, so the save reports failure; good.smp still has
    // its 9 bytes.
    EXPECT_FALSE(Document().DoFileSave());
    EXPECT_EQ(BytesOf(PathOf("good.smp")).size(), 1U + 4U + 4U);
}

TEST_F(SampleDocTest, AMissingFileOnTheCommandLineFailsTheStartAfterTheOpenError)
{
    const std::filesystem::path started = std::filesystem::current_path();
    // The argument is a relative name, so it is looked up in the current directory. That directory
    // belongs to the whole process and is put back before any check can end the test.
    std::filesystem::current_path(folder.path());
    const BOOL result = Start({"missing.smp"});
    std::filesystem::current_path(started);

    EXPECT_FALSE(result);
    // The name appears as it was given, without a folder, followed by the system's text for the
    // error.
    EXPECT_EQ(MessageTexts(), std::vector<CString>{"Cannot open \"missing.smp\".\n\nNo such file or directory."});
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(app.Document(), nullptr);
}

TEST_F(SampleDocTest, AFileOnTheCommandLineOpensAndAnUnusableNameIsRefused)
{
    // The system names the file in UTF-8, the program in Windows-1252.
    WriteSample(PathOf("caf\xC3\xA9.smp"), "hello", 42);
    ASSERT_TRUE(Start({PathOf("caf\xC3\xA9.smp")}));
    EXPECT_EQ(Document().m_text, "hello");
    EXPECT_EQ(Document().m_number, 42);
    // The two UTF-8 bytes C3 A9 become the single Windows-1252 byte E9 inside the program.
    EXPECT_EQ(Title(), "caf\xE9.smp - Sample");
    Document().Edit("again", 1);
    EXPECT_TRUE(Document().DoFileSave());
    EXPECT_EQ(BytesOf(PathOf("caf\xC3\xA9.smp")).size(), 1U + 5U + 4U);

    SampleDocApp::CSampleApp other;
    // The euro sign, E2 82 AC in UTF-8, has the Windows-1252 code 80. The character after it, E4
    // B8 80, has no code there, so the message shows a question mark and the file is refused.
    other.SetCommandLineArguments({PathOf("wall\xE2\x82\xAC\xE4\xB8\x80.smp")});
    EXPECT_FALSE(other.InitInstance());
    ASSERT_EQ(ui.Messages().size(), 1U);
    EXPECT_EQ(ui.Messages()[0].text.str(), "Cannot open \"" + PathOf("wall\x80?.smp") + "\".\n\nInvalid or incomplete multibyte or wide character.");
}

TEST_F(SampleDocTest, AnIgnoredSwitchIsNamedAndTheProgramStartsWithANewDocument)
{
    WriteSample(PathOf("file.smp"), "hello", 42);
    testing::internal::CaptureStderr();
    const BOOL started = Start({"/p", PathOf("file.smp")});
    // The capture ends before the first ASSERT; a return in between would leave stderr redirected.
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(started);
    EXPECT_EQ(errors, "Unknown command-line option: p\n");
    // The file name after the ignored switch is not opened either.
    EXPECT_EQ(Title(), "Untitled - Sample");
    EXPECT_TRUE(Document().m_text.IsEmpty());
}

TEST_F(SampleDocTest, TheSaveQuestionSavesOnYesAndCancelsWhenSaveAsIsCancelled)
{
    ASSERT_TRUE(Start());
    Document().Edit("hello", 42);
    const struct {
        int answer;
        std::optional<std::string> saveAs;
        BOOL agreed;
        bool saved;
    } cases[] = {
        {IDCANCEL, std::nullopt, FALSE, false},  // no dialog
        {IDYES, std::nullopt, FALSE, false},
        {IDYES, "b", TRUE, true},
    };
    // The cases share one document and depend on their order: the first two must leave it modified
    // and untitled, so that the question comes up again with the same text. Only the last writes
    // b.smp.
    for (const auto& each : cases) {
        ui.QueueAnswer(each.answer);
        // Only Yes leads on to the file dialog. An answer queued for Cancel would find no dialog
        // and could reach the next case instead.
        if (each.answer == IDYES)
            backend.QueueFileDialogAnswer(each.saveAs.has_value() ? std::optional<std::string>(PathOf(*each.saveAs)) : std::nullopt);
        EXPECT_EQ(app.SaveAllModified(), each.agreed) << each.answer;
        EXPECT_EQ(std::filesystem::exists(PathOf("b.smp")), each.saved) << each.answer;
        EXPECT_EQ(ui.Messages().back().text, "Save changes to Untitled?");
        EXPECT_EQ(ui.Messages().back().type, MB_YESNOCANCEL | MB_ICONWARNING);
    }
    EXPECT_FALSE(Document().IsModified());
    EXPECT_EQ(BytesOf(PathOf("b.smp")), kHello42);
}

TEST_F(SampleDocTest, ASaveToAReadOnlyFileAsksForAnotherName)
{
    WriteSample(PathOf("locked.smp"), "old", 1);
    chmod(PathOf("locked.smp").c_str(), 0444);
    ASSERT_TRUE(Start({PathOf("locked.smp")}));
    Document().Edit("hello", 42);
    backend.QueueFileDialogAnswer(PathOf("unlocked"));

    EXPECT_TRUE(Document().DoFileSave());

    // Still the 8 bytes of "old": 1 + 3 + 4. The edited text went to the new name alone.
    EXPECT_EQ(BytesOf(PathOf("locked.smp")).size(), 1U + 3U + 4U);
    EXPECT_EQ(BytesOf(PathOf("unlocked.smp")), kHello42);
    EXPECT_EQ(Title(), "unlocked.smp - Sample");
}

TEST_F(SampleDocTest, ACommandBothTheDocumentAndTheFrameHandleReachesOnlyTheDocument)
{
    ASSERT_TRUE(Start());
    // The frame passes a command to its active view, and the view on to its document, before
    // trying its own handlers. Without an active view the document would never be asked.
    ASSERT_NE(app.Frame()->GetActiveView(), nullptr);
    EXPECT_EQ(app.Frame()->GetActiveDocument(), &Document());
    app.Frame()->SendMessage(WM_COMMAND, ID_SAMPLE_SHARED);
    EXPECT_EQ(Handled(), std::vector<std::string>{"document"});
}

} // namespace
