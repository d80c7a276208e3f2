// The version resource of a PE file: any bytes give FALSE or a version, never a read
// outside the file.

#include "fuzz/FuzzSupport.h"
#include "setup/operations/FileVersion.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FileVersionNumbers version;
    if (!ReadFileVersionNumbers(std::string_view(reinterpret_cast<const char*>(data), size), version))
        FUZZ_CHECK(version.versionMS == 0 && version.versionLS == 0);
    return 0;
}
