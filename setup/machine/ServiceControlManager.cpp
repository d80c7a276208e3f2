/*
 * Imitates the Windows service control manager on two stores: configuration goes to registry keys
 * through withKey, run state to rows of the services table through updateRow. open picks the
 * computer, and with it both the registry to connect to and the table file; an empty computer_
 * stands for this machine. A start or stop moves a row to its next state, by way of a pending one
 * if the row has a count, which queryState then runs down. Removing a service that is not stopped
 * just marks its row, and the stop or query that brings it to stopped calls deleteService.
 */
#include "setup/machine/ServiceControlManager.h"

#include "platform/win32/Registry.h"
#include "platform/win32/WinError.h"
#include "setup/base/DecimalText.h"
#include "setup/base/TextCase.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FsRedirection.h"
#include "setup/machine/RegistryData.h"

#include <algorithm>

namespace fs = std::filesystem;

namespace {

// Asks for the 64-bit view explicitly, so that opening, creating and deleting a service key all
// address the same view.
constexpr REGSAM ServiceKeyAccess = KEY_ALL_ACCESS | KEY_WOW64_64KEY;

bool isStateText(const std::string& text)
{
    return text.size() == 1 && text[0] >= '1' && text[0] <= '7';
}

// The accessors below rely on these checks: stateOf reads one character, pendingOf narrows to int,
// which 1000000 fits, and markedOf looks at nothing but the number of columns.
bool validServiceRow(const MetaFile::Row& row)
{
    return (row.size() == 3 || (row.size() == 4 && row[3] == "marked")) && !row[0].empty() && isStateText(row[1]) && IsDecimalInt64(row[2])
        && ReadDecimalInt64(row[2]) >= 0 && ReadDecimalInt64(row[2]) <= 1000000;
}

MetaFile::Row* rowOf(MetaFile::Rows& rows, std::string_view name)
{
    const auto found = std::find_if(rows.begin(), rows.end(), [&](const MetaFile::Row& row) { return SameText(row[0], name); });
    return found == rows.end() ? nullptr : &*found;
}

DWORD stateOf(const MetaFile::Row& row)
{
    return static_cast<DWORD>(row[1][0] - '0');
}

void setState(MetaFile::Row& row, DWORD state)
{
    row[1] = std::to_string(state);
}

int pendingOf(const MetaFile::Row& row)
{
    return static_cast<int>(ReadDecimalInt64(row[2]));
}

bool markedOf(const MetaFile::Row& row)
{
    return row.size() == 4;
}

// Least significant byte first, the order of REG_DWORD data: 0x102 becomes 02 01 00 00.
std::vector<BYTE> dwordData(DWORD value)
{
    return {BYTE(value), BYTE(value >> 8), BYTE(value >> 16), BYTE(value >> 24)};
}

LONG setValue(HKEY key, std::string_view name, DWORD type, const std::vector<BYTE>& data)
{
    return TheMachine().registry().setValue(key, name, type, data.data(), static_cast<DWORD>(data.size()));
}

// The items arrive separated by NULs; a REG_MULTI_SZ ends with one more NUL than a plain string,
// which is the one added here.
std::vector<BYTE> multiStringData(std::string_view items)
{
    std::string text(items);
    text += '\0';
    return StringData(text);
}

// The program of an image path: its quoted first part, else the text up to the first blank.
std::string programOf(std::string_view imagePath)
{
    // In "C:\A B\s.exe" -k the closing quote is at index 13, so 12 characters are taken from index
    // 1. Without a closing quote the rest of the text is taken.
    if (imagePath.starts_with('"'))
        return std::string(imagePath.substr(1, imagePath.find('"', 1) - 1));
    return std::string(imagePath.substr(0, imagePath.find(' ')));
}

DWORD deleteKeyTree(HKEY parent, const std::string& path)
{
    MachineRegistry& registry = TheMachine().registry();
    HKEY key = nullptr;
    LONG status = registry.openKey(parent, path, ServiceKeyAccess, key);
    if (status != ERROR_SUCCESS)
        return static_cast<DWORD>(status);
    // The names are gathered before anything is deleted, because removing subkeys during the
    // enumeration would shift the indexes and skip some. Children then go before their parent.
    std::vector<std::string> children;
    std::string child;
    for (DWORD index = 0; registry.enumKey(key, index, child, 1024) == ERROR_SUCCESS; ++index)
        children.push_back(child);
    registry.closeKey(key);
    for (const std::string& name : children) {
        if (const DWORD childStatus = deleteKeyTree(parent, path + "\\" + name))
            return childStatus;
    }
    return static_cast<DWORD>(registry.deleteKeyEx(parent, path, ServiceKeyAccess));
}

}

