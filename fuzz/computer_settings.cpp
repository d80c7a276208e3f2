// A remote computer's settings (computer.txt): refused naming its line, or read.

#include "fuzz/FuzzSupport.h"
#include "setup/machine/ComputerSettings.h"
#include "setup/machine/MachineError.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        ParseComputerSettings(std::string(reinterpret_cast<const char*>(data), size), "computer.txt");
    } catch (const MachineError& error) {
        FUZZ_CHECK(std::string_view(error.what()).starts_with("computer.txt, line "));
    }
    return 0;
}
