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
// every run answers 1618.

#include <cstdint>
#include <functional>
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
// The property names the last READPROPERTIES row found in the properties file.
std::vector<std::string> MsiLastReadPropertyNames();
