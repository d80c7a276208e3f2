// The records of a native log set as the undo checks them, given as one input cut at NUL
// bytes into the four files: either every record is one the engine writes, or the answer names
// one of the four files and a line of it.

#include "fuzz/FuzzSupport.h"
#include "setup/operations/NativeLogFiles.h"
#include "setup/operations/NativeUninstall.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput input(data, size);
    NativeLogSet set;
    for (std::vector<std::string>& list : set.lists)
        list = NativeLogLines(input.TakeText('\0'));
    TrimNativeLogLists(set);
    const std::string base = "C:\\logs\\acme";
    if (const std::optional<std::string> where = FindMalformedNativeLogRecord(set, base)) {
        bool named = false;
        for (std::size_t list = 0; list < set.lists.size(); ++list)
            named = named || where->starts_with(NativeLogFileName(base, static_cast<NativeLogSet::List>(list)) + ", line ");
        FUZZ_CHECK(named);
    }
    return 0;
}
