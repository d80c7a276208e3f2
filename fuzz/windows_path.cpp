// Windows paths of the emulated machine: a path either fails with a code or parses to names
// that are each one host folder entry (no "/", not empty, ".", ".."), and its text parses
// back to the same volume and names.

#include "fuzz/FuzzSupport.h"
#include "platform/win32/WinError.h"
#include "setup/machine/WindowsPath.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const WindowsPath current{'C', {}, {}, {"Program Files", "App"}};
    DWORD error = ERROR_SUCCESS;
    const std::optional<WindowsPath> path = ParseWindowsPath(std::string_view(reinterpret_cast<const char*>(data), size), current, error);
    if (!path) {
        FUZZ_CHECK(error != ERROR_SUCCESS);
        return 0;
    }
    for (const std::string& name : path->components)
        FUZZ_CHECK(!name.empty() && name != "." && name != ".." && IsValidNameComponent(name));
    DWORD again = ERROR_SUCCESS;
    const std::optional<WindowsPath> reread = ParseWindowsPath(path->text(), WindowsPath{}, again);
    FUZZ_CHECK(reread.has_value());
    FUZZ_CHECK(reread->sameVolume(*path));
    FUZZ_CHECK(reread->components == path->components);
    return 0;
}
