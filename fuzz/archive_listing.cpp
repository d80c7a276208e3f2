// 7-Zip's technical listing of an archive, whose names come from the archive: every member
// is read without a crash, and a member judged safe stays below its destination.

#include "fuzz/FuzzSupport.h"
#include "setup/base/PathText.h"
#include "setup/operations/ArchiveSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const PackedMember& member : ParseArchiveListing(text)) {
        if (!IsUnsafeArchiveMember(member) && member.path.find(':') == std::string::npos)
            FUZZ_CHECK(IsContainedRelativePath(member.path));
    }
    return 0;
}
