#pragma once
// The installer of the emulated machine, for the calls a package run makes. A run reads the
// package's Property table and summary; its behaviour comes from an optional table
// `ZubstubScript` (Sequence, Kind = the message kind number, Text, Fields as comma text) whose
// rows go in order to the registered handlers (the kind READPROPERTIES reads the run's
// properties file instead, as the package's custom action would), and from the property
// `ZubstubResult` (the result code, default 0). An IDCANCEL answer ends the run with 1602. A
// successful install registers the product where the installer keeps it (Installer\Products
// under HKEY_CLASSES_ROOT per machine or the user's Software\Microsoft\Installer\Products,
// and the Uninstall entry); REMOVE=ALL removes both. While <root>/meta/installer-busy exists
// every run answers 1618. With logging on, each run appends its lines to the log file in the
// setup log's encoding: "=== Logging started: <time> ===", "Property(S): NAME = value" for the
// package's and the command line's properties (the value of a hidden one, by the engine's
// rule or the package's MSIHIDDENPROPERTIES, as "**********"), the outcome and "=== Logging
// stopped: <time> ===".

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

inline constexpr unsigned InstallerBusy = 1618;
inline constexpr unsigned InstallerPackageOpenFailed = 1619;
inline constexpr unsigned InstallerUserExit = 1602;

using MsiUiHandler = std::function<int(std::uint32_t type, const std::string& message)>;
using MsiUiRecordHandler = std::function<int(std::uint32_t type, const std::string& formatted, const std::vector<std::string>& fields)>;

void MsiSetExternalUI(MsiUiHandler handler);
void MsiSetExternalUIRecord(MsiUiRecordHandler handler);
unsigned MsiInstallProduct(std::string_view package, std::string_view commandLine);
unsigned MsiApplyPatch(std::string_view patch, std::string_view commandLine);
// 5 installed, 1 advertised (registered without an Uninstall entry), 2 absent.
int MsiQueryProductState(std::string_view productCode);
// Logging of the following runs into `path` (modes and attributes are kept, not used); an empty
// path ends it.
void MsiEnableLog(std::uint32_t mode, std::string_view path, std::uint32_t attributes);
// The product's "PackageCode" (or another value of its Products key); "" when unknown.
std::string MsiGetProductInfo(std::string_view productCode, std::string_view property);
// Adds a network source to the product's source list (per user when `user` names the
// current user, else where the product is registered); 1605 for an unknown product.
unsigned MsiSourceListAddSource(std::string_view productCode, std::string_view user, std::string_view source);

// The session road of the 9x family: properties set one by one, then the INSTALL action.
struct MsiSession {
    std::string package;
    std::map<std::string, std::string> properties;
    bool rebootAtEnd = false;
};
MsiSession MsiOpenPackage(std::string_view package);
void MsiSetProperty(MsiSession& session, std::string_view name, std::string_view value);
// Only "INSTALL"; a restart that the run asks for is kept for MsiGetMode, not returned.
unsigned MsiDoAction(MsiSession& session, std::string_view action);
// MSIRUNMODE_REBOOTATEND (6) and MSIRUNMODE_REBOOTNOW (7).
bool MsiGetMode(const MsiSession& session, int mode);

// The property names the last READPROPERTIES row found in the properties file.
std::vector<std::string> MsiLastReadPropertyNames();
