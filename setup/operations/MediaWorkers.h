#pragma once
// The bodies of the web media workers: the download of a block's archive (TGrabMedia) and its
// extraction into the installer cache (TExtractMedia), and the folder moves they use.

#include "setup/operations/HttpTransfer.h"

#include <string>
#include <vector>

class WorkerContext;

// Copies the setup's offline media ("offline\" and "mergemod\" of the source folder, or of its
// parent when it holds neither) into the target folder: files of "offline\" below target +
// "offline\", files of "mergemod\" below the target itself. Files are moved unless the
// installer cache keeps the sources (#CACHESOURCES# in media mode 2); an existing target stays.
bool CopyMedia(const std::string& source, const std::string& target, bool compress, bool cacheSources, WorkerContext& worker);

struct GrabMediaInputs {
    std::vector<std::string> urls;
    std::string target;
    ProxySettings proxy;
    std::string expectedSigner; // "": no signature required, and then only https is used
    bool resume = false;
    std::string caption;
    // A download engine ("RunTimeDownloadW" of a trusted library) and its parameter text.
    std::string engineLibrary;
    std::string engineParameters;
};

// Tries the URLs in order until one gives the target (signed by the expected signer when one
// is set), through the download engine when one loads; when the engine got none, once more
// without it. `resume` may come back cleared.
bool GrabMedia(GrabMediaInputs& inputs, WorkerContext& worker);

struct ExtractMediaInputs {
    std::string archive;
    std::string signedArchive; // the archive as it came when `archive` is its verified content
    std::string targetRoot; // with a trailing "\"
    bool keepArchive = false;
    std::string password;
    std::string caption;
    // Triples of the script's offline media list: archive base name, file in it, subfolder.
    std::vector<std::string> offlineMedia;
};

struct ExtractMediaResult {
    bool done = false;
    bool cannotOpen = false; // the archive could not be opened (or the password is wrong)
};

// Extracts the archive into the staging folder, puts each file of the offline media list in
// its subfolder of the target root and moves the rest to target root + the archive's base
// name; the archive is deleted after a success unless kept. A triple whose subfolder or file
// climbs out (absolute, a drive, "..") fails it before anything moves.
ExtractMediaResult ExtractMedia(const ExtractMediaInputs& inputs, WorkerContext& worker);

// Copies the source over the target when their sizes differ (a missing file counts 0) and
// the target names a drive or a share; the target's folder is made and compressed as the
// installer cache is. "COPYWEBLOCK" names a folder where the media workers put such copies:
// the setup program after an offline copy, the archive after an extraction.
void CopyMediaFileIfChanged(const std::string& source, const std::string& target);

// Moves (or copies) every file of the source tree to the same place under the target; after a
// move the source folder goes. False at the first failure.
bool MoveFolderTree(const std::string& source, const std::string& target, bool move);
