/*
 * Asks the machine's profile first and the host's block device second, and answers false when
 * neither can tell.
 */
#include "setup/operations/SolidStateDrive.h"

#include "setup/machine/CurrentMachine.h"

#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace {

// "0" in the queue's rotational flag of the block device that holds the host folder (or of
// the disk of its partition).
bool hostFolderOnSolidState(const std::filesystem::path& folder)
{
    struct stat status {};
    if (folder.empty() || ::stat(folder.c_str(), &status) != 0)
        return false;
    const std::string device = "/sys/dev/block/" + std::to_string(major(status.st_dev)) + ":" + std::to_string(minor(status.st_dev));
    // A whole disk has its own queue folder, while a partition's is found one level up, in its
    // disk. The first flag that can be read decides.
    for (const char* flag : {"/queue/rotational", "/../queue/rotational"}) {
        std::ifstream in(device + flag);
        std::string value;
        if (in >> value)
            return value == "0";
    }
    return false;
}

}

bool IsSolidStateDrive(std::string_view path)
{
    const std::optional<WindowsPath> parsed = TheMachine().parse(path);
    if (!parsed || parsed->isShare())
        return false;
    const auto drive = TheMachine().profile().drives.find(parsed->drive);
    // The optional is tested for presence, not for its value, so a profile that says false also
    // settles the answer.
    if (drive != TheMachine().profile().drives.end() && drive->second.solidState)
        return *drive->second.solidState;
    return hostFolderOnSolidState(TheMachine().volumeFolder(*parsed));
}
