#pragma once
// The script's archive commands: "Extract 7Zip Archive", "Test 7Zip Archive", "Compress 7Zip
// Archive" and "Delete 7Zip Archive" run in their media workers and store "SUCCESS" or the
// error text; "List 7Zip Archive" lists on the main thread.

#include <cstdint>
#include <string>

class CommandRegistry;

void RegisterArchiveCommands(CommandRegistry& commands);

// The percent a media worker shows: done × 100 ÷ total + 1, at most 100 (100 for nothing to do).
std::int64_t ArchiveProgressPercent(std::uint64_t done, std::uint64_t total);
// "<file name>, <percent>% complete", or without the name and comma.
std::string ArchiveProgressText(const std::string& item, std::uint64_t done, std::uint64_t total, bool withName);
