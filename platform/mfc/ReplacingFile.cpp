#include "platform/mfc/ReplacingFile.h"

#include "platform/mfc/Windows1252.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A link is followed to the file it names, so that the link itself stays.
std::string ResolvedTarget(const std::string& path)
{
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode))
        return path;
    char resolved[PATH_MAX];
    return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

// The target's permissions, or those a new file gets under the process's mask.
mode_t PermissionsFor(const std::string& target)
{
    struct stat existing {};
    if (stat(target.c_str(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

std::string TemporaryPathOf(const std::string& target)
{
    const std::size_t slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    return FolderOf(target) + "/." + name + ".saving";
}

// The temporary file opened for writing and locked, -1 with errno set when it cannot be (EAGAIN:
// another save holds it). A file renamed away between the open and the lock is the other save's
// target by now, so the name is opened again.
int OpenLockedTemporary(const std::string& path, int createFlag)
{
    constexpr int kAttempts = 3;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int descriptor = open(path.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC | createFlag, 0600);
        if (descriptor < 0)
            return -1;
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int failure = errno;
            close(descriptor);
            errno = failure;
            return -1;
        }
        struct stat opened {};
        struct stat named {};
        if (fstat(descriptor, &opened) == 0 && lstat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev &&
            opened.st_ino == named.st_ino) {
            if (S_ISREG(opened.st_mode))
                return descriptor;
            close(descriptor);
            errno = EINVAL;
            return -1;
        }
        close(descriptor);
    }
    errno = EAGAIN;
    return -1;
}

CFileException::Cause CauseOfOpenFailure(int failure)
{
    return failure == EAGAIN || failure == EWOULDBLOCK ? CFileException::sharingViolation : CFileException::CauseFromErrno(failure);
}

void SyncFolder(const std::string& folder)
{
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor < 0)
        return;
    fsync(descriptor);
    close(descriptor);
}

} // namespace

CReplacingFile::~CReplacingFile()
{
    Abort();
}

BOOL CReplacingFile::Open(LPCTSTR targetPath, UINT, CFileException* error)
{
    Abort();
    m_target = targetPath != nullptr ? targetPath : "";
    m_systemTarget = ResolvedTarget(Windows1252ToUtf8(m_target.str()));
    const std::string temporary = TemporaryPathOf(m_systemTarget);
    const int descriptor = OpenLockedTemporary(temporary, O_CREAT);
    const bool emptied = descriptor >= 0 && ftruncate(descriptor, 0) == 0;
    std::FILE* stream = emptied ? fdopen(descriptor, "wb") : nullptr;
    if (stream == nullptr) {
        const int failure = errno;
        if (descriptor >= 0) {
            unlink(temporary.c_str());
            close(descriptor);
        }
        if (error != nullptr)
            *error = CFileException(CauseOfOpenFailure(failure), failure, m_target.str());
        return FALSE;
    }
    m_systemTemporary = temporary;
    AttachStream(stream, m_target);
    return TRUE;
}

void CReplacingFile::Commit()
{
    try {
        Flush();
        if (fsync(fileno(Stream())) != 0 || fchmod(fileno(Stream()), PermissionsFor(m_systemTarget)) != 0)
            ThrowLastError();
        // Renamed while still locked, so that no other save takes the file before it is the target.
        if (rename(m_systemTemporary.c_str(), m_systemTarget.c_str()) != 0)
            ThrowLastError();
        m_systemTemporary.clear();
        Close();
    } catch (const CFileException&) {
        Abort();
        throw;
    }
    SyncFolder(FolderOf(m_systemTarget));
}

void CReplacingFile::Abort()
{
    // Removed while still locked, so that it is never another save's file.
    RemoveTemporary();
    try {
        Close();
    } catch (const CFileException&) {
        // The new version is given up anyway.
    }
}

void CReplacingFile::RemoveTemporary()
{
    if (!m_systemTemporary.empty())
        unlink(m_systemTemporary.c_str());
    m_systemTemporary.clear();
}

void CReplacingFile::RemoveLeftover(LPCTSTR targetPath)
{
    const std::string temporary = TemporaryPathOf(ResolvedTarget(Windows1252ToUtf8(targetPath != nullptr ? targetPath : "")));
    const int descriptor = OpenLockedTemporary(temporary, 0);
    if (descriptor < 0)
        return;
    unlink(temporary.c_str());
    close(descriptor);
}
