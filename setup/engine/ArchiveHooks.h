#pragma once
// What the archive operations lend the start-up: the archive engine's folder, the extraction
// of the setup's own archive and the extraction worker. Until they are installed nothing of
// it happens and the worker is not available.

#include <functional>
#include <string>
#include <vector>

struct ArchiveHooks {
    // Makes the archive engine's folder when it is missing; the folder when this call made it.
    std::function<std::string()> startEngineFolder;
    std::function<void()> endEngineFolder;
    // Extracts an archive file into a folder; "" or the error text.
    std::function<std::string(const std::string& archive, const std::string& folder)> extractSetupArchive;
    // The worker's arguments after its word; its exit code.
    std::function<int(const std::vector<std::string>& arguments)> extractionWorker;
};

ArchiveHooks& TheArchiveHooks();