ServiceControlManager::ServiceControlManager(std::string computer, fs::path table) : computer_(std::move(computer)), table_(std::move(table), validServiceRow)
{
}

std::optional<ServiceControlManager> ServiceControlManager::open(std::string_view computer, DWORD& error)
{
    error = ERROR_SUCCESS;
    std::string_view name = computer;
    if (name.starts_with("\\\\"))
        name.remove_prefix(2);
    const Machine& machine = TheMachine();
    if (name.empty() || SameText(name, machine.profile().machineName))
        return ServiceControlManager({}, machine.root() / "meta" / "services.txt");
    // A computer is one of the folders that exist: its name is never a path.
    for (const fs::directory_entry& entry : Machine::listHostFolder(machine.root() / "remote")) {
        // The name as the caller spelled it is kept for connecting to the registry, while the
        // folder found supplies the table.
        if (entry.is_directory() && SameText(entry.path().filename().string(), name))
            return ServiceControlManager("\\\\" + std::string(name), entry.path() / "services.txt");
    }
    error = ERROR_BAD_NETPATH;
    return std::nullopt;
}

// Runs use while the service's key is open and returns its result, closing the key afterwards. A
// missing key is reported as a missing service.
DWORD ServiceControlManager::withKey(std::string_view name, bool create, const std::function<DWORD(HKEY key)>& use) const
{
    MachineRegistry& registry = TheMachine().registry();
    HKEY base = nullptr;
    if (const LONG status = registry.connect(computer_, HKEY_LOCAL_MACHINE, base))
        return static_cast<DWORD>(status);
    HKEY key = nullptr;
    const std::string path = std::string(ServicesKey) + "\\" + std::string(name);
    LONG status = create ? registry.createKey(base, path, ServiceKeyAccess, key) : registry.openKey(base, path, ServiceKeyAccess, key);
    DWORD result = static_cast<DWORD>(status);
    if (status == ERROR_SUCCESS) {
        result = use(key);
        registry.closeKey(key);
    } else if (status == ERROR_FILE_NOT_FOUND) {
        result = ERROR_SERVICE_DOES_NOT_EXIST;
    }
    // The predefined root was not opened by connect, so just a different base is closed.
    if (base != HKEY_LOCAL_MACHINE)
        registry.closeKey(base);
    return result;
}

DWORD ServiceControlManager::updateRow(std::string_view name, const std::function<DWORD(MetaFile::Row& row)>& change) const
{
    // Stays the answer when no row has the name, since change is then not called.
    DWORD result = ERROR_SERVICE_DOES_NOT_EXIST;
    table_.update([&](MetaFile::Rows& rows) {
        MetaFile::Row* row = rowOf(rows, name);
        if (!row)
            return false;
        const MetaFile::Row before = *row;
        result = change(*row);
        // Tells update whether the row differs, so a refused change or a query of a settled state
        // counts as no modification.
        return *row != before;
    });
    return result;
}

