#include "platform/win32/RegistryStore.h"

#include "platform/win32/RegistryText.h"
#include "platform/win32/WinError.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <variant>

namespace {

// Closes its descriptor when it goes out of scope (which also releases a flock).
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor()
    {
        if (fd_ >= 0)
            close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Opens (creating when missing) and flocks the lock file; -1 when that is not possible.
int lockFile(const std::filesystem::path& path, int operation)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    while (flock(fd, operation) != 0) {
        if (errno != EINTR) {
            close(fd);
            return -1;
        }
    }
    return fd;
}

bool readAll(int fd, std::string& text)
{
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            return true;
        if (count < 0 && errno != EINTR)
            return false;
        if (count > 0)
            text.append(buffer, static_cast<std::size_t>(count));
    }
}

bool writeAll(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t count = ::write(fd, text.data() + done, text.size() - done);
        if (count < 0 && errno != EINTR)
            return false;
        if (count > 0)
            done += static_cast<std::size_t>(count);
    }
    return true;
}

// Makes a rename inside `folder` durable.
void syncFolder(const std::filesystem::path& folder)
{
    Descriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        fsync(fd.get());
}

} // namespace

RegistryStore::RegistryStore(const std::filesystem::path& folder, std::string rootName, const RegistryConventions& conventions)
    : folder_(folder)
    , file_(folder / (rootName + ".reg"))
    , lockFile_(folder / (rootName + ".reg.lock"))
    , temporaryFile_(folder / (rootName + ".reg.tmp"))
    , rootName_(std::move(rootName))
    , conventions_(conventions)
    , tree_(conventions.compareNames)
{
    discardStaleTemporary();
}

// A writer makes the temporary file only under the exclusive lock, so one found while that
// lock is free was left by a writer that was killed: its store file is still the old whole.
void RegistryStore::discardStaleTemporary()
{
    struct stat status {};
    if (stat(temporaryFile_.c_str(), &status) != 0)
        return;
    const Descriptor lock(lockFile(lockFile_, LOCK_EX));
    if (lock.get() >= 0)
        unlink(temporaryFile_.c_str());
}

RegistryStore::~RegistryStore()
{
    if (loadedFd_ >= 0)
        close(loadedFd_);
    if (batchLockFd_ >= 0)
        close(batchLockFd_);
}

LONG RegistryStore::read(const std::function<LONG(const RegistryNode&)>& action)
{
    // Best effort: without the folder there is no file to protect, and the rename keeps a
    // reader from ever seeing half a file anyway.
    // A batch that holds the exclusive lock reads its own tree; a second flock would wait on it.
    const Descriptor lock(batchLockFd_ >= 0 ? -1 : lockFile(lockFile_, LOCK_SH));
    if (const LONG status = load(); status != ERROR_SUCCESS)
        return status;
    return action(tree_);
}

std::string RegistryStore::damage()
{
    const Descriptor lock(batchLockFd_ >= 0 ? -1 : lockFile(lockFile_, LOCK_SH));
    return load() == ERROR_BADDB ? damage_ : std::string();
}

LONG RegistryStore::update(const std::function<LONG(RegistryNode&)>& action)
{
    std::error_code error;
    std::filesystem::create_directories(folder_, error);
    if (error)
        return failInBatch(writeFailed("cannot create " + folder_.string() + ": " + error.message()));
    const bool batched = batchDepth_ > 0;
    const Descriptor lock(batched ? -1 : lockFile(lockFile_, LOCK_EX));
    if (batched && batchLockFd_ < 0)
        batchLockFd_ = lockFile(lockFile_, LOCK_EX);
    if ((batched ? batchLockFd_ : lock.get()) < 0)
        return failInBatch(writeFailed("cannot lock " + lockFile_.string() + ": " + std::strerror(errno)));
    if (const LONG status = load(); status != ERROR_SUCCESS)
        return failInBatch(status);
    if (const LONG status = action(tree_); status != ERROR_SUCCESS)
        return status;
    if (!batched)
        return save();
    batchChanged_ = true;
    return ERROR_SUCCESS;
}

