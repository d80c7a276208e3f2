#pragma once
// A throwaway machine and fresh engine state per test, the registry in the setup's default
// (32-bit) view.

#include "platform/win32/Registry.h"
#include "setup/engine/EngineState.h"
#include "setup/machine/tests/MachineFixture.h"

class OperationsFixture : public MachineFixture {
protected:
    void SetUp() override
    {
        MachineFixture::SetUp();
        ResetEngineState();
        TheEngineState().registryViewFlag = KEY_WOW64_32KEY;
    }

    void TearDown() override
    {
        ResetEngineState();
        MachineFixture::TearDown();
    }
};
