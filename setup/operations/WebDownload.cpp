#include "setup/operations/WebDownload.h"

#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/engine/UiTextTable.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/operations/ArchiveSupport.h"
#include "setup/operations/SystemFolders.h"
#include "setup/operations/UrlText.h"

#include <algorithm>
#include <atomic>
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

    void start(std::string_view kept)
    {
        std::ofstream(file_, std::ios::binary | std::ios::trunc) << kept;
        out_.open(file_, std::ios::binary | std::ios::app);
    }
    void append(std::string_view block) { out_.write(block.data(), static_cast<std::streamsize>(block.size())); }
    // Moves what arrived onto the machine path (its folder made).
    bool moveTo(std::string_view target)
    {
        out_.close();
        const std::string folder = ExtractFilePath(target);
        return (folder.empty() || IsExistingDirectory(folder) || CreateDirectoryTree(folder)) && MoveHostFileIn(file_, target, true);
    }

private:
    StagingFolder staging_;
    fs::path file_;
    std::ofstream out_;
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

struct LightDownload {
    std::string url;
    std::string target;
    const DownloadProgress& progress;
    bool httpsOnly = false;
    bool cancelled = false;

    // LightProgress: the text, the callback, and at the end the copy to the target.
    void report(int status, std::uint64_t position, std::uint64_t maximum, const std::string& extra)
    {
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
        if (!SameText(cache, target))
            DeleteFile(target);
        CreateDirectoryTree(ExtractFilePath(target));
        CopyFile(cache, target, false);
    }

    bool run()
    {
        std::string plain = url;
        std::string user;
        std::string password;
        SplitUrlCredentials(plain, user, password);
        const std::string cacheFile = IncludeTrailingBackslash(GetSpecialFolderPath(InternetCacheFolder)) + cacheFileName(plain);
        report(Locating, 0, 0, plain);
        HttpTransfer transfer(plain, user, password, ProxySettings{}, httpsOnly);
        transfer.receiveTimeout(LightReceiveTimeoutSeconds);
        StagedDownload staged;
        staged.start({});
        std::uint64_t position = 0;
        bool begun = false;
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
            position += block.size();
            report(Downloading, position, static_cast<std::uint64_t>(std::max<std::int64_t>(0, transfer.contentLength())), {});
            return !cancelled;
        });
        if (!transfer.perform() || cancelled || transfer.statusCode() >= 400)
            return false;
        begin();
        if (!staged.moveTo(cacheFile))
            return false;
        report(EndData, position, position, {});
        return !cancelled && machineFileSize(target) == position;
    }
};

bool downloadByHttpClient(std::string_view url, std::string_view target, const ProxySettings& proxy, bool& resume,
    const DownloadProgress& progress, bool httpsOnly)
{
    std::string plain(url);
    std::string user;
    std::string password;
    SplitUrlCredentials(plain, user, password);
    const std::uint64_t existing = machineFileSize(target);

    HttpTransfer head(plain, user, password, proxy, httpsOnly);
    head.headOnly();
    head.http10();
    head.receiveTimeout(HttpClientTimeoutSeconds);
    head.perform();
    if (head.statusCode() >= 400)
        return false;
    // The whole resource's length: the GET below fills the target up to it.
    std::uint64_t total = 0;
    for (const std::string& line : head.headerLines()) {
        if (line.rfind("content-length:", 0) == 0) {
            const std::string value = line.substr(15);
            char* end = nullptr;
            const unsigned long long parsed = std::strtoull(value.c_str(), &end, 10);
            total = end != value.c_str() && std::string_view(end).find_first_not_of(' ') == std::string_view::npos ? parsed : 0;
        }
    }

    const std::uint64_t offset = resume && existing > ResumeOverlap ? existing - ResumeOverlap : 0;
    StagedDownload staged;
    staged.start(offset > 0 ? ReadFileContents(target, offset).value_or(std::string()) : std::string());
    std::uint64_t received = offset;
    bool restarted = offset == 0;
    HttpTransfer get(plain, user, password, proxy, httpsOnly);
    get.http10();
    get.receiveTimeout(HttpClientTimeoutSeconds);
    if (offset > 0)
        get.rangeFrom(offset);
    bool cancelled = false;
    get.onBody([&](std::string_view block) {
        // A server that ignores the range sends the whole resource.
        if (!restarted && get.statusCode() == 200) {
            staged.start({});
            received = 0;
        }
        restarted = true;
        staged.append(block);
        received += block.size();
        const int percent = total > 0 ? DownloadPercent(received, total) : static_cast<int>(std::min<std::uint64_t>(99, 1 + received / 1048576));
        cancelled = !progress(percent, BytesReceivedText(received, total > 0, percent));
        return !cancelled;
    });
    const bool transferred = get.perform();
    const long status = get.statusCode();
    staged.moveTo(target);
    if (status == 416) {
        DeleteFile(target);
        resume = false;
    }
    return transferred && !cancelled && status > 0 && status < 400;
}

}

bool LightModeInUse()
{
    return lightMode;
}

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
    if (lightMode && !TheMachine().profile().urlMoniker)
        lightMode = false;
    if (lightMode) {
        std::string previous;
        {
            const std::lock_guard lock(lastCacheFileMutex);
            previous = lastCacheFile;
        }
        if (!resume && !previous.empty())
            DeleteFile(previous);
        return LightDownload{std::string(url), std::string(target), progress, httpsOnly}.run();
    }
    return downloadByHttpClient(url, target, proxy, resume, progress, httpsOnly);
}
