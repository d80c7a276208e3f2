#pragma once
// One registry root kept in a text file (see RegistryText.h), shared with other processes.
//
// Every call first reloads the file when it changed on disk. Readers hold a shared flock
// on "<root>.reg.lock" beside the file, writers an exclusive one for the whole
// read-modify-write; a change is written to a temporary file, synced and renamed over the
// store, so the file is always either the old or the new whole. A temporary file that a
// killed writer left is discarded when the store is next made. A file that cannot be
// parsed is reported once, never overwritten, and makes every call answer ERROR_BADDB.

#include "platform/win32/RegistryConventions.h"
#include "platform/win32/WinError.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

struct stat;

class RegistryStore {
public:
    RegistryStore(const std::filesystem::path& folder, std::string rootName, const RegistryConventions& conventions = {});
    ~RegistryStore();
    RegistryStore(const RegistryStore&) = delete;
    RegistryStore& operator=(const RegistryStore&) = delete;

    const std::filesystem::path& file() const { return file_; }
    const RegistryConventions& conventions() const { return conventions_; }
    // Why the last write failed ("cannot write <file>: <reason>"); "" once a write succeeds.
    const std::string& lastWriteFailure() const { return lastWriteFailure_; }
    // "<file>, line <n>: <what>" when the file cannot be parsed; "" when it can (or is missing).
    std::string damage();

    // Runs `action` on the current tree.
    LONG read(const std::function<LONG(const RegistryNode&)>& action);
    // Runs `action` on the current tree and writes the tree through when it succeeds (at the
    // end of the batch, while one is open). `action` changes nothing when it fails.
    LONG update(const std::function<LONG(RegistryNode&)>& action);

    // While a batch is open, changes stay in memory under the exclusive lock, taken at the
    // first change and held until the batch ends; ending the outermost batch writes the file
    // once when anything changed. Batches nest. The end answers the first failure of the
    // batch: a change that could not be read, locked or made, or the write.
    void beginBatch() { ++batchDepth_; }
    LONG endBatch();

private:
    // What identifies one version of the file; a missing file is the default.
    struct Stamp {
        bool exists = false;
        unsigned long long device = 0;
        unsigned long long inode = 0;
        long long size = 0;
        long long modifiedSeconds = 0;
        long long modifiedNanoseconds = 0;
        bool operator==(const Stamp&) const = default;
    };
    static Stamp stampOf(const struct stat& status);

    void discardStaleTemporary();
    LONG load();
    LONG parse(int fd, const Stamp& stamp);
    LONG save();
    void keep(int fd, const Stamp& stamp);
    LONG writeFailed(const std::string& what);
    // Keeps the first failure of a batch for its end.
    LONG failInBatch(LONG status);

    std::filesystem::path folder_;
    std::filesystem::path file_;
    std::filesystem::path lockFile_;
    std::filesystem::path temporaryFile_;
    std::string rootName_;
    RegistryConventions conventions_;
    RegistryNode tree_;
    std::optional<Stamp> stamp_; // empty: the tree must be loaded again
    bool damaged_ = false;
    std::string damage_;
    bool writeFailureReported_ = false;
    std::string lastWriteFailure_;
    int batchDepth_ = 0;
    int batchLockFd_ = -1;
    bool batchChanged_ = false;
    LONG batchFailure_ = ERROR_SUCCESS;
    // The loaded file stays open so that its inode cannot be reused by a later version
    // of the file while `stamp_` names it.
    int loadedFd_ = -1;
};
