/*
 * Runs CacheInstallerFiles against a loopback HTTP server and a test machine's files, then
 * ExtractDeferredMedia for an archive beside the setup. A test usually serves or writes an
 * archive, makes a request, and then looks at the unpacked files, the server's request list, the
 * rejected local copies and the questions asked. The engine state, the web media state and the
 * questions object are global, so the fixtures reset them around each test. A test that calls
 * openMachine halfway starts again without the unpacked files and has to add the trusted root once
 * more before its next request.
 */
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/UiTextTable.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/TrustStore.h"
#include "setup/operations/DeferredMedia.h"
#include "setup/operations/MediaWorkers.h"
#include "setup/operations/WebDownload.h"
#include "setup/operations/WebMediaBlock.h"
#include "setup/operations/WebMediaQuestions.h"
#include "setup/operations/tests/OperationsFixture.h"
#include "setup/operations/tests/SevenZipArchives.h"
#include "setup/operations/tests/TestCertificates.h"
#include "setup/operations/tests/StatementRunner.h"
#include "setup/operations/tests/TestFiles.h"
#include "testsupport/LoopbackHttpServer.h"

#include <gmock/gmock.h>


using testing::ElementsAre;
using testing::HasSubstr;

// The test download engine (DOWNLOAD_ENGINE).
extern const char* const zvDownloadEngine;

namespace {

// Built on first use and then shared by the tests. One entry lies in a subfolder, so unpacking has
// to create nested folders as well.
const std::string& docsArchive()
{
    static const std::string archive = SevenZipArchive({{"docs/ra.txt", "read me"}, {"docs/sub/rb.txt", "read me too"}});
    return archive;
}

// Sets up a silent run of a script with one signed web block. Tests that need a question asked set
// silentRun to false themselves, and the test of an unsigned block clears webMedia.
class WebMediaBlockTest : public NativeWorkerFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up first here and torn down last in TearDown, so the resets of
        // this class run while it is in place.
        NativeWorkerFixture::SetUp();
        ResetWebMediaState();
        ResetLightMode();
        auto questions = std::make_unique<HeadlessWebMediaQuestions>();
        // The raw pointer is taken before the move, because ownership passes to
        // SetWebMediaQuestions. It lets a test queue replies and read what was asked, and must not
        // be used once TearDown has installed another object.
        questions_ = questions.get();
        SetWebMediaQuestions(std::move(questions));
        EngineState& state = TheEngineState();
        state.silentRun = true;
        state.setupIdentifier = "{0F1E2D3C-4B5A-6978-8796-A5B4C3D2E1F0}";
        ScriptStatement block;
        block.command = "Web Media Block";
        state.script.statements.push_back(block);
        // While webMedia is filled, an archive without a signature is refused, as
        // SilentFailuresRaiseTheirTextsAndLeaveNoMediaFolder checks.
        state.script.webMedia = {"vesktfx", "Acme Software"};
        // Local copies are looked for in this folder, which is why the tests write theirs to
        // C:\Setup\docs.7zip.
        SetVariable("EXEDIR", "C:\\Setup\\", "test");
        // Without this root the archives signed as "acme" would not be accepted. The ASSERT stops
        // a test whose setup failed before its body runs.
        ASSERT_TRUE(AddTrustedRoot(TestCertificates() / "root.pem"));
    }

    void TearDown() override
    {
        // A new object takes the place of the test's one, so queued replies and recorded questions
        // do not reach the next test.
        SetWebMediaQuestions(std::make_unique<HeadlessWebMediaQuestions>());
        ResetWebMediaState();
        ResetLightMode();
        NativeWorkerFixture::TearDown();
    }

    // The archive path and the block name belong together: the archive is stored as docs.7zip in
    // the cache folder, and its entry docs/ra.txt is expected at docs\ra.txt below the same
    // folder.
    WebMediaRequest request(const std::string& url) const
    {
        WebMediaRequest r;
        r.blockName = "docs\\";
        r.urls = {url};
        r.archivePath = InstallerCacheFolder() + "docs.7zip";
        return r;
    }

    // An absent file reads as "<missing>", so one EXPECT_EQ can check either the contents or the
    // absence of a file.
    std::string media(const std::string& name) const { return ReadFileContents(InstallerCacheFolder() + "docs\\" + name).value_or("<missing>"); }
    // The mark of a finished block is a file in its folder that is named after the setup
    // identifier.
    bool marked() const { return IsExistingFile(InstallerCacheFolder() + "docs\\" + TheEngineState().setupIdentifier); }

    HeadlessWebMediaQuestions* questions_ = nullptr;
};

