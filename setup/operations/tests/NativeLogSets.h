#pragma once
// Native log sets written as the engine writes them, for the tests of their undo.

#include "setup/engine/NativeLogSet.h"
#include "setup/operations/NativeLogFiles.h"
#include "setup/operations/tests/TestFiles.h"

#include <string>
#include <vector>

struct LogRecord {
    std::string kind;
    std::string data;
    std::string weight;
    std::string bitness = "Win32";
};

inline NativeLogSet LogSetOf(const std::vector<LogRecord>& records)
{
    NativeLogSet set;
    for (const LogRecord& record : records)
        set.append(record.kind, record.data, record.weight, record.bitness);
    return set;
}

// The four files and their seal.
inline void writeSealedSet(const std::string& base, const std::vector<LogRecord>& records)
{
    WriteMachineFile(base + ".native.elements.log", "");
    SaveNativeLogFiles(base, LogSetOf(records));
    WriteNativeLogSeal(base);
}
