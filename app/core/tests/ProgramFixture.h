#pragma once
// The program's process-wide objects, made in the program's order for one test (application,
// configuration, session), on the null backend with a headless user and a registry of the
// test's own; the singletons they made go with them.

#include "app/core/AppConfig.h"
#include "app/core/TzqSessionManager.h"
#include "app/core/ZvtMFCApp.h"
#include "framework/units/QuantityDisplayOptions.h"
#include "loadcombos/TzqLoadCombinationManager.h"
#include "model/preferences/WallDesignPreferences.h"
#include "model/project/TzqProjectConfig.h"
#include "model/units/TzqQuantityManager.h"
#include "platform/ui/HeadlessUserInterface.h"
#include "platform/wnd/NullBackend.h"
#include "testsupport/IsolatedRegistryTest.h"

#include <ctime>
#include <memory>

inline constexpr char kProductKey[] = "SOFTWARE\\Vantorell\\Zentrova\\5.0";

// Noon of the day, local time, for the clocks tests set.
inline std::time_t Noon(int year, int month, int day)
{
    std::tm noon{};
    noon.tm_year = year - 1900;
    noon.tm_mon = month - 1;
    noon.tm_mday = day;
    noon.tm_hour = 12;
    noon.tm_isdst = -1;
    return std::mktime(&noon);
}

template <class TConfig>
struct TProgramObjectsWith {
    CZvtMFCApp app;
    TConfig config;
    CTzqSessionManager session;
};
using TProgramObjects = TProgramObjectsWith<CAppConfig>;

// Puts back the process-wide singletons that the program's objects make on first use.
inline void ResetProgramSingletons()
{
    ResetTzqProjectConfig();
    ResetTzqLoadCombinationManager();
    ResetTzqQuantityManager();
    ResetQuantityDisplayOptions();
    ResetWallDesignPreferences();
    SetCurrentProduct(FENNA_NONE);
}

// With a configuration of the test's own in place of the program's.
template <class TConfig>
class ProgramTestWith : public IsolatedRegistryTest {
protected:
    using TObjects = TProgramObjectsWith<TConfig>;

    void TearDown() override
    {
        program.reset();
        ResetProgramSingletons();
        IsolatedRegistryTest::TearDown();
    }

    // A new program, after the one before has gone.
    TObjects& Restart()
    {
        program.reset();
        ResetProgramSingletons();
        program = std::make_unique<TObjects>();
        return *program;
    }

    CScopedHeadlessUserInterface ui;
    CScopedNullBackend backend;
    std::unique_ptr<TObjects> program = std::make_unique<TObjects>();
};

using ProgramTest = ProgramTestWith<CAppConfig>;
