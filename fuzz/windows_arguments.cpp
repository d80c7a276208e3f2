// A command line split as a Windows program splits it: any text gives arguments, never more
// than it has characters.

#include "fuzz/FuzzSupport.h"
#include "setup/operations/ProgramStart.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> arguments = SplitWindowsArguments(line);
    FUZZ_CHECK(arguments.size() <= size);
    for (const std::string& argument : arguments)
        FUZZ_CHECK(argument.size() <= size);
    return 0;
}
