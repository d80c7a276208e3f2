#pragma once
// A throwaway machine, fresh engine state, variables and setup log per test, the registry in
// the setup's default (32-bit) view.

#include "platform/win32/Registry.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/tests/MachineFixture.h"

class OperationsFixture : public MachineFixture {
protected:
    void SetUp() override
    {
        MachineFixture::SetUp();
        resetEngine();
        TheEngineState().registryViewFlag = KEY_WOW64_32KEY;
    }

    void TearDown() override
    {
        resetEngine();
        MachineFixture::TearDown();
    }

    static void resetEngine()
    {
        ResetEngineState();
        Variables().reset();
        ResetSetupLog();
    }
};
