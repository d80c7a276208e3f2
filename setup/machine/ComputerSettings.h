#pragma once
// What a remote computer of the machine says about itself: <root>/remote/<NAME>/computer.txt,
// NAME=VALUE lines (optional; every setting has its default).
//   RegistryDeleteKeyEx=TRUE|FALSE   FALSE: its registry service lacks the key delete with a view

#include <string>

struct ComputerSettings {
    bool registryDeleteKeyEx = true;
};

// Raises MachineError naming the file and line.
ComputerSettings ParseComputerSettings(const std::string& text, const std::string& fileName);
