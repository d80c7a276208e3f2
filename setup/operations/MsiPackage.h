#pragma once
// Edits of the setup's own installer package before a run, in place, through libmsi (the
// installer's own SQL, names and values always as parameters): the properties the script
// queued, the platform template and 64-bit component flags, the word count. A package that is
// missing, read-only or not an installer database is left alone, silently.

#include <string>
#include <string_view>
#include <vector>

// The file starts as a compound file, as every installer database does.
bool IsInstallerDatabase(std::string_view path);
// Queues a property for the next package run; line breaks are kept.
void AddMsiCommandProperty(std::string_view name, std::string_view value);
// The queue as pairs of name and value ("$NEWLINE$" for line breaks).
std::vector<std::string> QueuedMsiProperties();
// A new instance re-keys the package's components first (once); then inserts or updates each queued property in the Property table, "'" in values written as
// "$QUOTE$", and empties the queue. For a new instance the last entry also sets the summary's
// revision number to the revision code and ProductCode to the product code.
void WriteQueuedProperties(std::string_view package);
// Sets the template's platform for the target ("Win32", "ia64" or "x64"; "Arm64" for "x64" on
// an ARM64 machine, which also gets page count 500) and, when the package was built for
// another platform, each component's 64-bit flag (0x200 marks a component that stays 32-bit).
void AdjustPackagePlatform(std::string_view package, std::string_view targetPlatform);
// Word count 8: long names, uncompressed, not administrative, no elevation needed.
void SetPackageWordCount(std::string_view package);
// Shortcut renames: triples of directory key, new name, new description.
void UpdateMsiShortcuts(std::string_view package, const std::vector<std::string>& renames);
// ProgId renames: triples of current ProgId, new ProgId, new description.
void UpdateMsiProgIds(std::string_view package, const std::vector<std::string>& renames);
// A new GUID for every component's ComponentId.
void RekeyPackageComponents(std::string_view package);
