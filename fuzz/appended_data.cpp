// Data appended to an ELF file: whatever the tables say, the answer is a tail of the file.

#include "fuzz/FuzzSupport.h"
#include "setup/engine/AppendedData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    const std::string_view appended = AppendedBytes(file);
    FUZZ_CHECK(appended.size() <= file.size());
    FUZZ_CHECK(appended.empty() || appended.data() + appended.size() == file.data() + file.size());
    return 0;
}
