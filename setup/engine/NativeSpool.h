#pragma once
// The actions a script delays until "Apply Changes": four lines each, in the order they were
// delayed, and beside them the progress units each is worth. Only ever appended to; a
// record's secret (a service password) is blanked once its action ran.

#include <cstdint>
#include <string>
#include <vector>

struct NativeSpoolEntry {
    std::string name;
    std::string statementIndex; // decimal, as spooled
    std::string record;         // the action record's comma text
    std::string bitness;        // "Win32" or "x64"
    std::int64_t weight = 0;    // progress units
};

class NativeSpool {
public:
    void append(const NativeSpoolEntry& entry);
    std::size_t size() const { return lines_.size() / 4; }
    NativeSpoolEntry entry(std::size_t index) const;
    void replaceRecord(std::size_t index, const std::string& record);
    const std::vector<std::string>& lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    std::vector<std::int64_t> weights_;
};
