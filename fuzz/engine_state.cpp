// The engine state file: refused as damaged, or read into a state that writes and reads back
// to itself.

#include "fuzz/FuzzSupport.h"
#include "setup/engine/EngineStateFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<SavedEngineState> state = ParseEngineState(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!state)
        return 0;
    const std::string written = WriteEngineState(*state);
    const std::optional<SavedEngineState> again = ParseEngineState(written);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(WriteEngineState(*again) == written);
    return 0;
}
