/*
 * Lists the machine's processes from a text table and ends them by removing their rows. The
 * running setup is not in the table: ownProcess builds its entry on demand, list appends it, and
 * end turns it down before looking at the file. Rows are checked by validProcessRow, and entryOf
 * relies on that check when it converts the id and reads the fields.
 */
#include "setup/machine/ProcessTable.h"

#include "platform/win32/WinError.h"
#include "setup/base/DecimalText.h"
#include "setup/base/TextCase.h"
#include "setup/machine/ProcessToken.h"

#include <algorithm>
#include <limits>
#include <unistd.h>

namespace {

// Ten digits are enough for the largest DWORD and cannot overflow the 64-bit read. 4294967295
// passes, while 4294967296 and 0 do not.
bool isProcessId(const std::string& text)
{
    if (text.empty() || text.size() > 10 || text.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const std::int64_t id = ReadDecimalInt64(text);
    return id > 0 && id <= std::numeric_limits<DWORD>::max();
}

bool validProcessRow(const MetaFile::Row& row)
{
    return row.size() == 4 && isProcessId(row[0]) && !row[1].empty() && !row[2].empty() && (row[3].empty() || row[3] == "protected");
}

ProcessEntry entryOf(const MetaFile::Row& row)
{
    return {static_cast<DWORD>(ReadDecimalInt64(row[0])), row[1], row[2], row[3] == "protected"};
}

std::string thisProgramsFileName()
{
    // With the error code overload a failed read gives an empty path, and so an empty name,
    // instead of an exception.
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).filename().string();
}

}

// The profile and the token are kept by reference and must outlive the table.
ProcessTable::ProcessTable(const std::filesystem::path& root, const SystemProfile& profile, const ProcessToken& token)
    : profile_(profile), token_(token), file_(root / "meta" / "processes.txt", validProcessRow), ownProgramName_(thisProgramsFileName())
{
}

void ProcessTable::setOwnProgramName(std::string name)
{
    std::lock_guard lock(ownProgramMutex_);
    ownProgramName_ = std::move(name);
}

std::vector<ProcessEntry> ProcessTable::list() const
{
    std::vector<ProcessEntry> processes;
    for (const MetaFile::Row& row : file_.read())
        processes.push_back(entryOf(row));
    processes.push_back(ownProcess());
    return processes;
}

DWORD ProcessTable::end(DWORD id) const
{
    if (id == ownProcess().id)
        return ERROR_ACCESS_DENIED;
    // Stays as it is when no row has the id; otherwise mayEnd's answer replaces it.
    DWORD status = ERROR_INVALID_PARAMETER;
    file_.update([&](MetaFile::Rows& rows) {
        const auto found = std::find_if(rows.begin(), rows.end(), [&](const MetaFile::Row& row) { return entryOf(row).id == id; });
        if (found == rows.end())
            return false;
        // The check and the removal happen in one update, on the same rows.
        status = mayEnd(entryOf(*found));
        if (status != ERROR_SUCCESS)
            return false;
        rows.erase(found);
        return true;
    });
    return status;
}

ProcessEntry ProcessTable::ownProcess() const
{
    // setOwnProgramName may replace the name on another thread, so it is copied under the lock.
    std::lock_guard lock(ownProgramMutex_);
    return {static_cast<DWORD>(getpid()), std::string(1, profile_.setupDrive) + ":\\" + ownProgramName_, profile_.userName, false};
}

DWORD ProcessTable::mayEnd(const ProcessEntry& process) const
{
    if (process.isProtected)
        return ERROR_ACCESS_DENIED;
    // The privilege must be enabled, not just held. A process of the profile's own user needs
    // none, and the user names are compared by SameText.
    if (!SameText(process.user, profile_.userName) && !token_.isEnabled("SeDebugPrivilege"))
        return ERROR_ACCESS_DENIED;
    return ERROR_SUCCESS;
}
