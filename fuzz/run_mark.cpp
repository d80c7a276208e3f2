// The mark a run leaves beside its support folder, as a later run reads it: any bytes give
// three texts, and a mark written from them reads back the same.

#include "fuzz/FuzzSupport.h"
#include "setup/base/CommaText.h"
#include "setup/engine/RunLeftovers.h"

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const MarkedRun run = ReadRunMark(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::string written = WriteCommaText({"support", run.supportFolder}) + "\r\n" + WriteCommaText({"revision", run.revision}) + "\r\n"
        + WriteCommaText({"dirad", run.engineFolder}) + "\r\n";
    const MarkedRun reread = ReadRunMark(written);
    FUZZ_CHECK(reread.supportFolder == run.supportFolder);
    FUZZ_CHECK(reread.revision == run.revision);
    FUZZ_CHECK(reread.engineFolder == run.engineFolder);
    return 0;
}