TEST_F(WebMediaBlockTest, ASignedDownloadIsExtractedMarkedAndNotFetchedAgain)
{
    LoopbackHttpServer server;
    server.serve("/docs.7zip", SignedBytes(docsArchive(), {"acme"}));
    // A file already in the folder, but without the mark, must not count as finished media. The
    // folder is expected to be emptied before the new files go in.
    WriteMachineFile(InstallerCacheFolder() + "docs\\left-over.txt", "from an earlier run");
    WebMediaRequest r = request(server.url("/docs.7zip"));
    ASSERT_TRUE(CacheInstallerFiles(r));
    EXPECT_EQ(media("ra.txt"), "read me");
    EXPECT_EQ(media("sub\\rb.txt"), "read me too");
    EXPECT_EQ(media("left-over.txt"), "<missing>");
    EXPECT_TRUE(marked());
    EXPECT_FALSE(IsExistingFile(r.archivePath));
    // The count is remembered instead of being compared with a fixed number, so the test does not
    // depend on how many requests one download takes. The second call must find the mark and add
    // none.
    const std::size_t requests = server.requests().size();
    ASSERT_TRUE(CacheInstallerFiles(r));
    EXPECT_EQ(server.requests().size(), requests);
}

// The first half shows that an accepted local copy spares the download and is not deleted, unlike
// the downloaded archive in the test above. The second half shows that a copy by another signer is
// passed over in favour of the server's.
TEST_F(WebMediaBlockTest, ATrustedLocalCopyIsUsedAndKeptAnotherSignerIsRejected)
{
    LoopbackHttpServer server;
    server.serve("/docs.7zip", SignedBytes(docsArchive(), {"acme"}));
    WriteMachineFile("C:\\Setup\\docs.7zip", SignedBytes(docsArchive(), {"acme"}));
    WebMediaRequest r = request(server.url("/docs.7zip"));
    ASSERT_TRUE(CacheInstallerFiles(r));
    EXPECT_EQ(media("ra.txt"), "read me");
    EXPECT_TRUE(IsExistingFile("C:\\Setup\\docs.7zip"));
    EXPECT_TRUE(server.requests().empty());

    // On the newly opened machine the files unpacked above are gone, so the second request cannot
    // be met by the mark they left.
    openMachine();
    ResetWebMediaState();
    ASSERT_TRUE(AddTrustedRoot(TestCertificates() / "root.pem"));
    // The contents are the same as before and just the signer differs, so a rejection can come
    // from nothing but the signature.
    WriteMachineFile("C:\\Setup\\docs.7zip", SignedBytes(docsArchive(), {"other"}));
    WebMediaRequest again = request(server.url("/docs.7zip"));
    ASSERT_TRUE(CacheInstallerFiles(again));
    EXPECT_EQ(media("ra.txt"), "read me");
    // Rejected copies are listed by their upper-case path, though the file was written as
    // docs.7zip.
    EXPECT_THAT(RejectedLocalCopies(), ElementsAre("C:\\SETUP\\DOCS.7ZIP"));
    EXPECT_FALSE(server.requests().empty());
}

// In a silent run a failure has to come out as a SetupError with its own text, with no question
// asked. The three cases are an archive without a signature, a request without URLs and a signed
// file that is no archive.
TEST_F(WebMediaBlockTest, SilentFailuresRaiseTheirTextsAndLeaveNoMediaFolder)
{
    LoopbackHttpServer server;
    server.serve("/docs.7zip", docsArchive());
    WebMediaRequest unsigned_ = request(server.url("/docs.7zip"));
    try {
        CacheInstallerFiles(unsigned_);
        // FAIL leaves the test when no exception came, so a call that wrongly succeeds cannot pass
        // unnoticed.
        FAIL() << "an unsigned archive was accepted";
    } catch (const SetupError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to download installation data from the web");
    }
    WebMediaRequest none = request("  ");
    // The blank URL given above is dropped here; the case being tested is an empty list.
    none.urls = {};
    EXPECT_THROW(CacheInstallerFiles(none), SetupError);

    // The signature is good, so this file gets past the signature check and fails at unpacking.
    // That is why the text expected below differs from the one for a failed download.
    server.serve("/broken.7zip", SignedBytes("not an archive at all", {"acme"}));
    WebMediaRequest broken = request(server.url("/broken.7zip"));
    try {
        CacheInstallerFiles(broken);
        FAIL() << "a broken archive was accepted";
    } catch (const SetupError& error) {
        EXPECT_EQ(std::string(error.what()), "Unable to extract installation data downloaded from the web");
    }
    EXPECT_EQ(GetVariable("VESK_IsCancelled"), "TRUE");
    // The mark lies in this folder too, so its absence means that a later run cannot take the
    // failed block for a finished one.
    EXPECT_FALSE(IsExistingDirectory(InstallerCacheFolder() + "docs\\"));
    EXPECT_TRUE(questions_->asked.empty());
}

