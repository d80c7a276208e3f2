/*
 * Checks the native engine's service and ODBC operations by the registry values, log lines and
 * undo records they leave. Most tests put payload files in the data folder, run a script with
 * runNative and compare the results afterwards. The wait test instead runs a single TNativeThread
 * on a worker with a manual clock, so that a long timeout costs no real time. Registry reads name
 * the 32-bit or 64-bit view, because the same key path can hold different values in each.
 */
#include "platform/win32/Registry.h"
#include "setup/base/CommaText.h"
#include "setup/engine/MainQueue.h"
#include "setup/engine/Workers.h"
#include "setup/machine/RegistryData.h"
#include "setup/machine/ServiceControlManager.h"
#include "setup/operations/NativeActions.h"
#include "setup/operations/NativeThread.h"
#include "setup/operations/RegistryFunctions.h"
#include "setup/operations/tests/NativeRunFixture.h"
#include "setup/operations/tests/OperationsFixture.h"
#include "testsupport/CommandOutput.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The call's result is not looked at: a value that is not there shows as empty data, which the two
// readers below turn into their own marks.
std::vector<BYTE> registryData(HKEY root, const std::string& key, const std::string& value, REGSAM view)
{
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    TheMachine().registry().getValue(root, key, value, view | KEY_READ, type, data);
    return data;
}

DWORD registryNumber(HKEY root, const std::string& key, const std::string& value, REGSAM view = KEY_WOW64_64KEY)
{
    const std::vector<BYTE> data = registryData(root, key, value, view);
    // Puts the little-endian bytes together, so 80 51 01 00 gives 0x15180. Data of any other
    // length gives 0xFFFFFFFF, which a test must therefore not use as an expected number.
    return data.size() == 4 ? data[0] | (data[1] << 8) | (data[2] << 16) | (data[3] << 24) : 0xFFFFFFFF;
}

std::string registryText(HKEY root, const std::string& key, const std::string& value, REGSAM view)
{
    const std::vector<BYTE> data = registryData(root, key, value, view);
    return data.empty() ? std::string("<none>") : TextOfStringData(data);
}

class NativeServicesTest : public NativeRunFixture {
protected:
    // "Install Service" of the members of block H1 into C:\Program Files\Acme.
    static TestStatement installService(const std::string& name, const std::string& password = "")
    {
        // The password is the field before last. The last field is the argument text, which ends
        // up behind the quoted program path in ImagePath.
        return {"Install Service", {"", "C:\\Program Files\\Acme", "", name, "Acme Service", "Runs Acme", "0", "FALSE", "", "", "1", "1", "",
                                       password, "-service"}};
    }

    static TestStatement controlService(const std::string& name, const std::string& operation, const std::string& startType = "0")
    {
        // Operation 0 starts the service and 5 deletes it, as the first test shows by checking the
        // state after each.
        return {"Control Service", {name, "", operation, startType, "TRUE"}};
    }

    static TestStatement checkService(const std::string& name, const std::string& variable)
    {
        return {"Check Service", {name, variable, ""}};
    }

    static std::string serviceKey(const std::string& name) { return std::string(ServicesKey) + "\\" + name; }
};

