#pragma once
// The errors an operation of the setup program raises; a statement that raises one ends
// the script (the interpreter shows the message).

#include <stdexcept>
#include <string>

class SetupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that should have been a number, a word that names no choice.
class ConversionError : public SetupError {
public:
    using SetupError::SetupError;
};

// A file that could not be read or written; `code` is the Windows error code.
class InputOutputError : public SetupError {
public:
    InputOutputError(int code, const std::string& message) : SetupError(message), code_(code) { }
    int code() const { return code_; }

private:
    int code_;
};

// A system call that failed; `code` is the Windows error code.
class OperatingSystemError : public SetupError {
public:
    OperatingSystemError(int code, const std::string& message) : SetupError(message), code_(code) { }
    int code() const { return code_; }

private:
    int code_;
};
