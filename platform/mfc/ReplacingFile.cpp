#include "platform/mfc/ReplacingFile.h"

#include "platform/mfc/Windows1252.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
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
    const std::string folder = FolderOf(m_systemTarget);
    const std::size_t slash = m_systemTarget.rfind('/');
    const std::string name = slash == std::string::npos ? m_systemTarget : m_systemTarget.substr(slash + 1);
    std::string pattern = folder + "/." + name + ".XXXXXX";
    const int descriptor = mkstemp(pattern.data());
    std::FILE* stream = descriptor >= 0 ? fdopen(descriptor, "wb") : nullptr;
    if (stream == nullptr) {
        const int failure = errno;
        if (descriptor >= 0) {
            close(descriptor);
            unlink(pattern.c_str());
        }
        if (error != nullptr)
            *error = CFileException(CFileException::CauseFromErrno(failure), failure, m_target.str());
        return FALSE;
    }
    m_systemTemporary = pattern;
    AttachStream(stream, m_target);
    return TRUE;
}

void CReplacingFile::Commit()
{
    try {
        Flush();
        if (fsync(fileno(Stream())) != 0 || fchmod(fileno(Stream()), PermissionsFor(m_systemTarget)) != 0)
            ThrowLastError();
        Close();
        if (rename(m_systemTemporary.c_str(), m_systemTarget.c_str()) != 0)
            ThrowLastError();
    } catch (const CFileException&) {
        Abort();
        throw;
    }
    m_systemTemporary.clear();
    SyncFolder(FolderOf(m_systemTarget));
}

void CReplacingFile::Abort()
{
    try {
        Close();
    } catch (const CFileException&) {
        // The new version is given up anyway.
    }
    RemoveTemporary();
}

void CReplacingFile::RemoveTemporary()
{
    if (!m_systemTemporary.empty())
        unlink(m_systemTemporary.c_str());
    m_systemTemporary.clear();
}
