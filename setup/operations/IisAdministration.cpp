/*
 * Keeps web sites, virtual folders and application pools as objects in one metabase list, each
 * found by a slash-separated path below "w3svc". Most changes pass through changeMetabase, which
 * refuses an unreachable host or a missing service object, and queries work on a snapshot of the
 * list. The script commands at the end expand their parameters, refresh the shared host name and
 * call the public functions. RunAspNetRegiis stands apart: it updates the metabase directly,
 * without the host check.
 */
#include "setup/operations/IisAdministration.h"

#include "setup/base/BooleanText.h"
#include "setup/base/DecimalText.h"
#include "platform/win32/LastError.h"
#include "setup/base/PathText.h"
#include "setup/base/SetupErrors.h"
#include "setup/base/TextCase.h"
#include "setup/base/TextSplit.h"
#include "setup/engine/CommandRegistry.h"
#include "setup/engine/EngineState.h"
#include "setup/engine/Expansion.h"
#include "setup/engine/SystemErrorText.h"
#include "setup/engine/VariableManager.h"
#include "setup/machine/CurrentMachine.h"
#include "setup/machine/FileApi.h"
#include "setup/machine/FileUtilities.h"
#include "setup/machine/IisMetabase.h"
#include "setup/operations/CommandResults.h"
#include "setup/operations/ProgramStart.h"
#include "setup/operations/RegistryFunctions.h"
#include "setup/operations/SystemFolders.h"
#include "setup/operations/SystemInfo.h"

#include <algorithm>
#include <mutex>

