/*
 * Keeps a table of comma-text rows in a file that several processes share. Outside a batch, reads
 * use a snapshot that is reloaded when the file's identity changes, and each change reads, edits
 * and replaces the file under an exclusive lock. Within a batch, the first use loads the rows into
 * a Held that keeps the lock, later calls work on it, and the outermost endBatch writes it back.
 * The mutex guards the batch count, the held rows and the snapshot among this process's threads.
 */
#include "setup/machine/MetaFile.h"

#include "setup/base/CommaText.h"
#include "setup/base/Utf8.h"
#include "setup/machine/MachineError.h"

#include <cassert>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Locks a file beside the table rather than the table itself: a rename replaces the table, and a
// lock on the old file would not keep out those who open the new one.
class FileLock {
public:
    FileLock(const std::filesystem::path& file, int operation)
        : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
    {
        if (fd_ < 0)
            throw MachineError(file.string() + ": cannot be locked: " + std::strerror(errno));
        // Waits until the lock is free, starting again when a signal interrupts the wait.
        while (flock(fd_, operation) != 0 && errno == EINTR) { }
    }
    // Closing the descriptor releases the lock, so its hold lasts exactly as long as this object.
    ~FileLock() { ::close(fd_); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_;
};

// What tells one version of a file from another: it is replaced whole by rename at every
// change, so a change gives another entry or other times.
std::string identityOf(const std::filesystem::path& file)
{
    struct stat status {};
    // An absent file has an identity too, so an empty snapshot of it stays good until the file
    // appears.
    if (::stat(file.c_str(), &status) != 0)
        return "missing";
    return std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino) + ":" + std::to_string(status.st_size) + ":"
        + std::to_string(status.st_mtim.tv_sec) + "." + std::to_string(status.st_mtim.tv_nsec) + ":" + std::to_string(status.st_ctim.tv_sec) + "."
        + std::to_string(status.st_ctim.tv_nsec);
}

bool keyWithin(const std::string& key, const std::string& folder)
{
    // The separator test keeps siblings out: C:\Foo\a lies within C:\Foo, but C:\Foobar does not.
    // Case counts, so the RowKey must give one spelling per key.
    return key.size() > folder.size() ? key.starts_with(folder) && key[folder.size()] == '\\' : key == folder;
}

}

// The rows of a batch: gone ones are empty places, so that the others keep their positions
// and the index its entries.
struct MetaFile::Held {
    // Null in a snapshot; set only for a batch, where it holds other processes off until the rows
    // are written.
    std::unique_ptr<FileLock> lock;
    std::vector<std::optional<Row>> rows;
    std::multimap<std::string, std::size_t> index; // key -> position, of a keyed table
    // Stays true after the last row goes, which is how the write knows to remove the file instead
    // of leaving an empty one.
    bool hadRows = false;                          // when it was read, or since
    bool changed = false;

    Rows live() const
    {
        Rows result;
        for (const std::optional<Row>& row : rows) {
            if (row)
                result.push_back(*row);
        }
        return result;
    }

    // Replaces the rows and renumbers the index but leaves hadRows alone, so a batch that empties
    // the table still remembers that it had rows.
    void assign(Rows fresh, const RowKey& key)
    {
        rows.clear();
        index.clear();
        for (Row& row : fresh)
            append(std::move(row), key);
    }

    void append(Row row, const RowKey& key)
    {
        // The size before the push is the new row's position, so the index entry must be made
        // first.
        if (key)
            index.emplace(key(row), rows.size());
        rows.push_back(std::move(row));
        hadRows = true;
    }
};

MetaFile::MetaFile(std::filesystem::path file, RowCheck check, RowKey key)
    : file_(std::move(file)), lockFile_(file_.string() + ".lock"), check_(std::move(check)), key_(std::move(key))
{
}

// Defined here because destroying the unique_ptr members needs the complete Held.
MetaFile::~MetaFile() = default;

MetaFile::MetaFile(const MetaFile& other) : MetaFile(other.file_, other.check_, other.key_)
{
}

