/*
 * Brings the media of the script's web media blocks into the installer cache. A statement becomes
 * a request for CacheInstallerFiles, which first brings along the folders of a cache that moved,
 * then for RunWebMediaBlock, which copies offline sources or fetches and extracts an archive
 * unless the media is already marked complete. Copying, downloading and extracting run as workers;
 * their failures lead to a retry question or a SetupError. Proxy, resume choice, engine library
 * and rejected local copies sit in one state behind a mutex and outlast single blocks.
 */
#include "setup/operations/WebMediaBlock.h"

#include "setup/base/BooleanText.h"
#include "setup/base/Newlines.h"
#include "setup/base/PathText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineCache.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/UiTextTable.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/Workers.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/FolderUtilities.h"
#include "setup/operations/CodeSignature.h"
#include "setup/operations/DeferredMedia.h"
#include "setup/operations/MediaWorkers.h"
#include "setup/operations/WebDownload.h"
#include "setup/operations/WebMediaQuestions.h"

#include <algorithm>
#include <memory>
#include <mutex>

namespace {

constexpr int CannotCopyLine = 12;
constexpr int CannotDownloadLine = 14;
constexpr int DownloadingCaptionLine = 13;
constexpr int ExtractingCaptionLine = 15;
constexpr int CannotExtractLine = 16;
constexpr int UnopenableAttempts = 10;

struct WebMediaState {
    std::string previousCacheFolder;
    std::vector<std::string> rejectedLocalCopies;
    ProxySettings proxy;
    bool resume = false;
    std::string engineLibrary;
    std::string engineParameters;
};

// Not recursive, and taken inside reject, isRejected, download and CacheInstallerFiles, so no
// caller may hold it while calling them.
std::mutex stateMutex;
WebMediaState state;

class WorkerRunningFlag {
public:
    WorkerRunningFlag() { TheEngineState().workerActive = true; }
    ~WorkerRunningFlag() { TheEngineState().workerActive = false; }
    WorkerRunningFlag(const WorkerRunningFlag&) = delete;
    WorkerRunningFlag& operator=(const WorkerRunningFlag&) = delete;
};

std::string withoutTrailingBackslash(std::string name)
{
    while (!name.empty() && name.back() == '\\')
        name.pop_back();
    return name;
}

void compressLikeTheCache(const std::string& folder)
{
    SetFolderCompression(folder, TextIsTrue(GetVariable("VESK_COMPRESS_INSTALLER_CACHE")));
}

void makeFolder(const std::string& folder)
{
    CreateDirectoryTree(folder);
    compressLikeTheCache(folder);
}

// Three passes in a row, so an entry that one pass could not delete gets another chance before the
// folder itself is removed.
void emptyAndRemove(const std::string& folder)
{
    for (int i = 0; i < 3; ++i)
        EmptyDirectory(folder, true);
    RemoveDirectory(folder);
}

// Call this only once the media is whole: RunWebMediaBlock goes by the marker alone and does not
// look at the other files.
void markComplete(const std::string& mediaFolder)
{
    makeFolder(mediaFolder);
    WriteFileContents(mediaFolder + TheEngineState().setupIdentifier, "");
}

void reject(const std::string& localCopy)
{
    const std::lock_guard lock(stateMutex);
    state.rejectedLocalCopies.push_back(UpperCase(localCopy));
}

bool isRejected(const std::string& localCopy)
{
    const std::lock_guard lock(stateMutex);
    return std::find(state.rejectedLocalCopies.begin(), state.rejectedLocalCopies.end(), UpperCase(localCopy)) != state.rejectedLocalCopies.end();
}

std::string expectedSigner()
{
    return DescrambleWebMediaText(TheEngineState().script.webMediaValue("vesktfx"));
}

// The archive's copy beside the setup, when one is there and may be used.
std::string usableLocalCopy(const WebMediaRequest& request, const std::string& signer)
{
    // The first of GPOPATH, SFXPATH and EXEDIR that is not empty decides alone: if SFXPATH is set
    // but the archive is not in it, EXEDIR is not tried.
    std::string folder = GetVariable("GPOPATH");
    if (folder.empty())
        folder = GetVariable("SFXPATH");
    if (folder.empty())
        folder = GetVariable("EXEDIR");
    const std::string local = IncludeTrailingBackslash(folder) + ExtractFileName(request.archivePath);
    if (!IsExistingFile(local))
        return {};
    // A copy that fails the signature check joins the rejected list and stays out for the rest of
    // the run. With no signer expected nothing is verified, and only an earlier rejection rules
    // the copy out.
    if (!signer.empty() && !(VerifyFileTrust(local) && IsSignedBy(local, signer)))
        reject(local);
    return isRejected(local) ? std::string() : local;
}

// Repeats the download until it succeeds, the user gives up or a silent run fails once. What the
// questions answer is written to the request, so webMediaBlock can keep it for later blocks.
void download(WebMediaRequest& request, const std::string& signer)
{
    const bool silent = TheEngineState().silentRun;
    for (;;) {
        // Built anew in each round, because the proxy or the resume choice may have changed after
        // the last failure.
        auto inputs = std::make_shared<GrabMediaInputs>(GrabMediaInputs{request.urls, request.archivePath, request.proxy, signer, request.resume,
            UiText(DownloadingCaptionLine) + withoutTrailingBackslash(request.blockName), {}, {}});
        {
            const std::lock_guard lock(stateMutex);
            inputs->engineLibrary = state.engineLibrary;
            inputs->engineParameters = state.engineParameters;
        }
        auto done = std::make_shared<bool>(false);
        RunWorker(WorkerKind::GrabMedia, [inputs, done](WorkerContext& worker) { *done = GrabMedia(*inputs, worker); });
        request.resume = inputs->resume;
        if (*done)
            return;
        if (silent)
            throw SetupError(UiText(CannotDownloadLine));
        // Asked after the attempt, as light mode may have ended during it; the question then
        // offers the proxy fields rather than the resume choice.
        if (LightModeInUse()) {
            const std::optional<bool> resume = TheWebMediaQuestions().retryLightDownload(request.resume);
            if (!resume)
                throw SetupError(UiText(CannotDownloadLine));
            request.resume = *resume;
        } else {
            const std::optional<ProxySettings> proxy = TheWebMediaQuestions().retryHttpDownload(request.proxy);
            if (!proxy)
                throw SetupError(UiText(CannotDownloadLine));
            request.proxy = *proxy;
        }
    }
}

// One extraction; a signed archive is extracted from a copy of its verified content, so the
// bytes checked are the bytes extracted.
ExtractMediaResult extractOnce(const WebMediaRequest& request, const std::string& archive, bool localCopy, const std::string& signer)
{
    const std::string cache = InstallerCacheFolder();
    ExtractMediaInputs inputs{archive, {}, cache, localCopy, request.password, UiText(ExtractingCaptionLine) + withoutTrailingBackslash(request.blockName),
        TheEngineState().script.offlineMedia};
    std::string verifiedCopy;
    if (!signer.empty()) {
        const std::optional<std::string> content = ContentSignedBy(archive, signer);
        if (!content)
            return {};
        verifiedCopy = cache + "verified\\" + ExtractFileName(archive);
        if (!CreateDirectoryTree(ExtractFilePath(verifiedCopy)) || !WriteFileContents(verifiedCopy, *content))
            return {};
        // The worker reads the temporary copy and need not keep it, while signedArchive still
        // names the file it came from.
        inputs.archive = verifiedCopy;
        inputs.signedArchive = archive;
        inputs.keepArchive = false;
    }
    auto result = std::make_shared<ExtractMediaResult>();
    RunWorker(WorkerKind::ExtractMedia, [inputs, result](WorkerContext& worker) { *result = ExtractMedia(inputs, worker); });
    if (!verifiedCopy.empty()) {
        // The temporary copy goes whatever the outcome. A downloaded archive is deleted only after
        // success, so a retry can extract it again without a download; a local copy is left in
        // place.
        DeleteFile(verifiedCopy);
        RemoveDirectory(ExtractFilePath(verifiedCopy));
        if (result->done && !localCopy)
            DeleteFile(archive);
    }
    return *result;
}

bool runOfflinePath(const std::string& mediaFolder)
{
    if (DeferredMediaPending() && !ExtractDeferredMedia(false, false))
        throw SetupError(UiText(CannotCopyLine));
    makeFolder(mediaFolder);
    const EngineState& engine = TheEngineState();
    const bool compress = TextIsTrue(GetVariable("VESK_COMPRESS_INSTALLER_CACHE"));
    const bool cacheSources = SameText(ExpandCompilerVariables("#CACHESOURCES#", engine.script.compilerVariables), "TRUE") && MediaMode() == 2;
    const std::string source = ExtractFilePath(engine.programPath);
    const std::string target = InstallerCacheFolder();
    auto copied = std::make_shared<bool>(false);
    RunWorker(WorkerKind::CopyMedia, [=](WorkerContext& worker) { *copied = CopyMedia(source, target, compress, cacheSources, worker); });
    if (!*copied) {
        emptyAndRemove(mediaFolder);
        throw SetupError(UiText(CannotCopyLine));
    }
    markComplete(mediaFolder);
    return true;
}

// Returns true or throws. The archive and its origin are fixed before the loop, which is why
// fetching a new one starts over through CacheInstallerFiles.
bool runWebPath(WebMediaRequest& request, const std::string& mediaFolder)
{
    const std::string signer = expectedSigner();
    const std::string localCopy = usableLocalCopy(request, signer);
    if (localCopy.empty())
        download(request, signer);
    const std::string archive = localCopy.empty() ? request.archivePath : localCopy;
    makeFolder(mediaFolder);
    int attempts = 0;
    for (;;) {
        const ExtractMediaResult result = extractOnce(request, archive, !localCopy.empty(), signer);
        const bool cancelPending = TextIsTrue(GetVariable("VESK_IsCancelled"));
        if (result.done && !cancelPending) {
            markComplete(mediaFolder);
            return true;
        }
        emptyAndRemove(mediaFolder);
        // An archive that cannot be opened is tried ten times in all: failures 1 to 9 repeat
        // without asking, the tenth falls through to the question. The counter is not reset, so
        // after a manual retry the next such failure asks at once.
        if (result.cannotOpen && !cancelPending && ++attempts < UnopenableAttempts)
            continue;
        if (cancelPending)
            throw SetupError(UiText(CannotExtractLine));
        // A silent run has nobody to ask and takes the path of Cancel.
        const std::optional<bool> downloadAgain = TheEngineState().silentRun ? std::nullopt : TheWebMediaQuestions().retryExtraction();
        if (!downloadAgain) {
            SetVariable("VESK_IsCancelled", "TRUE", "GrabMediaEx Extract Failure Cancel Trickle");
            throw SetupError(UiText(CannotExtractLine));
        }
        // The old archive must go first: a rejected local copy makes usableLocalCopy answer empty
        // and so forces a download, and resume is cleared so that the new download does not ask to
        // continue an old one.
        if (*downloadAgain) {
            if (localCopy.empty())
                DeleteFile(request.archivePath);
            else
                reject(localCopy);
            request.resume = false;
            return CacheInstallerFiles(request);
        }
        makeFolder(mediaFolder);
    }
}

// Splits at line feeds, trims blanks and carriage returns, and drops lines left empty: "a$NEWLINE$
// $NEWLINE$b " gives "a" and "b".
std::vector<std::string> urlList(std::string_view text)
{
    std::vector<std::string> urls;
    for (std::string line : SplitAtEvery(DecodeNewlines(text), '\n')) {
        const std::size_t first = line.find_first_not_of(" \t\r");
        const std::size_t last = line.find_last_not_of(" \t\r");
        if (first != std::string::npos)
            urls.push_back(line.substr(first, last - first + 1));
    }
    return urls;
}

void webMediaBlock(const StatementCall& call)
{
    // A name of "Tools" or "Tools\" gives the block folder "Tools\" and the archive "Tools.7zip"
    // in the cache.
    const std::string name = withoutTrailingBackslash(ExpandVariables(call.param(1)));
    const InstallScript& script = TheEngineState().script;
    WebMediaRequest request;
    request.blockName = name + "\\";
    request.urls = urlList(ExpandVariables(call.param(2)));
    request.archivePath = InstallerCacheFolder() + name + ".7zip";
    request.password = DescrambleWebMediaText(script.webMediaValue(name));
    if (request.password.empty())
        request.password = DescrambleWebMediaText(script.webMediaValue("offline"));
    {
        const std::lock_guard lock(stateMutex);
        request.proxy = state.proxy;
        request.resume = state.resume;
    }
    // Run on success and on failure alike, so a proxy the user typed before giving up is there for
    // the next block. The lock is held only around each copy, as the call in between takes it too.
    const auto keep = [&] {
        const std::lock_guard lock(stateMutex);
        state.proxy = request.proxy;
        state.resume = request.resume;
    };
    try {
        CacheInstallerFiles(request);
    } catch (...) {
        keep();
        throw;
    }
    keep();
}

// "Use Download Engine": p1 the library, p2 its parameter text.
void useDownloadEngine(const StatementCall& call)
{
    const std::lock_guard lock(stateMutex);
    state.engineLibrary = ExpandPathVariables(call.param(1));
    state.engineParameters = ExpandVariables(call.param(2));
}

}

