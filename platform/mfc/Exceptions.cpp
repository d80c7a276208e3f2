/*
 * Builds the texts and causes that the exception classes carry. The archive constructors compose
 * their message from a cause and an optional name, while the file constructor takes the system's
 * text for an errno value. The finished message goes to the CException base, from which
 * GetErrorMessage copies it out.
 */
#include "platform/mfc/Exceptions.h"

#include <cerrno>
#include <cstring>

namespace {

const char* ArchiveCauseText(CArchiveException::Cause cause)
{
    switch (cause) {
    case CArchiveException::none: return "No error occurred";
    case CArchiveException::genericException: return "An unknown error occurred while accessing the archive";
    case CArchiveException::readOnly: return "Tried to write to an archive opened for loading";
    case CArchiveException::endOfFile: return "Unexpected end of file while reading the archive";
    case CArchiveException::writeOnly: return "Tried to read from an archive opened for storing";
    case CArchiveException::badIndex: return "Invalid file format";
    case CArchiveException::badClass: return "Tried to read an object of an unexpected or unknown class";
    case CArchiveException::badSchema: return "Tried to read an object with a different version of the class";
    }
    // Reached only by a value outside the enumeration, since each named cause returns above.
    return "Unknown archive error";
}

std::string ArchiveMessage(CArchiveException::Cause cause, const std::string& objectName)
{
    // endOfFile with the name "a.dat" gives "Unexpected end of file while reading the archive
    // (a.dat)."
    std::string text = ArchiveCauseText(cause);
    if (!objectName.empty())
        text += " (" + objectName + ")";
    return text + ".";
}

} // namespace

BOOL CException::GetErrorMessage(LPTSTR buffer, UINT maxLength, UINT* helpContext) const
{
    if (helpContext != nullptr)
        *helpContext = 0;
    if (buffer == nullptr || maxLength == 0)
        return FALSE;
    // One character is kept for the terminator: a buffer of 10 receives at most 9 characters, and
    // a longer message is cut without notice to the caller.
    const std::size_t length = std::min<std::size_t>(m_message.size(), maxLength - 1);
    std::memcpy(buffer, m_message.data(), length);
    buffer[length] = '\0';
    return TRUE;
}

// The base is initialised before the members, so the message is built from the name before the
// name is moved away.
CArchiveException::CArchiveException(Cause cause, std::string objectName)
    : CException(ArchiveMessage(cause, objectName)), m_cause(cause), m_strFileName(std::move(objectName))
{
}

CArchiveException::CArchiveException(Cause cause, std::string objectName, std::string message)
    : CException(std::move(message)), m_cause(cause), m_strFileName(std::move(objectName))
{
}

// The label "Width" with the fault "is below zero" reads: The file is damaged: "Width" is below
// zero. The cause is badIndex, so handlers of CArchiveException see it as a format error.
CArchiveValueException::CArchiveValueException(const std::string& fieldLabel, const std::string& fault)
    : CArchiveException(badIndex, {},
                        "The file is damaged: " + (fieldLabel.empty() ? "a value without a name" : "\"" + fieldLabel + "\"")
                            + " " + fault + ".")
{
}

CFileException::CFileException(Cause cause, LONG osError, std::string fileName)
    : CException(fileName + ": " + (osError != 0 ? std::strerror(osError) : "file error")),
      m_cause(cause), m_lOsError(osError), m_strFileName(std::move(fileName))
{
}

CFileException::Cause CFileException::CauseFromErrno(int error)
{
    // Several errno values share one cause; the exact number survives only in m_lOsError.
    switch (error) {
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return accessDenied;
    case ENOSPC: return diskFull;
    case EIO: return hardIO;
    default: return genericException;
    }
}
