/*
 * Keeps a run's mark as an open, exclusively locked host file, and tells a live mark from an
 * abandoned one by whether that lock can be taken without waiting. Both factories go through
 * openLocked, and the object they return owns the descriptor, which carries the lock until the
 * mark is destroyed, assigned over or removed. An fd_ of -1 means that nothing is owned.
 */
#include "setup/machine/RunMarker.h"

#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#include <utility>

namespace {

// The host file of a mark, opened and locked; -1 when it cannot be or another run holds it.
int openLocked(std::string_view path, int flags)
{
    const std::optional<Machine::Location> location = TheMachine().locate(path, false);
    if (!location)
        return -1;
    const int fd = ::open(location->host.c_str(), O_RDWR | O_CLOEXEC | flags, 0644);
    if (fd < 0)
        return -1;
    // LOCK_NB makes a lock held elsewhere fail at once; just an interrupted call is tried again.
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno != EINTR) {
            ::close(fd);
            return -1;
        }
    }
    return fd;
}

std::string readAll(int fd)
{
    std::string text;
    char buffer[4096];
    for (off_t offset = 0;;) {
        const ssize_t count = ::pread(fd, buffer, sizeof buffer, offset);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return text;
        text.append(buffer, static_cast<std::size_t>(count));
        offset += count;
    }
}

}

RunMarker::RunMarker(std::string path, int fd, std::string text) : path_(std::move(path)), fd_(fd), text_(std::move(text)) { }

RunMarker::RunMarker(RunMarker&& other) noexcept
    : path_(std::move(other.path_)), fd_(std::exchange(other.fd_, -1)), text_(std::move(other.text_))
{
}

RunMarker& RunMarker::operator=(RunMarker&& other) noexcept
{
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        path_ = std::move(other.path_);
        // Leaving -1 behind keeps a single owner: the other object's destructor then does not
        // close this descriptor and drop the lock.
        fd_ = std::exchange(other.fd_, -1);
        text_ = std::move(other.text_);
    }
    return *this;
}

RunMarker::~RunMarker()
{
    if (fd_ >= 0)
        ::close(fd_);
}

std::optional<RunMarker> RunMarker::hold(std::string_view path, std::string_view text)
{
    const int fd = openLocked(path, O_CREAT);
    if (fd < 0)
        return std::nullopt;
    RunMarker marker(std::string(path), fd, {});
    if (!marker.write(text))
        return std::nullopt;
    return marker;
}

std::optional<RunMarker> RunMarker::takeAbandoned(std::string_view path)
{
    // Without O_CREAT a missing file gives nothing instead of a new, empty mark.
    const int fd = openLocked(path, 0);
    if (fd < 0)
        return std::nullopt;
    return RunMarker(std::string(path), fd, readAll(fd));
}

bool RunMarker::write(std::string_view text)
{
    std::size_t done = 0;
    // The old text goes first, so a shorter one leaves no tail behind it.
    if (::ftruncate(fd_, 0) != 0)
        return false;
    while (done < text.size()) {
        const ssize_t count = ::pwrite(fd_, text.data() + done, text.size() - done, static_cast<off_t>(done));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        done += static_cast<std::size_t>(count);
    }
    text_ = text;
    return true;
}

void RunMarker::remove()
{
    DeleteFile(path_);
    ::close(std::exchange(fd_, -1));
}
