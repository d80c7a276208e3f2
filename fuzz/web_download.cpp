// A download by the HTTP client from a loopback server that answers a script (the form of
// ReadScriptedDownload), resumed when an earlier attempt left bytes in the target: it answers
// true with the target file and no partial file beside it, or false without a target file.

#include "fuzz/FuzzMachine.h"
#include "fuzz/FuzzSupport.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/operations/WebDownload.h"
#include "testsupport/LoopbackHttpServer.h"

namespace {

// Plain names only: the script names the target, the harness keeps it in its folder.
bool isPlainFileName(const std::string& name)
{
    return !name.empty() && name.size() < 64 && name.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._-") == std::string::npos
        && name.front() != '.';
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Without the URL-moniker service every download takes the HTTP client.
    static const bool opened = (OpenFuzzMachine("Network.UrlMoniker=FALSE\n"), CreateDirectoryTree("C:\\Cache"));
    FUZZ_CHECK(opened);
    static LoopbackHttpServer server;
    const ScriptedDownload download = ReadScriptedDownload(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string target = "C:\\Cache\\" + (isPlainFileName(download.targetName) ? download.targetName : std::string("media.7z"));
    const std::string part = target + std::string(PartialDownloadEnding);
    DeleteFile(part);
    DeleteFile(target);
    if (download.partialBytes > 0)
        FUZZ_CHECK(WriteFileContents(target, std::string(download.partialBytes, 'p')));
    server.script(download.answers);
    bool resume = download.partialBytes > 0;
    const bool arrived = DownloadWithWebForm(server.url("/media.7z"), target, {}, resume, [](int, const std::string&) { return true; }, false);
    FUZZ_CHECK(IsExistingFile(target) == arrived);
    FUZZ_CHECK(!arrived || !IsExistingFile(part));
    return 0;
}
