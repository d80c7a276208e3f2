/*
 * Downloads a URL to a machine path in one of two ways, with a progress callback that can cancel.
 * The light way fills a cache file and copies it to the target at its final report; the HTTP
 * client way asks for the length first, can continue from kept bytes and may leave a partial file
 * for a later attempt. Both collect the body in a staged host file and compare its size with the
 * announced length, if there is one, before the target is written. DownloadWithWebForm picks the
 * way, and on failure deletes the target and logs the reason. The mode flag and the last cache
 * file's name are shared between downloads.
 */
#include "setup/operations/WebDownload.h"

#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/UiTextTable.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/operations/ArchiveSupport.h"
#include "setup/operations/SystemFolders.h"
#include "setup/operations/UrlText.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <fstream>
#include <mutex>
#include <optional>

namespace fs = std::filesystem;

namespace {

constexpr int InternetCacheFolder = 32;
constexpr int FirstStatusTextLine = 54; // the line of status 0; statuses 1-33 follow
constexpr int LastStatus = 33;
constexpr std::uint64_t ResumeOverlap = 2048;
constexpr int LightReceiveTimeoutSeconds = 10;
constexpr int HttpClientTimeoutSeconds = 30;

enum LightStatus { Connecting = 2, BeginData = 4, Downloading = 5, EndData = 6, CacheFileName = 14, Locating = 1 };

std::atomic<bool> lightMode = true;
std::mutex lastCacheFileMutex;
std::string lastCacheFile;

// A host file that collects the body before it moves onto the machine.
class StagedDownload {
public:
    StagedDownload() : file_(staging_.path() / "download") { }

