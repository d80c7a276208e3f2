#pragma once

#include <stdexcept>

// A machine root that cannot be opened: a damaged profile or bookkeeping file (the message
// names the file and line), a mount to a missing folder, a root that cannot be created.
class MachineError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
