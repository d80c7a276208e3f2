#pragma once
// Web sites and virtual folders of the machine's IIS (IisMetabase.h). Two roads, chosen at each
// call: IIS 7.0 and later (INetStp MajorVersion * 10 + MinorVersion above 69) the helper
// libraries, written into the support folder first (placeholders, never loaded); earlier
// versions the metabase. Both work on the one metabase; the roads differ where the commands
// say. A host other than this machine ("localhost", "", "127.0.0.1" or its name) cannot be
// reached. Failures answer the failure values (false, 0, -1, "", "!ERROR!"), never raise.

#include <string>

class CommandRegistry;

struct IisSiteSettings {
    std::string description;
    std::string number; // not a number: the first free index
    std::string ipAddress;
    std::string hostHeader;
    std::string port;
    std::string sslPort;
    int connectionTimeout = 0;
    bool keepAlive = false;
    bool logging = false;
    bool enableAsp = false;
    bool enablePrograms = false;
    bool unlimitedConnections = false;
    int maximumConnections = 0;
    int serverSize = 0;
};

struct IisFolderSettings {
    std::string virtualPath;
    int site = 0;
    std::string physicalFolder;
    bool sourceAccess = false;
    bool readAccess = false;
    bool writeAccess = false;
    bool directoryBrowsing = false;
    bool logging = false;
    bool contentIndexed = false;
    int application = 0; // 0 none, 1 in process, 2 pooled, 3 out of process
    int executePermissions = 0; // 0 none, 1 scripts, 2 scripts and programs
    bool defaultDocumentOn = false;
    std::string defaultDocuments;
    std::string documentFooter;
    bool anonymousAccess = false;
    bool windowsAuthentication = false;
    bool basicAuthentication = false;
    std::string mimeTypes; // comma list of extension=type
    std::string applicationPool;
    int aspNetVersion = 0; // 0 none, 1, 2, 4
};

// The host the operations address: "IISHOST" is copied into it by every command.
void SetIisHost(const std::string& host);
bool UseIisAdminHelper();
bool CreateIisSite(const IisSiteSettings& settings);
bool CreateIisVirtualFolder(const IisFolderSettings& settings);
bool DeleteIisVirtualFolder(int site, const std::string& virtualPath);
bool DeleteIisSite(int site);
// 1 starting, 2 started, 3 stopping, 4 stopped, 5 pausing, 6 paused, 7 continuing; -1 none.
int GetIisSiteState(int site);
// 0 start, 1 stop, 2 pause, 3 continue (2 and 3 start the site first).
bool ControlIisSite(int site, int action);
// The sites' descriptions joined with "$NEWLINE$".
std::string GetIisSiteList();
int GetIisSiteIndex(const std::string& name);
bool GetIisProperty(int site, bool ofSite, const std::string& virtualPath, const std::string& name, std::string& value, bool useEx);
bool SetIisProperty(int site, bool ofSite, const std::string& virtualPath, const std::string& name, const std::string& value, bool useEx);
// The web service's AnonymousUserName, which a new site inherits.
std::string GetIisAnonymousUser();
int GetFreeSiteIndex();
// The machine's aspnet_regiis.exe of `frameworkFolder`: "-s <metabase path>" records the
// framework folder as the object's "AspNetRegistration"; 0, or 1 for other arguments or an
// object that does not exist.
int RunAspNetRegiis(const std::string& frameworkFolder, const std::string& parameters);

// "Create IIS Site" (p1-p15 the settings in order), "Delete IIS Site" (p1 site), "Control IIS
// Site" (p1 site, p2 action), "Get IIS Site List" (p1 variable), "Get IIS Site Index" (p1 name,
// p2 variable), "Create Virtual Folder" (p1-p20 the settings in order), "Delete Virtual Folder"
// (p1 site, p2 path), "Get IIS Property" (p1 site, p2 of the site, p3 path, p4 property, p5
// variable, p6 extended), "Set IIS Property" (p1-p4 as Get, p5 value, p6 extended), "IIS
// Anonymous User" (p1 variable).
void RegisterIisCommands(CommandRegistry& commands);
