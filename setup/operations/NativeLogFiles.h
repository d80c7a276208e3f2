#pragma once
// The four files of a native log set at a base (a full path without extension), read and
// written only through the machine's file calls: UTF-8 lines ended by CR LF. Readers accept
// a byte-order mark, lone LF ends and a last line without its end; bytes that are not UTF-8
// read as U+FFFD. A file that exists but cannot be read or written raises InputOutputError.
//
// Beside the set, `<base>.native.seal` holds one line "sha256 <digest> <four lengths>": the
// SHA-256 of the four files' bytes (elements, data, weight, bitness), each preceded by its
// length as 8 bytes little-endian, and the four byte lengths in decimal. It is written by
// rename after the files, so a set changed behind the engine's back no longer matches.

#include "setup/engine/NativeLogSet.h"

#include <string>
#include <string_view>
#include <vector>

// The lines of one file's bytes, and the bytes of lines as the appends write them.
std::vector<std::string> NativeLogLines(std::string_view bytes);
std::string NativeLogText(const std::vector<std::string>& lines);

std::string NativeLogFileName(std::string_view base, NativeLogSet::List list);
std::string NativeLogSealFileName(std::string_view base);
bool NativeLogFilesExist(std::string_view base);
bool AnyNativeLogFileExists(std::string_view base);

// The lines of the four files; a missing file gives no lines.
NativeLogSet ReadNativeLogFiles(std::string_view base);
// Appends each list's lines to its file, creating a missing file.
void AppendNativeLogFiles(std::string_view base, const NativeLogSet& set);
// Writes the four files whole, each with a byte-order mark.
void SaveNativeLogFiles(std::string_view base, const NativeLogSet& set);

// The four files, their seal and their folder synced to the disk.
void SyncNativeLogFiles(std::string_view base);

// The seal line of the four files as they are now.
std::string NativeLogSealText(std::string_view base);
void WriteNativeLogSeal(std::string_view base);

enum class NativeLogSeal {
    Matches,
    // Bytes after the sealed lengths: a flush interrupted before its seal.
    Extended,
    // The files are not what the seal says, or the seal cannot be read.
    Broken,
    Missing,
};
NativeLogSeal CheckNativeLogSeal(std::string_view base);
// Cuts each file back to the length its seal gives (an Extended set).
void CutNativeLogsToSeal(std::string_view base);
