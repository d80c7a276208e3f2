/*
 * Tests the emulated service manager and the ODBC installer, both of which keep their results in
 * the machine's registry. A service is a key below ServicesKey plus a row in a table that holds
 * its run state, and the manager's calls have to keep the two in step. The tests act through the
 * manager and then read the registry or the table directly, so that they do not rely on the
 * manager's own answers alone. Calls return Windows error codes; the ODBC functions return a truth
 * value and keep their errors in a list that is asked for separately.
 */
#include "platform/win32/Registry.h"
#include "platform/win32/WinError.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/OdbcInstaller.h"
#include "setup/machine/RegistryData.h"
#include "setup/machine/ServiceControlManager.h"
#include "setup/machine/tests/MachineFixture.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class ServiceControlManagerTest : public MachineFixture {
protected:
    static ServiceControlManager local()
    {
        DWORD error = 0;
        // An empty computer name means the local machine, which is expected to open, so the
        // optional is dereferenced without a test.
        return *ServiceControlManager::open("", error);
    }

    static std::vector<BYTE> serviceValue(const std::string& service, const std::string& value, DWORD& type)
    {
        std::vector<BYTE> data;
        // The result is ignored on purpose of the helpers below: for a missing value the data
        // stays empty and the type stays as the caller set it. The key is read in the 64-bit view.
        TheMachine().registry().getValue(HKEY_LOCAL_MACHINE, std::string(ServicesKey) + "\\" + service, value, KEY_READ | KEY_WOW64_64KEY, type, data);
        return data;
    }

    static DWORD serviceNumber(const std::string& service, const std::string& value)
    {
        DWORD type = REG_NONE;
        const std::vector<BYTE> data = serviceValue(service, value, type);
        // Puts the number together from its lowest byte up, so 03 00 00 00 gives 3. A missing
        // value, another type or another length gives 0xFFFFFFFF, which matches none of the
        // numbers expected here.
        return data.size() == 4 && type == REG_DWORD ? data[0] | (data[1] << 8) | (data[2] << 16) | (data[3] << 24) : 0xFFFFFFFF;
    }

    static std::string serviceText(const std::string& service, const std::string& value)
    {
        DWORD type = REG_NONE;
        return TextOfStringData(serviceValue(service, value, type));
    }

    static ServiceConfig acme(const std::string& name = "Acme")
    {
        ServiceConfig config;
        config.name = name;
        config.displayName = "Acme Service";
        config.imagePath = "\"C:\\Program Files\\Acme\\acme.exe\" -service";
        // The length is given because the text contains a null: 5 characters, the null and 4 more
        // make 10. Without it the string would end after Tcpip.
        config.dependencies = std::string("Tcpip\0Dhcp", 10);
        return config;
    }

    static bool serviceKeyExists(const std::string& service)
    {
        HKEY key = nullptr;
        // Any failure to open counts as absent, not just a missing key.
        if (TheMachine().registry().openKey(HKEY_LOCAL_MACHINE, std::string(ServicesKey) + "\\" + service, KEY_READ | KEY_WOW64_64KEY, key) != ERROR_SUCCESS)
            return false;
        TheMachine().registry().closeKey(key);
        return true;
    }

    // Sets the pending queries of a service's next start or stop.
    static void setPendingQueries(const std::string& name, int count)
    {
        // Changes the table behind the manager's back, so a manager that is already open must read
        // it afresh at the next start or stop. The check lets every row through, so the rows must
        // have at least three columns.
        MetaFile(TheMachine().root() / "meta" / "services.txt", [](const MetaFile::Row&) { return true; }).update([&](MetaFile::Rows& rows) {
            for (MetaFile::Row& row : rows) {
                // Column 0 holds the name, compared here with its exact case, and column 2 the
                // number of queries.
                if (row[0] == name)
                    row[2] = std::to_string(count);
            }
            return true;
        });
    }
};

