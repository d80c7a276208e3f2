#pragma once
// What the machine harnesses check of a throwaway folder after a run: nothing lies outside
// the places a run may write to.

#include <algorithm>
#include <filesystem>
#include <vector>

inline bool FuzzPathIsUnder(const std::filesystem::path& path, const std::filesystem::path& folder)
{
    const std::filesystem::path relative = path.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != "..";
}

// Whether everything below `folder` lies in one of the places or on the way to one.
inline bool FuzzFolderHoldsOnly(const std::filesystem::path& folder, const std::vector<std::filesystem::path>& places)
{
    for (const std::filesystem::directory_entry& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::filesystem::path& path = entry.path();
        const bool placed = std::any_of(places.begin(), places.end(), [&](const std::filesystem::path& place) {
            return FuzzPathIsUnder(path, place) || FuzzPathIsUnder(place, path);
        });
        if (!placed)
            return false;
    }
    return true;
}