TEST_F(NativeServicesTest, AServiceIsInstalledStartedConfiguredAndDeleted)
{
    // The member has to lie in the data folder under the path its block gives, or there would be
    // nothing to install.
    writeData("svc\\acme-svc.exe", "service program");
    // One answer is enough, as only one box is expected. No means that the failed action is not
    // tried again and the run goes on.
    questionAnswers = {Answer::No};
    // The empty argument list at the end makes the run interactive. The second start finds the
    // service already running and must count as a success, otherwise another question would come
    // up.
    const int code = runNative(
        {
            installService("AcmeSvc", "Pa55-w0rd!"),
            controlService("AcmeSvc", "0"),
            controlService("AcmeSvc", "0"),
            checkService("AcmeSvc", "RUNNING"),
            {"Configure Service", {"AcmeSvc", "", "", "", "2", "2", "0", ""}},
            {"Configure Service", {"AcmeSvc", "", "", "", "3", "0", "0", "SeChangeNotifyPrivilege[~]SeShutdownPrivilege"}},
            {"Configure Service Failure",
                {"AcmeSvc", "", "", "", "86400", "First, Restart the service, 60000, Second, Run a program, 0, Third", "", "", "", "", ""}},
            {"Configure Service", {"AcmeSvc", "", "", "", "7", "0", "0", ""}},
            controlService("AcmeSvc", "5"),
            checkService("AcmeSvc", "GONE"),
        },
        {{1, "H1", {"svc\\acme-svc.exe", ""}}}, {});
    ASSERT_EQ(code, SetupExit::ChangesIncomplete) << errors;
    // Interactive: a failure would have been asked about; only setting 7 was.
    ASSERT_EQ(boxes().asked.size(), 1u);
    EXPECT_EQ(boxes().asked[0].text, "The parameter is incorrect\r\rAcmeSvc, \r\rWould you like to try again?");
    // The state is read while the service runs and again after its deletion: 4 is Windows' number
    // for running, and -1 says that there is no such service.
    EXPECT_EQ(GetVariable("RUNNING"), "4");
    EXPECT_EQ(GetVariable("GONE"), "-1");
    // The line shows name, display name and description; the password stays out of it.
    EXPECT_THAT(nativeLogLines(), Contains("        < AcmeSvc, Acme Service, Runs Acme >"));
    // The fields come in an order of their own: first the name, then the action list, and the
    // reset period 86400 last. The third action is logged as written, although nothing follows its
    // name.
    EXPECT_THAT(nativeLogLines(), Contains("        < AcmeSvc, First, Restart the service, 60000, Second, Run a program, 0, Third, , , 86400 >"));
    // The service is recorded ahead of its creation, its description's value after it.
    EXPECT_THAT(records(), ElementsAre("Delete Folder: \"C:\\Program Files\\Acme\" (1024)", "Delete File: \"C:\\Program Files\\Acme\\acme-svc.exe\" (1024)",
                               "Delete Service: AcmeSvc (5120)",
                               "Delete Registry: -2147483646|,SYSTEM\\CurrentControlSet\\Services\\AcmeSvc,Description (512)"));
    // The search covers everything under the test root. An empty answer means that no file holds
    // the password, neither the log nor the undo records.
    EXPECT_EQ(CommandOutput("grep -rl 'Pa55-w0rd' '" + root().string() + "'"), "");
}