// Looks at the table alone, so a service marked for deletion still counts as existing.
DWORD ServiceControlManager::openService(std::string_view name) const
{
    const MetaFile::Rows rows = table_.read();
    return std::any_of(rows.begin(), rows.end(), [&](const MetaFile::Row& row) { return SameText(row[0], name); }) ? ERROR_SUCCESS
                                                                                                                     : ERROR_SERVICE_DOES_NOT_EXIST;
}

DWORD ServiceControlManager::create(const ServiceConfig& config, std::string_view) const
{
    // The name becomes a single component of a registry path; a separator in it would address
    // another key.
    if (config.name.empty() || config.name.find_first_of("\\/") != std::string::npos)
        return ERROR_INVALID_NAME;
    for (const MetaFile::Row& row : table_.read()) {
        if (SameText(row[0], config.name))
            return markedOf(row) ? ERROR_SERVICE_MARKED_FOR_DELETE : ERROR_SERVICE_EXISTS;
    }
    // The key is written before the row: if a value cannot be stored, no row appears and
    // openService keeps answering that there is no such service.
    const DWORD written = withKey(config.name, true, [&](HKEY key) {
        LONG status = setValue(key, "Type", REG_DWORD, dwordData(config.type));
        // Keeps the first failure: once status is not ERROR_SUCCESS, the remaining values are
        // skipped.
        const auto also = [&](std::string_view name, DWORD type, const std::vector<BYTE>& data) {
            if (status == ERROR_SUCCESS)
                status = setValue(key, name, type, data);
        };
        also("Start", REG_DWORD, dwordData(config.startType));
        also("ErrorControl", REG_DWORD, dwordData(config.errorControl));
        also("ImagePath", REG_EXPAND_SZ, StringData(config.imagePath));
        if (!config.displayName.empty())
            also("DisplayName", REG_SZ, StringData(config.displayName));
        also("ObjectName", REG_SZ, StringData(config.account.empty() ? "LocalSystem" : config.account));
        if (!config.group.empty())
            also("Group", REG_SZ, StringData(config.group));
        if (!config.dependencies.empty())
            also("DependOnService", REG_MULTI_SZ, multiStringData(config.dependencies));
        return static_cast<DWORD>(status);
    });
    if (written != ERROR_SUCCESS)
        return written;
    table_.update([&](MetaFile::Rows& rows) {
        rows.push_back({config.name, std::to_string(SERVICE_STOPPED), "0"});
        return true;
    });
    return ERROR_SUCCESS;
}

DWORD ServiceControlManager::start(std::string_view name) const
{
    // Holds when Start is missing or is not a REG_DWORD.
    DWORD startType = SERVICE_DEMAND_START;
    std::string imagePath;
    const DWORD read = withKey(name, false, [&](HKEY key) {
        std::vector<BYTE> data(4);
        DWORD type = REG_NONE;
        DWORD size = 4;
        if (TheMachine().registry().queryValue(key, "Start", &type, data.data(), &size) == ERROR_SUCCESS && type == REG_DWORD)
            startType = data[0] | (data[1] << 8) | (data[2] << 16) | (data[3] << 24);
        size = 0;
        if (TheMachine().registry().queryValue(key, "ImagePath", &type, nullptr, &size) == ERROR_SUCCESS) {
            data.resize(size);
            TheMachine().registry().queryValue(key, "ImagePath", &type, data.data(), &size);
            imagePath = TextOfStringData(data);
        }
        return DWORD(ERROR_SUCCESS);
    });
    if (read != ERROR_SUCCESS)
        return read;
    // The order of the checks decides the answer: a marked service that is also disabled gives
    // 1072, not 1058. Pending and paused states count as already running.
    return updateRow(name, [&](MetaFile::Row& row) -> DWORD {
        if (markedOf(row))
            return ERROR_SERVICE_MARKED_FOR_DELETE;
        if (startType == SERVICE_DISABLED)
            return ERROR_SERVICE_DISABLED;
        if (stateOf(row) != SERVICE_STOPPED)
            return ERROR_SERVICE_ALREADY_RUNNING;
        // The program is looked up on this machine only; a service of a remote computer starts
        // without that check.
        if (computer_.empty()) {
            // Services are native programs: their paths are not redirected.
            const bool redirected = ThreadFsRedirectionEnabled();
            // The setting belongs to the thread and outlives this call, so the earlier one is put
            // back right after the lookup.
            SetThreadFsRedirection(false);
            const bool present = GetFileAttributes(TheMachine().expandEnvironment(programOf(imagePath))) != INVALID_FILE_ATTRIBUTES;
            SetThreadFsRedirection(redirected);
            if (!present)
                return ERROR_FILE_NOT_FOUND;
        }
        // A count of 0 skips the pending state; otherwise later calls of queryState complete the
        // start.
        setState(row, pendingOf(row) > 0 ? SERVICE_START_PENDING : SERVICE_RUNNING);
        return ERROR_SUCCESS;
    });
}