LONG RegistryStore::endBatch()
{
    if (batchDepth_ == 0)
        return ERROR_SUCCESS;
    if (--batchDepth_ > 0)
        return batchFailure_;
    const LONG written = batchChanged_ ? save() : ERROR_SUCCESS;
    const LONG status = batchFailure_ != ERROR_SUCCESS ? batchFailure_ : written;
    batchChanged_ = false;
    batchFailure_ = ERROR_SUCCESS;
    if (batchLockFd_ >= 0)
        close(std::exchange(batchLockFd_, -1));
    return status;
}

LONG RegistryStore::failInBatch(LONG status)
{
    if (batchDepth_ > 0 && batchFailure_ == ERROR_SUCCESS)
        batchFailure_ = status;
    return status;
}

LONG RegistryStore::load()
{
    struct stat status {};
    if (stat(file_.c_str(), &status) != 0) {
        if (errno != ENOENT && errno != ENOTDIR)
            return ERROR_CANTREAD;
        if (stamp_ != Stamp{})
            keep(-1, Stamp{});
        return ERROR_SUCCESS;
    }
    if (stamp_ == stampOf(status))
        return damaged_ ? ERROR_BADDB : ERROR_SUCCESS;
    Descriptor fd(open(file_.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0 || fstat(fd.get(), &status) != 0)
        return ERROR_CANTREAD;
    return parse(fd.release(), stampOf(status));
}

LONG RegistryStore::parse(int fd, const Stamp& stamp)
{
    std::string text;
    if (!readAll(fd, text)) {
        close(fd);
        return ERROR_CANTREAD;
    }
    auto result = RegistryText::read(text, rootName_, conventions_);
    keep(fd, stamp);
    if (auto* tree = std::get_if<RegistryNode>(&result)) {
        tree_ = std::move(*tree);
        return ERROR_SUCCESS;
    }
    const auto& error = std::get<RegistryText::Error>(result);
    damaged_ = true;
    damage_ = file_.string() + ", line " + std::to_string(error.line) + ": " + error.message;
    std::fprintf(stderr,
                 "Registry store %s, line %zu: %s. The file is left as it is; %s cannot be used until it is repaired.\n",
                 file_.c_str(), error.line, error.message.c_str(), rootName_.c_str());
    return ERROR_BADDB;
}

LONG RegistryStore::save()
{
    const std::string text = RegistryText::write(rootName_, tree_, conventions_);
    Descriptor fd(open(temporaryFile_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666));
    struct stat status {};
    if (fd.get() >= 0 && stat(file_.c_str(), &status) == 0)
        fchmod(fd.get(), status.st_mode & 07777); // the new version keeps the permissions the user gave the old
    const bool written = fd.get() >= 0 && writeAll(fd.get(), text) && fsync(fd.get()) == 0
        && fstat(fd.get(), &status) == 0 && rename(temporaryFile_.c_str(), file_.c_str()) == 0;
    if (!written) {
        const std::string reason = std::strerror(errno);
        unlink(temporaryFile_.c_str());
        return writeFailed("cannot write " + file_.string() + ": " + reason);
    }
    syncFolder(folder_);
    writeFailureReported_ = false;
    lastWriteFailure_.clear();
    keep(fd.release(), stampOf(status));
    return ERROR_SUCCESS;
}

RegistryStore::Stamp RegistryStore::stampOf(const struct stat& status)
{
    return {true, status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec};
}

void RegistryStore::keep(int fd, const Stamp& stamp)
{
    if (loadedFd_ >= 0)
        close(loadedFd_);
    loadedFd_ = fd;
    stamp_ = stamp;
    damaged_ = false;
    damage_.clear();
    if (!stamp.exists)
        tree_ = RegistryNode(conventions_.compareNames);
}

// The tree may hold a change that never reached the disk: forget it, so that the next
// call reads the file again.
LONG RegistryStore::writeFailed(const std::string& what)
{
    stamp_.reset();
    lastWriteFailure_ = what;
    if (!writeFailureReported_)
        std::fprintf(stderr, "Registry store: %s. Changes to %s are not saved.\n", what.c_str(), rootName_.c_str());
    writeFailureReported_ = true;
    return ERROR_CANTWRITE;
}
