#pragma once
// A throwaway machine, fresh engine state, variables and setup log per test, the registry in
// the setup's default (32-bit) view.

#include "platform/win32/Registry.h"
#include "setup/base/Utf8.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/MainQueue.h"
#include "setup/engine/MessageBoxes.h"
#include "setup/engine/Workers.h"
#include "setup/engine/SetupLog.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/FileApi.h"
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

    // The setup log written to C:\setup.log, and its text from UTF-16LE.
    static void logToMachine() { SetSetupLogPath(SetupLogFile); }
    static std::string setupLog()
    {
        const std::string bytes = ReadFileContents(SetupLogFile).value_or("");
        std::u16string units;
        for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
            units += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) | (static_cast<unsigned char>(bytes[i + 1]) << 8));
        return Utf16ToUtf8(units);
    }

    static constexpr const char* SetupLogFile = "C:\\setup.log";
};

// The same for tests that run the native engine's worker themselves.
class NativeWorkerFixture : public OperationsFixture {
protected:
    void SetUp() override
    {
        OperationsFixture::SetUp();
        InstallWatchdogTimers();
    }

    void TearDown() override
    {
        ResetWorkers();
        TheMainQueue().reset();
        SetMessageBoxes(std::make_unique<HeadlessMessageBoxes>());
        OperationsFixture::TearDown();
    }
};
