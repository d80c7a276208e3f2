#pragma once
// The machine the process works on: one per process, opened at start-up (tests open a
// throwaway one per test).

#include "setup/machine/Machine.h"

#include <memory>

Machine& TheMachine();
bool MachineIsOpen();
// Replaces the current machine; null closes it.
void SetTheMachine(std::unique_ptr<Machine> machine);
