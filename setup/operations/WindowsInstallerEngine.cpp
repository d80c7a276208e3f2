/*
 * Acts out Windows Installer runs against the machine's registry, driven by tables in the package.
 * MsiInstallProduct, MsiApplyPatch and MsiDoAction end in run, which logs around runLogged: that
 * reads the package, replays its script rows to the external UI handlers, takes the result code
 * from a property and, on success, registers or unregisters the product. The product queries read
 * the same registry keys back. Handlers, log path and last property names are shared behind one
 * mutex; handlers and log path must be set before the run that uses them.
 */
#include "setup/operations/WindowsInstallerEngine.h"

#include "setup/base/CommaText.h"
#include "setup/base/Guid.h"
#include "setup/base/PathText.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/engine/HiddenVariables.h"
#include "setup/engine/SetupLog.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/operations/LibmsiObjects.h"
#include "setup/operations/MsiPackage.h"
#include "setup/operations/RegistryFunctions.h"
#include "setup/operations/MsiProductQueries.h"
#include "setup/operations/SystemInfo.h"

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
std::string logPath;
constexpr std::string_view HiddenValue = "**********";
constexpr unsigned UnknownProduct = 1605;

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
    // An error yields the rows read so far, or none, instead of a failure: a package without the
    // queried table simply gives an empty list.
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
    // Stable, so rows with equal sequence numbers keep the order in which the query gave them.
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
    // REMOVE=ALL ARPINSTALLLOCATION="C:\My App" gives ALL and C:\My App under those two names. An
    // unquoted value ends at the next space and a quoted one at the next quote; without such an
    // end either takes the rest of the line. The last of two equal names wins.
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

// Must be paired with productsRoot for the same scope: per machine the path lies under
// HKEY_CLASSES_ROOT, per user the longer one lies under HKEY_CURRENT_USER. The product code enters
// the key in its compressed form.
std::string productsKey(bool perMachine, std::string_view productCode)
{
    return std::string(perMachine ? "Installer\\Products\\" : "Software\\Microsoft\\Installer\\Products\\") + CompressGuid(productCode);
}

HKEY productsRoot(bool perMachine)
{
    return perMachine ? HKEY_CLASSES_ROOT : HKEY_CURRENT_USER;
}

// Writes the two places that MsiQueryProductState looks at: the product key of the chosen scope
// and the uninstall key, which is under HKEY_LOCAL_MACHINE for both scopes. Properties that the
// package lacks are written as empty texts.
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

// Clears both scopes, since the caller does not say which one was registered. Keys go deepest
// first, so the subkeys made by registerProduct have had their turn before their parent.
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
    // Only whole groups of three count: seven lines give the names at 0 and 3, and the line left
    // over is ignored. The final line break of a file yields such an extra empty line.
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
        // Copied under the lock and called without it, so a handler may itself set handlers or
        // read the last property names without a deadlock; a handler replaced meanwhile takes
        // effect in the next run.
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
        // The record handler comes first; the plain handler is asked only when the first is absent
        // or answers 0. An answer of 2 ends the script, while other answers let it go on.
        int answer = record ? record(type, row.text, row.fields) : 0;
        if (answer == 0 && ui)
            answer = ui(type, row.text);
        if (answer == IdCancel)
            return false;
    }
    return true;
}

// The run's log lines, when logging is on.
class RunLog {
public:
    RunLog()
    {
        const std::lock_guard lock(handlersMutex);
        path_ = logPath;
    }

    void line(const std::string& text) const
    {
        if (!path_.empty())
            AppendSetupLogLine(path_, text);
    }

    // Logs the package's properties, then those of the command line, so a name in both appears
    // twice. A value is masked when IsHiddenVariable says so or when the package's
    // MSIHIDDENPROPERTIES, a list split at semicolons, names the property in whichever case.
    void properties(const std::map<std::string, std::string>& packageProperties, const std::map<std::string, std::string>& line_) const
    {
        const auto hiddenByPackage = packageProperties.find("MSIHIDDENPROPERTIES");
        const std::vector<std::string> hidden
            = hiddenByPackage == packageProperties.end() ? std::vector<std::string>{} : SplitAtEvery(hiddenByPackage->second, ';');
        const auto show = [&](const std::string& name, const std::string& value) {
            const bool secret = IsHiddenVariable(name)
                || std::any_of(hidden.begin(), hidden.end(), [&](const std::string& entry) { return SameText(entry, name); });
            line("Property(S): " + name + " = " + (secret ? std::string(HiddenValue) : value));
        };
        for (const auto& [name, value] : packageProperties)
            show(name, value);
        for (const auto& [name, value] : line_)
            show(name, value);
    }

private:
    std::string path_;
};

unsigned runLogged(std::string_view path, std::string_view commandLine);

unsigned run(std::string_view path, std::string_view commandLine)
{
    const RunLog log;
    log.line("=== Logging started: " + CurrentDateTimeText() + " ===");
    const unsigned result = runLogged(path, commandLine);
    // 3010 and 1641 are the Windows Installer codes for success with a restart needed or begun, so
    // they log as completed.
    log.line(result == 0 || result == 3010 || result == 1641 ? "MSI (s): Installation completed successfully."
                                                              : "MSI (s): Installation failed: " + std::to_string(result) + ".");
    log.line("=== Logging stopped: " + CurrentDateTimeText() + " ===");
    return result;
}

