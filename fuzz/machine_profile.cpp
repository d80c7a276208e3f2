// A machine made from a system profile: refused with its line, or made with everything it
// writes inside its root, and opened again. Mount lines are trusted configuration that
// names host folders; they are left out of the input.

#include "fuzz/FolderChecks.h"
#include "fuzz/FuzzSupport.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/machine/Machine.h"
#include "setup/machine/MachineError.h"
#include "testsupport/TemporaryFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string profile;
    for (const std::string& line : SplitLines(std::string_view(reinterpret_cast<const char*>(data), size))) {
        if (!UpperCase(line).starts_with("MOUNT."))
            profile += line + "\n";
    }
    const TemporaryFolder folder("zv-fuzz-profile", TemporaryFolder::memoryFolder());
    // Deep, so that a folder made above the root lands in the folder checked.
    const std::filesystem::path root = folder.path() / "a" / "b" / "c" / "machine";
    try {
        Machine::open(root, profile);
    } catch (const MachineError&) {
        return 0;
    }
    FUZZ_CHECK(FuzzFolderHoldsOnly(folder.path(), {root}));
    try {
        Machine::open(root);
    } catch (const MachineError&) {
        FUZZ_CHECK(!"the machine opens again");
    }
    return 0;
}
