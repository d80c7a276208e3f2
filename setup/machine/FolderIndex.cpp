/*
 * Finds the spelling of names in host folders and the real paths of those folders, straight from
 * the disk when no batch is open and through two maps while one is. Batches nest by a counter, and
 * the maps are emptied when the last one ends. One mutex guards the counter and both maps. The two
 * note functions patch a listing already held and drop what was known at or below a changed
 * folder, so a later question reads the disk again.
 */
#include "setup/machine/FolderIndex.h"

#include "setup/base/TextCase.h"

namespace fs = std::filesystem;

namespace {

// Twins by the case rule list in the order of their own bytes: the smaller one is found.
void keepFirstInListingOrder(std::optional<std::string>& found, std::string name)
{
    if (!found || name < *found)
        found = std::move(name);
}

// With "readme" present, adding "README" marks the entry as twinned and keeps "README", whose
// bytes sort first. The same spelling reported again, as when a file is overwritten, does not
// count as a twin.
template <typename Spelling>
void addSpelling(std::unordered_map<std::string, Spelling>& names, std::string name)
{
    const auto [it, added] = names.try_emplace(UpperCase(name), Spelling{name});
    if (added || it->second.name == name)
        return;
    it->second.twinned = true;
    if (name < it->second.name)
        it->second.name = std::move(name);
}

// The folder and its descendants are not neighbours in the map: "/a/b-c" sorts between "/a/b" and
// "/a/b/", as "-" comes before "/". So the folder is erased by itself and the scan starts at
// "/a/b/", which spares "/a/b-c".
template <typename Value>
void eraseFolderAndBelow(std::map<std::string, Value>& map, const std::string& folder)
{
    map.erase(folder);
    const std::string below = folder + "/";
    for (auto it = map.lower_bound(below); it != map.end() && it->first.starts_with(below);)
        it = map.erase(it);
}

}

void FolderIndex::beginBatch()
{
    std::lock_guard lock(mutex_);
    ++batches_;
}

void FolderIndex::endBatch()
{
    std::lock_guard lock(mutex_);
    // Each call must pair with one beginBatch; an inner batch that ends leaves the maps to the
    // outer one.
    if (--batches_ == 0) {
        names_.clear();
        realPaths_.clear();
    }
}

std::optional<std::string> FolderIndex::spellingOf(const fs::path& folder, std::string_view name)
{
    std::unique_lock lock(mutex_);
    if (batches_ == 0) {
        // This pass uses only local data, so other threads need not wait for the disk.
        lock.unlock();
        const std::u32string wanted = UpperCaseCodePoints(name);
        std::optional<std::string> found;
        std::error_code error;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            std::string entry = it->path().filename().string();
            if (UpperCaseCodePoints(entry) == wanted)
                keepFirstInListingOrder(found, std::move(entry));
        }
        return found;
    }
    auto indexed = names_.find(folder.native());
    if (indexed == names_.end()) {
        std::error_code error;
        fs::directory_iterator it(folder, error);
        if (error)
            return std::nullopt;
        // The folder is listed with the lock held, so no note from another thread can fall between
        // the listing and its storing and get lost.
        Names names;
        for (fs::directory_iterator end; !error && it != end; it.increment(error))
            addSpelling(names, it->path().filename().string());
        // A listing cut short is not stored, or existing names would seem absent for the rest of
        // the batch.
        if (error)
            return std::nullopt;
        indexed = names_.emplace(folder.native(), std::move(names)).first;
    }
    const auto found = indexed->second.find(UpperCase(name));
    if (found == indexed->second.end())
        return std::nullopt;
    return found->second.name;
}

std::optional<fs::path> FolderIndex::realPathOf(const fs::path& folder)
{
    std::unique_lock lock(mutex_);
    if (batches_ > 0) {
        if (const auto known = realPaths_.find(folder.native()); known != realPaths_.end())
            return known->second;
    }
    lock.unlock();
    std::error_code error;
    const fs::path real = fs::weakly_canonical(folder, error);
    if (error)
        return std::nullopt;
    // Only an existing folder keeps its answer: a missing one may be made otherwise than
    // through the machine.
    if (fs::is_directory(folder, error)) {
        // The last batch may have ended while the lock was released. Storing a path then would
        // leave it for a later batch, which does not clear the maps when it begins.
        lock.lock();
        if (batches_ > 0)
            realPaths_.emplace(folder.native(), real);
    }
    return real;
}

void FolderIndex::noteNewEntry(const fs::path& entry, NewEntry kind)
{
    std::lock_guard lock(mutex_);
    if (batches_ == 0)
        return;
    const std::string name = entry.filename().string();
    const fs::path folder = entry.parent_path();
    // A folder not listed yet needs no patch: its first listing will show the new entry.
    if (const auto indexed = names_.find(folder.native()); indexed != names_.end())
        addSpelling(indexed->second, name);
    if (kind == NewEntry::File)
        return;
    eraseFolderAndBelow(names_, entry.native());
    eraseFolderAndBelow(realPaths_, entry.native());
    if (kind != NewEntry::EmptyFolder)
        return;
    // An empty listing is already complete for a new folder, so files made in it later are added
    // without reading the disk. A folder moved in with contents stays unknown until asked for.
    names_.emplace(entry.native(), Names());
    // A folder just made is no link, so its real path is the parent's plus its name.
    if (const auto real = realPaths_.find(folder.native()); real != realPaths_.end())
        realPaths_.emplace(entry.native(), real->second / name);
}

void FolderIndex::noteGoneEntry(const fs::path& entry)
{
    std::lock_guard lock(mutex_);
    if (batches_ == 0)
        return;
    const std::string name = entry.filename().string();
    if (const auto indexed = names_.find(entry.parent_path().native()); indexed != names_.end()) {
        const auto found = indexed->second.find(UpperCase(name));
        // The twin of a name that goes is found by listing the folder again.
        if (found != indexed->second.end() && found->second.twinned)
            names_.erase(indexed);
        else if (found != indexed->second.end())
            indexed->second.erase(found);
    }
    eraseFolderAndBelow(names_, entry.native());
    eraseFolderAndBelow(realPaths_, entry.native());
}

void FolderIndex::forget()
{
    std::lock_guard lock(mutex_);
    names_.clear();
    realPaths_.clear();
}
