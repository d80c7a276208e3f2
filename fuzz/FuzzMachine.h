#pragma once
// The machine of the harnesses that read its files: opened at the first call in a temporary
// folder (in memory where there is one), which goes with everything in it when the process ends.

#include "setup/machine/CurrentMachine.h"
#include "testsupport/TemporaryFolder.h"

#include <filesystem>
#include <optional>
#include <string>

// The folder that holds the machine's root, "machine"; the first call's profile text (the
// defaults when none) makes the machine.
inline const std::filesystem::path& OpenFuzzMachine(const std::optional<std::string>& profileText = std::nullopt)
{
    static const TemporaryFolder folder("zv-fuzz-machine", TemporaryFolder::memoryFolder());
    static const bool opened = [&] {
        SetTheMachine(Machine::open(folder.path() / "machine", profileText));
        return true;
    }();
    (void)opened;
    return folder.path();
}