DWORD ServiceControlManager::stop(std::string_view name) const
{
    bool gone = false;
    const DWORD result = updateRow(name, [&](MetaFile::Row& row) -> DWORD {
        if (stateOf(row) == SERVICE_STOPPED)
            return ERROR_SERVICE_NOT_ACTIVE;
        setState(row, pendingOf(row) > 0 ? SERVICE_STOP_PENDING : SERVICE_STOPPED);
        // A marked service that stops at once is deleted after updateRow has returned, since
        // deleteService updates the same table and erases the row in use here.
        gone = stateOf(row) == SERVICE_STOPPED && markedOf(row);
        return ERROR_SUCCESS;
    });
    return gone ? deleteService(name) : result;
}

DWORD ServiceControlManager::queryState(std::string_view name, DWORD& state) const
{
    bool gone = false;
    const DWORD result = updateRow(name, [&](MetaFile::Row& row) -> DWORD {
        state = stateOf(row);
        if (state != SERVICE_START_PENDING && state != SERVICE_STOP_PENDING)
            return ERROR_SUCCESS;
        // With a count of 2, two queries still answer the pending state, lowering the count to 1
        // and then 0, and the third moves on to running or stopped.
        if (pendingOf(row) > 0) {
            row[2] = std::to_string(pendingOf(row) - 1);
            return ERROR_SUCCESS;
        }
        state = state == SERVICE_START_PENDING ? SERVICE_RUNNING : SERVICE_STOPPED;
        setState(row, state);
        gone = state == SERVICE_STOPPED && markedOf(row);
        return ERROR_SUCCESS;
    });
    // The caller gets SERVICE_STOPPED and the query's own result, whatever the deletion answers.
    if (gone)
        deleteService(name);
    return result;
}

DWORD ServiceControlManager::changeStartType(std::string_view name, DWORD startType) const
{
    // The table decides whether a service exists; a key without a row is not enough.
    if (const DWORD opened = openService(name))
        return opened;
    return withKey(name, false, [&](HKEY key) { return static_cast<DWORD>(setValue(key, "Start", REG_DWORD, dwordData(startType))); });
}

