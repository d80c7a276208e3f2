#pragma once
// The .NET Framework of the machine and its global assembly cache. The framework folders
// come from HKEY_LOCAL_MACHINE\SOFTWARE\Microsoft\.NETFramework (InstallRoot and the Policy
// keys of the versions installed). The cache exists when a newest framework folder is found;
// an assembly lives at C:\Windows\Microsoft.NET\assembly\GAC_MSIL\<name>\<file> (the name is
// the file name without its extension), and its install references are rows of
// <root>/meta/gac.txt: name, file, reference scheme, identifier, non-canonical data.

#include <string>
#include <string_view>
#include <vector>

// The reference scheme of install references that an opaque text identifies.
inline constexpr std::string_view FusionRefcountOpaqueStringGuid = "{2ec93463-b0c3-45e1-8364-327e96aea856}";

// InstallRoot with a trailing "\"; "" without it.
std::string GetNetFrameworkRoot();
// 0 v1.1, 1 v2.0, 2 v4.0, 3 the newest: root + "v1.1.4322\", "v2.0.50727\" or
// "v4.0.30319\" when the version's Policy key opens; "" when none does.
std::string GetNetFrameworkDir(int selector);

struct AssemblyReference {
    std::string name;
    std::string file;
    std::string scheme;
    std::string identifier;
    std::string data;
};
std::vector<AssemblyReference> AssemblyCacheReferences();
// The cache path of an assembly file.
std::string AssemblyCachePath(std::string_view fileName);

class TAssemblyCacheInfo {
public:
    TAssemblyCacheInfo();

    bool available() const { return available_; }
    // Puts the assembly (a PE file) into the cache with the reference (the opaque scheme,
    // `identifier`, "Varnoset"). Refresh replaces only an older version; force always does.
    bool InstallAssembly(std::string_view assemblyPath, std::string_view identifier, bool force);
    // `displayName`'s first comma item names the assembly. Takes the reference away (every
    // reference with `withoutReference`); the file goes with its last reference.
    bool UninstallAssembly(std::string_view displayName, std::string_view identifier, bool withoutReference);

private:
    bool available_ = false;
};