TEST_F(WebMediaBlockTest, AnUnsignedBlockDownloadsOnlyOverVerifiedTls)
{
    // Without webMedia the archive needs no signature, so the connection has to vouch for it:
    // plain HTTP is refused and TLS with a verified certificate is accepted.
    TheEngineState().script.webMedia.clear();
    LoopbackHttpServer plain;
    plain.serve("/docs.7zip", docsArchive());
    SetSetupLogPath("C:\\setup.log");
    WebMediaRequest overHttp = request(plain.url("/docs.7zip"));
    EXPECT_THROW(CacheInstallerFiles(overHttp), SetupError);
    // The refusal comes before anything is sent, so the server must not have seen a single
    // request.
    EXPECT_TRUE(plain.requests().empty());
    // The log holds two bytes for each character, low byte first. "refused http" has 12
    // characters, hence 24 bytes; the length is passed because the text would otherwise end at its
    // first zero byte.
    EXPECT_THAT(ReadFileContents("C:\\setup.log").value_or(""), HasSubstr(std::string("r\0e\0f\0u\0s\0e\0d\0 \0h\0t\0t\0p\0", 24)));

    LoopbackHttpServer::Options options;
    options.certificate = TestCertificates() / "server.pem";
    options.key = TestCertificates() / "server.key";
    LoopbackHttpServer tls(options);
    tls.serve("/docs.7zip", docsArchive());
    WebMediaRequest overHttps = request(tls.url("/docs.7zip"));
    ASSERT_TRUE(CacheInstallerFiles(overHttps));
    EXPECT_EQ(media("ra.txt"), "read me");
}

// The local copy is signed correctly but cannot be unpacked, so it fails after the signature
// check. The user is asked a single time, the copy is put on the rejected list and the server's
// archive is used.
TEST_F(WebMediaBlockTest, AnUnopenableLocalCopyIsAskedAboutOnceThenDownloadReplacesIt)
{
    TheEngineState().silentRun = false;
    LoopbackHttpServer server;
    server.serve("/docs.7zip", SignedBytes(docsArchive(), {"acme"}));
    WriteMachineFile("C:\\Setup\\docs.7zip", SignedBytes("not an archive at all", {"acme"}));
    questions_->replies.push_back({true, true, std::nullopt});
    WebMediaRequest r = request(server.url("/docs.7zip"));
    // The request is changed by the call: resume goes in as true and must come back false, as the
    // archive is then fetched anew.
    r.resume = true;
    ASSERT_TRUE(CacheInstallerFiles(r));
    EXPECT_THAT(questions_->asked, ElementsAre("extraction"));
    EXPECT_THAT(RejectedLocalCopies(), ElementsAre("C:\\SETUP\\DOCS.7ZIP"));
    EXPECT_FALSE(r.resume);
    EXPECT_EQ(media("ra.txt"), "read me");
}

}

