/*
 * Fills the ArchiveHooks table with four functions for the program's start: making and removing
 * the archive engine's folder, unpacking the setup's own archive, and running as an extraction
 * worker. The two folder functions share engineFolder, so the end call has something to remove
 * only after a start call that made the folder.
 */
#include "setup/operations/SetupArchive.h"

#include "setup/engine/ArchiveHooks.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/operations/ArchiveJob.h"
#include "setup/operations/ArchiveWrapper.h"
#include "setup/operations/TrustedLibrary.h"

#include <iostream>
#include <unistd.h>

namespace {

constexpr int NoJobFile = ExtractionWorkerExit::NoJob;

struct EngineFolder {
    std::string path;
    bool created = false;
};

EngineFolder engineFolder;

std::string startEngineFolder()
{
    const std::string dataFolder = GetUserDataFolder();
    if (dataFolder.empty())
        return {};
    engineFolder.path = dataFolder + "DIRAD\\";
    // True only when the folder was absent and this call made it; endEngineFolder() leaves a
    // folder that was there before.
    engineFolder.created = !IsExistingDirectory(engineFolder.path) && CreateDirectoryTree(engineFolder.path);
    DeleteFile(engineFolder.path + "7z.dll");
    return engineFolder.created ? engineFolder.path : std::string();
}

void endEngineFolder()
{
    if (engineFolder.created)
        RemoveDirectory(engineFolder.path);
    engineFolder = {};
}

std::string extractSetupArchive(const std::string& archive, const std::string& folder)
{
    std::string error;
    ExtractArchiveFiles(archive, "", folder, true, true, error, nullptr);
    RecordSupportFiles(folder);
    return error;
}

// The password comes on standard input from the setup that started the worker.
std::string passwordFromParent()
{
    std::string password;
    // A terminal is not read, so a worker started by hand gets an empty password instead of
    // waiting for input.
    if (!::isatty(0))
        std::getline(std::cin, password);
    return password;
}

int extractionWorker(const std::vector<std::string>& arguments)
{
    if (arguments.empty())
        return NoJobFile;
    return RunExtractionWorker(arguments.front(), passwordFromParent());
}

}

void InstallArchiveHooks()
{
    ArchiveHooks& hooks = TheArchiveHooks();
    hooks.startEngineFolder = startEngineFolder;
    hooks.endEngineFolder = endEngineFolder;
    hooks.extractSetupArchive = extractSetupArchive;
    hooks.extractionWorker = extractionWorker;
}
