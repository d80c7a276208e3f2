/*
 * Keeps the process's one Machine in a function-local static; a reference from TheMachine ends its
 * life when SetTheMachine replaces it.
 */
#include "setup/machine/CurrentMachine.h"

#include <cassert>

namespace {
std::unique_ptr<Machine>& current()
{
    static std::unique_ptr<Machine> machine;
    return machine;
}
}

Machine& TheMachine()
{
    assert(current() && "no machine is open");
    return *current();
}

bool MachineIsOpen()
{
    return current() != nullptr;
}

void SetTheMachine(std::unique_ptr<Machine> machine)
{
    current() = std::move(machine);
}