namespace {

constexpr std::string_view ServicePath = "w3svc";
constexpr std::string_view IisHelperPlaceholder = "IIS administration helper\r\n";

// Guards iisHost. Readers copy the text under the lock and compare the copy after releasing it.
std::mutex hostMutex;
std::string iisHost = "localhost";

// Decides by the name alone; nothing is contacted. An empty host counts as this machine.
bool hostReachable()
{
    std::string host;
    {
        const std::scoped_lock lock(hostMutex);
        host = iisHost;
    }
    return host.empty() || SameText(host, "localhost") || host == "127.0.0.1" || SameText(host, TheMachine().profile().machineName);
}

std::string sitePath(int site)
{
    return std::string(ServicePath) + "/" + std::to_string(site);
}

// The folder's object path; none for a path that would leave the site's root.
std::optional<std::string> folderPath(int site, const std::string& virtualPath)
{
    // Backslashes become slashes first, so a ".." part is found behind either separator. For site
    // 1, "shop\img" gives "w3svc/1/Root/shop/img" and an empty path gives "w3svc/1/Root". A name
    // that merely contains dots, such as "a..b", is accepted.
    std::string path = virtualPath;
    std::replace(path.begin(), path.end(), '\\', '/');
    for (const std::string& part : SplitAtEvery(path, '/')) {
        if (part == "..")
            return std::nullopt;
    }
    return sitePath(site) + "/Root" + (path.empty() ? "" : "/" + path);
}

IisObject* findObject(IisObjects& objects, std::string_view path)
{
    const auto found = std::find_if(objects.begin(), objects.end(), [&](const IisObject& object) { return SameText(object.path, path); });
    return found == objects.end() ? nullptr : &*found;
}

const IisObject* findObject(const IisObjects& objects, std::string_view path)
{
    // The cast lets both overloads share one search; the other overload changes nothing and the
    // result is const again.
    return findObject(const_cast<IisObjects&>(objects), path);
}

// An object that exists keeps its class and properties; objectClass matters for a new one only.
// Take the reference you want to keep after the last creation, since push_back may move the
// elements of a vector-like list.
IisObject& fetchOrCreate(IisObjects& objects, const std::string& path, const std::string& objectClass)
{
    if (IisObject* found = findObject(objects, path))
        return *found;
    objects.push_back({path, objectClass, {}});
    return objects.back();
}

// Runs a change of the metabase; false when the host or the web service cannot be reached or
// the change fails.
bool changeMetabase(const std::function<bool(IisObjects&)>& change)
{
    if (!hostReachable() || !IisInstalled())
        return false;
    // Stays false if the callback is not run, so the caller then sees a failure.
    bool done = false;
    UpdateIisMetabase([&](IisObjects& objects) {
        // The service object is looked up before the change runs, so a change may rely on it being
        // there. The same verdict goes to UpdateIisMetabase and to the caller.
        done = findObject(objects, ServicePath) && change(objects);
        return done;
    });
    return done;
}

// An unreachable host reads as an empty list, which leads the queries to their usual "not found"
// answers.
IisObjects readMetabase()
{
    return hostReachable() ? ReadIisMetabase() : IisObjects{};
}

std::string flag(bool value)
{
    return value ? "TRUE" : "FALSE";
}

// The object and every object below it; false when there is none.
bool deleteObjectTree(const std::string& path)
{
    return changeMetabase([&](IisObjects& objects) {
        return std::erase_if(objects, [&](const IisObject& object) {
            // The added "/" keeps neighbours apart: for "w3svc/1" the first 8 characters of
            // "w3svc/1/Root" match "w3svc/1/", while those of "w3svc/10" do not.
            return SameText(object.path, path) || SameText(object.path.substr(0, path.size() + 1), path + "/");
        }) > 0;
    });
}

// Finds the lowest gap, not the number after the highest: with sites 1 and 3 the answer is 2.
// Without the service object it is -1.
int freeSiteIndex(const IisObjects& objects)
{
    if (!findObject(objects, ServicePath))
        return -1;
    int index = 1;
    while (findObject(objects, sitePath(index)))
        ++index;
    return index;
}

// A property of an object as the metabase answers it: set on the object or inherited from
// the objects above it.
const std::string* inheritedProperty(const IisObjects& objects, std::string path, const std::string& name)
{
    // Drops the last path part after each miss: "w3svc/1/Root/shop", "w3svc/1/Root", "w3svc/1",
    // "w3svc". Levels without an object are passed over, and the nearest value wins. The result
    // points into the list, so the list must outlive it.
    for (;;) {
        if (const IisObject* object = findObject(objects, path); object) {
            if (const std::string* value = object->find(name))
                return value;
        }
        const std::size_t slash = path.rfind('/');
        if (slash == std::string::npos)
            return nullptr;
        path.resize(slash);
    }
}

void addMimeTypes(IisObject& folder, const std::string& mimeTypes)
{
    if (mimeTypes.empty())
        return;
    for (const std::string& entry : SplitAtEvery(mimeTypes, ',')) {
        // Appended directly instead of through put, because a folder holds one "MimeMap" property
        // per entry, all under the same name.
        const SplitText parts = SplitAtFirst(entry, "=");
        folder.properties.emplace_back("MimeMap", parts.before + "=" + parts.after);
    }
}

// Text that is no decimal number becomes 0, which is no valid site number here, as sites count
// from 1.
int numberOf(const std::string& text)
{
    return IsDecimalInt64(text) ? static_cast<int>(ReadDecimalInt64(text)) : 0;
}

// Writes the helper library into the support folder unless it is there; a failure reaches
// the statement.
void writeHelperLibrary(const std::string& name)
{
    const std::string path = IncludeTrailingBackslash(ExpandPathVariables("$SUPPORTDIR$")) + name;
    // A file already there is left as it is, so repeated calls write nothing new.
    if (IsExistingFile(path) || WriteFileContents(path, IisHelperPlaceholder))
        return;
    // Read at once, before another call can replace the error code.
    const DWORD code = GetLastError();
    throw OperatingSystemError(static_cast<int>(code), SysErrorMessage(static_cast<long>(code)));
}

std::string aspNetFolder(int version)
{
    // Other versions, 0 and 3 among them, give an empty folder, which callers take as "no such
    // framework".
    const char* release = version == 1 ? "v1.1.4322" : version == 2 ? "v2.0.50727" : version == 4 ? "v4.0.30319" : nullptr;
    if (!release)
        return {};
    // The 64-bit folder needs both a 64-bit Windows and a script that is not set to "Win32"; for
    // version 4 the path then ends in "Framework64\v4.0.30319\".
    const bool wide = IsWindows64Bit(false) && TheEngineState().scriptBitness != "Win32";
    return IncludeTrailingBackslash(GetWindowsFolder()) + "Microsoft.NET\\" + (wide ? "Framework64\\" : "Framework\\") + release + "\\";
}

}