MetaFile& MetaFile::operator=(const MetaFile& other)
{
    if (this != &other) {
        std::lock_guard guard(mutex_);
        file_ = other.file_;
        lockFile_ = other.lockFile_;
        check_ = other.check_;
        key_ = other.key_;
        // Assigning in the middle of a batch ends it for this object: the lock is released and
        // rows not yet written back are dropped.
        batches_ = 0;
        held_.reset();
        kept_.reset();
    }
    return *this;
}

MetaFile::Rows MetaFile::read() const
{
    std::lock_guard guard(mutex_);
    return batches_ > 0 ? held().live() : current().live();
}

void MetaFile::update(const std::function<bool(Rows&)>& change) const
{
    {
        std::lock_guard guard(mutex_);
        if (batches_ > 0) {
            Held& rows = held();
            Rows changing = rows.live();
            // The callback runs with the mutex held and gets a copy, so refusing leaves the batch
            // as it was. It must not call back into this table, since the mutex is not recursive.
            if (!change(changing))
                return;
            rows.assign(std::move(changing), key_);
            rows.changed = true;
            return;
        }
    }
    // The lock spans reading, changing and writing, so a change made by another process in between
    // cannot be lost.
    FileLock lock(lockFile_, LOCK_EX);
    Rows rows = readUnlocked();
    const bool hadRows = !rows.empty();
    if (!change(rows))
        return;
    writeUnlocked(rows, hadRows);
    std::lock_guard guard(mutex_);
    kept_.reset();
}

std::optional<MetaFile::Row> MetaFile::find(const std::string& key) const
{
    assert(key_ && "rows are found by key in a keyed table only");
    std::lock_guard guard(mutex_);
    const Held& rows = batches_ > 0 ? held() : current();
    for (auto [it, end] = rows.index.equal_range(key); it != end; ++it) {
        if (rows.rows[it->second])
            return rows.rows[it->second];
    }
    return std::nullopt;
}

void MetaFile::put(const std::string& key, const std::optional<Row>& row) const
{
    assert(key_ && "rows are put by key in a keyed table only");
    {
        std::lock_guard guard(mutex_);
        if (batches_ > 0) {
            Held& rows = held();
            const auto [first, last] = rows.index.equal_range(key);
            for (auto it = first; it != last; ++it) {
                // Marks the batch as changed only if a row really goes, so that removing an absent
                // key causes no write.
                rows.changed = rows.changed || rows.rows[it->second];
                rows.rows[it->second].reset();
            }
            rows.index.erase(first, last);
            if (row) {
                // The row is indexed under the key computed from it, which need not be the key
                // just removed.
                rows.append(*row, key_);
                rows.changed = true;
            }
            return;
        }
    }
    update([&](Rows& rows) {
        const std::size_t before = rows.size();
        std::erase_if(rows, [&](const Row& each) { return !key.empty() && key_(each) == key; });
        if (row)
            rows.push_back(*row);
        return row || rows.size() != before;
    });
}

void MetaFile::changeWithin(const std::string& key, const std::function<std::optional<Row>(const Row&)>& change) const
{
    assert(key_ && "rows are changed by key in a keyed table only");
    if (key.empty())
        return;
    {
        std::lock_guard guard(mutex_);
        if (batches_ > 0) {
            Held& rows = held();
            // Positions are gathered before any row changes, because a change moves index entries.
            // Turning A into A\B during the scan would bring the same row up again.
            std::vector<std::size_t> positions;
            for (auto [it, end] = rows.index.equal_range(key); it != end; ++it)
                positions.push_back(it->second);
            const std::string below = key + "\\";
            // A second scan is needed because the two ranges are not adjacent: C:\Foo Bar sorts
            // between C:\Foo and C:\Foo\a, as a space comes before a backslash. Rows come up in
            // key order here but in file order outside a batch, so the callback must not depend on
            // it.
            for (auto it = rows.index.lower_bound(below); it != rows.index.end() && it->first.starts_with(below); ++it)
                positions.push_back(it->second);
            for (const std::size_t position : positions) {
                std::optional<Row>& row = rows.rows[position];
                if (!row)
                    continue;
                const std::string oldKey = key_(*row);
                row = change(*row);
                rows.changed = true;
                const std::string newKey = row ? key_(*row) : std::string();
                if (row && newKey == oldKey)
                    continue;
                // Several rows can share the old key, so the entry is picked by position. The loop
                // must stop after the erase, which invalidates the iterator.
                for (auto [it, end] = rows.index.equal_range(oldKey); it != end; ++it) {
                    if (it->second == position) {
                        rows.index.erase(it);
                        break;
                    }
                }
                if (row)
                    rows.index.emplace(newKey, position);
            }
            return;
        }
    }
    update([&](Rows& rows) {
        bool changed = false;
        for (auto it = rows.begin(); it != rows.end();) {
            if (!keyWithin(key_(*it), key)) {
                ++it;
                continue;
            }
            changed = true;
            if (std::optional<Row> row = change(*it)) {
                *it++ = std::move(*row);
                continue;
            }
            it = rows.erase(it);
        }
        return changed;
    });
}

