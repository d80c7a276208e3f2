#include "setup/machine/MetaFile.h"

#include "setup/base/CommaText.h"
#include "setup/base/Utf8.h"
#include "setup/machine/MachineError.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/file.h>
#include <unistd.h>

namespace {

class FileLock {
public:
    FileLock(const std::filesystem::path& file, int operation)
        : fd_(::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644))
    {
        if (fd_ < 0)
            throw MachineError(file.string() + ": cannot be locked: " + std::strerror(errno));
        while (flock(fd_, operation) != 0 && errno == EINTR) { }
    }
    ~FileLock() { ::close(fd_); }
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

private:
    int fd_;
};

}

MetaFile::MetaFile(std::filesystem::path file, RowCheck check)
    : file_(std::move(file)), lockFile_(file_.string() + ".lock"), check_(std::move(check))
{
}

MetaFile::Rows MetaFile::read() const
{
    FileLock lock(lockFile_, LOCK_SH);
    return readUnlocked();
}

void MetaFile::update(const std::function<bool(Rows&)>& change) const
{
    FileLock lock(lockFile_, LOCK_EX);
    Rows rows = readUnlocked();
    const bool hadRows = !rows.empty();
    if (!change(rows))
        return;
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
    const std::filesystem::path temporary = file_.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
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
    if (!in)
        return {};
    std::ostringstream content;
    content << in.rdbuf();
    Rows rows;
    std::istringstream lines(SanitizeUtf8(content.str()));
    int lineNumber = 0;
    for (std::string line; std::getline(lines, line);) {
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
