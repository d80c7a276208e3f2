#pragma once
// The processes running on the machine: <root>/meta/processes.txt, one comma-text line per
// process (id, image path, user name, "protected" or ""), written by tests and
// demonstrations, and the running setup itself (its own id, "S:\<program file name>", the
// profile's user), answered live and never written.

#include "platform/win32/WinTypes.h"
#include "setup/machine/MetaFile.h"
#include "setup/machine/SystemProfile.h"

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

class ProcessToken;

struct ProcessEntry {
    DWORD id = 0;
    std::string image;
    std::string user;
    bool isProtected = false;
};

class ProcessTable {
public:
    ProcessTable(const std::filesystem::path& root, const SystemProfile& profile, const ProcessToken& token);

    // In walk order: the file's lines in file order, then the running setup. A damaged file
    // raises MachineError naming it and the line.
    std::vector<ProcessEntry> list() const;
    // Ends a process: its line goes. ERROR_INVALID_PARAMETER for an unknown id;
    // ERROR_ACCESS_DENIED for a protected process, the running setup, or another user's
    // process while SeDebugPrivilege is not enabled.
    DWORD end(DWORD id) const;

    // The running setup's program file name; this program's own file by default.
    void setOwnProgramName(std::string name);

    const MetaFile& file() const { return file_; }

private:
    ProcessEntry ownProcess() const;
    DWORD mayEnd(const ProcessEntry& process) const;

    const SystemProfile& profile_;
    const ProcessToken& token_;
    MetaFile file_;
    mutable std::mutex ownProgramMutex_;
    std::string ownProgramName_;
};
