#pragma once
// What a pass over two pin lists pins and unpins. Entries are "path|flags|alternate path";
// flags hold "7" (taskbar), "8" (Start screen) and "X" (classic Start menu).

#include <string>
#include <vector>

struct PinChange {
    std::string path;
    std::string flags;
    std::string alternate;
    bool pin = false;
};

// Without merge: every entry of A with flags is unpinned. With merge: each entry of B is
// pinned with the flags that no entry of A for the same path (without regard to case) has,
// then each entry of A is unpinned with the flags that no entry of B for that path has.
std::vector<PinChange> PinChangesToApply(bool merge, const std::vector<std::string>& listA, const std::vector<std::string>& listB);
