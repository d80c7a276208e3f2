/*
 * Downloads media archives, unpacks them into the installer cache and copies offline media there,
 * each step reporting to a worker and stopping on its request. GrabMedia tries its URLs through a
 * loaded engine first and then through DownloadWithWebForm. ExtractMedia unpacks into a staging
 * folder, lets distributeTriples place the listed files and leaves the remainder to
 * MoveFolderTree. Cancelling is polled: the progress callbacks and the copy loop ask
 * cancelRequested and turn the answer into their own stop value. The engine's callback carries no
 * context, so a thread-local pointer leads it to the download in progress.
 */
#include "setup/operations/MediaWorkers.h"

#include "setup/base/BooleanText.h"
#include "setup/base/DecimalText.h"
#include "setup/base/Utf8.h"
#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/UiTextTable.h"
#include "setup/engine/VariableManager.h"
#include "setup/engine/Workers.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/FolderUtilities.h"
#include "setup/operations/ArchiveCommands.h"
#include "setup/operations/ArchiveWrapper.h"
#include "setup/operations/CodeSignature.h"
#include "setup/operations/SystemCommands.h"
#include "setup/operations/SystemFolders.h"
#include "setup/operations/TrustedLibrary.h"
#include "setup/operations/WebDownload.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>

namespace {

constexpr int CommonAppDataFolder = 35;
constexpr int PercentCompleteLine = 21;

bool cancelRequested(const WorkerContext& worker)
{
    // The variable is read afresh at each call, so a cancel set while a download or copy is
    // running takes effect at the next progress report.
    return worker.abandoned() || worker.terminateRequested() || TextIsTrue(Variables().GetItem("VESK_thCancelled"));
}

bool isHttps(std::string_view url)
{
    // The prefix is eight characters long; a shorter text fails on its size before the comparison.
    return url.size() >= 8 && SameText(url.substr(0, 8), "https://");
}

// What the engine's progress callback reports to: the download on this thread.
struct EngineDownload {
    // Borrowed, not owned: the worker has to outlive the engine call that reports to it.
    WorkerContext* worker = nullptr;
    std::string caption;
};
// Set only while DownloadEngine::download is inside the engine call. Each thread has its own
// pointer, so downloads on different threads do not report to each other's worker.
thread_local EngineDownload* engineDownload = nullptr;

std::int32_t engineProgress(std::int32_t percent, const char16_t* message)
{
    // Without a download on this thread there is nothing to report to, and the answer is the same
    // 1 that lets a download go on.
    if (engineDownload == nullptr)
        return 1;
    WorkerContext& worker = *engineDownload->worker;
    const std::string text = Utf16ToUtf8(message ? std::u16string(message) : std::u16string());
    // "$VESK$" keeps the text and range on screen and moves only the position.
    if (text == "$VESK$") {
        // A variable that is no decimal number counts as 0, so an unset range does not break the
        // report.
        const auto number = [](const char* name) {
            const std::string value = Variables().GetItem(name);
            return IsDecimalInt64(value) ? ReadDecimalInt64(value) : 0;
        };
        worker.report(Variables().GetItem("VESK_thProgressText"), number("VESK_thMin"), number("VESK_thMax"), percent);
    } else {
        worker.report(engineDownload->caption + "\r" + text, 0, 100, percent);
    }
    // The engine's answer is a number: 0 once a cancel is requested, otherwise 1. The
    // DownloadProgress lambda in GrabMedia says the same with false and true.
    return cancelRequested(worker) ? 0 : 1;
}

// A download engine: "RunTimeDownloadW" (window, URL, target, proxy server, port, user,
// password, parameter text, resume 0/1, progress callback) of a trusted library, UTF-16 texts;
// 0 means the target arrived. The target is handed over as its host file.
class DownloadEngine {
public:
    using Entry = std::int32_t (*)(std::int32_t, const char16_t*, const char16_t*, const char16_t*, const char16_t*, const char16_t*,
        const char16_t*, const char16_t*, std::int32_t, std::int32_t (*)(std::int32_t, const char16_t*));

    explicit DownloadEngine(const std::string& library) : library_(library), entry_(reinterpret_cast<Entry>(library_.entry("RunTimeDownloadW"))) { }

    // Has to be asked before download, which calls the entry without testing it; GrabMedia drops
    // an engine that did not load.
    bool loaded() const { return entry_ != nullptr; }

