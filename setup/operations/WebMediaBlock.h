#pragma once
// The media of one web media block made present in the installer cache: taken from a trusted
// local copy beside the setup or downloaded, then extracted, and marked complete by an empty
// file named after the setup's identifier. Failures raise the block's interface texts.

#include "setup/operations/HttpTransfer.h"

#include <string>
#include <vector>

struct WebMediaRequest {
    std::string blockName; // with a trailing "\"
    std::vector<std::string> urls;
    std::string archivePath;
    std::string password;
    ProxySettings proxy; // in and out: what the user enters stays for later blocks
    bool resume = false; // in and out
};

// 2 when the script holds a "Web Media Block" statement: the installer cache is placed here.
int MediaMode();
// The installer cache folder: the engine's cache root (machine-wide when ALLUSERS is true)
// followed by the setup's identifier and "\".
std::string InstallerCacheFolder();
// Places the installer cache (moving the previous one's folders when it moved), then obtains
// the block's media.
bool CacheInstallerFiles(WebMediaRequest& request);
bool RunWebMediaBlock(WebMediaRequest& request);
// Upper-cased local copies that must not be used again in this run.
const std::vector<std::string>& RejectedLocalCopies();
// Tests: forgets the placed cache, the rejected copies, the kept proxy settings and the engine.
void ResetWebMediaState();

class CommandRegistry;
// "Web Media Block": p1 the block's name, p2 its URLs separated by "$NEWLINE$"; "Use Download
// Engine": p1 the library of later downloads, p2 its parameter text.
void RegisterWebMediaCommands(CommandRegistry& commands);
