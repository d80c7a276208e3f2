#pragma once
// What a remote computer of the machine says about itself: <root>/remote/<NAME>/computer.txt,
// NAME=VALUE lines (optional; every setting has its default).
//   RegistryDeleteKeyEx=TRUE|FALSE   FALSE: its registry service lacks the key delete with a view
//   Wmi=TRUE|FALSE                   TRUE: it answers WMI connections (default FALSE)

#include <filesystem>
#include <string>

struct ComputerSettings {
    bool registryDeleteKeyEx = true;
    bool wmi = false;
};

// Raises MachineError naming the file and line.
ComputerSettings ParseComputerSettings(const std::string& text, const std::string& fileName);
// The settings of a remote computer's folder (defaults without its computer.txt); raises
// MachineError as the parser does.
ComputerSettings ReadComputerSettings(const std::filesystem::path& folder);
