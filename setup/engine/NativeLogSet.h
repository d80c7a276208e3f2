#pragma once
// The four parallel lists of a native log set, one line per record: the undo kind, the
// record's data as comma text, its weight (decimal progress units) and the script's bitness
// when it was made ("Win32" or "x64"). The files hold the same lines (NativeLogs.h).

#include <array>
#include <cstddef>
#include <string>
#include <vector>

struct NativeLogSet {
    enum List { Elements, Data, Weight, Bitness };

    std::array<std::vector<std::string>, 4> lists;

    void append(const std::string& kind, const std::string& data, const std::string& weight, const std::string& bitness);
    // Removes the last line of each list; nothing when they are empty.
    void withdraw();
    bool empty() const;
    std::size_t shortest() const;
    std::size_t longest() const;
};

// Cuts the four lists to the length of the shortest, removing lines from the end; TRUE when
// their lengths differed.
bool TrimNativeLogLists(NativeLogSet& set);