TEST_F(NativeServicesTest, TheServicesValuesAsWindowsKeepsThem)
{
    writeData("svc\\acme-svc.exe", "service program");
    const int code = runNative(
        {
            installService("AcmeSvc"),
            {"Configure Service", {"AcmeSvc", "", "", "", "2", "2", "0", ""}},
            {"Configure Service Failure",
                {"AcmeSvc", "", "", "", "86400", "First, Restart the service, 60000, Second, Run a program, 0", "", "", "", "", ""}},
        },
        {{1, "H1", {"svc\\acme-svc.exe", ""}}});
    ASSERT_EQ(code, SetupExit::Completed) << errors;
    // Start 3 is Windows' number for a service started on demand, and type 0x10 that of a service
    // with a process of its own.
    EXPECT_EQ(registryNumber(HKEY_LOCAL_MACHINE, serviceKey("AcmeSvc"), "Start"), 3u);
    EXPECT_EQ(registryNumber(HKEY_LOCAL_MACHINE, serviceKey("AcmeSvc"), "ErrorControl"), 1u);
    EXPECT_EQ(registryNumber(HKEY_LOCAL_MACHINE, serviceKey("AcmeSvc"), "Type"), 0x10u);
    EXPECT_EQ(registryText(HKEY_LOCAL_MACHINE, serviceKey("AcmeSvc"), "ImagePath", KEY_WOW64_64KEY), "\"C:\\Program Files\\Acme\\acme-svc.exe\" -service");
    EXPECT_EQ(registryText(HKEY_LOCAL_MACHINE, serviceKey("AcmeSvc"), "Description", KEY_WOW64_64KEY), "Runs Acme");
    // The script gives 2 as the choice for setting 2, but the value Windows keeps for it is 3: the
    // two numberings differ.
    EXPECT_EQ(registryNumber(HKEY_LOCAL_MACHINE, serviceKey("AcmeSvc"), "ServiceSidType"), 3u);
    // The script's numbers can be found in the data in little-endian order: 86400 is 0x15180,
    // stored as 80 51 01, and 60000 is 0xEA60, stored as 60 EA. The 2 between them is the number
    // of actions.
    EXPECT_THAT(registryData(HKEY_LOCAL_MACHINE, serviceKey("AcmeSvc"), "FailureActions", KEY_WOW64_64KEY),
        ElementsAre(0x80, 0x51, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0x60, 0xEA, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0));
    // The reboot message was left empty, and no value is written for it, not even an empty one.
    EXPECT_EQ(registryText(HKEY_LOCAL_MACHINE, serviceKey("AcmeSvc"), "RebootMessage", KEY_WOW64_64KEY), "<none>");

    // Windows XP has neither kind of configuration: both commands succeed doing nothing.
    openMachine("Windows.Major=5\nWindows.Minor=1\nWindows.Build=2600\n");
    // No service called Nothing exists, so completing also shows that neither command tried to
    // open it.
    ASSERT_EQ(runNative({{"Configure Service", {"Nothing", "", "", "", "2", "2", "0", ""}},
                  {"Configure Service Failure", {"Nothing", "", "", "", "1", "a, Take no action, 0", "", "", "", "", ""}}}),
        SetupExit::Completed)
        << errors;
    // Each command has an opening and a closing line with nothing between, and each stands in a
    // NATIVE INSTALL block of its own.
    EXPECT_THAT(nativeLogLines(), ElementsAre("      <NATIVE INSTALL>", "        <Configure Service>", "        </Configure Service>",
                                      "      </NATIVE INSTALL>", "      <NATIVE INSTALL>", "        <Configure Service Failure>",
                                      "        </Configure Service Failure>", "      </NATIVE INSTALL>"));
}

class NativeServiceWaitTest : public NativeWorkerFixture {};

TEST_F(NativeServiceWaitTest, AStartThatStaysPendingFailsAfterThirtyPolls)
{
    // Waiting moves the manual clock instead of taking real time, which also makes the elapsed
    // time exact.
    TheMainQueue().useManualClock();
    // Without a silent run the failure would bring up a question.
    TheEngineState().silentRun = true;
    ASSERT_TRUE(CreateDirectoryTree("C:\\Acme"));
    ASSERT_TRUE(WriteFileContents("C:\\Acme\\svc.exe", "program"));
    DWORD error = 0;
    const ServiceControlManager manager = *ServiceControlManager::open("", error);
    ServiceConfig config;
    config.name = "Slow";
    config.imagePath = "C:\\Acme\\svc.exe";
    ASSERT_EQ(manager.create(config, ""), ERROR_SUCCESS);
    // Field 2 of the service's row says how many state queries still answer pending. Forty is more
    // than the engine makes, so the service does not get to running before the engine gives up.
    MetaFile(root() / "meta" / "services.txt", [](const MetaFile::Row&) { return true; }).update([](MetaFile::Rows& rows) {
        rows[0][2] = "40";
        return true;
    });
    InstallScript script;
    const std::int64_t started = TheMainQueue().nowMs();
    RunWorker(WorkerKind::NativeThread, [&](WorkerContext& worker) {
        // The thread takes the action as comma text, where the TRUE comes before the last field;
        // in the script command of controlService it comes after it.
        TNativeThread thread(worker, "Control Service", script, 0, WriteCommaText({"Slow", "", "0", "TRUE", "0"}));
        thread.Execute();
    });
    EXPECT_EQ(TheMainQueue().nowMs() - started, 30000);
    EXPECT_EQ(GetVariable("LASTERROR"), "The service did not respond to the start or control request in a timely fashion\r\rSlow, ");
    // The service was asked 31 times, so 9 pending answers are left. Thirty-one queries have
    // thirty gaps, and at one second each these make the 30000 ms above.
    EXPECT_EQ(manager.runStates()[0].pendingQueries, 40 - 31);
}

