// The machine's services table (meta/services.txt): refused naming its line, or read into
// services whose status queries, starts, stops and deletions each answer a Windows code.

#include "fuzz/FuzzMachine.h"
#include "fuzz/FuzzSupport.h"
#include "platform/win32/WinError.h"
#include "setup/base/TextCase.h"
#include "setup/machine/MachineError.h"
#include "setup/machine/ServiceControlManager.h"

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::filesystem::path table = OpenFuzzMachine() / "machine" / "meta" / "services.txt";
    std::ofstream(table, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    DWORD error = 0;
    const std::optional<ServiceControlManager> manager = ServiceControlManager::open("", error);
    FUZZ_CHECK(manager.has_value());
    try {
        // A name listed twice is one service: once removed, it is gone for its second row too.
        std::vector<std::string> removed;
        for (const ServiceRunState& service : manager->runStates()) {
            FUZZ_CHECK(service.state >= SERVICE_STOPPED && service.state <= SERVICE_PAUSED);
            if (std::any_of(removed.begin(), removed.end(), [&](const std::string& name) { return SameText(name, service.name); }))
                continue;
            removed.push_back(service.name);
            DWORD state = 0;
            FUZZ_CHECK(manager->queryState(service.name, state) == ERROR_SUCCESS || manager->runStates().empty());
            const DWORD started = manager->start(service.name);
            FUZZ_CHECK(started != ERROR_SUCCESS || manager->openService(service.name) == ERROR_SUCCESS);
            manager->stop(service.name);
            manager->remove(service.name);
        }
    } catch (const MachineError&) {
    }
    return 0;
}
