// A descriptor text of the machine's security store: refused, or read into a descriptor that
// writes and reads back to itself. The account rows' check takes the same SIDs.

#include "fuzz/FuzzSupport.h"
#include "setup/machine/SecurityDescriptor.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<SecurityDescriptor> descriptor = ParseSecurityDescriptor(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!descriptor)
        return 0;
    const std::string written = SecurityDescriptorText(*descriptor);
    const std::optional<SecurityDescriptor> again = ParseSecurityDescriptor(written);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(*again == *descriptor);
    FUZZ_CHECK(SecurityDescriptorText(*again) == written);
    return 0;
}
