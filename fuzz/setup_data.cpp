// The data appended to a setup program: the script and the archive are the input cut in two,
// and an archive always begins with the 7z signature.

#include "fuzz/FuzzSupport.h"
#include "setup/engine/SetupData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const SetupData split = SplitSetupData(input);
    FUZZ_CHECK(split.script + split.archive == input);
    FUZZ_CHECK(split.archive.empty() || split.archive.starts_with(std::string_view("7z\xBC\xAF\x27\x1C", 6)));
    return 0;
}