    // Starts the file again with `kept` as its first bytes.
    void start(std::string_view kept)
    {
        out_.close();
        // Closing a stream that is not open sets its fail bit, and an earlier fill may have left
        // an error; neither may count against the new contents.
        out_.clear();
        out_.open(file_, std::ios::binary | std::ios::trunc);
        size_ = 0;
        append(kept);
    }
    void append(std::string_view block)
    {
        // A failed write is not reported here: the stream keeps its error state until moveTo reads
        // it, while the size counts the bytes handed over.
        out_.write(block.data(), static_cast<std::streamsize>(block.size()));
        size_ += block.size();
    }
    std::uint64_t size() const { return size_; }
    // Moves what arrived onto the machine path (its folder made); false when a write failed.
    bool moveTo(std::string_view target)
    {
        // Buffered bytes can fail as late as the flush, so the state is read after it. The file is
        // closed before it is moved.
        out_.flush();
        const bool written = out_.good();
        out_.close();
        const std::string folder = ExtractFilePath(target);
        return written && (folder.empty() || IsExistingDirectory(folder) || CreateDirectoryTree(folder)) && MoveHostFileIn(file_, target, true);
    }

private:
    StagingFolder staging_;
    fs::path file_;
    std::ofstream out_;
    std::uint64_t size_ = 0;
};

std::uint64_t machineFileSize(std::string_view path)
{
    std::uint64_t size = 0;
    return GetFileSize(path, size) ? size : 0;
}

// The last segment of the URL's path, as the cache names its file.
std::string cacheFileName(std::string_view url)
{
    std::string_view path = url.substr(0, url.find_first_of("?#"));
    const std::size_t scheme = path.find("://");
    if (scheme != std::string_view::npos)
        path.remove_prefix(std::min(path.size(), path.find('/', scheme + 3)));
    std::string name(path.substr(path.find_last_of('/') + 1));
    std::replace_if(name.begin(), name.end(), [](char c) { return std::string_view("\\:*?\"<>|%").find(c) != std::string_view::npos; }, '_');
    return name.empty() ? std::string("download") : name;
}

// A decimal header value as a whole; nothing when it is missing or not a number.
std::optional<std::uint64_t> decimalValue(std::string_view text)
{
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be digits that fit 64 bits: "12 ", "-1" and an overflowing number all
    // give nothing.
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

struct ContentRange {
    std::uint64_t first = 0;
    std::optional<std::uint64_t> total;
};

// "bytes first-last/total" (total "*" when unknown).
std::optional<ContentRange> contentRange(std::string_view text)
{
    if (!text.starts_with("bytes "))
        return std::nullopt;
    text.remove_prefix(6);
    const std::size_t dash = text.find('-');
    const std::size_t slash = text.find('/');
    if (dash == std::string_view::npos || slash == std::string_view::npos || slash < dash)
        return std::nullopt;
    const std::optional<std::uint64_t> first = decimalValue(text.substr(0, dash));
    const std::optional<std::uint64_t> last = decimalValue(text.substr(dash + 1, slash - dash - 1));
    if (!first || !last || *last < *first)
        return std::nullopt;
    return ContentRange{*first, decimalValue(text.substr(slash + 1))};
}

std::string bytesText(std::uint64_t count)
{
    return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

// One light download, used for a single run. `progress` is a reference, so the callback must
// outlive the object. `cancelled` is set by report and, once set, stays set.
struct LightDownload {
    std::string url;
    std::string target;
    const DownloadProgress& progress;
    bool httpsOnly = false;
    bool cancelled = false;

    // LightProgress: the text, the callback, and at the end the copy to the target.
    void report(int status, std::uint64_t position, std::uint64_t maximum, const std::string& extra)
    {
        // After a cancellation the callback is not asked again and the copy to the target is not
        // made.
        if (cancelled)
            return;
        if (status == CacheFileName) {
            const std::lock_guard lock(lastCacheFileMutex);
            lastCacheFile = extra;
        }
        cancelled = !progress(DownloadPercent(position, maximum), LightProgressText(status, position, maximum, extra));
        if (cancelled || status != EndData)
            return;
        std::string cache;
        {
            const std::lock_guard lock(lastCacheFileMutex);
            cache = lastCacheFile;
        }
        // The old target goes before the copy, unless the cache file is the target itself:
        // deleting it would then lose the download.
        if (!SameText(cache, target))
            DeleteFile(target);
        CreateDirectoryTree(ExtractFilePath(target));
        // The outcome is not looked at here; run() finds a failed copy by comparing the target's
        // size.
        CopyFile(cache, target, false);
    }

    // A failure is a reason for the log.
    std::optional<std::string> run()
    {
        std::string plain = url;
        std::string user;
        std::string password;
        // From here on `plain` has no credentials, so neither the cache file's name nor the
        // reports contain them; the transfer gets them separately.
        SplitUrlCredentials(plain, user, password);
        const std::string cacheFile = IncludeTrailingBackslash(GetSpecialFolderPath(InternetCacheFolder)) + cacheFileName(plain);
        report(Locating, 0, 0, plain);
        HttpTransfer transfer(plain, user, password, ProxySettings{}, httpsOnly);
        transfer.receiveTimeout(LightReceiveTimeoutSeconds);
        StagedDownload staged;
        staged.start({});
        bool begun = false;
        // Runs its body once, at the first block or, for an empty body, after the transfer. The
        // cache file's name must be recorded before EndData, because that report copies from the
        // recorded name.
        const auto begin = [&] {
            if (!begun) {
                begun = true;
                report(CacheFileName, 0, 0, cacheFile);
                report(BeginData, 0, 0, {});
            }
        };
        transfer.onPhase([&](int status, const std::string& extra) { report(status, 0, 0, extra); });
        transfer.onBody([&](std::string_view block) {
            begin();
            staged.append(block);
            // A negative length would turn into a huge unsigned number; as 0 it means an unknown
            // total.
            report(Downloading, staged.size(), static_cast<std::uint64_t>(std::max<std::int64_t>(0, transfer.contentLength())), {});
            return !cancelled;
        });
        const bool transferred = transfer.perform();
        const std::uint64_t position = staged.size();
        const std::optional<std::uint64_t> length = decimalValue(transfer.headerValue("content-length"));
        // Cancellation is tested first because refusing a block also ends the transfer, which
        // would otherwise be logged as a transfer failure.
        if (cancelled)
            return "cancelled after " + bytesText(position);
        if (transfer.statusCode() >= 400)
            return "the server answered " + std::to_string(transfer.statusCode());
        if (!transferred)
            return "the transfer ended after " + bytesText(position) + ": " + transfer.failureText();
        // Without a usable Content-Length there is nothing to compare, and the body counts as
        // whole.
        if (length && position != *length)
            return bytesText(position) + " of " + std::to_string(*length) + " arrived";
        begin();
        if (!staged.moveTo(cacheFile))
            return "the cache file " + cacheFile + " could not be written";
        report(EndData, position, position, {});
        // The callback can still cancel at the EndData report; the cache file is then in place but
        // the target has not been written.
        if (cancelled)
            return "cancelled after " + bytesText(position);
        if (machineFileSize(target) != position)
            return "the cache file could not be copied to the target";
        return std::nullopt;
    }
};

// The HTTP client's download: a HEAD for the length, then a GET from where the kept bytes end.
// A failure is a reason for the log.
class HttpClientDownload {
public:
    HttpClientDownload(std::string_view url, const ProxySettings& proxy, const DownloadProgress& progress, bool httpsOnly)
        : url_(url), proxy_(proxy), progress_(progress), httpsOnly_(httpsOnly)
    {
        SplitUrlCredentials(url_, user_, password_);
    }

    // Fetches the length, then the body, and puts the result at `target`. `resume` goes in as the
    // wish to continue from kept bytes and comes back false when the server cannot serve the
    // requested range, so that the next attempt starts afresh.
    std::optional<std::string> run(std::string_view target, bool& resume)
    {
        // A partial file of an earlier attempt, else the target, gives the bytes kept.
        const std::string part = std::string(target).append(PartialDownloadEnding);
        const std::string kept = IsExistingFile(part) ? part : std::string(target);
        const std::uint64_t existing = resume ? machineFileSize(kept) : 0;
        if (std::optional<std::string> failure = head())
            return failure;
        // The last 2048 kept bytes are fetched again: with 10000 bytes kept, the first 7952 are
        // reused and the request starts at byte 7952. With 2048 or fewer the download starts from
        // 0.
        const std::uint64_t offset = existing > ResumeOverlap ? existing - ResumeOverlap : 0;
        StagedDownload staged;
        Answer answer = get(offset, offset > 0 ? ReadFileContents(kept, offset).value_or(std::string()) : std::string(), staged);
        // Tried once more without a range, and only if a range was asked for, so there are at most
        // two GETs.
        if (answer.wrongRange && offset > 0) {
            WriteSetupLog("        < download of " + url_ + ": " + *answer.failure + "; fetched again from the start >");
            answer = get(0, {}, staged);
        }
        if (!answer.failure) {
            if (!staged.moveTo(target))
                return "the downloaded file could not be put in place";
            DeleteFile(part);
            return std::nullopt;
        }
        // A 416 answer would come again for the same offset.
        if (answer.rangeNotServed)
            resume = false;
        // Only the beginning of the resource is kept for a resumed attempt.
        DeleteFile(part);
        if (answer.partKept && staged.size() > 0)
            staged.moveTo(part);
        return answer.failure;
    }

private:
    struct Answer {
        std::optional<std::string> failure;
        bool wrongRange = false;
        bool rangeNotServed = false;
        bool partKept = false;
    };

    // Only an answer of 400 or above ends the download here. A HEAD that gets no answer at all
    // merely leaves the length unknown, and the GET is still tried.
    std::optional<std::string> head()
    {
        HttpTransfer head(url_, user_, password_, proxy_, httpsOnly_);
        head.headOnly();
        head.http10();
        head.receiveTimeout(HttpClientTimeoutSeconds);
        head.perform();
        if (head.statusCode() >= 400)
            return "the server answered " + std::to_string(head.statusCode()) + " to the HEAD request";
        headLength_ = decimalValue(head.headerValue("content-length"));
        return std::nullopt;
    }

    // The resource's whole length by the GET's answer, else by the HEAD; nothing when the
    // answer is not the part asked for.
    std::optional<std::uint64_t> expectedLength(const HttpTransfer& get, std::uint64_t offset, bool& wrongRange) const
    {
        const std::optional<std::uint64_t> length = decimalValue(get.headerValue("content-length"));
        // Any answer but 206 carries the whole resource, so its Content-Length is already the full
        // length.
        if (get.statusCode() != 206)
            return length ? length : headLength_;
        const std::optional<ContentRange> range = contentRange(get.headerValue("content-range"));
        if (!range || range->first != offset) {
            wrongRange = true;
            return std::nullopt;
        }
        if (range->total)
            return range->total;
        // The Content-Length of a 206 counts only the part sent: from byte 7952 with 2048 bytes to
        // come, the whole is 10000.
        return length ? std::optional<std::uint64_t>(offset + *length) : headLength_;
    }

    // Makes one GET on top of `kept`, which must be exactly the first `offset` bytes of the
    // resource. The answer's headers are judged when the first block arrives, and the outcome is
    // sorted into an Answer that tells run() whether to retry, stop resuming or keep the part.
    Answer get(std::uint64_t offset, std::string_view kept, StagedDownload& staged)
    {
        staged.start(kept);
        HttpTransfer get(url_, user_, password_, proxy_, httpsOnly_);
        get.http10();
        get.receiveTimeout(HttpClientTimeoutSeconds);
        if (offset > 0)
            get.rangeFrom(offset);
        bool answerRead = false;
        bool wrongRange = false;
        bool cancelled = false;
        std::optional<std::uint64_t> expected;
        // Once per answer, before its first byte is kept.
        const auto readAnswer = [&] {
            answerRead = true;
            expected = expectedLength(get, offset, wrongRange);
            // A server that ignores the range sends the whole resource.
            if (offset > 0 && get.statusCode() != 206)
                staged.start({});
        };
        get.onBody([&](std::string_view block) {
            if (!answerRead)
                readAnswer();
            // Refusing the block stops the transfer, so bytes from another position are never
            // joined to the kept ones.
            if (wrongRange)
                return false;
            staged.append(block);
            const std::uint64_t received = staged.size();
            const std::uint64_t total = expected.value_or(0);
            // Without a total the figure grows by one for each 1,048,576 bytes: 5,242,880 bytes
            // show 6. It stops at 99, so it never claims completion.
            const int percent = total > 0 ? DownloadPercent(received, total) : static_cast<int>(std::min<std::uint64_t>(99, 1 + received / 1048576));
            cancelled = !progress_(percent, BytesReceivedText(received, total > 0, percent));
            return !cancelled;
        });
        const bool transferred = get.perform();
        const long status = get.statusCode();
        // An empty body brings no block, so the answer is judged here; otherwise a wrong range or
        // an ignored one would go unnoticed.
        if (!answerRead && status >= 200 && status < 300)
            readAnswer();

        Answer answer;
        // The order of the tests matters. 416 comes before the general status test because it
        // alone turns resuming off. Cancellation and a wrong range come before the failed transfer
        // because both end the transfer themselves and would be logged with the wrong reason.
        if (status == 416) {
            answer.failure = "the server cannot serve the file from byte " + std::to_string(offset) + " (416)";
            answer.rangeNotServed = true;
        } else if (cancelled) {
            answer.failure = "cancelled after " + bytesText(staged.size());
            answer.partKept = true;
        } else if (status >= 300 || (transferred && status < 200)) {
            answer.failure = "the server answered " + std::to_string(status);
        } else if (wrongRange) {
            answer.failure = "the server answered \"" + get.headerValue("content-range") + "\" to a request from byte " + std::to_string(offset);
            answer.wrongRange = true;
        } else if (!transferred) {
            answer.failure = "the transfer ended after " + bytesText(staged.size()) + ": " + get.failureText();
            // With a known length, only a shorter file can be continued; one that already has that
            // many bytes or more is not kept.
            answer.partKept = !expected || staged.size() < *expected;
        } else if (expected && staged.size() != *expected) {
            answer.failure = bytesText(staged.size()) + " of " + std::to_string(*expected) + " arrived";
            answer.partKept = staged.size() < *expected;
        }
        return answer;
    }

    std::string url_;
    std::string user_;
    std::string password_;
    ProxySettings proxy_;
    // Held by reference: the callback must outlive this object.
    const DownloadProgress& progress_;
    bool httpsOnly_;
    // Set by head() and used when the GET's own headers give no length.
    std::optional<std::uint64_t> headLength_;
};

}

bool LightModeInUse()
{
    return lightMode;
}

// Returns to the light way and forgets the last cache file, so the next download does not delete
// it as a leftover.
void ResetLightMode()
{
    lightMode = true;
    const std::lock_guard lock(lastCacheFileMutex);
    lastCacheFile.clear();
}

std::string LightProgressText(int status, std::uint64_t position, std::uint64_t maximum, std::string_view extra)
{
    if (status == Downloading)
        return BytesReceivedText(position, maximum != 0, DownloadPercent(position, maximum));
    const std::string statusText = status >= 1 && status <= LastStatus ? UiText(FirstStatusTextLine + status) : std::string();
    if (statusText.empty())
        return std::string(extra);
    return extra.empty() ? statusText : statusText + " " + std::string(extra);
}

bool DownloadWithWebForm(std::string_view url, std::string_view target, const ProxySettings& proxy, bool& resume,
    const DownloadProgress& progress, bool httpsOnly)
{
    // Once a profile without the URL moniker has switched the light way off, it stays off for
    // later downloads until ResetLightMode.
    if (lightMode && !TheMachine().profile().urlMoniker)
        lightMode = false;
    std::optional<std::string> failure;
    if (lightMode) {
        std::string previous;
        {
            const std::lock_guard lock(lastCacheFileMutex);
            previous = lastCacheFile;
        }
        // The last download's cache file is removed before a fresh start. The name is copied under
        // the lock first, so the deletion does not hold it.
        if (!resume && !previous.empty())
            DeleteFile(previous);
        failure = LightDownload{std::string(url), std::string(target), progress, httpsOnly}.run();
    } else {
        failure = HttpClientDownload(url, proxy, progress, httpsOnly).run(target, resume);
    }
    if (!failure)
        return true;
    // What did not arrive whole is no file of the target's name.
    DeleteFile(target);
    WriteSetupLog("        < download of " + UrlWithoutCredentials(url) + " failed: " + *failure + " >");
    return false;
}