TEST_F(ServiceControlManagerTest, AServiceIsItsKeyAndARowOfTheTable)
{
    ASSERT_TRUE(CreateDirectoryTree("C:\\Program Files\\Acme"));
    // Needed for the start below; the last step deletes the file again and expects the start to
    // fail.
    ASSERT_TRUE(WriteFileContents("C:\\Program Files\\Acme\\acme.exe", "program"));
    const ServiceControlManager manager = local();
    EXPECT_EQ(manager.create(acme(), "secret"), ERROR_SUCCESS);
    // The second attempt is refused because of the name alone, as the configuration is the same.
    EXPECT_EQ(manager.create(acme(), ""), static_cast<DWORD>(ERROR_SERVICE_EXISTS));
    // acme() sets no type, start or error control, nor an account, so these values are the
    // defaults of ServiceConfig or of create.
    EXPECT_EQ(serviceNumber("Acme", "Type"), SERVICE_WIN32_OWN_PROCESS);
    EXPECT_EQ(serviceNumber("Acme", "Start"), SERVICE_DEMAND_START);
    EXPECT_EQ(serviceNumber("Acme", "ErrorControl"), 1u);
    EXPECT_EQ(serviceText("Acme", "ImagePath"), "\"C:\\Program Files\\Acme\\acme.exe\" -service");
    EXPECT_EQ(serviceText("Acme", "ObjectName"), "LocalSystem");
    // Eleven characters: Tcpip and its null make 6, Dhcp and its null make 5. The configuration
    // left the last name without a null, so create has to add it.
    EXPECT_EQ(serviceText("Acme", "DependOnService"), std::string("Tcpip\0Dhcp\0", 11));
    // The password given to create must not end up in the registry's text.
    EXPECT_EQ(hive().find("secret"), std::string::npos);

    struct Step {
        const char* what;
        // Held as a function so that the call happens in the loop, in the table's order, and not
        // while the table is built.
        std::function<DWORD()> call;
        DWORD code;
        DWORD state;
    };
    // Each step starts from the state the previous one left, so the order matters. Refused calls
    // must leave the state alone, and names are matched without regard to case.
    const Step steps[] = {
        {"stop a stopped service", [&] { return manager.stop("Acme"); }, ERROR_SERVICE_NOT_ACTIVE, SERVICE_STOPPED},
        {"start", [&] { return manager.start("Acme"); }, ERROR_SUCCESS, SERVICE_RUNNING},
        {"start again", [&] { return manager.start("acme"); }, ERROR_SERVICE_ALREADY_RUNNING, SERVICE_RUNNING},
        {"stop", [&] { return manager.stop("Acme"); }, ERROR_SUCCESS, SERVICE_STOPPED},
        {"disable", [&] { return manager.changeStartType("Acme", SERVICE_DISABLED); }, ERROR_SUCCESS, SERVICE_STOPPED},
        {"start a disabled service", [&] { return manager.start("Acme"); }, ERROR_SERVICE_DISABLED, SERVICE_STOPPED},
        {"demand start", [&] { return manager.changeStartType("Acme", SERVICE_DEMAND_START); }, ERROR_SUCCESS, SERVICE_STOPPED},
        {"a missing program", [&] { DeleteFile("C:\\Program Files\\Acme\\acme.exe"); return manager.start("Acme"); }, ERROR_FILE_NOT_FOUND,
            SERVICE_STOPPED},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(step.call(), step.code) << step.what;
        DWORD state = 0;
        EXPECT_EQ(manager.queryState("Acme", state), ERROR_SUCCESS) << step.what;
        EXPECT_EQ(state, step.state) << step.what;
    }
    DWORD state = 0;
    EXPECT_EQ(manager.queryState("Other", state), static_cast<DWORD>(ERROR_SERVICE_DOES_NOT_EXIST));
    EXPECT_EQ(manager.start("Other"), static_cast<DWORD>(ERROR_SERVICE_DOES_NOT_EXIST));
    // This helper has one failure value, -1, for a missing service and for an unknown computer
    // alike. Otherwise it gives the Windows state number, here 1 for stopped.
    EXPECT_EQ(GetServiceState("", "Other"), -1);
    EXPECT_EQ(GetServiceState("\\\\NOWHERE", "Acme"), -1);
    EXPECT_EQ(GetServiceState("", "Acme"), 1);
}