DWORD ServiceControlManager::changeConfig2(std::string_view name, DWORD level, const ServiceConfig2& info) const
{
    if (const DWORD opened = openService(name))
        return opened;
    return withKey(name, false, [&](HKEY key) -> DWORD {
        switch (level) {
        case SERVICE_CONFIG_DELAYED_AUTO_START_INFO:
            return setValue(key, "DelayedAutostart", REG_DWORD, dwordData(info.number));
        case SERVICE_CONFIG_FAILURE_ACTIONS_FLAG:
            return setValue(key, "FailureActionsOnNonCrashFailures", REG_DWORD, dwordData(info.number));
        case SERVICE_CONFIG_SERVICE_SID_INFO:
            return setValue(key, "ServiceSidType", REG_DWORD, dwordData(info.number));
        case SERVICE_CONFIG_REQUIRED_PRIVILEGES_INFO:
            return setValue(key, "RequiredPrivileges", REG_MULTI_SZ, multiStringData(info.privileges));
        case SERVICE_CONFIG_PRESHUTDOWN_INFO:
            return setValue(key, "PreshutdownTimeout", REG_DWORD, dwordData(info.number));
        case SERVICE_CONFIG_FAILURE_ACTIONS: {
            // Reset period, two empty pointers, the action count, an empty pointer, then a type
            // and a delay per action.
            std::vector<BYTE> data;
            // These five words take 20 bytes and each action adds 8, so three actions give 44
            // bytes.
            for (const DWORD word : {info.resetPeriod, DWORD(0), DWORD(0), static_cast<DWORD>(info.actions.size()), DWORD(0)}) {
                const std::vector<BYTE> bytes = dwordData(word);
                data.insert(data.end(), bytes.begin(), bytes.end());
            }
            for (const auto& [type, delay] : info.actions) {
                for (const DWORD word : {type, delay}) {
                    const std::vector<BYTE> bytes = dwordData(word);
                    data.insert(data.end(), bytes.begin(), bytes.end());
                }
            }
            LONG status = setValue(key, "FailureActions", REG_BINARY, data);
            // An absent text leaves the stored value alone, while an empty one is written over it.
            if (status == ERROR_SUCCESS && info.rebootMessage)
                status = setValue(key, "RebootMessage", REG_SZ, StringData(*info.rebootMessage));
            if (status == ERROR_SUCCESS && info.command)
                status = setValue(key, "FailureCommand", REG_SZ, StringData(*info.command));
            return static_cast<DWORD>(status);
        }
        default:
            return ERROR_INVALID_PARAMETER;
        }
    });
}

DWORD ServiceControlManager::remove(std::string_view name) const
{
    bool now = false;
    const DWORD result = updateRow(name, [&](MetaFile::Row& row) -> DWORD {
        if (markedOf(row))
            return ERROR_SERVICE_MARKED_FOR_DELETE;
        // A stopped service keeps its row unchanged here and is deleted below; any other state,
        // pending ones included, gets the fourth column that markedOf looks for.
        now = stateOf(row) == SERVICE_STOPPED;
        if (!now)
            row.push_back("marked");
        return ERROR_SUCCESS;
    });
    return now ? deleteService(name) : result;
}

DWORD ServiceControlManager::deleteService(std::string_view name) const
{
    MachineRegistry& registry = TheMachine().registry();
    HKEY base = nullptr;
    if (const LONG status = registry.connect(computer_, HKEY_LOCAL_MACHINE, base))
        return static_cast<DWORD>(status);
    const DWORD status = deleteKeyTree(base, std::string(ServicesKey) + "\\" + std::string(name));
    if (base != HKEY_LOCAL_MACHINE)
        registry.closeKey(base);
    // A key that is already gone does not keep the row from being erased; any other failure leaves
    // the row, so the service stays listed.
    if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
        return status;
    table_.update([&](MetaFile::Rows& rows) { return std::erase_if(rows, [&](const MetaFile::Row& row) { return SameText(row[0], name); }) > 0; });
    return ERROR_SUCCESS;
}

std::vector<ServiceRunState> ServiceControlManager::runStates() const
{
    std::vector<ServiceRunState> states;
    // Reads the rows without using up pending queries, unlike queryState.
    for (const MetaFile::Row& row : table_.read())
        states.push_back({row[0], stateOf(row), pendingOf(row), markedOf(row)});
    return states;
}

// Goes through queryState, so polling this function runs a pending state down and can complete the
// deletion of a marked service.
int GetServiceState(std::string_view computer, std::string_view service)
{
    DWORD error = 0;
    const std::optional<ServiceControlManager> manager = ServiceControlManager::open(computer, error);
    DWORD state = 0;
    if (!manager || manager->queryState(service, state) != ERROR_SUCCESS)
        return -1;
    return static_cast<int>(state);
}
