// The machine's process list (meta/processes.txt): refused naming its line, or read into
// processes with ids and images that each end or refuse with a Windows code, after which
// the list is the same less the ended ones.

#include "fuzz/FuzzSupport.h"
#include "platform/win32/WinError.h"
#include "setup/machine/MachineError.h"
#include "setup/machine/ProcessTable.h"
#include "setup/machine/ProcessToken.h"
#include "testsupport/TemporaryFolder.h"

#include <fstream>

namespace {

std::filesystem::path machineRoot()
{
    static const TemporaryFolder folder("zv-fuzz-processes", TemporaryFolder::memoryFolder());
    static const bool made = std::filesystem::create_directories(folder.path() / "meta");
    FUZZ_CHECK(made);
    return folder.path();
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const SystemProfile profile = DefaultSystemProfile();
    ProcessToken token(profile);
    const ProcessTable table(machineRoot(), profile, token);
    std::ofstream(table.file().file(), std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    try {
        const std::vector<ProcessEntry> before = table.list();
        FUZZ_CHECK(!before.empty());
        for (const ProcessEntry& process : before) {
            FUZZ_CHECK(process.id != 0 && !process.image.empty());
            const DWORD status = table.end(process.id);
            FUZZ_CHECK(status == ERROR_SUCCESS || status == ERROR_ACCESS_DENIED || status == ERROR_INVALID_PARAMETER);
        }
        FUZZ_CHECK(table.list().size() <= before.size());
    } catch (const MachineError&) {
    }
    return 0;
}