void SetIisHost(const std::string& host)
{
    const std::scoped_lock lock(hostMutex);
    iisHost = host;
}

// More than a query: on a true answer both helper libraries have been put into the support folder,
// and a failed write throws from here. If either version value cannot be read, the answer is false
// and nothing is written.
bool UseIisAdminHelper()
{
    DWORD error = 0;
    DWORD major = 0;
    DWORD minor = 0;
    if (!RegReadDword(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\INetStp", "MajorVersion", error, major)
        || !RegReadDword(HKEY_LOCAL_MACHINE, "SOFTWARE\\Microsoft\\INetStp", "MinorVersion", error, minor))
        return false;
    // Version 6.0 gives 60 and is refused; 7.0 gives 70 and 8.5 gives 85, which pass.
    if (major * 10 + minor <= 69)
        return false;
    writeHelperLibrary("ahadmin_wrapper.dll");
    writeHelperLibrary("ahadmin_wrapper_ex.dll");
    return true;
}

bool CreateIisSite(const IisSiteSettings& settings)
{
    return changeMetabase([&](IisObjects& objects) {
        // A decimal number addresses that very site, so an existing one is updated in place; any
        // other text takes the lowest free number.
        const int index = IsDecimalInt64(settings.number) ? numberOf(settings.number) : freeSiteIndex(objects);
        // Turns away a given number such as "0"; a free index is at least 1 here, since the
        // service object exists.
        if (index <= 0)
            return false;
        IisObject& site = fetchOrCreate(objects, sitePath(index), "IIsWebServer");
        // Just a site without a state starts as stopped ("4"); updating a running site does not
        // stop it.
        if (!site.find("Status"))
            site.put("Status", "4");
        site.put("ServerComment", settings.description);
        // The binding is address, port and host header joined by colons: no address, port 80 and
        // header "shop" give ":80:shop". An empty port leaves an earlier binding in place, and the
        // SSL port below works alike.
        if (!settings.port.empty())
            site.put("ServerBindings", settings.ipAddress + ":" + settings.port + ":" + settings.hostHeader);
        if (!settings.sslPort.empty())
            site.put("SecureBindings", settings.ipAddress + ":" + settings.sslPort + ":" + settings.hostHeader);
        site.put("ConnectionTimeout", std::to_string(settings.connectionTimeout));
        site.put("AllowKeepAlive", flag(settings.keepAlive));
        site.put("LogType", settings.logging ? "1" : "0");
        // Written with logging on only; with logging off, LogType "0" carries the setting and an
        // earlier DontLog stays.
        if (settings.logging)
            site.put("DontLog", "FALSE");
        // "-1" means no limit and takes precedence over maximumConnections.
        site.put("MaxConnections", settings.unlimitedConnections ? "-1" : std::to_string(settings.maximumConnections));
        site.put("ServerSize", std::to_string(settings.serverSize));
        // Can be dereferenced because changeMetabase checked for the service object. It is looked
        // up after the site was added, as adding may move the objects.
        IisObject& service = *findObject(objects, ServicePath);
        if (settings.enableAsp)
            service.put("EnableWebServiceExtension", "ASP");
        if (settings.enablePrograms)
            service.put("EnableExtensionFile", "*.exe");
        return true;
    });
}

bool CreateIisVirtualFolder(const IisFolderSettings& settings)
{
    const std::optional<std::string> path = folderPath(settings.site, settings.virtualPath);
    if (!path)
        return false;
    return changeMetabase([&](IisObjects& objects) {
        // Checked before anything is created, so a missing site leaves no stray application pool
        // behind.
        if (!findObject(objects, sitePath(settings.site)))
            return false;
        std::string pool = settings.applicationPool;
        // Pool objects are made before the folder reference is taken, because creating them later
        // could invalidate it. An empty pool name leaves the folder's AppPoolId alone.
        if (!pool.empty()) {
            fetchOrCreate(objects, std::string(ServicePath) + "/AppPools", "IIsApplicationPools");
            fetchOrCreate(objects, std::string(ServicePath) + "/AppPools/" + pool, "IIsApplicationPool");
        }
        IisObject& folder = fetchOrCreate(objects, *path, "IIsWebVirtualDir");
        folder.put("AppFriendlyName", settings.virtualPath);
        folder.put("Path", settings.physicalFolder);
        folder.put("AccessSource", flag(settings.sourceAccess));
        folder.put("AccessRead", flag(settings.readAccess));
        folder.put("AccessWrite", flag(settings.writeAccess));
        folder.put("EnableDirBrowsing", flag(settings.directoryBrowsing));
        // The property is the reverse of the setting: logging on writes "FALSE".
        folder.put("DontLog", flag(!settings.logging));
        folder.put("ContentIndexed", flag(settings.contentIndexed));
        if (!pool.empty())
            folder.put("AppPoolId", pool);
        // The table turns the setting into the metabase's own numbering: 1 in process becomes "0",
        // 2 pooled "2", 3 out of process "1". Outside 1 to 3 neither AppIsolated nor AppRoot is
        // touched, so an existing application stays.
        if (settings.application >= 1 && settings.application <= 3) {
            const int isolation[] = {0, 2, 1};
            folder.put("AppIsolated", std::to_string(isolation[settings.application - 1]));
            folder.put("AppRoot", "/LM/" + *path);
        }
        // The levels build on each other: 1 allows scripts alone, 2 allows scripts and programs, 0
        // neither.
        folder.put("AccessScript", flag(settings.executePermissions > 0));
        folder.put("AccessExecute", flag(settings.executePermissions > 1));
        folder.put("EnableDefaultDoc", flag(settings.defaultDocumentOn));
        folder.put("DefaultDoc", settings.defaultDocuments);
        // An empty footer switches the feature off but keeps an earlier DefaultDocFooter text.
        folder.put("EnableDocFooter", flag(!settings.documentFooter.empty()));
        if (!settings.documentFooter.empty())
            folder.put("DefaultDocFooter", settings.documentFooter);
        folder.put("AuthAnonymous", flag(settings.anonymousAccess));
        folder.put("AuthNTLM", flag(settings.windowsAuthentication));
        folder.put("AuthBasic", flag(settings.basicAuthentication));
        addMimeTypes(folder, settings.mimeTypes);
        return true;
    });
}

bool DeleteIisVirtualFolder(int site, const std::string& virtualPath)
{
    const std::optional<std::string> path = folderPath(site, virtualPath);
    // An empty virtualPath stands for the site's Root, so everything below it goes while the site
    // object itself stays.
    return path && deleteObjectTree(*path);
}

bool DeleteIisSite(int site)
{
    return deleteObjectTree(sitePath(site));
}

// Answers -1 alike for an unreachable host, an unknown site and a missing or non-numeric state.
// The list is held in a local because the pointers refer into it.
int GetIisSiteState(int site)
{
    const IisObjects objects = readMetabase();
    const IisObject* object = findObject(objects, sitePath(site));
    const std::string* status = object ? object->find("Status") : nullptr;
    return status && IsDecimalInt64(*status) ? numberOf(*status) : -1;
}

bool ControlIisSite(int site, int action)
{
    // The range check must come before action is used as an index into States.
    if (GetIisSiteState(site) == -1 || action < 0 || action > 3)
        return false;
    // Indexed by action: start and continue lead to "2" started, stop to "4" stopped, pause to "6"
    // paused. The end state is written at once, without passing through "starting" or "stopping".
    static constexpr const char* States[] = {"2", "4", "6", "2"};
    return changeMetabase([&](IisObjects& objects) {
        // Looked up again, since the state check above worked on its own snapshot.
        IisObject* object = findObject(objects, sitePath(site));
        if (!object)
            return false;
        object->put("Status", States[action]);
        return true;
    });
}

std::string GetIisSiteList()
{
    std::string list;
    for (const IisObject& object : readMetabase()) {
        // The list also holds folders and pools; the class picks out the sites.
        if (!SameText(object.objectClass, "IIsWebServer"))
            continue;
        const std::string* comment = object.find("ServerComment");
        list += (list.empty() ? "" : "$NEWLINE$") + (comment ? *comment : std::string());
    }
    return list;
}

int GetIisSiteIndex(const std::string& name)
{
    for (const IisObject& object : readMetabase()) {
        const std::string* comment = object.find("ServerComment");
        // The description must match exactly, case included, and the first site found wins.
        if (SameText(object.objectClass, "IIsWebServer") && comment && *comment == name)
            return numberOf(object.path.substr(ServicePath.size() + 1));
    }
    return 0;
}

// On failure value is set to "!ERROR!" as well, so callers can store it without looking at the
// result. With the helper in use ofSite is ignored and an empty virtualPath selects the site.
bool GetIisProperty(int site, bool ofSite, const std::string& virtualPath, const std::string& name, std::string& value, bool)
{
    // The helper library decides by the path whether the site is meant.
    const bool site_ = UseIisAdminHelper() ? virtualPath.empty() : ofSite;
    const std::optional<std::string> path = site_ ? std::optional(sitePath(site)) : folderPath(site, virtualPath);
    const IisObjects objects = readMetabase();
    // The object itself must exist before inheritance is tried; otherwise a missing folder would
    // answer with its site's value.
    const std::string* found = path && findObject(objects, *path) ? inheritedProperty(objects, *path, name) : nullptr;
    value = found ? *found : "!ERROR!";
    return found != nullptr;
}

bool SetIisProperty(int site, bool ofSite, const std::string& virtualPath, const std::string& name, const std::string& value, bool)
{
    // Has to choose the object by the same rule as GetIisProperty, or a value would be written to
    // one object and read from another.
    const bool site_ = UseIisAdminHelper() ? virtualPath.empty() : ofSite;
    const std::optional<std::string> path = site_ ? std::optional(sitePath(site)) : folderPath(site, virtualPath);
    if (!path || name.empty())
        return false;
    return changeMetabase([&](IisObjects& objects) {
        IisObject* object = findObject(objects, *path);
        if (!object)
            return false;
        // Set on this object alone, so it hides an inherited value and leaves the objects above
        // unchanged. A missing object is not created.
        object->put(name, value);
        return true;
    });
}

std::string GetIisAnonymousUser()
{
    const IisObjects objects = readMetabase();
    const IisObject* service = findObject(objects, ServicePath);
    const std::string* user = service ? service->find("AnonymousUserName") : nullptr;
    return user ? *user : std::string();
}

int GetFreeSiteIndex()
{
    return hostReachable() ? freeSiteIndex(ReadIisMetabase()) : -1;
}

int RunAspNetRegiis(const std::string& frameworkFolder, const std::string& parameters)
{
    const std::vector<std::string> arguments = SplitWindowsArguments(parameters);
    // Needs exactly two arguments, with "-s" in lower case. Quotes around the path are gone after
    // the split.
    if (arguments.size() != 2 || arguments[0] != "-s")
        return 1;
    const std::string path = arguments[1];
    bool done = false;
    // Goes to the metabase without changeMetabase, so the host set by SetIisHost has no influence.
    UpdateIisMetabase([&](IisObjects& objects) {
        IisObject* object = findObject(objects, path);
        if (object)
            object->put("AspNetRegistration", frameworkFolder);
        done = object != nullptr;
        return done;
    });
    return done ? 0 : 1;
}

namespace {

// The values follow the field order of IisSiteSettings, so a field moved there must be moved here.
// Parameter 13 is not read: 12 is unlimitedConnections, 14 maximumConnections and 15 serverSize.
IisSiteSettings siteSettings(const StatementCall& call)
{
    const auto text = [&](int n) { return ExpandVariables(call.param(n)); };
    const auto on = [&](int n) { return TextIsTrue(text(n)); };
    return {text(1), text(2), text(3), text(4), text(5), text(6), numberOf(text(7)), on(8), on(9), on(10), on(11), on(12),
        numberOf(text(14)), numberOf(text(15))};
}

// Also bound to the field order, here of IisFolderSettings. The physical folder alone goes through
// ExpandPathVariables.
IisFolderSettings folderSettings(const StatementCall& call)
{
    const auto text = [&](int n) { return ExpandVariables(call.param(n)); };
    const auto on = [&](int n) { return TextIsTrue(text(n)); };
    return {text(1), numberOf(text(2)), ExpandPathVariables(text(3)), on(4), on(5), on(6), on(7), on(8), on(9), numberOf(text(10)),
        numberOf(text(11)), on(12), text(13), text(14), on(15), on(16), on(17), text(18), text(19), numberOf(text(20))};
}

// Every IIS command first takes the host from "IISHOST".
void addIisCommand(CommandRegistry& commands, std::string_view name, std::function<void(const StatementCall&)> run)
{
    commands.add(name, [run = std::move(run)](const StatementCall& call) {
        // Done at each run, not at registration, so a script can change "IISHOST" between two
        // commands.
        SetIisHost(GetVariable("IISHOST"));
        run(call);
    });
}

void createVirtualFolder(const StatementCall& call)
{
    const IisFolderSettings settings = folderSettings(call);
    // The order matters: UseIisAdminHelper writes files, so it is asked only after the folder was
    // created and an ASP.NET version requested. Where it answers true, aspnet_regiis is not
    // started.
    if (!CreateIisVirtualFolder(settings) || settings.aspNetVersion == 0 || UseIisAdminHelper())
        return;
    const std::string folder = aspNetFolder(settings.aspNetVersion);
    if (folder.empty())
        return;
    // Has a value, because CreateIisVirtualFolder succeeded with the same site and path.
    const std::string object = *folderPath(settings.site, settings.virtualPath);
    // The quotes keep a path with spaces one argument; the result, such as -s "w3svc/1/Root/shop",
    // is the form RunAspNetRegiis accepts.
    ExecuteProgram(folder + "aspnet_regiis.exe", "-s \"" + object + "\"", folder, false, true);
}

}

void RegisterIisCommands(CommandRegistry& commands)
{
    // Captured by copy below, since the stored commands run after this function has returned.
    const auto site = [](const StatementCall& call, int n) { return numberOf(ExpandVariables(call.param(n))); };
    // The result is dropped here, as it is for the delete, control and set commands, so a script
    // is not told of a failure.
    addIisCommand(commands, "Create IIS Site", [](const StatementCall& call) { CreateIisSite(siteSettings(call)); });
    addIisCommand(commands, "Delete IIS Site", [site](const StatementCall& call) { DeleteIisSite(site(call, 1)); });
    addIisCommand(commands, "Control IIS Site", [site](const StatementCall& call) { ControlIisSite(site(call, 1), site(call, 2)); });
    addIisCommand(commands, "Get IIS Site List", [](const StatementCall& call) { StoreCommandResult(call, 1, GetIisSiteList()); });
    addIisCommand(commands, "Get IIS Site Index",
        [](const StatementCall& call) { StoreCommandResult(call, 2, std::to_string(GetIisSiteIndex(ExpandVariables(call.param(1))))); });
    addIisCommand(commands, "Create Virtual Folder", createVirtualFolder);
    addIisCommand(commands, "Delete Virtual Folder",
        [site](const StatementCall& call) { DeleteIisVirtualFolder(site(call, 1), ExpandVariables(call.param(2))); });
    addIisCommand(commands, "Get IIS Property", [site](const StatementCall& call) {
        std::string value;
        GetIisProperty(site(call, 1), TextIsTrue(ExpandVariables(call.param(2))), ExpandVariables(call.param(3)), ExpandVariables(call.param(4)),
            value, TextIsTrue(ExpandVariables(call.param(6))));
        // Stored on failure too; the script then finds "!ERROR!" in its variable.
        StoreCommandResult(call, 5, value);
    });
    addIisCommand(commands, "Set IIS Property", [site](const StatementCall& call) {
        SetIisProperty(site(call, 1), TextIsTrue(ExpandVariables(call.param(2))), ExpandVariables(call.param(3)), ExpandVariables(call.param(4)),
            ExpandVariables(call.param(5)), TextIsTrue(ExpandVariables(call.param(6))));
    });
    addIisCommand(commands, "IIS Anonymous User", [](const StatementCall& call) { StoreCommandResult(call, 1, GetIisAnonymousUser()); });
}
