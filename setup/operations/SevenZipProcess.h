#pragma once
// The archive engine: the 7-Zip command line (7zz) run as a child process in a session of
// its own, without a controlling terminal. A password is never put on its command line: it is
// written to the child's standard input when the child prompts for one. Progress ("-bsp1")
// comes back through a callback; a callback answering false ends the child.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct SevenZipRequest {
    std::vector<std::string> arguments; // after the program name
    std::filesystem::path workingFolder; // empty: the caller's
    // Asked when the child prompts; nullopt gives it no password.
    std::function<std::optional<std::string>()> password;
    // The percent and the item 7-Zip shows; false stops the child. Also called about every
    // 100 ms without news, so that a cancel is seen.
    std::function<bool(int percent, const std::string& item)> progress;
};

struct SevenZipResult {
    int exitCode = 0; // 7-Zip's: 0 done, 1 warnings, 2 fatal, 7 command line, 8 memory, 255 stopped
    std::string output;
    std::string errors;
};

// 7-Zip's exit codes as the archive library's error codes: 0 none, 8 1018, 255 and 7 as
// they are, anything else 2.
int ArchiveErrorOfExit(int exitCode);

SevenZipResult RunSevenZip(const SevenZipRequest& request);

// Tests: seen before each child runs; a value answers in its place (nothing runs).
using SevenZipFaultHook = std::function<std::optional<int>(const std::vector<std::string>& arguments)>;
void SetSevenZipFaultHook(SevenZipFaultHook hook);
// Tests: called with the child's process id when it prompts for a password, before the answer;
// the child waits at its prompt until the hook returns.
void SetSevenZipChildHook(std::function<void(int processId)> hook);
