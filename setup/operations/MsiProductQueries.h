#pragma once
// The installer's bookkeeping of the product around a package run.

#include <string>
#include <string_view>

// Deletes the values of HKLM ...\Installer\TempPackages whose names hold the upper-cased
// product code.
void PurgeTempPackages(std::string_view productCode);
// Points the product's source lists (per user and per machine) at this setup: LastUsedSource
// keeps its "n;1;" part before the installer folder, Media\MediaPackage (when there) becomes
// the media folder, Net gets the installer and data folders after its highest number.
void RedirectSourceLists(std::string_view productCode, std::string_view installerFolder, std::string_view dataFolder, std::string_view mediaFolder);
// Whether the installed product's package code is this one (any case); an unknown product
// matches only an empty code.
bool InstalledPackageCodeMatches(std::string_view productCode, std::string_view packageCode);
// "<domain>\<user>" of the setup's user on the NT family, the user name on 9x.
std::string GetCurrentUserAccount();
// An install of a product that was advertised: the cache root + revision code + "\__ad"
// exists (never when this run advertises).
bool WasInstalledAdvertised(bool advertising);
