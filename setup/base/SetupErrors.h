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

// An error that carries a Windows error code.
class CodedSetupError : public SetupError {
public:
    CodedSetupError(int code, const std::string& message) : SetupError(message), code_(code) { }
    int code() const { return code_; }

private:
    int code_;
};

// A file that could not be read or written.
class InputOutputError : public CodedSetupError {
public:
    using CodedSetupError::CodedSetupError;
};

// A system call that failed.
class OperatingSystemError : public CodedSetupError {
public:
    using CodedSetupError::CodedSetupError;
};