TEST_F(NativeServicesTest, OdbcDriversCountTheirUsers)
{
    writeData("odbc\\acmeodbc.dll", "driver");
    writeData("odbc\\acmesetup.dll", "setup");
    DWORD error = 0;
    // The seeding calls below name no view, so this flag puts their values in the 32-bit view,
    // where the run looks for them.
    TheEngineState().registryViewFlag = KEY_WOW64_32KEY;
    // Three has a count of 3 already, while Bare is registered without one.
    ASSERT_TRUE(RegWriteDword(HKEY_LOCAL_MACHINE, "SOFTWARE\\ODBC\\ODBCINST.INI\\Three", "UsageCount", "", error, 3));
    ASSERT_TRUE(RegWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\ODBC\\ODBCINST.INI\\Bare", "Driver", "", error, "C:\\old.dll"));
    const auto installDriver = [](const std::string& name) {
        return TestStatement{"Install ODBC Driver", {name, "", "", "C:\\Acme", "", "APILevel=1$NEWLINE$FileUsage=0"}};
    };
    // The two variables come first, so the driver statements are numbers 3 to 5 and the blocks
    // refer to those. The second line of a driver's member names its setup library: empty for
    // Three, acmesetup.dll for the others.
    const int code = runNative({{"Set Variable", {"NATIVE_OVERWRITE", "ALWAYS"}}, {"Set Variable", {"NATIVE_OVERWRITE_OLDER", "TRUE"}},
                                   installDriver("Three"), installDriver("Bare"), installDriver("New")},
        {{3, "H1", {"odbc\\acmeodbc.dll", "", "odbc\\acmesetup.dll", "acmesetup.dll"}}, {4, "H2", {"odbc\\acmeodbc.dll", "acmesetup.dll"}},
            {5, "H3", {"odbc\\acmeodbc.dll", "acmesetup.dll"}}});
    ASSERT_EQ(code, SetupExit::Completed) << errors;
    const std::string drivers = "SOFTWARE\\ODBC\\ODBCINST.INI\\";
    EXPECT_EQ(registryNumber(HKEY_LOCAL_MACHINE, drivers + "Three", "UsageCount", KEY_WOW64_32KEY), 4u);
    // A driver registered without a count is taken to have one user, and this setup makes two.
    EXPECT_EQ(registryNumber(HKEY_LOCAL_MACHINE, drivers + "Bare", "UsageCount", KEY_WOW64_32KEY), 2u);
    EXPECT_EQ(registryNumber(HKEY_LOCAL_MACHINE, drivers + "New", "UsageCount", KEY_WOW64_32KEY), 1u);
    EXPECT_EQ(registryText(HKEY_LOCAL_MACHINE, drivers + "Three", "Driver", KEY_WOW64_32KEY), "C:\\Acme\\acmeodbc.dll");
    // The library was copied along with Three, but its driver member does not name it, so no Setup
    // value is written.
    EXPECT_EQ(registryText(HKEY_LOCAL_MACHINE, drivers + "Three", "Setup", KEY_WOW64_32KEY), "<none>");
    EXPECT_EQ(registryText(HKEY_LOCAL_MACHINE, drivers + "New", "Setup", KEY_WOW64_32KEY), "C:\\Acme\\acmesetup.dll");
    EXPECT_EQ(registryText(HKEY_LOCAL_MACHINE, drivers + "New", "APILevel", KEY_WOW64_32KEY), "1");
    EXPECT_EQ(registryText(HKEY_LOCAL_MACHINE, drivers + "ODBC Drivers", "New", KEY_WOW64_32KEY), "Installed");
    EXPECT_EQ(registryText(HKEY_LOCAL_MACHINE, drivers + "New", "", KEY_WOW64_32KEY), "<none>");
    // The folder is recorded once, by the first driver that needed it. The copied libraries have
    // no records of their own: each driver's record carries their paths, with an empty last field
    // for Three.
    EXPECT_THAT(records(), ElementsAre("Delete Folder: C:\\Acme (1024)", "Delete ODBC Driver: \"Three,C:\\Acme\\acmeodbc.dll,\" (10240)",
                               "Delete ODBC Driver: \"Bare,C:\\Acme\\acmeodbc.dll,C:\\Acme\\acmesetup.dll\" (10240)",
                               "Delete ODBC Driver: \"New,C:\\Acme\\acmeodbc.dll,C:\\Acme\\acmesetup.dll\" (10240)"));
}

TEST_F(NativeServicesTest, DataSourcesByTheInstallerOrByTheRegistry)
{
    DWORD error = 0;
    TheEngineState().registryViewFlag = KEY_WOW64_32KEY;
    // The driver is registered in the 32-bit view only, which decides how the data sources below
    // turn out.
    ASSERT_TRUE(RegWriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\ODBC\\ODBCINST.INI\\Acme Driver", "Driver", "", error, "C:\\Acme\\acmeodbc.dll"));
    const auto dataSource = [](const std::string& driver) {
        return TestStatement{"Create ODBC DSN", {"AcmeDB", driver, "TRUE", "Server=db1[NEWLINE]Port=5432"}};
    };
    // The first two statements work in the 32-bit view and the last one, after the switch, in the
    // 64-bit view.
    const int code = runNative({
        dataSource("Acme Driver"),
        dataSource("No Driver"),
        {"Set 64 Bit Mode", {}},
        {"Create ODBC DSN", {"WideDB", "Acme Driver", "TRUE", "Server=db2"}},
    });
    ASSERT_EQ(code, SetupExit::ChangesIncomplete) << errors;
    // The console message shows each NUL of the attribute list as a blank, hence the two blanks
    // before the full stop.
    EXPECT_EQ(errors, "Not every change was made: 1 failed: Component not found in the registry: No Driver=DSN=AcmeDB Server=db1 Port=5432  .\n");
    const std::string sources = "SOFTWARE\\ODBC\\ODBC.INI\\";
    EXPECT_EQ(registryText(HKEY_LOCAL_MACHINE, sources + "AcmeDB", "Port", KEY_WOW64_32KEY), "5432");
    EXPECT_EQ(registryText(HKEY_LOCAL_MACHINE, sources + "AcmeDB", "Driver", KEY_WOW64_32KEY), "C:\\Acme\\acmeodbc.dll");
    EXPECT_EQ(registryText(HKEY_LOCAL_MACHINE, sources + "AcmeDB", "Port", KEY_WOW64_64KEY), "<none>");
    // The attributes are a list with a NUL after each entry and one more at the end. A plain
    // literal would end at its first NUL, so the text is put together from parts.
    EXPECT_EQ(GetVariable("LASTERROR"), "Component not found in the registry\r\rNo Driver=DSN=AcmeDB" + std::string(1, '\0') + "Server=db1"
                                            + std::string(1, '\0') + "Port=5432" + std::string(2, '\0'));
    EXPECT_EQ(registryText(HKEY_LOCAL_MACHINE, sources + "WideDB", "Server", KEY_WOW64_64KEY), "db2");
    EXPECT_EQ(registryText(HKEY_LOCAL_MACHINE, sources + "ODBC Data Sources", "WideDB", KEY_WOW64_64KEY), "Acme Driver");
    EXPECT_EQ(registryText(HKEY_LOCAL_MACHINE, sources + "WideDB", "Server", KEY_WOW64_32KEY), "<none>");
    // The first source is undone by one record, whose driver name has doubled quotes because it is
    // quoted text within a quoted field. The 64-bit source was written as plain registry values,
    // so it has one record for the created key and one for each value. The source that failed left
    // no record.
    EXPECT_THAT(records(), ElementsAre("Remove ODBC DSN: \"AcmeDB,\"\"Acme Driver\"\",TRUE\" (5120)",
                               "Delete Registry: -2147483646|,SOFTWARE\\ODBC\\ODBC.INI\\WideDB,,SOFTWARE\\ODBC\\ODBC.INI\\WideDB (1024)",
                               "Delete Registry: -2147483646|,SOFTWARE\\ODBC\\ODBC.INI\\WideDB,Server (512)",
                               "Delete Registry: -2147483646|,\"SOFTWARE\\ODBC\\ODBC.INI\\ODBC Data Sources\",WideDB (512)"));
}

}