    bool download(const std::string& url, const GrabMediaInputs& inputs, WorkerContext& worker) const
    {
        // The engine writes to a host file, so a target that cannot be located on the machine
        // fails before the engine is called.
        const std::optional<Machine::Location> target = TheMachine().locate(inputs.target);
        if (!target)
            return false;
        // Lives on this stack frame; the thread's pointer to it is therefore cleared right after
        // the call, before the frame goes.
        EngineDownload current{&worker, inputs.caption};
        engineDownload = &current;
        const auto wide = [](const std::string& text) { return Utf8ToUtf16(text); };
        // The converted texts are temporaries that last until the end of this statement, so their
        // pointers hold during the call and no longer.
        const std::int32_t result = entry_(0, wide(url).c_str(), wide(target->host.string()).c_str(), wide(inputs.proxy.server).c_str(),
            wide(inputs.proxy.port).c_str(), wide(inputs.proxy.user).c_str(), wide(inputs.proxy.password).c_str(), wide(inputs.engineParameters).c_str(),
            inputs.resume ? 1 : 0, engineProgress);
        engineDownload = nullptr;
        return result == 0;
    }

private:
    // Has to stay declared before entry_: members are initialised in declaration order, and entry_
    // is looked up through library_.
    TrustedLibrary library_;
    Entry entry_;
};

// Whether the path names a drive ("C:") or a share ("\\server").
bool hasDrivePart(std::string_view path)
{
    // The cast keeps isalpha defined for bytes above 127, which a signed char would pass as
    // negative numbers.
    const bool letter = path.size() >= 2 && path[1] == ':' && std::isalpha(static_cast<unsigned char>(path[0])) != 0;
    return letter || path.starts_with("\\\\");
}

// "COPYWEBLOCK" names a folder that keeps a copy of the setup's media.
void copyToWebBlockFolder(const std::string& file)
{
    const std::string folder = Variables().GetItem("COPYWEBLOCK");
    if (!folder.empty())
        CopyMediaFileIfChanged(file, IncludeTrailingBackslash(folder) + ExtractFileName(file));
}

// A relative path that stays below its folder.
bool staysInside(std::string_view relative)
{
    // An empty subfolder means the target root itself.
    if (relative.empty())
        return true;
    // A colon is refused at any position, which covers "C:x" as well as "a:b".
    if (relative.front() == '\\' || relative.front() == '/' || relative.find(':') != std::string_view::npos)
        return false;
    // Looks at the path part by part. "a\..\b" is refused although it would end up inside, while
    // "a..b" passes because only a whole part ".." counts. A trailing separator, as in "a\",
    // leaves a last empty part, which is accepted.
    std::size_t start = 0;
    while (start <= relative.size()) {
        const std::size_t end = relative.find_first_of("\\/", start);
        const std::string_view part = relative.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (part == "..")
            return false;
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return true;
}

std::string withoutExtension(const std::string& name)
{
    // Only the last extension goes: "disk1.part.7z" becomes "disk1.part".
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? name : name.substr(0, dot);
}

// The offline media triples of this archive: file in it and subfolder.
std::vector<std::pair<std::string, std::string>> triplesOf(const ExtractMediaInputs& inputs, const std::string& base)
{
    std::vector<std::pair<std::string, std::string>> triples;
    // Steps through whole triples only; of five entries the first three are read and the two left
    // over are ignored.
    for (std::size_t i = 0; i + 2 < inputs.offlineMedia.size(); i += 3) {
        if (SameText(inputs.offlineMedia[i], base))
            triples.emplace_back(inputs.offlineMedia[i + 1], inputs.offlineMedia[i + 2]);
    }
    return triples;
}

// Puts the files of the offline media triples of this archive into their subfolders; nothing
// moves when any triple would leave the target root.
bool distributeTriples(const ExtractMediaInputs& inputs, const std::string& base, const std::string& extracted)
{
    // All triples are checked in a loop of their own before the first file is touched, so a bad
    // one at the end of the list cannot leave earlier ones already placed.
    const std::vector<std::pair<std::string, std::string>> triples = triplesOf(inputs, base);
    for (const auto& [inside, subfolder] : triples) {
        if (!staysInside(inside) || !staysInside(subfolder))
            return false;
    }
    // For an archive named "data" the listed files are looked for one level deeper, in
    // "data\data\" of the staging folder.
    const std::string prefix = SameText(base, "data") ? "data\\" : "";
    for (auto triple = triples.begin(); triple != triples.end(); ++triple) {
        const std::string& inside = triple->first;
        const std::string& subfolder = triple->second;
        const std::string folder = IncludeTrailingBackslash(IncludeTrailingBackslash(inputs.targetRoot) + subfolder);
        CreateDirectoryTree(folder);
        const std::string target = folder + ExtractFileName(inside);
        // Clears a read-only mark that would block the delete; the old file has to go because a
        // move without flags does not replace one.
        SetFileAttributes(target, FILE_ATTRIBUTE_NORMAL);
        DeleteFile(target);
        const std::string staged = extracted + prefix + inside;
        // A file that a later triple names again is copied, the last one moves it.
        const bool neededAgain = std::any_of(triple + 1, triples.end(), [&](const auto& later) { return SameText(later.first, inside); });
        // With the same file listed for folders X and Y, X gets a link or copy and Y gets the
        // moved file. Moving it at X would leave nothing for Y. A failed move falls back to a link
        // or copy.
        const bool placed = neededAgain ? LinkOrCopyFile(staged, target, false) : MoveFileEx(staged, target, 0) || LinkOrCopyFile(staged, target, false);
        if (!placed)
            return false;
    }
    return true;
}
}

bool MoveFolderTree(const std::string& source, const std::string& target, bool move)
{
    const std::string from = IncludeTrailingBackslash(source);
    const std::string to = IncludeTrailingBackslash(target);
    for (const std::string& file : ListFiles(from + "*.*", true)) {
        // Relies on ListFiles giving paths that begin with the folder asked for: "C:\a\b\c.txt"
        // below "C:\a\" gives "b\c.txt".
        const std::string relative = file.substr(from.size());
        const std::string destination = to + relative;
        CreateDirectoryTree(ExtractFilePath(destination));
        if (move) {
            // As in distributeTriples, an old target is made deletable and removed first. A
            // failure after that returns at once, with the files moved so far staying at the
            // target.
            SetFileAttributes(destination, FILE_ATTRIBUTE_NORMAL);
            DeleteFile(destination);
            if (!MoveFileEx(file, destination, 0))
                return false;
        } else if (!LinkOrCopyFile(file, destination, false)) {
            return false;
        }
    }
    if (move) {
        // By now the files have moved and mostly folders remain. The results of the three passes
        // and of RemoveDirectory are not looked at, so a folder that stays does not make the move
        // fail.
        for (int i = 0; i < 3; ++i)
            EmptyDirectory(from, true);
        RemoveDirectory(source);
    }
    return true;
}

bool CopyMedia(const std::string& source, const std::string& target, bool compress, bool cacheSources, WorkerContext& worker)
{
    worker.report("$IGNORE$", 0, 100, 0);
    std::string from = IncludeTrailingBackslash(source);
    // The trailing backslash is cut off first so that ExtractFilePath goes up one level:
    // "D:\setup\disk1\" becomes "D:\setup\".
    if (!IsExistingDirectory(from + "offline") && !IsExistingDirectory(from + "mergemod"))
        from = IncludeTrailingBackslash(ExtractFilePath(from.substr(0, from.size() - 1)));
    const std::string to = IncludeTrailingBackslash(target);
    // The whole list is gathered before anything moves: the percentage needs the total, and moving
    // files cannot disturb the listing.
    std::vector<std::pair<std::string, std::string>> copies;
    for (const auto& [folder, place] : {std::pair<std::string, std::string>{from + "offline\\", to + "offline\\"}, {from + "mergemod\\", to}}) {
        for (const std::string& file : ListFiles(folder + "*.*", true))
            copies.emplace_back(file, place + file.substr(folder.size()));
    }
    for (std::size_t index = 0; index < copies.size(); ++index) {
        const auto& [file, destination] = copies[index];
        // Runs from 1 upwards: three files give 1, 34 and 67. An empty list never reaches the
        // division.
        const auto percent = static_cast<std::int64_t>(std::min<std::size_t>(100, index * 100 / copies.size() + 1));
        worker.report("$IGNORE$", 0, 100, percent);
        // A cancel keeps what was copied so far; a later run skips those files because their
        // targets exist.
        if (cancelRequested(worker))
            return false;
        CreateDirectoryTree(ExtractFilePath(destination));
        worker.report(ExtractFileName(file) + ", " + std::to_string(percent) + UiText(PercentCompleteLine), 0, 100, percent);
        if (IsExistingFile(destination))
            continue;
        // A failed move, for instance to another volume, falls back to the link or copy that is
        // used when the sources are to be kept.
        if (cacheSources)
            LinkOrCopyFile(file, destination, true);
        else if (!MoveFileEx(file, destination, 0))
            LinkOrCopyFile(file, destination, true);
        if (compress)
            SetFolderCompression(destination, true);
    }
    const std::string setupFolder = GetLongPathText(Variables().GetItem("SFXPATH"));
    copyToWebBlockFolder(IncludeTrailingBackslash(setupFolder) + Variables().GetItem("SFXFILE"));
    return true;
}

void CopyMediaFileIfChanged(const std::string& source, const std::string& target)
{
    // A target without drive or share is left alone. Size is the only test, so a source and target
    // that are both missing count as equal and nothing is made.
    if (!hasDrivePart(target) || GetFileSize64(source) == GetFileSize64(target))
        return;
    const std::string folder = ExtractFilePath(target);
    CreateDirectoryTree(folder);
    // Set before the copy, because on NTFS a new file takes over the compression state of its
    // folder.
    SetFolderCompression(folder, TextIsTrue(Variables().GetItem("VESK_COMPRESS_INSTALLER_CACHE")));
    if (IsExistingDirectory(folder))
        CopyFile(source, target, false);
}

bool GrabMedia(GrabMediaInputs& inputs, WorkerContext& worker)
{
    if (inputs.target.empty())
        return false;
    CreateDirectoryTree(ExtractFilePath(inputs.target));
    const bool signerExpected = !inputs.expectedSigner.empty();
    const DownloadProgress progress = [&](int percent, const std::string& text) {
        worker.report(inputs.caption + "\r" + text, 0, 100, percent);
        return !cancelRequested(worker);
    };
    // Stays null when no library is named or the named one does not load; the engine round is then
    // left out.
    std::unique_ptr<DownloadEngine> engine;
    if (!inputs.engineLibrary.empty()) {
        engine = std::make_unique<DownloadEngine>(inputs.engineLibrary);
        if (!engine->loaded())
            engine.reset();
    }
    // One round over all URLs. A file that arrives but is not signed by the expected signer counts
    // as a failed URL, and the next one is tried.
    const auto tryUrls = [&](bool throughEngine) {
        for (const std::string& url : inputs.urls) {
            // Unsigned media come only over a channel whose server was verified.
            if (!signerExpected && !isHttps(url)) {
                WriteSetupLog("        < refused http URL of an unsigned block >");
                continue;
            }
            const bool arrived = throughEngine ? engine->download(url, inputs, worker)
                                               : DownloadWithWebForm(url, inputs.target, inputs.proxy, inputs.resume, progress, !signerExpected);
            if (arrived && (!signerExpected || ContentSignedBy(inputs.target, inputs.expectedSigner)))
                return true;
        }
        return false;
    };
    // With two URLs and a loaded engine that gets neither, the order is engine first, engine
    // second, web form first, web form second.
    return (engine && tryUrls(true)) || tryUrls(false);
}

ExtractMediaResult ExtractMedia(const ExtractMediaInputs& inputs, WorkerContext& worker)
{
    ExtractMediaResult result;
    // One fixed folder for all archives; each one's files are expected below it in a folder with
    // the archive's base name, "vesk\disk1\" for "disk1.7z".
    const std::string staging = IncludeTrailingBackslash(GetSpecialFolderPath(CommonAppDataFolder)) + "vesk\\";
    CreateDirectoryTree(inputs.targetRoot);
    std::string error;
    const ArchiveProgress progress = [&](const std::string& item, std::uint64_t done, std::uint64_t total) {
        worker.report(inputs.caption + "\r" + ArchiveProgressText(item, done, total, true), 0, 100, ArchiveProgressPercent(done, total));
        return cancelRequested(worker) ? 0 : 1;
    };
    const bool extracted = ExtractArchiveFiles(inputs.archive, inputs.password, staging, true, true, error, nullptr, progress);
    // Tells an archive that would not open from other failures, so that the caller can treat the
    // two differently.
    result.cannotOpen = error == ArchiveCannotBeOpened;
    const std::string base = withoutExtension(ExtractFileName(inputs.archive));
    const std::string extractedFolder = staging + base + "\\";
    // The copy keeps the archive in its signed form when there is one. It is made before the files
    // are distributed, so a failing triple does not prevent it.
    if (extracted && error.empty())
        copyToWebBlockFolder(inputs.signedArchive.empty() ? inputs.archive : inputs.signedArchive);
    // The listed files go first, since MoveFolderTree then carries off whatever is left. If no
    // extracted folder exists after that, there is nothing to move and the extraction counts as
    // done.
    if (extracted && error.empty() && distributeTriples(inputs, base, extractedFolder))
        result.done = !IsExistingDirectory(extractedFolder) || MoveFolderTree(extractedFolder, IncludeTrailingBackslash(inputs.targetRoot) + base, true);
    // Windows removes only an empty folder this way, so remains of a failed extraction stay in
    // place.
    RemoveDirectory(staging);
    // A failed archive stays for the next attempt.
    if (result.done && !inputs.keepArchive)
        DeleteFile(inputs.archive);
    return result;
}