namespace {

TEST_F(WebMediaBlockTest, ARetryExtractionLeftAloneForAMinuteDownloadsAFreshCopy)
{
    // With a manual clock the minute passes in the queue's own time, so the test does not really
    // wait and can compare exact times.
    TheMainQueue().useManualClock();
    TheEngineState().silentRun = false;
    LoopbackHttpServer server;
    server.serve("/docs.7zip", SignedBytes(docsArchive(), {"acme"}));
    WriteMachineFile("C:\\Setup\\docs.7zip", SignedBytes("not an archive at all", {"acme"}));
    HeadlessWebMediaQuestions::Reply alone;
    alone.leftAlone = true; // with Extract chosen
    questions_->replies.push_back(alone);
    WebMediaRequest r = request(server.url("/docs.7zip"));
    ASSERT_TRUE(CacheInstallerFiles(r));
    // The question was left for 60 seconds and then answered itself. Extracting the same copy
    // again cannot work, so the download has to follow.
    EXPECT_EQ(TheMainQueue().nowMs(), 60000);
    EXPECT_THAT(RejectedLocalCopies(), ElementsAre("C:\\SETUP\\DOCS.7ZIP"));
    EXPECT_EQ(media("ra.txt"), "read me");

    // The light downloader's question keeps the choice it was left with; the proxy question
    // does not answer itself.
    HeadlessWebMediaQuestions questions;
    // One reply for each of the three calls below, taken in order. The clock stands at 60000; the
    // first two questions add 60000 each, which gives 180000, and the third adds nothing and
    // returns no answer.
    questions.replies = {{false, true, std::nullopt, true}, {false, false, std::nullopt, true}, {false, true, std::nullopt, true}};
    EXPECT_EQ(questions.retryLightDownload(false), std::optional<bool>(true));
    EXPECT_EQ(questions.retryLightDownload(true), std::optional<bool>(false));
    EXPECT_EQ(TheMainQueue().nowMs(), 180000);
    EXPECT_EQ(questions.retryHttpDownload({}), std::nullopt);
    EXPECT_EQ(TheMainQueue().nowMs(), 180000);
}

// The kept file must equal the served bytes, signature included, and the block must still be
// unpacked. The target folder does not exist beforehand and its name has no closing backslash.
TEST_F(WebMediaBlockTest, CopyWebBlockKeepsTheArchiveAsItCame)
{
    LoopbackHttpServer server;
    const std::string signedArchive = SignedBytes(docsArchive(), {"acme"});
    server.serve("/docs.7zip", signedArchive);
    SetVariable("COPYWEBLOCK", "C:\\Kept\\Media", "test");
    WebMediaRequest r = request(server.url("/docs.7zip"));
    ASSERT_TRUE(CacheInstallerFiles(r));
    EXPECT_EQ(ReadFileContents("C:\\Kept\\Media\\docs.7zip"), signedArchive);
    EXPECT_EQ(media("ra.txt"), "read me");
}

// Size alone decides. Both "twelve bytes" and "other twelve" are 12 bytes long, so that target
// keeps its contents although they differ, while the 22-byte file is replaced. A missing folder is
// created, and a relative target gets no file.
TEST_F(WebMediaBlockTest, AMediaFileIsCopiedOnlyWhenItsSizeChanged)
{
    WriteMachineFile("C:\\Setup\\setup.exe", "twelve bytes");
    WriteMachineFile("C:\\Same\\setup.exe", "other twelve");
    WriteMachineFile("C:\\Longer\\setup.exe", "an older, longer setup");
    const struct {
        const char* target;
        std::optional<std::string> after;
    } cases[] = {
        {"C:\\New\\Folder\\setup.exe", "twelve bytes"},
        {"C:\\Same\\setup.exe", "other twelve"},
        {"C:\\Longer\\setup.exe", "twelve bytes"},
        {"Relative\\setup.exe", std::nullopt},
    };
    for (const auto& each : cases) {
        CopyMediaFileIfChanged("C:\\Setup\\setup.exe", each.target);
        EXPECT_EQ(ReadFileContents(each.target), each.after) << each.target;
    }
}

TEST_F(WebMediaBlockTest, ATrustedDownloadEngineFetchesFirstAndAnUntrustedOneNeverRuns)
{
    const std::filesystem::path setupMedia = scratch() / "media";
    std::filesystem::create_directories(setupMedia);
    std::filesystem::copy_file(zvDownloadEngine, setupMedia / "engine.so");
    std::filesystem::permissions(setupMedia / "engine.so", std::filesystem::perms::owner_all);
    const std::filesystem::path signedArchive = scratch() / "signed.7zip";
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the engine copies it.
    std::ofstream(signedArchive, std::ios::binary) << SignedBytes(docsArchive(), {"acme"});
    LoopbackHttpServer server;
    server.serve("/docs.7zip", SignedBytes(docsArchive(), {"acme"}));

    TheMachine().mount('S', setupMedia);
    // The second argument reaches the test engine as its parameter text, which it takes as the
    // host path of the file to copy.
    RunStatements({{"Use Download Engine", {"S:\\engine.so", signedArchive.string()}}});
    // The test engine accepts URLs that contain "good", and names under .invalid do not resolve. A
    // successful request can therefore only have come through the engine.
    WebMediaRequest byEngine = request("https://good.invalid/docs.7zip");
    ASSERT_TRUE(CacheInstallerFiles(byEngine));
    EXPECT_EQ(media("ra.txt"), "read me");
    EXPECT_TRUE(server.requests().empty());

    // The engine fails for this URL: the web form fetches it after all.
    openMachine();
    ASSERT_TRUE(AddTrustedRoot(TestCertificates() / "root.pem"));
    TheMachine().mount('S', setupMedia);
    // The loopback URL has no "good" in it, so the engine returns 5. The web media state was not
    // reset, so the engine named above is still in use.
    WebMediaRequest afterEngine = request(server.url("/docs.7zip"));
    ASSERT_TRUE(CacheInstallerFiles(afterEngine));
    EXPECT_EQ(media("ra.txt"), "read me");
    EXPECT_FALSE(server.requests().empty());

    // The same library on a drive of the machine is never loaded.
    openMachine();
    ASSERT_TRUE(AddTrustedRoot(TestCertificates() / "root.pem"));
    WriteMachineFile("C:\\Tools\\engine.so", ReadFileContents("S:\\engine.so").value_or(""));
    // Drops the engine from drive S, which would otherwise still be set when the next statement
    // runs.
    ResetWebMediaState();
    RunStatements({{"Use Download Engine", {"C:\\Tools\\engine.so", signedArchive.string()}}});
    // This host cannot be reached over the web, so with the engine refused the request has nothing
    // left to try and must throw.
    WebMediaRequest untrusted = request("https://good.invalid/docs.7zip");
    EXPECT_THROW(CacheInstallerFiles(untrusted), SetupError);
}

}

