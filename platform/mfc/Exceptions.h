#pragma once
// The platform's exception family. Thrown by value, caught by reference.

#include "platform/win32/WinTypes.h"

#include <exception>
#include <string>

class CException : public std::exception {
public:
    const char* what() const noexcept override { return m_message.c_str(); }
    BOOL GetErrorMessage(LPTSTR buffer, UINT maxLength, UINT* helpContext = nullptr) const;

protected:
    explicit CException(std::string message) : m_message(std::move(message)) {}

private:
    std::string m_message;
};

class CInvalidArgException : public CException {
public:
    CInvalidArgException() : CException("An invalid argument was encountered.") {}
};

class CMemoryException : public CException {
public:
    CMemoryException() : CException("Out of memory.") {}
};

// An operation the user must correct was refused, after the user was told why (a value a dialog
// cannot take): it carries no text of its own.
class CUserException : public CException {
public:
    CUserException() : CException("") {}
};

class CArchiveException : public CException {
public:
    enum Cause { none, genericException, readOnly, endOfFile, writeOnly, badIndex, badClass, badSchema };
    // The platform spells the second cause both ways.
    static constexpr Cause generic = genericException;

    explicit CArchiveException(Cause cause = none, std::string objectName = {});

    Cause m_cause;
    std::string m_strFileName;

protected:
    CArchiveException(Cause cause, std::string objectName, std::string message);
};

// A stored value that its field can never hold (a length that is not a finite number, or
// below zero): the file is damaged. `fault` says why, after the field's label.
class CArchiveValueException : public CArchiveException {
public:
    CArchiveValueException(const std::string& fieldLabel, const std::string& fault);
};

class CFileException : public CException {
public:
    enum Cause {
        none, genericException, fileNotFound, badPath, tooManyOpenFiles, accessDenied, invalidFile,
        removeCurrentDir, directoryFull, badSeek, hardIO, sharingViolation, lockViolation, diskFull, endOfFile
    };

    CFileException(Cause cause, LONG osError, std::string fileName);
    static Cause CauseFromErrno(int error);

    Cause m_cause;
    LONG m_lOsError;
    std::string m_strFileName;
};
