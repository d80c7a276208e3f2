#pragma once
// A bookkeeping file of the machine: one comma-text row per line, UTF-8. Other processes
// on the same root share it: readers hold a shared lock on "<file>.lock", a change holds
// an exclusive one for the whole read-change-write and replaces the file whole by rename.
// A damaged file (a row its check refuses) raises MachineError naming the file and line
// and is never rewritten.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

class MetaFile {
public:
    using Row = std::vector<std::string>;
    using Rows = std::vector<Row>;
    using RowCheck = std::function<bool(const Row&)>;

    MetaFile(std::filesystem::path file, RowCheck check);

    Rows read() const;
    // Runs `change` on the current rows and writes them back when it answers true; a change
    // that leaves no rows removes the file, unless it was there empty before.
    void update(const std::function<bool(Rows&)>& change) const;

    const std::filesystem::path& file() const { return file_; }

private:
    Rows readUnlocked() const;

    std::filesystem::path file_;
    std::filesystem::path lockFile_;
    RowCheck check_;
};