TEST_F(ServiceControlManagerTest, PendingStatesLastTheirQueriesAndARunningServiceGoesWhenItStops)
{
    ASSERT_TRUE(CreateDirectoryTree("C:\\Program Files\\Acme"));
    ASSERT_TRUE(WriteFileContents("C:\\Program Files\\Acme\\acme.exe", "program"));
    const ServiceControlManager manager = local();
    ASSERT_EQ(manager.create(acme(), ""), ERROR_SUCCESS);
    // Must come before the start, which takes the number over.
    setPendingQueries("Acme", 2);
    ASSERT_EQ(manager.start("Acme"), ERROR_SUCCESS);
    std::vector<DWORD> states;
    // With 2 pending queries the first two answers are pending and the third is running. The
    // fourth shows that the state then stays. Asking is what moves the service on, so no waiting
    // is needed.
    for (int i = 0; i < 4; ++i) {
        DWORD state = 0;
        manager.queryState("Acme", state);
        states.push_back(state);
    }
    EXPECT_THAT(states, ElementsAre(SERVICE_START_PENDING, SERVICE_START_PENDING, SERVICE_RUNNING, SERVICE_RUNNING));

    // The service is running, so removal succeeds but only marks it. Until it stops, the name
    // stays taken: removing, creating and starting all report the mark.
    EXPECT_EQ(manager.remove("Acme"), ERROR_SUCCESS);
    EXPECT_EQ(manager.remove("Acme"), static_cast<DWORD>(ERROR_SERVICE_MARKED_FOR_DELETE));
    EXPECT_EQ(manager.create(acme(), ""), static_cast<DWORD>(ERROR_SERVICE_MARKED_FOR_DELETE));
    EXPECT_EQ(manager.start("Acme"), static_cast<DWORD>(ERROR_SERVICE_MARKED_FOR_DELETE));
    // One pending query leaves a moment in which the service is stopping and its key can still be
    // seen.
    setPendingQueries("Acme", 1);
    ASSERT_EQ(manager.stop("Acme"), ERROR_SUCCESS);
    DWORD state = 0;
    manager.queryState("Acme", state);
    EXPECT_EQ(state, SERVICE_STOP_PENDING);
    EXPECT_TRUE(serviceKeyExists("Acme"));
    // The second query finds the service stopped, and with that the marked service goes: its key
    // and, as the last check shows, its row.
    manager.queryState("Acme", state);
    EXPECT_EQ(state, SERVICE_STOPPED);
    EXPECT_FALSE(serviceKeyExists("Acme"));
    EXPECT_TRUE(manager.runStates().empty());
}

