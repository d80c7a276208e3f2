/*
 * Adds and removes ODBC data sources in the machine's registry and keeps the last error of each
 * thread. SqlConfigDataSource clears that error, checks the request, splits the attribute text and
 * picks the root key, then hands over to addDataSource or removeDataSource. Failures pass through
 * failWith, and SqlInstallerError later turns the stored code into a message, so it has to be
 * called on the same thread and before the next SqlConfigDataSource. Each data source has its own
 * key and is also listed by name in a shared key, and adding and removing touch both.
 */
#include "setup/machine/OdbcInstaller.h"

#include "platform/win32/Registry.h"
#include "platform/win32/WinError.h"
#include "setup/base/TextCase.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/RegistryData.h"

#include <utility>
#include <vector>

namespace {

constexpr std::string_view DataSourcesKey = "SOFTWARE\\ODBC\\ODBC.INI";
constexpr std::string_view DriversKey = "SOFTWARE\\ODBC\\ODBCINST.INI";
constexpr REGSAM InstallerView = KEY_WOW64_32KEY;
constexpr int SqlSuccess = 0;
constexpr int SqlNoData = 100;

// Zero means that the last call on this thread succeeded. Being thread-local, it needs no lock.
thread_local DWORD lastInstallerError = 0;

// Answers false so that a caller can record the code and fail in one return statement.
bool failWith(DWORD code)
{
    lastInstallerError = code;
    return false;
}

// Splits at each NUL and stops at the first empty entry, which is the closing double NUL.
// "DSN=Sales\0Server=db\0\0" gives ("DSN", "Sales") and ("Server", "db").
std::vector<std::pair<std::string, std::string>> attributeEntries(std::string_view attributes)
{
    std::vector<std::pair<std::string, std::string>> entries;
    std::size_t start = 0;
    while (start < attributes.size() && attributes[start] != '\0') {
        // Without a closing NUL, find answers npos and the minimum turns that into the text's end.
        // The start then moves one past the size, which the loop condition catches before
        // indexing.
        const std::size_t end = std::min(attributes.find('\0', start), attributes.size());
        const std::string_view entry = attributes.substr(start, end - start);
        const std::size_t equals = entry.find('=');
        // Only the first '=' separates, so "Options=a=b" has the value "a=b". An entry without '='
        // becomes a name with an empty value.
        entries.emplace_back(std::string(entry.substr(0, equals)), equals == std::string_view::npos ? std::string() : std::string(entry.substr(equals + 1)));
        start = end + 1;
    }
    return entries;
}

std::string textValue(HKEY root, const std::string& key, std::string_view name, bool& found)
{
    DWORD type = REG_NONE;
    std::vector<BYTE> data;
    // A value of another type, REG_EXPAND_SZ included, counts as not found.
    found = TheMachine().registry().getValue(root, key, name, InstallerView | KEY_READ, type, data) == ERROR_SUCCESS && type == REG_SZ;
    return found ? TextOfStringData(data) : std::string();
}

LONG writeText(HKEY key, std::string_view name, std::string_view text)
{
    const std::vector<BYTE> data = StringData(text);
    return TheMachine().registry().setValue(key, name, REG_SZ, data.data(), static_cast<DWORD>(data.size()));
}

bool addDataSource(HKEY root, std::string_view driver, const std::string& name, const std::vector<std::pair<std::string, std::string>>& entries)
{
    bool known = false;
    // The driver is looked up before any key is created, so an unknown driver leaves the registry
    // untouched. It is read under HKEY_LOCAL_MACHINE even when the data source is the user's.
    const std::string driverFile = textValue(HKEY_LOCAL_MACHINE, std::string(DriversKey) + "\\" + std::string(driver), "Driver", known);
    if (!known)
        return failWith(ODBC_ERROR_COMPONENT_NOT_FOUND);
    MachineRegistry& registry = TheMachine().registry();
    HKEY key = nullptr;
    if (registry.createKey(root, std::string(DataSourcesKey) + "\\" + name, InstallerView | KEY_WRITE, key) != ERROR_SUCCESS)
        return failWith(ODBC_ERROR_INVALID_DSN);
    writeText(key, "Driver", driverFile);
    for (const auto& [entryName, value] : entries) {
        // The DSN entry already names the key, so it is not stored as a value too.
        if (!SameText(entryName, "DSN"))
            writeText(key, entryName, value);
    }
    registry.closeKey(key);
    HKEY list = nullptr;
    if (registry.createKey(root, std::string(DataSourcesKey) + "\\ODBC Data Sources", InstallerView | KEY_WRITE, list) == ERROR_SUCCESS) {
        writeText(list, name, driver);
        registry.closeKey(list);
    }
    return true;
}

bool removeDataSource(HKEY root, const std::string& name)
{
    MachineRegistry& registry = TheMachine().registry();
    const std::string path = std::string(DataSourcesKey) + "\\" + name;
    HKEY key = nullptr;
    // The key is opened only to learn whether the data source exists, and is closed again before
    // the delete.
    if (registry.openKey(root, path, InstallerView | KEY_READ, key) != ERROR_SUCCESS)
        return failWith(ODBC_ERROR_INVALID_DSN);
    registry.closeKey(key);
    registry.deleteKeyEx(root, path, InstallerView);
    HKEY list = nullptr;
    if (registry.openKey(root, std::string(DataSourcesKey) + "\\ODBC Data Sources", InstallerView | KEY_WRITE, list) == ERROR_SUCCESS) {
        registry.deleteValue(list, name);
        registry.closeKey(list);
    }
    return true;
}

}

bool SqlConfigDataSource(int request, std::string_view driver, std::string_view attributes)
{
    lastInstallerError = 0;
    if (request != ODBC_ADD_DSN && request != ODBC_REMOVE_DSN && request != ODBC_ADD_SYS_DSN && request != ODBC_REMOVE_SYS_DSN)
        return failWith(ODBC_ERROR_INVALID_REQUEST_TYPE);
    const std::vector<std::pair<std::string, std::string>> entries = attributeEntries(attributes);
    std::string name;
    // The first DSN entry with a non-empty value wins; later ones are ignored here and are not
    // stored either.
    for (const auto& [entryName, value] : entries) {
        if (SameText(entryName, "DSN") && name.empty())
            name = value;
    }
    // The name becomes one part of a key path, so a backslash would reach into a nested key.
    if (name.empty() || name.find('\\') != std::string::npos)
        return failWith(ODBC_ERROR_INVALID_DSN);
    const HKEY root = request == ODBC_ADD_SYS_DSN || request == ODBC_REMOVE_SYS_DSN ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER;
    if (request == ODBC_ADD_DSN || request == ODBC_ADD_SYS_DSN)
        return addDataSource(root, driver, name, entries);
    return removeDataSource(root, name);
}

int SqlInstallerError(int record, DWORD& code, std::string& message)
{
    code = 0;
    message.clear();
    // Reading does not clear the error, so asking again for record 1 gives the same answer.
    if (record != 1 || lastInstallerError == 0)
        return SqlNoData;
    code = lastInstallerError;
    switch (code) {
    case ODBC_ERROR_INVALID_REQUEST_TYPE:
        message = "Invalid type of request";
        break;
    case ODBC_ERROR_COMPONENT_NOT_FOUND:
        message = "Component not found in the registry";
        break;
    case ODBC_ERROR_INVALID_DSN:
        message = "Invalid DSN";
        break;
    }
    return SqlSuccess;
}