namespace {

// The deferred archive lies beside the setup and is opened with the second webMedia text as its
// password, so "secret" has to match the one the tests pack with.
class DeferredMediaTest : public NativeWorkerFixture {
protected:
    void SetUp() override
    {
        NativeWorkerFixture::SetUp();
        ResetDeferredMedia();
        EngineState& state = TheEngineState();
        state.silentRun = true;
        state.programPath = "C:\\Setup\\setup.exe";
        state.deferredMediaPath = "C:\\Setup\\product.7z";
        state.script.webMedia = {"offline", "secret"};
    }
    void TearDown() override
    {
        ResetDeferredMedia();
        NativeWorkerFixture::TearDown();
    }

};

TEST_F(DeferredMediaTest, TheArchiveIsExtractedBesideTheSetupOnce)
{
    WriteMachineFile("C:\\Setup\\product.7z", SevenZipArchive({{"data/readme.txt", "deferred"}}, "secret"));
    EXPECT_TRUE(DeferredMediaPending());
    ASSERT_TRUE(ExtractDeferredMedia(false, true));
    EXPECT_EQ(ReadFileContents("C:\\Setup\\data\\readme.txt").value_or(""), "deferred");
    EXPECT_FALSE(DeferredMediaPending());
    // Deleting the unpacked file makes a second extraction visible: the next call must return true
    // and yet not bring the file back.
    ASSERT_TRUE(DeleteFile("C:\\Setup\\data\\readme.txt"));
    ASSERT_TRUE(ExtractDeferredMedia(false, true));
    EXPECT_FALSE(IsExistingFile("C:\\Setup\\data\\readme.txt"));
}

TEST_F(DeferredMediaTest, ADataFolderBesideTheSetupIsTakenAsItIs)
{
    WriteMachineFile("C:\\Setup\\product.7z", SevenZipArchive({{"data/readme.txt", "deferred"}}, "secret"));
    // A data folder that is already there counts as the media, so the call succeeds without
    // opening the archive.
    WriteMachineFile("C:\\Setup\\data\\own.txt", "own");
    ASSERT_TRUE(ExtractDeferredMedia(false, true));
    EXPECT_FALSE(IsExistingFile("C:\\Setup\\data\\readme.txt"));
}

TEST_F(DeferredMediaTest, AFailedExtractionMarksTheRunAborted)
{
    // Packed with another password than the one in webMedia, so unpacking fails. The media must
    // stay pending, as nothing usable was unpacked.
    WriteMachineFile("C:\\Setup\\product.7z", SevenZipArchive({{"data/readme.txt", "deferred"}}, "other"));
    EXPECT_FALSE(ExtractDeferredMedia(false, true));
    EXPECT_EQ(GetVariable("ABORTEDONERROR"), "TRUE");
    EXPECT_TRUE(DeferredMediaPending());
}

}