int MediaMode()
{
    const InstallScript& script = TheEngineState().script;
    const bool blocks = std::any_of(script.statements.begin(), script.statements.end(),
        [](const ScriptStatement& statement) { return !statement.disabled && SameText(statement.command, "Web Media Block"); });
    return blocks ? 2 : 0;
}

std::string InstallerCacheFolder()
{
    // Worked out afresh on each call, so a change of ALLUSERS can move the answer;
    // CacheInstallerFiles notices this by comparing with the folder of its last call.
    return IncludeTrailingBackslash(GetEngineCacheRoot(TextIsTrue(GetVariable("ALLUSERS")))) + TheEngineState().setupIdentifier + "\\";
}

bool CacheInstallerFiles(WebMediaRequest& request)
{
    const WorkerRunningFlag running;
    if (MediaMode() == 2) {
        const std::string cache = InstallerCacheFolder();
        // The first call finds no previous folder and moves nothing, and neither does a repeated
        // call with the same cache.
        std::string previous;
        {
            const std::lock_guard lock(stateMutex);
            previous = state.previousCacheFolder;
            state.previousCacheFolder = cache;
        }
        if (!previous.empty() && previous != cache) {
            std::vector<std::string> folders = ListSubfolders(previous, false);
            std::reverse(folders.begin(), folders.end());
            for (const std::string& folder : folders) {
                makeFolder(cache);
                MoveFolderTree(folder, cache + ExtractFileName(folder), true);
            }
        }
    }
    return RunWebMediaBlock(request);
}

bool RunWebMediaBlock(WebMediaRequest& request)
{
    if (TextIsTrue(GetVariable("REMOVE")))
        return true;
    const std::string mediaFolder = InstallerCacheFolder() + request.blockName;
    if (IsExistingDirectory(mediaFolder)) {
        // The marker settles it; a folder without one is the leftover of an unfinished attempt and
        // is emptied before work starts.
        if (IsExistingFile(mediaFolder + TheEngineState().setupIdentifier))
            return true;
        for (int i = 0; i < 3; ++i)
            EmptyDirectory(mediaFolder, true);
    }
    if (SameText(request.blockName, "OFFLINE\\"))
        return runOfflinePath(mediaFolder);
    return runWebPath(request, mediaFolder);
}

const std::vector<std::string>& RejectedLocalCopies()
{
    return state.rejectedLocalCopies;
}

void ResetWebMediaState()
{
    const std::lock_guard lock(stateMutex);
    state = WebMediaState{};
}

void RegisterWebMediaCommands(CommandRegistry& commands)
{
    commands.add("Web Media Block", webMediaBlock);
    commands.add("Use Download Engine", useDownloadEngine);
}
