#pragma once
// A bookkeeping file of the machine: one comma-text row per line, UTF-8. Other processes
// on the same root share it: readers hold a shared lock on "<file>.lock", a change holds
// an exclusive one for the whole read-change-write and replaces the file whole by rename.
// A damaged file (a row its check refuses) raises MachineError naming the file and line
// and is never rewritten.
// During a batch of the machine (MachineBatch.h) the table, from its first use on, stays in
// memory under this process's exclusive lock: reads and changes touch no file, and the rows
// go back to the file once, when the batch ends (or at `writeBack`). A table whose rows have
// keys (rows keyed by a machine path) finds and changes rows by key in logarithmic time then.
// Outside a batch the rows last read are kept while the file is the same one (the same entry,
// size and times): every change replaces it by another.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

class MetaFile {
public:
    using Row = std::vector<std::string>;
    using Rows = std::vector<Row>;
    using RowCheck = std::function<bool(const Row&)>;
    // The key a row is found by; "" for a row that no key finds.
    using RowKey = std::function<std::string(const Row&)>;

    MetaFile(std::filesystem::path file, RowCheck check, RowKey key = {});
    ~MetaFile();
    // A copy names the same file, outside any batch.
    MetaFile(const MetaFile& other);
    MetaFile& operator=(const MetaFile& other);

    Rows read() const;
    // Runs `change` on the current rows and writes them back when it answers true; a change
    // that leaves no rows removes the file, unless it was there empty before.
    void update(const std::function<bool(Rows&)>& change) const;

    // Rows by key (a table made with a RowKey): the first row of `key`.
    std::optional<Row> find(const std::string& key) const;
    // Removes the rows of `key`, then appends `row` when there is one.
    void put(const std::string& key, const std::optional<Row>& row) const;
    // Each row whose key is `key` or continues it after a "\" becomes what `change` answers,
    // or goes when it answers nothing; the rows keep their order.
    void changeWithin(const std::string& key, const std::function<std::optional<Row>(const Row&)>& change) const;

    void beginBatch() const;
    void endBatch() const;
    // Writes what the batch changed and lets the file go; the batch takes it again when it is
    // next used.
    void writeBack() const;

    const std::filesystem::path& file() const { return file_; }
    bool keyed() const { return static_cast<bool>(key_); }

private:
    struct Held;

    // The rows as the file holds them now, read again only when it changed.
    const Held& current() const;
    Rows readUnlocked() const;
    // Writes `rows` whole (the lock held); `hadRows`: the table held rows before the change.
    void writeUnlocked(const Rows& rows, bool hadRows) const;
    Held& held() const;
    void writeBackLocked() const;

    std::filesystem::path file_;
    std::filesystem::path lockFile_;
    RowCheck check_;
    RowKey key_;
    mutable std::mutex mutex_;
    mutable int batches_ = 0;
    mutable std::unique_ptr<Held> held_;
    mutable std::unique_ptr<Held> kept_;
    mutable std::string keptIdentity_;
};
