// A native log set and its seal, given as one input cut at NUL bytes into the four files and
// the seal: the check answers without reading outside the files, and a set with bytes after
// its sealed lengths matches its seal once it is cut back to them.

#include "fuzz/FuzzMachine.h"
#include "fuzz/FuzzSupport.h"
#include "setup/engine/EngineCache.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/operations/NativeLogFiles.h"

namespace {

void openSealMachine()
{
    static const bool opened = (OpenFuzzMachine(), CreateDirectoryTree("C:\\logs"));
    FUZZ_CHECK(opened);
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    openSealMachine();
    CFuzzInput input(data, size);
    const std::string base = "C:\\logs\\acme";
    for (std::size_t list = 0; list < NativeLogEndings.size(); ++list)
        WriteFileContents(NativeLogFileName(base, static_cast<NativeLogSet::List>(list)), input.TakeText('\0'));
    WriteFileContents(NativeLogSealFileName(base), input.Rest());
    if (CheckNativeLogSeal(base) == NativeLogSeal::Extended) {
        CutNativeLogsToSeal(base);
        FUZZ_CHECK(CheckNativeLogSeal(base) == NativeLogSeal::Matches);
    }
    WriteNativeLogSeal(base);
    FUZZ_CHECK(CheckNativeLogSeal(base) == NativeLogSeal::Matches);
    return 0;
}
