#pragma once
// NTFS and Windows-overlay compression of files and folders of the machine. Modes: 0 none,
// 1 default, 2 LZNT1 (the compressed attribute), 3 XPRESS 4K, 4 XPRESS 8K, 5 XPRESS 16K,
// 6 LZX (an overlay backing of the file provider with algorithm 0, 2, 3 or 1; files only,
// from build 9200).

#include <cstdint>
#include <string_view>

// With details: FALSE for a file-provider backing, whose mode (3-6) is put in `mode`; without:
// whether the file is backed at all. FALSE before Windows 8 and for folders.
bool IsExternallyBacked(std::string_view path, int& mode, bool details);
// `plainFormat`: the mode is 0 or 2; a folder takes the compressed attribute only then.
bool SetCompressionMode(bool plainFormat, std::string_view path, int mode);

class CommandRegistry;
// "Set File Compression": p1 path; the first of p4..p9 that reads TRUE chooses mode 0, 2, 3,
// 4, 5 or 6; none keeps the previous command's mode.
void RegisterFileCompressionCommands(CommandRegistry& commands);