void MetaFile::beginBatch() const
{
    std::lock_guard guard(mutex_);
    // Batches nest by counting; nothing is read or locked until the table is used.
    ++batches_;
}

void MetaFile::endBatch() const
{
    std::lock_guard guard(mutex_);
    if (--batches_ == 0)
        writeBackLocked();
}

void MetaFile::writeBack() const
{
    std::lock_guard guard(mutex_);
    writeBackLocked();
}

const MetaFile::Held& MetaFile::current() const
{
    // Taken before the rows are read. If the file is replaced in between, newer rows are kept
    // under an older identity, which merely costs another read; the other order could keep old
    // rows as current.
    std::string identity = identityOf(file_);
    if (!kept_ || identity != keptIdentity_) {
        auto rows = std::make_unique<Held>();
        {
            FileLock lock(lockFile_, LOCK_SH);
            rows->assign(readUnlocked(), key_);
        }
        kept_ = std::move(rows);
        keptIdentity_ = std::move(identity);
    }
    return *kept_;
}

MetaFile::Held& MetaFile::held() const
{
    if (!held_) {
        auto rows = std::make_unique<Held>();
        rows->lock = std::make_unique<FileLock>(lockFile_, LOCK_EX);
        rows->assign(readUnlocked(), key_);
        // Stored only once the read has succeeded, so a damaged file leaves no half-loaded batch
        // and lets the lock go.
        held_ = std::move(rows);
    }
    return *held_;
}

void MetaFile::writeBackLocked() const
{
    if (!held_)
        return;
    // The local pointer keeps the lock until the write is done. If the write throws, the rows and
    // the lock go with it, and the next use in the batch reads the file afresh.
    std::unique_ptr<Held> rows = std::move(held_);
    kept_.reset();
    if (rows->changed)
        writeUnlocked(rows->live(), rows->hadRows);
}

void MetaFile::writeUnlocked(const Rows& rows, bool hadRows) const
{
    std::error_code error;
    // A table whose last row goes goes with it; an empty one that was there stays.
    if (rows.empty() && (hadRows || !std::filesystem::exists(file_, error))) {
        std::filesystem::remove(file_, error);
        if (error)
            throw MachineError(file_.string() + ": cannot be removed: " + error.message());
        return;
    }
    std::string text;
    for (const Row& row : rows)
        text += WriteCommaText(row) + "\n";
    // The fixed name is why the caller must hold the exclusive lock, as two writers would share
    // it. Lying beside the table, it can be renamed over it in one step.
    const std::filesystem::path temporary = file_.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Flushed before the test so that a full disk shows up here, while the old table is still
        // in place.
        out.flush();
        if (!out)
            throw MachineError(temporary.string() + ": cannot be written");
    }
    std::filesystem::rename(temporary, file_, error);
    if (error)
        throw MachineError(file_.string() + ": cannot be replaced: " + error.message());
}

MetaFile::Rows MetaFile::readUnlocked() const
{
    std::ifstream in(file_, std::ios::binary);
    // A file that cannot be opened reads as a table without rows.
    if (!in)
        return {};
    std::ostringstream content;
    content << in.rdbuf();
    Rows rows;
    std::istringstream lines(SanitizeUtf8(content.str()));
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank lines are counted though skipped, so the number in the error matches the file.
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        Row row = ReadCommaText(line);
        if (!check_(row))
            throw MachineError(file_.string() + ", line " + std::to_string(lineNumber) + ": \"" + line + "\" is not a valid entry");
        rows.push_back(std::move(row));
    }
    return rows;
}
