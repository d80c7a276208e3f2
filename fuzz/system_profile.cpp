// A machine's system profile: refused with its line, or read into settings that write and
// read back to the same text.

#include "fuzz/FuzzSupport.h"
#include "setup/machine/MachineError.h"
#include "setup/machine/SystemProfile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const SystemProfile profile = ParseSystemProfile(std::string(reinterpret_cast<const char*>(data), size), "profile.txt");
        const std::string written = WriteSystemProfile(profile);
        FUZZ_CHECK(WriteSystemProfile(ParseSystemProfile(written, "again")) == written);
    } catch (const MachineError&) {
    }
    return 0;
}
