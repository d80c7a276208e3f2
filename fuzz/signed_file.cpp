// The footer and entries of a signed file: any bytes give no parts or parts that lie within
// the file and add up to it.

#include "fuzz/FuzzSupport.h"
#include "setup/operations/SignedFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::optional<SignedFileParts> parts = SplitSignedFile(bytes);
    if (!parts)
        return 0;
    FUZZ_CHECK(!parts->entries.empty());
    std::size_t total = parts->content.size() + 16;
    for (const std::string_view entry : parts->entries) {
        FUZZ_CHECK(entry.data() >= bytes.data() && entry.data() + entry.size() <= bytes.data() + bytes.size());
        total += 4 + entry.size();
    }
    FUZZ_CHECK(total == bytes.size());
    return 0;
}
