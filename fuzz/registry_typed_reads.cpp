// A settings file as the program meets it: the store reads it from disk, every key and
// value is listed and read through the typed reads, a wall takes its defaults from it, the
// design preferences read theirs, and a write follows. A file that the store cannot read must stay as it was.

#include "framework/core/RegistryKey.h"
#include "fuzz/WallChecks.h"
#include "model/preferences/WallDesignPreferences.h"
#include "platform/win32/RegistryState.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace {

// The store's folder, made once per process and removed at its end.
class CRegistryFolder {
public:
    CRegistryFolder()
    {
        std::string folder = (std::filesystem::temp_directory_path() / "zv-fuzz-registry-XXXXXX").string();
        if (mkdtemp(folder.data()) == nullptr)
            FuzzCheckFailed("mkdtemp", __FILE__, __LINE__);
        m_folder = folder;
        setenv("ZV_REGISTRY_DIR", folder.c_str(), 1);
    }
    ~CRegistryFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }
    std::filesystem::path File() const { return m_folder / "HKEY_CURRENT_USER.reg"; }

private:
    std::filesystem::path m_folder;
};

std::string ReadFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void ReadEveryValue(CRegistryKey& key)
{
    char name[1024];
    for (DWORD index = 0;; ++index) {
        DWORD size = sizeof name;
        if (RegEnumValue(key.GetHandle(), index, name, &size, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            return;
        DWORD dword = 0;
        int number = 0;
        bool flag = false;
        double real = 0.0;
        CString text;
        key.QueryDWORD(name, dword);
        key.QueryInt(name, number);
        key.QueryBool(name, flag);
        key.QueryDouble(name, real);
        key.QueryString(name, text);
    }
}

// Depth first; the store's own limit bounds the depth.
void ReadTree(const CString& path)
{
    CRegistryKey key;
    if (key.Open(path, HKEY_CURRENT_USER) != ERROR_SUCCESS)
        return;
    ReadEveryValue(key);
    CStringArray names;
    key.EnumSubKeys(names);
    for (const CString& name : names)
        ReadTree(path.IsEmpty() ? name : path + "\\" + name);
}

// Every number read is finite and every bar size is one of the catalogue's.
void CheckDesignPreferences(const CWallDesignPreferences& preferences)
{
    for (double value : {preferences.m_FootingLengthIncrement, preferences.m_FootingThicknessIncrement,
                         preferences.m_StemHeightIncrement, preferences.m_StemThicknessIncrement})
        FUZZ_CHECK(std::isfinite(value));
    const CRebarDesignPreferences& rebar = preferences.m_RebarPreferences;
    FUZZ_CHECK(std::isfinite(rebar.m_SpacingIncrement) && std::isfinite(rebar.m_MaximumSpacing));
    for (INT_PTR i = 0; i < rebar.m_SpecificSpacings.GetSize(); ++i)
        FUZZ_CHECK(std::isfinite(rebar.m_SpecificSpacings[i]));
    for (INT_PTR i = 0; i < rebar.m_BarSizes.GetSize(); ++i)
        FUZZ_CHECK(rebar.m_BarSizes[i] >= 0 && rebar.m_BarSizes[i] < REBAR_SIZE_COUNT);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CRegistryFolder folder;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::ofstream(folder.File(), std::ios::binary | std::ios::trunc) << text;
    RegistryState::reset();

    ReadTree("");
    CRetWall wall;
    wall.LoadDefaultsFrom(HKEY_CURRENT_USER, "Wall");
    CheckLoadedWall(wall);
    CWallDesignPreferences preferences;
    CRegistryKey design;
    if (design.Open("Design", HKEY_CURRENT_USER) == ERROR_SUCCESS)
        preferences.ReadFromRegistry(design);
    CheckDesignPreferences(preferences);

    CRegistryKey key;
    const bool readable = key.Open("", HKEY_CURRENT_USER) == ERROR_SUCCESS;
    key.Create("Fuzz", HKEY_CURRENT_USER);
    key.SetDWORD("Written", 1);
    if (!readable)
        FUZZ_CHECK(ReadFile(folder.File()) == text);
    return 0;
}
