#include "setup/operations/WindowsInstallerEngine.h"

#include "setup/base/CommaText.h"
#include "setup/base/Guid.h"
#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/operations/LibmsiObjects.h"
#include "setup/operations/MsiPackage.h"
#include "setup/operations/RegistryFunctions.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

namespace {

constexpr int IdCancel = 2;
constexpr std::string_view UninstallKey = "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\";

std::mutex handlersMutex;
MsiUiHandler uiHandler;
MsiUiRecordHandler recordHandler;
std::vector<std::string> lastReadNames;

struct ScriptRow {
    int sequence = 0;
    std::string kind;
    std::string text;
    std::vector<std::string> fields;
};

struct Package {
    std::map<std::string, std::string> properties;
    std::string packageCode;
    std::vector<ScriptRow> rows;
};

std::string recordString(LibmsiRecord* record, guint field)
{
    gchar* text = libmsi_record_get_string(record, field);
    std::string value = text ? text : "";
    g_free(text);
    return value;
}

// The rows a query selects, as texts.
std::vector<std::vector<std::string>> selectRows(LibmsiDatabase* database, const char* sql, guint columns)
{
    std::vector<std::vector<std::string>> rows;
    GError* error = nullptr;
    GObjectPointer<LibmsiQuery> query(libmsi_query_new(database, sql, &error));
    if (query && libmsi_query_execute(query.get(), nullptr, &error)) {
        while (GObjectPointer<LibmsiRecord> record{libmsi_query_fetch(query.get(), &error)}) {
            std::vector<std::string> row;
            for (guint field = 1; field <= columns; ++field)
                row.push_back(recordString(record.get(), field));
            rows.push_back(std::move(row));
        }
        libmsi_query_close(query.get(), nullptr);
    }
    g_clear_error(&error);
    return rows;
}

std::optional<Package> readPackage(std::string_view path)
{
    const std::optional<Machine::Location> location = TheMachine().locate(path);
    if (!location || !std::filesystem::is_regular_file(location->host) || !IsInstallerDatabase(path))
        return std::nullopt;
    const std::string host = location->host.string();
    GError* error = nullptr;
    GObjectPointer<LibmsiDatabase> database(libmsi_database_new(host.c_str(), LIBMSI_DB_FLAGS_READONLY, nullptr, &error));
    g_clear_error(&error);
    if (!database)
        return std::nullopt;
    Package package;
    for (const std::vector<std::string>& row : selectRows(database.get(), "SELECT `Property`, `Value` FROM `Property`", 2))
        package.properties[row[0]] = row[1];
    for (const std::vector<std::string>& row : selectRows(database.get(), "SELECT `Sequence`, `Kind`, `Text`, `Fields` FROM `ZubstubScript`", 4))
        package.rows.push_back({std::atoi(row[0].c_str()), row[1], row[2], ReadCommaText(row[3])});
    std::stable_sort(package.rows.begin(), package.rows.end(), [](const ScriptRow& a, const ScriptRow& b) { return a.sequence < b.sequence; });
    GObjectPointer<LibmsiSummaryInfo> summary(libmsi_summary_info_new(database.get(), 0, &error));
    g_clear_error(&error);
    if (summary) {
        const gchar* code = libmsi_summary_info_get_string(summary.get(), LIBMSI_PROPERTY_UUID, &error);
        g_clear_error(&error);
        package.packageCode = code ? code : "";
    }
    return package;
}

// NAME=value and NAME="value" pieces of a command line, names upper-cased.
std::map<std::string, std::string> commandLineProperties(std::string_view line)
{
    std::map<std::string, std::string> properties;
    std::size_t at = 0;
    while (at < line.size()) {
        while (at < line.size() && line[at] == ' ')
            ++at;
        const std::size_t equals = line.find('=', at);
        if (equals == std::string_view::npos)
            break;
        const std::string name = UpperCase(line.substr(at, equals - at));
        std::string value;
        at = equals + 1;
        if (at < line.size() && line[at] == '"') {
            const std::size_t close = line.find('"', at + 1);
            value = std::string(line.substr(at + 1, close == std::string_view::npos ? std::string_view::npos : close - at - 1));
            at = close == std::string_view::npos ? line.size() : close + 1;
        } else {
            const std::size_t end = line.find(' ', at);
            value = std::string(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
            at = end == std::string_view::npos ? line.size() : end;
        }
        properties[name] = value;
    }
    return properties;
}

std::string productsKey(bool perMachine, std::string_view productCode)
{
    return std::string(perMachine ? "Installer\\Products\\" : "Software\\Microsoft\\Installer\\Products\\") + CompressGuid(productCode);
}

HKEY productsRoot(bool perMachine)
{
    return perMachine ? HKEY_CLASSES_ROOT : HKEY_CURRENT_USER;
}

void registerProduct(const Package& package, const std::map<std::string, std::string>& line, std::string_view packagePath, bool perMachine)
{
    const auto property = [&](const char* name) {
        const auto found = package.properties.find(name);
        return found == package.properties.end() ? std::string() : found->second;
    };
    const std::string code = property("ProductCode");
    const std::string installerFolder = IncludeTrailingBackslash(ExtractFilePath(packagePath));
    const std::string products = productsKey(perMachine, code);
    const HKEY root = productsRoot(perMachine);
    DWORD error = 0;
    RegWriteString(root, products, "ProductName", "", error, property("ProductName"));
    RegWriteString(root, products, "PackageCode", "", error, package.packageCode);
    RegWriteExpandString(root, products + "\\SourceList", "LastUsedSource", "", error, "n;1;" + installerFolder);
    const auto media = line.find("MEDIAPACKAGEPATH");
    RegWriteExpandString(root, products + "\\SourceList\\Media", "MediaPackage", "", error, media == line.end() ? std::string() : media->second);
    RegWriteExpandString(root, products + "\\SourceList\\Net", "1", "", error, installerFolder);
    const std::string uninstall = std::string(UninstallKey) + code;
    const auto location = line.find("ARPINSTALLLOCATION");
    RegWriteString(HKEY_LOCAL_MACHINE, uninstall, "DisplayName", "", error, property("ProductName"));
    RegWriteString(HKEY_LOCAL_MACHINE, uninstall, "DisplayVersion", "", error, property("ProductVersion"));
    RegWriteString(HKEY_LOCAL_MACHINE, uninstall, "InstallLocation", "", error, location == line.end() ? std::string() : location->second);
    RegWriteDword(HKEY_LOCAL_MACHINE, uninstall, "WindowsInstaller", "", error, 1);
}

void unregisterProduct(std::string_view code)
{
    DWORD error = 0;
    for (const bool perMachine : {true, false}) {
        const std::string products = productsKey(perMachine, code);
        for (const std::string& key : {products + "\\SourceList\\Media", products + "\\SourceList\\Net", products + "\\SourceList", products})
            RegDeleteKeyView(productsRoot(perMachine), key, error, "");
    }
    RegDeleteKeyView(HKEY_LOCAL_MACHINE, std::string(UninstallKey) + std::string(code), error, "");
}

// The names of the run's properties file (TEMP + product code): entries of name, value, "$ex".
std::vector<std::string> propertiesFileNames(std::string_view productCode)
{
    std::vector<std::string> names;
    const std::optional<std::string> text = ReadFileContents(IncludeTrailingBackslash(TheMachine().environmentValue("TEMP")) + std::string(productCode));
    if (!text)
        return names;
    std::vector<std::string> lines = SplitAtEvery(*text, '\n');
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
    }
    for (std::size_t i = 0; i + 2 < lines.size(); i += 3)
        names.push_back(lines[i]);
    return names;
}

// Sends the script rows to the handlers; false when one answered IDCANCEL.
bool playScript(const Package& package, std::string_view productCode)
{
    MsiUiHandler ui;
    MsiUiRecordHandler record;
    {
        const std::lock_guard lock(handlersMutex);
        ui = uiHandler;
        record = recordHandler;
    }
    for (const ScriptRow& row : package.rows) {
        if (row.kind == "READPROPERTIES") {
            std::vector<std::string> names = propertiesFileNames(productCode);
            const std::lock_guard lock(handlersMutex);
            lastReadNames = std::move(names);
            continue;
        }
        const auto type = static_cast<std::uint32_t>(std::strtoul(row.kind.c_str(), nullptr, 0));
        int answer = record ? record(type, row.text, row.fields) : 0;
        if (answer == 0 && ui)
            answer = ui(type, row.text);
        if (answer == IdCancel)
            return false;
    }
    return true;
}

unsigned run(std::string_view path, std::string_view commandLine)
{
    if (std::filesystem::exists(TheMachine().root() / "meta" / "installer-busy"))
        return InstallerBusy;
    const std::optional<Package> package = readPackage(path);
    if (!package)
        return InstallerPackageOpenFailed;
    const std::map<std::string, std::string> line = commandLineProperties(commandLine);
    const auto codeEntry = package->properties.find("ProductCode");
    const std::string code = codeEntry == package->properties.end() ? std::string() : codeEntry->second;
    if (!playScript(*package, code))
        return InstallerUserExit;
    const auto result = package->properties.find("ZubstubResult");
    const unsigned code_ = result == package->properties.end() ? 0u : static_cast<unsigned>(std::strtoul(result->second.c_str(), nullptr, 10));
    if (code_ != 0 && code_ != 3010 && code_ != 1641)
        return code_;
    const auto remove = line.find("REMOVE");
    if (remove != line.end() && SameText(remove->second, "ALL")) {
        unregisterProduct(code);
    } else {
        const auto allUsers = line.find("ALLUSERS");
        registerProduct(*package, line, path, allUsers != line.end() && allUsers->second == "1");
    }
    return code_;
}

}

void MsiSetExternalUI(MsiUiHandler handler)
{
    const std::lock_guard lock(handlersMutex);
    uiHandler = std::move(handler);
}

void MsiSetExternalUIRecord(MsiUiRecordHandler handler)
{
    const std::lock_guard lock(handlersMutex);
    recordHandler = std::move(handler);
}

unsigned MsiInstallProduct(std::string_view package, std::string_view commandLine)
{
    return run(package, commandLine);
}

unsigned MsiApplyPatch(std::string_view patch, std::string_view commandLine)
{
    return run(patch, commandLine);
}

int MsiQueryProductState(std::string_view productCode)
{
    if (productCode.empty())
        return 2;
    const bool products = RegKeyExistsEx(HKEY_CLASSES_ROOT, productsKey(true, productCode), "")
        || RegKeyExistsEx(HKEY_CURRENT_USER, productsKey(false, productCode), "");
    if (!products)
        return 2;
    return RegKeyExistsEx(HKEY_LOCAL_MACHINE, std::string(UninstallKey) + std::string(productCode), "") ? 5 : 1;
}

std::vector<std::string> MsiLastReadPropertyNames()
{
    const std::lock_guard lock(handlersMutex);
    return lastReadNames;
}
