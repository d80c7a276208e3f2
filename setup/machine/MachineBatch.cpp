#include "setup/machine/MachineBatch.h"

#include "setup/machine/CurrentMachine.h"
#include "setup/machine/MachineError.h"

#include <iostream>

MachineBatch::MachineBatch() : machine_(TheMachine())
{
    machine_.beginBatch();
}

MachineBatch::~MachineBatch()
{
    // A table that cannot be written back is said here: a destructor cannot raise it.
    try {
        machine_.endBatch();
    } catch (const MachineError& error) {
        std::cerr << "warning: " << error.what() << "\n";
    }
}