unsigned runLogged(std::string_view path, std::string_view commandLine)
{
    if (std::filesystem::exists(TheMachine().root() / "meta" / "installer-busy"))
        return InstallerBusy;
    const std::optional<Package> package = readPackage(path);
    if (!package)
        return InstallerPackageOpenFailed;
    const std::map<std::string, std::string> line = commandLineProperties(commandLine);
    RunLog().properties(package->properties, line);
    const auto codeEntry = package->properties.find("ProductCode");
    const std::string code = codeEntry == package->properties.end() ? std::string() : codeEntry->second;
    // A cancel returns before the registry is touched, so an earlier registration stays as it was.
    if (!playScript(*package, code))
        return InstallerUserExit;
    const auto result = package->properties.find("ZubstubResult");
    // A missing or non-numeric ZubstubResult counts as 0, success. Codes other than 0, 3010 and
    // 1641 leave the registry alone.
    const unsigned code_ = result == package->properties.end() ? 0u : static_cast<unsigned>(std::strtoul(result->second.c_str(), nullptr, 10));
    if (code_ != 0 && code_ != 3010 && code_ != 1641)
        return code_;
    const auto remove = line.find("REMOVE");
    // REMOVE=ALL unregisters in both scopes. Other runs register, a patch included: per machine
    // when ALLUSERS is exactly 1, and per user otherwise, so also when it is missing or 2.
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

// The answers follow INSTALLSTATE: 2 absent, 1 advertised, 5 installed. A product key in either
// scope plus the uninstall key gives 5, the product key alone 1; an uninstall key alone still
// counts as absent.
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

// The two numbers are ignored; an empty path turns logging off for runs that start later.
void MsiEnableLog(std::uint32_t, std::string_view path, std::uint32_t)
{
    const std::lock_guard lock(handlersMutex);
    logPath = path;
}

// The per-machine registration is read before the per-user one, and the first that has the
// property wins.
std::string MsiGetProductInfo(std::string_view productCode, std::string_view property)
{
    for (const bool perMachine : {true, false}) {
        DWORD error = 0;
        std::string value;
        if (RegReadString(productsRoot(perMachine), productsKey(perMachine, productCode), property, error, value))
            return value;
    }
    return {};
}

// Works on the first registration found, per user before per machine, and stops there. Naming the
// current account limits the search to the per-user key; an empty or different name searches both.
// UnknownProduct is the answer when no searched scope holds the product.
unsigned MsiSourceListAddSource(std::string_view productCode, std::string_view user, std::string_view source)
{
    const bool perUser = !user.empty() && SameText(user, GetCurrentUserAccount());
    for (const bool perMachine : {false, true}) {
        if (perUser && perMachine)
            break;
        const std::string net = productsKey(perMachine, productCode) + "\\SourceList\\Net";
        if (!RegKeyExistsEx(productsRoot(perMachine), productsKey(perMachine, productCode), ""))
            continue;
        std::string names;
        RegListValueNames(productsRoot(perMachine), net, names, "");
        int next = 1;
        for (const std::string& name : SplitLines(names)) {
            DWORD error = 0;
            std::string value;
            RegReadExpandString(productsRoot(perMachine), net, name, error, value);
            if (SameText(value, source))
                return 0;
            // Sources are numbered value names, and the new one goes after the highest: names 1
            // and 3 give 4. A name that is no number counts as 0.
            next = std::max(next, std::atoi(name.c_str()) + 1);
        }
        DWORD error = 0;
        RegWriteExpandString(productsRoot(perMachine), net, std::to_string(next), "", error, source);
        return error;
    }
    return UnknownProduct;
}

// Nothing is opened yet; a missing or unreadable package shows only when MsiDoAction runs it.
MsiSession MsiOpenPackage(std::string_view package)
{
    return MsiSession{std::string(package), {}, false};
}

void MsiSetProperty(MsiSession& session, std::string_view name, std::string_view value)
{
    session.properties[UpperCase(name)] = value;
}

unsigned MsiDoAction(MsiSession& session, std::string_view action)
{
    if (!SameText(action, "INSTALL"))
        return 1;
    std::string commandLine;
    // Each value is quoted because it may hold spaces, and goes through RemoveQuotes because
    // commandLineProperties ends a quoted value at the next quote.
    for (const auto& [name, value] : session.properties)
        commandLine += name + "=\"" + RemoveQuotes(value) + "\" ";
    const unsigned result = run(session.package, commandLine);
    // A restart code becomes 0 for the caller, and the need for the restart stays in the session,
    // where MsiGetMode finds it.
    session.rebootAtEnd = result == 3010 || result == 1641;
    return session.rebootAtEnd ? 0 : result;
}

// Modes 6 and 7 are Windows Installer's restart at the end and restart now; other modes answer
// false.
bool MsiGetMode(const MsiSession& session, int mode)
{
    return (mode == 6 || mode == 7) && session.rebootAtEnd;
}
