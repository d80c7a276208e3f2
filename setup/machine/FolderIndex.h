#pragma once
// How the machine finds names in host folders and where host folders really lie. Without a
// batch every question is answered afresh: a name by one pass over the folder, a real path by
// resolving every link on the way. While a batch is open (MachineBatch.h) each folder is
// listed once and its names kept by the case rule, and each folder's real path resolved once;
// the machine's own file calls report what they add and remove, so that the index stays true,
// and anything else that may change the volumes (a program the setup starts) makes it forget.

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

enum class NewEntry {
    File,
    EmptyFolder,
    // A folder moved in with what it holds.
    Folder,
};

class FolderIndex {
public:
    void beginBatch();
    void endBatch();

    // The spelling on disk of the entry of `folder` that `name` names by the case rule (of
    // twins made outside the machine, the first in listing order); nullopt when there is none.
    std::optional<std::string> spellingOf(const std::filesystem::path& folder, std::string_view name);
    // The folder with every link resolved (as weakly_canonical resolves it); nullopt when that fails.
    std::optional<std::filesystem::path> realPathOf(const std::filesystem::path& folder);

    void noteNewEntry(const std::filesystem::path& entry, NewEntry kind);
    void noteGoneEntry(const std::filesystem::path& entry);
    void forget();

private:
    struct Spelling {
        std::string name;
        bool twinned = false; // other names of the folder take the same upper case
    };
    using Names = std::unordered_map<std::string, Spelling>; // by upper-cased name

    std::mutex mutex_;
    int batches_ = 0;
    std::map<std::string, Names> names_; // by host folder
    std::map<std::string, std::filesystem::path> realPaths_;
};