TEST_F(ServiceControlManagerTest, ConfigurationOfTheSecondKindAndRemoteComputers)
{
    const ServiceControlManager manager = local();
    // No program has been written in this test; create does not ask for one.
    ASSERT_EQ(manager.create(acme(), ""), ERROR_SUCCESS);
    ServiceConfig2 failure;
    failure.resetPeriod = 86400;
    failure.command = "";
    // Pairs of an action type and its delay in milliseconds, as in the Windows structure.
    failure.actions = {{1, 60000}, {3, 0}};
    ASSERT_EQ(manager.changeConfig2("Acme", SERVICE_CONFIG_FAILURE_ACTIONS, failure), ERROR_SUCCESS);
    DWORD type = REG_NONE;
    // Numbers are stored lowest byte first. 86400 is 0x15180, giving 80 51 01 00; the 2 is the
    // count of actions; 60000 is 0xEA60, giving 60 EA 00 00 after the action type 1. Five numbers
    // and two pairs make 36 bytes.
    EXPECT_THAT(serviceValue("Acme", "FailureActions", type),
        ElementsAre(0x80, 0x51, 0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0x60, 0xEA, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0));
    EXPECT_EQ(type, REG_BINARY);
    EXPECT_EQ(serviceText("Acme", "FailureCommand"), "");
    // Reset because the previous read left REG_BINARY here. If it is still REG_NONE afterwards, no
    // value was written for the message that was not given.
    type = REG_NONE;
    serviceValue("Acme", "RebootMessage", type);
    EXPECT_EQ(type, REG_NONE);
    ServiceConfig2 sid;
    sid.number = 3;
    EXPECT_EQ(manager.changeConfig2("Acme", SERVICE_CONFIG_SERVICE_SID_INFO, sid), ERROR_SUCCESS);
    EXPECT_EQ(serviceNumber("Acme", "ServiceSidType"), 3u);
    EXPECT_EQ(manager.changeConfig2("Acme", 9, sid), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(manager.changeConfig2("Other", SERVICE_CONFIG_SERVICE_SID_INFO, sid), static_cast<DWORD>(ERROR_SERVICE_DOES_NOT_EXIST));

    // A remote computer exists when it has a folder here. It is found as \\srv and as SRV, so
    // neither case nor the leading backslashes matter.
    std::filesystem::create_directories(root() / "remote" / "SRV");
    DWORD error = 0;
    const std::optional<ServiceControlManager> remote = ServiceControlManager::open("\\\\srv", error);
    ASSERT_TRUE(remote);
    // Acme was created locally, so it must be unknown to the remote manager, which has a table of
    // its own.
    EXPECT_EQ(remote->openService("Acme"), static_cast<DWORD>(ERROR_SERVICE_DOES_NOT_EXIST));
    EXPECT_EQ(remote->create(acme("Far"), ""), ERROR_SUCCESS);
    // The program is missing here as well, yet the start succeeds, whereas a local start without
    // its program gives ERROR_FILE_NOT_FOUND.
    EXPECT_EQ(remote->start("Far"), ERROR_SUCCESS);
    EXPECT_EQ(GetServiceState("SRV", "Far"), 4);
    EXPECT_EQ(local().openService("Far"), static_cast<DWORD>(ERROR_SERVICE_DOES_NOT_EXIST));
    EXPECT_TRUE(std::filesystem::exists(root() / "remote" / "SRV" / "services.txt"));
    EXPECT_FALSE(ServiceControlManager::open("\\\\ELSEWHERE", error));
    EXPECT_EQ(error, static_cast<DWORD>(ERROR_BAD_NETPATH));
}

TEST_F(ServiceControlManagerTest, TheOdbcInstallerWritesDataSourcesInTheSetupsView)
{
    HKEY driver = nullptr;
    // Opened without naming a view, so the driver is registered in the view of a 32-bit setup,
    // where the installer is expected to look for it.
    ASSERT_EQ(TheMachine().registry().createKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\ODBC\\ODBCINST.INI\\Acme Driver", KEY_WRITE, driver), ERROR_SUCCESS);
    const std::vector<BYTE> file = StringData("C:\\Acme\\acmeodbc.dll");
    TheMachine().registry().setValue(driver, "Driver", REG_SZ, file.data(), static_cast<DWORD>(file.size()));
    TheMachine().registry().closeKey(driver);
    // The attributes are a list with a null after each entry and one more at the end: 11 + 11 + 10
    // + 1 = 33 characters.
    const std::string attributes = std::string("DSN=AcmeDB\0Server=db1\0Port=5432\0\0", 33);
    ASSERT_TRUE(SqlConfigDataSource(ODBC_ADD_SYS_DSN, "Acme Driver", attributes));
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    ASSERT_EQ(TheMachine().registry().getValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\ODBC\\ODBC.INI\\AcmeDB", "Server", KEY_READ | KEY_WOW64_32KEY, type, data),
        ERROR_SUCCESS);
    EXPECT_EQ(TextOfStringData(data), "db1");
    // The data source holds the library's path, taken from the driver's key, while the list of
    // data sources read below holds the driver's name.
    ASSERT_EQ(TheMachine().registry().getValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\ODBC\\ODBC.INI\\AcmeDB", "Driver", KEY_READ | KEY_WOW64_32KEY, type, data),
        ERROR_SUCCESS);
    EXPECT_EQ(TextOfStringData(data), "C:\\Acme\\acmeodbc.dll");
    ASSERT_EQ(TheMachine().registry().getValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\ODBC\\ODBC.INI\\ODBC Data Sources", "AcmeDB", KEY_READ | KEY_WOW64_32KEY,
                  type, data),
        ERROR_SUCCESS);
    EXPECT_EQ(TextOfStringData(data), "Acme Driver");
    // The closing bracket ends the key's name in the hive's text, so a longer name that starts the
    // same would not match.
    EXPECT_NE(hive().find("SOFTWARE\\WOW6432Node\\ODBC\\ODBC.INI\\AcmeDB]"), std::string::npos) << hive();

    struct Case {
        int request;
        std::string driver;
        std::string attributes;
        DWORD code;
        const char* message;
    };
    // The third case fails because AcmeDB was added as a system data source and the request looks
    // for a user one. The second lacks a DSN entry.
    const Case failures[] = {
        {ODBC_ADD_DSN, "No Driver", attributes, ODBC_ERROR_COMPONENT_NOT_FOUND, "Component not found in the registry"},
        {ODBC_ADD_DSN, "Acme Driver", std::string("Server=db1\0\0", 12), ODBC_ERROR_INVALID_DSN, "Invalid DSN"},
        {ODBC_REMOVE_DSN, "Acme Driver", attributes, ODBC_ERROR_INVALID_DSN, "Invalid DSN"},
        {2, "Acme Driver", attributes, ODBC_ERROR_INVALID_REQUEST_TYPE, "Invalid type of request"},
    };
    for (const Case& c : failures) {
        EXPECT_FALSE(SqlConfigDataSource(c.request, c.driver, c.attributes)) << c.message;
        DWORD code = 0;
        std::string message;
        // Errors are numbered from 1, and 0 means that one was found.
        EXPECT_EQ(SqlInstallerError(1, code, message), 0) << c.message;
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(message, c.message);
    }
    ASSERT_TRUE(SqlConfigDataSource(ODBC_REMOVE_SYS_DSN, "Acme Driver", std::string("DSN=AcmeDB\0\0", 12)));
    DWORD code = 0;
    std::string message;
    // 100 means there is no error to report. Four calls have failed before, so a new call must
    // clear what earlier ones left.
    EXPECT_EQ(SqlInstallerError(1, code, message), 100);
    EXPECT_EQ(TheMachine().registry().getValue(HKEY_LOCAL_MACHINE, "SOFTWARE\\ODBC\\ODBC.INI\\AcmeDB", "Server", KEY_READ | KEY_WOW64_32KEY, type, data),
        ERROR_FILE_NOT_FOUND);
}

}
