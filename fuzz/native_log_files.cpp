// The four files of a native log set, given as one input cut at NUL bytes: every line reads
// (U+FFFD for bytes that are not UTF-8), the lines write and read back to themselves (but a
// first line that starts with U+FEFF, which reads as a byte-order mark), the data lines split
// as comma text, and the set cuts to its shortest list.

#include "fuzz/FuzzSupport.h"
#include "setup/base/CommaText.h"
#include "setup/operations/NativeLogFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CFuzzInput input(data, size);
    NativeLogSet set;
    for (std::vector<std::string>& list : set.lists) {
        list = NativeLogLines(input.TakeText('\0'));
        if (list.empty() || !list.front().starts_with("\xEF\xBB\xBF"))
            FUZZ_CHECK(NativeLogLines(NativeLogText(list)) == list);
    }
    for (const std::string& line : set.lists[NativeLogSet::Data])
        ReadNestedCommaText(line);
    TrimNativeLogLists(set);
    for (const std::vector<std::string>& list : set.lists)
        FUZZ_CHECK(list.size() == set.lists[0].size());
    return 0;
}
