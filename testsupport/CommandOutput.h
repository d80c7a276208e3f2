#pragma once
// The standard output of a shell command, for tests that ask another program (an independent
// reader of our files, a tool of the system) what it makes of something; empty when the
// command cannot be started.

#include <cstdio>
#include <memory>
#include <string>

inline std::string CommandOutput(const std::string& command)
{
    std::string output;
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (pipe == nullptr)
        return output;
    char buffer[512];
    while (std::fgets(buffer, sizeof(buffer), pipe.get()) != nullptr)
        output += buffer;
    return output;
}
